/*
 * Decides whether a variant applies by walking its conditions and stopping at the first that
 * fails. Within one condition the accepted values are alternatives, so a single match is enough.
 * The SDK version takes a path of its own, where values are compared as numbers and a failure to
 * read one counts as no match.
 */
#include "sdk/gamedata/internal/VariantParam.h"

#include <exception>
#include <optional>
#include <string>

#include "platform/app/Debug.h"
#include "sdk/core/ResourceData.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/internal/RemoteConfigText.h"
#include "sdk/tools/WhiteSpace.h"

namespace Velmo::Ostrel::GameData::Internal {

bool VariantParam::CheckConditions() const {
    for (const auto& [name, accepted] : conditions) {
        const std::string acceptedText = accepted.StringValue();
        if (name == OSTREL_VERSION_CONDITION) {
            if (!AnyVersionHolds(acceptedText)) return false;
            continue;
        }
        const std::optional<std::string> property = Analytics::GetUserProperty(name);
        // A property without a value fails its condition, whatever values are accepted.
        if (!property || !AnyValueEquals(acceptedText, *property)) return false;
    }
    return true;
}

std::vector<std::string_view> VariantParam::TokenizeOrConditions(std::string_view condition) {
    return RemoteConfigText::Split(condition, "||");
}

bool VariantParam::CheckOstrelVersionCondition(std::string_view ostrelVersion) {
    const std::vector<std::string_view> parts = RemoteConfigText::Split(ostrelVersion, "/");
    const Core::ResourceData& resources = Core::ResourceData::Instance();
    // Version and edition are two separate minimums: "3/2" refuses version 4 with edition 1. The
    // edition is read only once the version is high enough, and parts after the second are
    // ignored.
    if (resources.OstrelVersion < RemoteConfigText::WholeNumber(parts[0])) return false;
    if (parts.size() == 1) return true;
    return resources.OstrelEdition >= RemoteConfigText::WholeNumber(parts[1]);
}

bool VariantParam::AnyVersionHolds(std::string_view accepted) {
    for (const std::string_view piece : TokenizeOrConditions(accepted)) {
        const std::string_view version = Tools::WhiteSpace::Trim(piece);
        try {
            if (CheckOstrelVersionCondition(version)) return true;
        } catch (...) {
            // One accepted version that cannot be tested must not break the key's lookup.
            RemoteConfigText::Warn([&] {
                return "The SDK version condition \"" + std::string(version) +
                       "\" cannot be tested and does not hold: " +
                       Platform::DescribeException(std::current_exception());
            });
        }
    }
    return false;
}

bool VariantParam::AnyValueEquals(std::string_view accepted, std::string_view value) {
    // "a || b" gives "a " and " b", hence the trim; the property's own value is compared
    // untrimmed.
    for (const std::string_view piece : TokenizeOrConditions(accepted))
        if (Tools::WhiteSpace::Trim(piece) == value) return true;
    return false;
}

}  // namespace Velmo::Ostrel::GameData::Internal
