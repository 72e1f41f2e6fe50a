#pragma once
// The pre-prompt that is a native alert with a link. When the component starts it runs ShowPopup
// on the SDK's routine runner: one frame later the alert shows (NativePopup's link alert) with the
// SDK's texts: "AcceptPrivacyPolicyToPlay" (the title, "%@" standing for the product name, the
// link label between its first two "#", which the title loses), "ConsentContinue" (the button
// word, first letter upper-cased, the rest lower) and "PressToStartUsingApp" (the message, "%@"
// standing for the button word); the link goes to OstrelData.PrivacyPolicy. The button calls
// PopupCallback when it is set, handed from the device's UI thread to the main thread.
//
// A title without two "#" has no link label: the label is empty and the title stays as it is
// (a missing text comes back as "%@"), so the pre-prompt still shows and calls back.
//
// Only the platforms that prompt show a pre-prompt; Android never does.

#include <string>
#include <string_view>

#include "platform/task/Routine.h"
#include "sdk/privacy/IPreATTPopup.h"

namespace Velmo::Ostrel::Privacy {

class PreATTNativePopup : public IPreATTPopup {
public:
    struct Texts {
        std::string title;
        std::string linkLabel;
        std::string description;
        std::string button;
        bool operator==(const Texts&) const = default;
    };

    static Texts MakeTexts(std::string_view acceptPrivacyPolicyToPlay, std::string_view productName,
                           std::string_view consentContinue, std::string_view pressToStartUsingApp);

protected:
    void Start() override;

private:
    Platform::Routine ShowPopup();
};

}  // namespace Velmo::Ostrel::Privacy
