#pragma once
// Native alerts on Android: the pack of the alert's actions is kept, then the activity's UI thread
// builds an "android.app.AlertDialog" (title, the description read as simple HTML, the button as
// its positive one) that cannot be left by a touch outside, and shows it. A press comes back on the
// UI thread through OnPopupClosed, whose button code's complement is the alert's MessageState; the
// pack's action runs there, not on the main thread. A dialog that cannot be built is logged and
// its pack stays pending.

#include "sdk/core/tools/internal/BaseNativePopup.h"

namespace Velmo::Ostrel::Tools {

class NativePopupAndroid : public Internal::BaseNativePopup {
public:
    void Show(const std::string& title, const std::string& description, const NativeButton& button) override;

    static void OnPopupClosed(int buttonCode);
};

}  // namespace Velmo::Ostrel::Tools
