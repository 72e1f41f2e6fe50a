#pragma once
// The bonus coin event's state for one level session: the milestones that already spawned a coin.

#include <vector>

#include "game/meta/MetaEventSessionCycle.h"

namespace ZuvodoRazidav::Meta::Coin {

class CoinCycleState : public MetaEventSessionCycle {
public:
    // Room for this many milestones without growing, so marking one allocates nothing.
    explicit CoinCycleState(std::size_t expectedMilestones = 8);

    // Adds the milestone; true when it was not marked yet.
    bool TryMarkMilestoneTriggered(int milestone);

private:
    // A handful of entries: a plain list beats a set here.
    std::vector<int> _triggeredMilestones;
};

}  // namespace ZuvodoRazidav::Meta::Coin
