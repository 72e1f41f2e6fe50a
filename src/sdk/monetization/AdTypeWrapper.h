#pragma once
// One mediation rule bound to the ad manager of its mediation. A wrapper says whether its rule is
// active for the player now (read anew at every call) and what its manager's ready ad weighs (the
// ad's eCPM x the rule's multiplier). AdTypeWrapperOf adds, per ad type, the manager's component
// and load operation of the type, the choice of the best active controller of a list, and the
// reload of each distinct manager of a list.
//
// An interval is "lower-upper", both bounds inclusive: "-50" is at most 50, "51-150" 51 to 150,
// "301-" at least 301; an empty bound is the 32-bit limit on its side, and any text that is not
// exactly two parts around one "-" (empty, a lone number, two "-") is the full 32-bit range. A
// part that is not a 32-bit decimal integer makes the interval unreadable: TryParseInterval gives
// none, ParseInterval (and so the construction of a wrapper) throws FormatException. Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "sdk/monetization/MediationRule.h"
#include "sdk/monetization/internal/IAdManager.h"

namespace Velmo::Ostrel::Monetization {

class AdTypeWrapper {
public:
    using Interval = std::pair<std::int32_t, std::int32_t>;

    virtual ~AdTypeWrapper() = default;

    static std::optional<Interval> TryParseInterval(std::string_view text);
    static Interval ParseInterval(std::string_view text);

    // The player's progress and days since the first open inside the rule's intervals, combined
    // by the rule's logic; read anew at every call.
    bool IsActive() const;
    // The same for a progress and days read once for a walk over a list.
    bool IsActive(int progress, int days) const;

    // The manager's type name without "AdManager" ("Max"), for the log lines.
    const std::string& ManagerName() const { return _managerName; }

    Internal::IAdManager* adManager = nullptr;
    float multiplier = 1;

protected:
    // Finds the rule's manager (Ads::GetAdManager) and reads the rule.
    explicit AdTypeWrapper(const MediationRule& rule);

    // The verbose line of a new wrapper of that type ("Interstitial").
    void LogRule(std::string_view typeName) const;

private:
    using Evaluator = bool (*)(bool, bool);

    std::int32_t _minLevel = 0;
    std::int32_t _maxLevel = 0;
    std::int32_t _minDays = 0;
    std::int32_t _maxDays = 0;
    Evaluator _logicalEvaluator = nullptr;
    LogicalExpression _logic = LogicalExpression::AND;
    std::string _managerName;
};

}  // namespace Velmo::Ostrel::Monetization
