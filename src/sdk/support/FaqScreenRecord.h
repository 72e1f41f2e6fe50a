#pragma once
// One entry of the FAQ's back stack: the screen's panel (none for an Empty record), its screen,
// and what re-opens it (the section id and name of a list, the article of an article screen).

#include <cstdint>
#include <string>
#include <variant>

#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/vendors/help-center/HelpCenterVendor.h"
#include "sdk/support/FaqScreen.h"

namespace Velmo::Ostrel::Tools::Support {

struct FaqScreenRecord {
    using Parameter = std::variant<std::monostate, std::int64_t, Platform::Vendors::HelpCenterVendor::Article>;

    Platform::Ref<Platform::GameObject> ScreenGO;
    const FaqScreen* Screen = &FaqScreen::Empty;
    Parameter Value;
    std::string SectionName;
};

}  // namespace Velmo::Ostrel::Tools::Support
