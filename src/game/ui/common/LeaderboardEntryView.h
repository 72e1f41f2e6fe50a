#pragma once
// One row of a leaderboard: name, picture, points, rank with its placement mark and the reward
// that rank earns; SetCurrentPlayer turns it into the player's own row. Missing parts are
// skipped. Main thread.

#include <span>
#include <string>
#include <vector>

#include "game/meta/Reward.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::Common {

class LeaderboardEntryView : public Platform::Component {
public:
    using Text = Platform::Ref<Kivo::Core::Tools::CompositeRichText>;

    void Initialize(const std::string& entryName, const Platform::Sprite* profilePicture, int points);
    void SetCurrentPlayer();
    // rank is zero-based.
    void SetRank(int rank, std::span<const Meta::Reward> rewards);

    // --- Designer settings ---
    Text RankText_, PlayerRankText_, NameText_, PointText_, PlayerPointText_, RewardText_;
    Platform::Ref<Platform::UI::Image> ProfilePicture_, BackgroundImage_, PointBackground_;
    Platform::Ref<Platform::GameObject> RewardIcon_;
    const Platform::Sprite* PlayerEntrySprite_ = nullptr;
    const Platform::Sprite* PlayerEntryPointBackgroundSprite_ = nullptr;
    std::vector<Platform::Ref<Platform::GameObject>> RankPlacement_;
};

}  // namespace ZuvodoRazidav::UI::Common
