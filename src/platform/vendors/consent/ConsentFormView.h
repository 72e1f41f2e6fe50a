#pragma once
// The consent vendor's form as the player sees it: the screen beneath dimmed, a card with the
// app's name, the form's title and text, and the buttons "Accept all" and "Reject all". A click on
// a button closes the form and tells the choice, once.

#include <functional>
#include <string_view>

namespace Platform::Vendors {

class VendorScreen;

class ConsentFormView {
public:
    enum class Choice { AcceptAll, RejectAll };

    // The objects a device script finds ("waitfor ConsentForm", "tapobject ConsentAcceptAll").
    static constexpr std::string_view ObjectName = "ConsentForm";
    static constexpr std::string_view AcceptAllName = "ConsentAcceptAll";
    static constexpr std::string_view RejectAllName = "ConsentRejectAll";

    // Opens the form (VendorScreen::Open); `chosen` runs after the click that closed it.
    static VendorScreen& Show(std::function<void(Choice)> chosen);
};

}  // namespace Platform::Vendors
