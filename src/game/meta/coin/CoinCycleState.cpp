/*
 * Remembers which milestones have fired, searching the list before each append so that a repeated
 * one is refused and no entry appears twice.
 */
#include "game/meta/coin/CoinCycleState.h"

#include <algorithm>

namespace ZuvodoRazidav::Meta::Coin {

CoinCycleState::CoinCycleState(std::size_t expectedMilestones) { _triggeredMilestones.reserve(expectedMilestones); }

bool CoinCycleState::TryMarkMilestoneTriggered(int milestone) {
    if (std::ranges::find(_triggeredMilestones, milestone) != _triggeredMilestones.end()) return false;
    _triggeredMilestones.push_back(milestone);
    return true;
}

}  // namespace ZuvodoRazidav::Meta::Coin
