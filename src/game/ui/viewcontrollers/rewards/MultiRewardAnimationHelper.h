#pragma once
// A progress animation across several steps of a reward ladder, one tween per step: the first step
// starts where the player was, the last ends where the player is, the ones between run full.

#include <functional>

#include "game/ui/viewcontrollers/rewards/RewardProgressInfo.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

class MultiRewardAnimationHelper {
public:
    struct TweenResult {
        Kivo::Systems::TweenSystem::Main::TweenHandle Handle;
        float Value = 0;
    };
    // Builds one step's tween from a start ratio to an end ratio.
    using TweenCreationDelegate = std::function<TweenResult(float fromRatio, float toRatio)>;

    struct StepAnimation {
        Kivo::Systems::TweenSystem::Main::TweenHandle Handle;
        float Value = 0;
        int FromCount = 0;
        int ToCount = 0;
    };

    MultiRewardAnimationHelper(RewardProgressInfo from, RewardProgressInfo to, TweenCreationDelegate creator)
        : _fromInfo(from), _toInfo(to), _tweenCreator(std::move(creator)) {}

    // The number of steps the animation plays, the first and the last included.
    int AnimCount() const { return _toInfo.Index - _fromInfo.Index + 1; }
    // Step index (0 = the first step) with its requirement totalCount.
    StepAnimation PlayForIndex(int index, int totalCount) const;

private:
    RewardProgressInfo _fromInfo;
    RewardProgressInfo _toInfo;
    TweenCreationDelegate _tweenCreator;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
