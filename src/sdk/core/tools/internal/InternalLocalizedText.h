#pragma once
// Puts one of the SDK's own texts (InternalLocalization::GetText(_key)) into a text field once,
// when it is created, and then removes itself, leaving the text in place. Its forms change the text
// first (InternalPrivacyLocalizedText, InternalPubLocalizedText). Main thread.

#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Velmo::Ostrel::Tools::Internal {

class InternalLocalizedText : public Platform::Component {
public:
    // Editor settings.
    Platform::Ref<Platform::UI::Text> _text;
    std::string _key;

protected:
    void Awake() override;
    // The text as the field shows it.
    virtual std::string Shown(std::string text) const { return text; }
    // The text with every "%@" replaced.
    static std::string ReplaceMarker(std::string text, std::string_view with);
};

}  // namespace Velmo::Ostrel::Tools::Internal
