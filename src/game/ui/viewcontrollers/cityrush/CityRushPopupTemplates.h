#pragma once
// Pieces the race's screens share: the message popups (a panel with the race's title and one
// localized message), text lines, the countdown and the chests' reward bubbles.

#include <string_view>

namespace Platform {
class GameObject;
}
namespace Kivo::Core::Tools {
class CompositeRichText;
}
namespace ZuvodoRazidav::UI::Common {
class Clock;
}
namespace ZuvodoRazidav::UI::ViewControllers::Rewards {
class RewardTooltip;
}

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

class CityRushPopupTemplates {
public:
    CityRushPopupTemplates() = delete;

    // The title is the race's unless another key is given.
    static void BuildMessagePopup(Platform::GameObject& root, std::string_view messageKey,
                                  std::string_view titleKey = "city_rush_title");
    // A line of text that code (or a localized key) fills in.
    static Kivo::Core::Tools::CompositeRichText* Text(Platform::GameObject& parent, std::string_view name, int fontSize);
    // A countdown in a child of that size at the top of parent.
    static Common::Clock* Countdown(Platform::GameObject& parent, float y);
    // A hidden bubble listing rewards above parent.
    static Rewards::RewardTooltip* RewardTooltip(Platform::GameObject& parent);
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
