/*
 * Works out the counts and ratios of one step and has the creator turn the ratios into a tween.
 */
#include "game/ui/viewcontrollers/rewards/MultiRewardAnimationHelper.h"

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

MultiRewardAnimationHelper::StepAnimation MultiRewardAnimationHelper::PlayForIndex(int index, int totalCount) const {
    if (!_tweenCreator) throw Platform::NullReferenceException("MultiRewardAnimationHelper has no tween creator.");
    // From index 2 with 3 achieved to index 4 with 2 achieved makes three steps: with totals 10, 5
    // and 8 they run 3 to 10, 0 to 5 and 0 to 2.
    const int fromCount = index == 0 ? _fromInfo.AchievedCount : 0;
    const int toCount = index == AnimCount() - 1 ? _toInfo.AchievedCount : totalCount;
    float fromRatio = 0;
    float toRatio = 0;
    // A total below 1 leaves both ratios at 0 and avoids dividing by zero.
    if (totalCount >= 1) {
        fromRatio = static_cast<float>(fromCount) / static_cast<float>(totalCount);
        toRatio = static_cast<float>(toCount) / static_cast<float>(totalCount);
    }
    const TweenResult tween = _tweenCreator(fromRatio, toRatio);
    return {tween.Handle, tween.Value, fromCount, toCount};
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
