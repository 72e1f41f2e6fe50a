/*
 * Turns a condition's expression into plain text fields once, at construction, and tests those
 * fields at each lookup. Parse cuts the text at "&&" and knows a clause by a name it contains, so
 * unknown clauses are passed over and a later clause of the same kind replaces an earlier one.
 * IsConditionMet tests the app id, the version and the country in that order and stops at the
 * first that fails. The version test can throw on an unreadable component; only IsConditionMet
 * turns that into "not met".
 */
#include "sdk/gamedata/internal/RemoteConfigsDefaultCondition.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/lang/AsciiText.h"
#include "platform/lang/Version.h"
#include "sdk/core/tools/PreciseLocale.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/internal/RemoteConfigText.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
using RemoteConfigText::Split;
using RemoteConfigText::WholeNumber;

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// The text between the first and the second single quote.
std::optional<std::string_view> Quoted(std::string_view clause) {
    const std::size_t first = clause.find('\'');
    if (first == std::string_view::npos) return std::nullopt;
    const std::size_t second = clause.find('\'', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    // For "app.id == 'ID'" the quotes are at 10 and 13, so two characters from 11 are taken. The
    // result is a view into the clause and has to be copied to outlive it.
    return clause.substr(first + 1, second - first - 1);
}

int Sign(int a, int b) { return a < b ? -1 : a > b ? 1 : 0; }

// Whether the comparator holds for the app's version compared with the condition's.
bool Holds(std::string_view comparator, int sign) {
    if (comparator == ">") return sign > 0;
    if (comparator == "<") return sign < 0;
    if (comparator == ">=") return sign >= 0;
    if (comparator == "<=") return sign <= 0;
    if (comparator == "exactlyMatches") return sign == 0;
    // The comparator has to match to the letter: ">= " with a blank before the parenthesis ends up
    // here and holds for no version.
    return false;
}

// Component by component over the shorter length; the first difference decides.
int CompareComponents(std::string_view app, std::string_view condition) {
    const std::vector<std::string_view> left = Split(app, ".");
    const std::vector<std::string_view> right = Split(condition, ".");
    // Extra components are ignored, so "1.2" equals "1.2.5". Numbers are read only up to the first
    // difference: "2.x" against "1.0" gives 1 before "x" could throw.
    for (std::size_t i = 0; i < std::min(left.size(), right.size()); ++i)
        if (const int sign = Sign(WholeNumber(left[i]), WholeNumber(right[i]))) return sign;
    return 0;
}

std::string UpperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), &Platform::AsciiText::ToUpper);
    return text;
}
}  // namespace

RemoteConfigsDefaultCondition::RemoteConfigsDefaultCondition(std::string name, std::string_view expression)
    : Name(std::move(name)) {
    Parse(expression);
}

void RemoteConfigsDefaultCondition::Parse(std::string_view expression) {
    for (const std::string_view clause : Split(expression, "&&")) {
        if (Contains(clause, "app.id")) PlatformId = std::string(Quoted(clause).value_or(""));
        if (Contains(clause, "app.version")) {
            const std::optional<std::string_view> version = Quoted(clause);
            // "app.version.>=(['1.2.0'])" splits into "app", "version", ">=(['1", "2" and "0'])";
            // the third piece up to its parenthesis is the comparator ">=".
            const std::vector<std::string_view> pieces = Split(clause, ".");
            const std::size_t parenthesis = pieces.size() > 2 ? pieces[2].find('(') : std::string_view::npos;
            // Version and comparator are set or emptied together, so a version is not left paired
            // with the comparator of an earlier clause.
            const bool shaped = version && parenthesis != std::string_view::npos;
            Version = shaped ? std::string(*version) : std::string();
            VersionComparator = shaped ? std::string(pieces[2].substr(0, parenthesis)) : std::string();
        }
        if (Contains(clause, "device.country")) {
            const std::size_t in = clause.find("in ");
            if (in == std::string_view::npos) {
                Countries.clear();
                continue;
            }
            const std::string_view rest = clause.substr(in + 3);
            std::string list(rest.substr(0, rest.find("in ")));
            if (list.empty()) continue;
            // The list is written with single quotes, which JSON does not accept: ['US', 'GB']
            // becomes ["US", "GB"] before it is read.
            std::replace(list.begin(), list.end(), '\'', '"');
            try {
                Countries = Tools::OstrelJson::Deserialize<std::vector<std::string>>(list);
            } catch (...) {
                Countries.clear();
            }
        }
    }
}

bool RemoteConfigsDefaultCondition::IsConditionMet() const {
    if (PlatformId != Analytics::GetAppId()) return false;
    try {
        if (!IsVersionConditionMet()) return false;
    } catch (...) {
        // The text is built inside the handler, while std::current_exception still refers to the
        // failure.
        RemoteConfigText::Warn([&] {
            return "The remote default condition " + Name + " cannot be tested and is not met: " +
                   Platform::DescribeException(std::current_exception());
        });
        return false;
    }
    return IsCountryConditionMet();
}

bool RemoteConfigsDefaultCondition::IsVersionConditionMet() const {
    if (Version.empty()) return true;
    const std::string app = Platform::Application::Version();
    const std::optional<Platform::Version> appVersion = Platform::Version::TryParse(app);
    const std::optional<Platform::Version> conditionVersion = Platform::Version::TryParse(Version);
    // Both texts must parse for the ordinary version ordering; if either does not, the looser
    // component-wise comparison decides and may throw.
    if (appVersion && conditionVersion) {
        const auto order = *appVersion <=> *conditionVersion;
        return Holds(VersionComparator, order < 0 ? -1 : order > 0 ? 1 : 0);
    }
    return Holds(VersionComparator, CompareComponents(app, Version));
}

bool RemoteConfigsDefaultCondition::IsCountryConditionMet() const {
    if (Countries.empty()) return true;
    const std::string country = UpperCase(GeoLocation::IsConfident() ? GeoLocation::GetLocationData().CountryCode
                                                                      : Tools::PreciseLocale::GetRegion());
    // Only the player's code was upper-cased, so the codes in the expression must be written in
    // upper case to match.
    return std::find(Countries.begin(), Countries.end(), country) != Countries.end();
}

}  // namespace Velmo::Ostrel::GameData::Internal
