/*
 * Decides whether a player's level order may be replaced by a new one without disturbing the part
 * already reached. Resolve settles the cases with an empty side first, then fills up both orders
 * with the known ids and tests only the reached head of the active order against the new one. The
 * result is one of the two populated orders as a whole, never a mix, and storing it is left to the
 * caller.
 */
#include "game/remoteconfig/levelorder/LevelOrderResolver.h"

#include "game/remoteconfig/levelorder/LevelOrderRcHandler.h"
#include "kivo/core/utilities/DebugUtilities.h"

namespace ZuvodoRazidav::RemoteConfig::LevelOrder {

std::string LevelOrderResolver::Describe(const Order& order) {
    return order ? Kivo::Core::Utilities::DebugUtilities::DebugDescription(*order) : std::string("null");
}

std::vector<std::string> LevelOrderResolver::Resolve(const Order& activeLevelOrder, const Order& rcLevelIdOrder,
                                                     const std::vector<std::string>& allKnownLevelIds, int reachedLevelIndex) {
    const auto& logger = LevelOrderRcHandler::Logger();
    // Tested before the active order, so with both sides empty this branch answers. None and an
    // empty list count the same.
    if (!rcLevelIdOrder || rcLevelIdOrder->empty()) {
        logger.Info("RC Level Order is empty. Populating & keeping active order.");
        return Populate(activeLevelOrder, allKnownLevelIds);
    }
    if (!activeLevelOrder || activeLevelOrder->empty()) {
        logger.Info("Active Level Order is empty. Populating & saving new order.");
        return Populate(rcLevelIdOrder, allKnownLevelIds);
    }
    // Filled up before the cut below, so the reached index counts positions in the populated
    // order, not in the stored one.
    std::vector<std::string> populatedActive = Populate(activeLevelOrder, allKnownLevelIds);
    std::vector<std::string> populatedNew = Populate(rcLevelIdOrder, allKnownLevelIds);
    logger.Info("Active Level Order - Populated: " + Describe(populatedActive));
    logger.Info("RC Level Order - Populated: " + Describe(populatedNew));
    // The first r + 1 entries, or all of them when the order is shorter (none for r below 0).
    const std::size_t headLength =
        reachedLevelIndex < 0 ? 0 : std::min(populatedActive.size(), static_cast<std::size_t>(reachedLevelIndex) + 1);
    // With a reached index of 7, an order of 20 entries gives a head of 8 and one of 5 gives all
    // 5. Below 0 the head is an empty list, not none.
    const Order head = std::vector<std::string>(populatedActive.begin(),
                                                populatedActive.begin() + static_cast<std::ptrdiff_t>(headLength));
    logger.Info("Active Level Order - Trimmed: " + Describe(head));
    // Active entries beyond the head take no part in this test, so they can't hold back a new
    // order.
    if (IsListEncasedOrSame(head, Order(populatedNew))) {
        logger.Info("New order encases the active order. Saving new order: " + Describe(populatedNew));
        return populatedNew;
    }
    logger.Info("New order doesn't encase the active order. Keeping the active order.");
    return populatedActive;
}

}  // namespace ZuvodoRazidav::RemoteConfig::LevelOrder
