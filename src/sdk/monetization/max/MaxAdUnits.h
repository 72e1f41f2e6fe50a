#pragma once
// What the three primary-mediation controllers share about their ad units: the rotation (the
// active unit is the entry at the failed-load count mod the count; the unit that receives the
// header-bidding answer is the last), the retry interval (0 s to try the next unit, else
// 2^min(cycles, 7) + 5 s, so 7, 9, 13, 21, 37, 69, then 133 s with one unit), the unit table
// (the A/B-test unit when test units are on and it is set, else the multi-mediation or the plain
// one), and the header-bidding request, started once per unit and controller class per process.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "sdk/monetization/internal/BaseAmazonInterpreter.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxAdUnits {
public:
    // One format's units from its getters.
    static std::string PickUnit(const std::string& abTestUnit, bool multipleMediation,
                                const std::string& multiMediationUnit, const std::string& unit);

    void Set(std::vector<std::string> units);
    const std::vector<std::string>& Units() const { return _adUnitIds; }
    const std::string& First() const { return _adUnitIds.front(); }
    const std::string& AmazonUnit() const { return _adUnitIds.back(); }
    const std::string& Active(int requestCount) const;
    float RetryInterval(int requestCount) const;

    // The bid: the slot read when the routine starts (none: no request), then sent once the
    // header-bidding SDK reports itself initialized, or after at most `tries` waits of
    // 2^n − 1 s of real time (0, 1, 3, 7, ...).
    using SendBid = std::function<void(const std::string& slot)>;
    // Starts the routine for the unit unless `started` already holds it (then adds it).
    static void StartHeaderBidding(std::set<std::string>& started, const std::string& unit,
                                   std::shared_ptr<BaseAmazonInterpreter> amazon, std::function<std::string()> slot,
                                   int tries, SendBid send);

private:
    std::vector<std::string> _adUnitIds{std::string()};
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
