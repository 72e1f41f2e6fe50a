/*
 * Chooses which ad unit a controller uses next and how long it waits after a failed load, both
 * computed from the failure count alone, and runs the delayed header-bidding request as a routine.
 */
#include "sdk/monetization/max/MaxAdUnits.h"

#include <algorithm>
#include <cmath>

#include "platform/task/Routine.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/monetization/max/MaxAdManager.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
// The parameters are taken by value because the coroutine outlives the call that starts it;
// references could dangle after the first wait.
Platform::Routine HeaderBidding(std::shared_ptr<BaseAmazonInterpreter> amazon, std::function<std::string()> slotOf,
                                int tries, MaxAdUnits::SendBid send) {
    const std::string slot = slotOf();
    if (slot.empty()) co_return;
    // With 5 tries the waits are 0, 1, 3, 7 and 15 s, 26 s in all, after which the bid is sent
    // even if the SDK is still not initialized.
    for (int tryCount = 0; !amazon->IsInitialized() && tryCount < tries; ++tryCount)
        co_yield Platform::Routines::WaitForSecondsRealtime{std::exp2(tryCount) - 1.0};
    send(slot);
}
}  // namespace

std::string MaxAdUnits::PickUnit(const std::string& abTestUnit, bool multipleMediation,
                                 const std::string& multiMediationUnit, const std::string& unit) {
    if (MaxAdManager::UseTestAdUnits && !abTestUnit.empty()) return abTestUnit;
    return multipleMediation ? multiMediationUnit : unit;
}

void MaxAdUnits::Set(std::vector<std::string> units) {
    // Keeps the list from being empty, which First, AmazonUnit and the modulo by the count rely
    // on.
    if (units.empty()) units.emplace_back();
    _adUnitIds = std::move(units);
}

const std::string& MaxAdUnits::Active(int requestCount) const {
    const int count = static_cast<int>(_adUnitIds.size());
    return _adUnitIds[static_cast<std::size_t>(std::max(requestCount, 0) % count)];
}

float MaxAdUnits::RetryInterval(int requestCount) const {
    const int count = static_cast<int>(_adUnitIds.size());
    const int failures = std::max(requestCount, 0);
    // With three units, failures 1 and 2 return 0, failure 3 returns 2^1 + 5 = 7 and failure 6
    // returns 9.
    if (failures % count != 0) return 0;
    return static_cast<float>(std::exp2(std::min(failures / count, 7)) + 5.0);
}

void MaxAdUnits::StartHeaderBidding(std::set<std::string>& started, const std::string& unit,
                                    std::shared_ptr<BaseAmazonInterpreter> amazon, std::function<std::string()> slot,
                                    int tries, SendBid send) {
    if (!started.insert(unit).second) return;
    Core::RoutineManager::Invoke(HeaderBidding(std::move(amazon), std::move(slot), tries, std::move(send)));
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
