#pragma once
// The pre-prompt that is a native alert with a link. Its texts come from the SDK's texts:
// "AcceptPrivacyPolicyToPlay" (the title, "%@" standing for the product name, the link label
// between its first two "#"), "ConsentContinue" (the button word) and "PressToStartUsingApp"
// (the message, "%@" standing for the button word).
//
// A title without two "#" has no link label: the label is empty and the title stays as it is
// (a missing text comes back as "%@"), so the pre-prompt still shows and calls back.
//
// Built so far: the texts; showing the native alert comes with the native popups of the
// platforms that prompt (Android never shows a pre-prompt).

#include <string>
#include <string_view>

namespace Velmo::Ostrel::Privacy {

class PreATTNativePopup {
public:
    struct Texts {
        std::string title;
        std::string linkLabel;
        std::string description;
        std::string button;
        bool operator==(const Texts&) const = default;
    };

    PreATTNativePopup() = delete;

    static Texts MakeTexts(std::string_view acceptPrivacyPolicyToPlay, std::string_view productName,
                           std::string_view consentContinue, std::string_view pressToStartUsingApp);
};

}  // namespace Velmo::Ostrel::Privacy
