#pragma once
// The arena's plain templates: its screens, the leaderboard row, the arena's play button and
// background and the default home look it returns to; and the template parts its screens share.

#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Platform {
class GameObject;
}
namespace Kivo::Core::Tools {
class CompositeRichText;
}
namespace Kivo::Core::Tools::Components {
class VerticalContentListComponent;
}
namespace ZuvodoRazidav::UI::Common {
class StickyScroll;
}

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsTemplates {
public:
    EliteRoundsTemplates() = delete;

    static constexpr std::string_view RowName = "EliteRounds/LeaderboardEntry";
    static constexpr std::string_view PlayButtonName = "EliteRounds/PlayButton";
    static constexpr std::string_view BackgroundName = "EliteRounds/Background";
    static constexpr std::string_view DefaultPlayButtonName = "Home/DefaultPlayButton";
    static constexpr std::string_view DefaultBackgroundName = "Home/DefaultBackground";

    struct ScrollList {
        Kivo::Core::Tools::Components::VerticalContentListComponent* List = nullptr;
        UI::Common::StickyScroll* Sticky = nullptr;
    };

    static void Register();

    // A plain-coloured child with a line of text the code rewrites.
    static Kivo::Core::Tools::CompositeRichText* TextPanel(Platform::GameObject& parent, std::string_view name,
                                                           Platform::Vector2 anchor, Platform::Vector2 size,
                                                           Platform::Vector2 position, Platform::Color color,
                                                           std::string_view text, int fontSize);
    // A vertical scroll list of that size with its sticky scroll.
    static ScrollList MakeScrollList(Platform::GameObject& parent, Platform::Vector2 anchor, Platform::Vector2 size,
                                     Platform::Vector2 position);

private:
    static void BuildRow(Platform::GameObject& root);
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
