#pragma once
// How the simulated device draws an alert dialog over the app (a vendor-style overlay,
// vendors/VendorScreen.h): the screen beneath dimmed, a white card with the title in bold, the
// message with its bold words and links in the link colour, the form's text field, and the
// buttons along the card's foot as Android lays them out: the neutral one on the left, then the
// negative and the positive on the right, in the accent colour while enabled and grey when not.
// A click on an enabled button presses it (AndroidDialogs::Press). Main thread.

#include <string_view>

#include "platform/android/AndroidAlertDialog.h"

namespace Platform::Vendors {
class VendorScreen;
}

namespace Platform {

class AlertDialogView {
public:
    // The objects a device script or a test finds ("waitfor AlertDialog").
    static constexpr std::string_view ObjectName = "AlertDialog";
    static constexpr std::string_view FieldName = "AlertField";
    // "AlertPositive", "AlertNegative", "AlertNeutral".
    static std::string_view ButtonName(int which);

    static Vendors::VendorScreen& Show(const AndroidAlertDialog::State& state);
};

}  // namespace Platform
