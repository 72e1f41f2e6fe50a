/*
 * Answers questions about a rule and about rule lists from their texts alone, without parsing the
 * intervals. Both list functions skip null entries and follow list order, which is the priority
 * order.
 */
#include "sdk/monetization/MediationRule.h"

#include <algorithm>
#include <string_view>

#include "platform/lang/AsciiText.h"

namespace Velmo::Ostrel::Monetization {

namespace {
bool IsUnlimitedInterval(std::string_view text) {
    // "", "-" and "0-" pass; "-50" fails for its end and "51-" for its start.
    return text.empty() || (text.ends_with('-') && (text.starts_with('-') || text.starts_with("0-")));
}
}  // namespace

bool MediationRule::IsUnlimited() const {
    return IsUnlimitedInterval(levelInterval) && IsUnlimitedInterval(daysInterval);
}

std::shared_ptr<MediationRule> MediationRule::GetMainRule(const Rules& rules) {
    for (const std::shared_ptr<MediationRule>& rule : rules)
        if (rule && rule->IsUnlimited()) return rule;
    return nullptr;
}

std::vector<std::string> MediationRule::GetUniqueMediations(const Rules& rules) {
    std::vector<std::string> names;
    for (const std::shared_ptr<MediationRule>& rule : rules) {
        if (!rule) continue;
        std::string name = Platform::AsciiText::ToLower(rule->mediationName);
        // Names are compared after lower-casing, so "Max", "LevelPlay", "max" give "max",
        // "levelplay".
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
    }
    return names;
}

}  // namespace Velmo::Ostrel::Monetization
