#pragma once
// One text block of a rendered article.

#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Velmo::Ostrel::Tools::Support {

class FaqHelpCenterArticleText : public Platform::Component {
public:
    // Set in the template.
    Platform::Ref<Platform::UI::Text> _text;

    void Init(std::string text) { _text->SetText(std::move(text)); }
    const std::string& Content() const { return _text->GetText(); }
};

}  // namespace Velmo::Ostrel::Tools::Support
