#pragma once
// The weekly leaderboard screen: the ranked rows (the player's pinned while scrolled away), the
// time left, close and info buttons. Until the player has tapped info once, the info button is
// lifted above a dim and is the one thing that responds; that tap completes the arena's
// onboarding. Main thread.

#include <memory>
#include <string_view>
#include <vector>

#include "game/meta/Reward.h"
#include "game/meta/leaderboardbot/LeaderboardEntryData.h"
#include "game/ui/common/Clock.h"
#include "game/ui/common/LeaderboardEntryView.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/common/StickyScroll.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

struct EliteRoundsLeaderboardData {
    std::vector<LeaderboardBot::LeaderboardEntryData> SortedLeaderboardData;
    std::shared_ptr<const Platform::Prefab> PlayerEntryView;
    std::vector<Reward> Rewards;
};

class EliteRoundsLeaderboardViewController : public Kivo::Systems::UISystem::ViewController<EliteRoundsLeaderboardData> {
public:
    using Data = EliteRoundsLeaderboardData;
    static constexpr std::string_view TemplateName = "EliteRoundsLeaderboard";
    static constexpr float OnboardingAlpha = 0.9f;
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    bool OnBackKey() override;

    UI::Common::LeaderboardEntryView* PlayerRow() const { return _playerRow.GetOrNull(); }

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> InfoButton_;
    Platform::Ref<Kivo::Core::Tools::Components::VerticalContentListComponent> VerticalContentListComponent_;
    Platform::Ref<UI::Common::Clock> Clock_;
    Platform::Ref<UI::Common::StickyScroll> StickyScroll_;
    Platform::Ref<UI::Common::OverlayView> OverlayView_;
    Platform::Ref<Platform::UI::CanvasGroup> OnboardingGroup_;
    Kivo::Systems::TweenSystem::TweenSettings OnboardingSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.3f, 0);

private:
    void Close();
    void OnInfoPressed();
    void ShowOnboarding();

    bool _rowsBuilt = false;
    Platform::Ref<UI::Common::LeaderboardEntryView> _playerRow;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
