#pragma once
// A main-page row: one section; tapping it opens the section's article list.

#include <cstdint>
#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Velmo::Ostrel::Tools::Support {

class FaqHelpCenter;

class FaqHelpCenterSectionButton : public Platform::Component {
public:
    // Set in the template.
    Platform::Ref<Platform::UI::Text> sectionText;
    Platform::Ref<Platform::UI::Button> button;

    void Init(const std::string& name, std::int64_t id, FaqHelpCenter* helpCenter);
    void OpenSection();
    std::int64_t SectionId() const { return _sectionId; }

private:
    std::int64_t _sectionId = 0;
    std::string _sectionName;
    // The row lives under the help centre's object and goes with it.
    FaqHelpCenter* _faqHelpCenter = nullptr;
};

}  // namespace Velmo::Ostrel::Tools::Support
