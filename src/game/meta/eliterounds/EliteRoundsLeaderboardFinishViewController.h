#pragma once
// The results of a finished weekly leaderboard: the final rows, "#" and the player's rank, and
// either the rank's prize with a claim button or the not-available part with a continue button.
// Close, claim and continue all claim a prize there is and hide the popup; the prize is always
// granted as hint uses of its value (its kind only chooses how it is shown). Main thread.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/meta/Reward.h"
#include "game/meta/leaderboardbot/LeaderboardEntryData.h"
#include "game/ui/common/LeaderboardEntryView.h"
#include "game/ui/common/StickyScroll.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

struct EliteRoundsLeaderboardFinishData {
    std::vector<LeaderboardBot::LeaderboardEntryData> SortedLeaderboardData;
    std::shared_ptr<const Platform::Prefab> PlayerEntryView;
    // One-based.
    int CurrentRank = 0;
    std::vector<Reward> Rewards;
};

class EliteRoundsLeaderboardFinishViewController
    : public Kivo::Systems::UISystem::ViewController<EliteRoundsLeaderboardFinishData> {
public:
    using Data = EliteRoundsLeaderboardFinishData;
    static constexpr std::string_view TemplateName = "EliteRoundsLeaderboardFinish";
    static constexpr const char* ClaimReason = "elite_arena_reward_claim";
    static void RegisterTemplate();

    void Initialize() override;
    void OnShow() override;
    bool OnBackKey() override;

    // The prize of that one-based rank, none when the prizes do not reach it.
    static std::optional<Reward> PrizeOf(int rank, const std::vector<Reward>& rewards);
    const std::optional<Reward>& ClaimableReward() const { return _claimable; }

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> CloseButton_, ClaimButton_, ContinueButton_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> CurrentRankText_, CurrentRewardText_;
    Platform::Ref<Kivo::Core::Tools::Components::VerticalContentListComponent> VerticalContentListComponent_;
    Platform::Ref<Platform::GameObject> RewardContainer_, RewardNotAvailableContainer_;
    Platform::Ref<UI::Common::StickyScroll> StickyScroll_;

private:
    void SetRewardPart();
    void ClaimAndHide();
    void ClearRows();

    std::optional<Reward> _claimable;
    bool _claimed = false;
    Platform::Ref<UI::Common::LeaderboardEntryView> _playerRow;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
