#pragma once
// The arena's explanation popup, opened from the leaderboard screen's info button; a tap from a
// second after it shows closes it.

#include <string_view>

#include "game/ui/viewcontrollers/InfoViewController.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsInfoViewController : public UI::ViewControllers::InfoViewController {
public:
    static constexpr std::string_view TemplateName = "EliteRoundsInfo";
    static void RegisterTemplate();
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
