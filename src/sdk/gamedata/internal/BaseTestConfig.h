#pragma once
// The base of remote test configurations that compare a version or a date-time against a
// threshold: the comparisons by their operator text ("<", "<=", ">", ">=", "==", "!="), shared by
// the process and never read or written as JSON. Versions compare part by part (major, minor,
// build, revision; a part not given comes before any given one); date-times as instants (a local
// time by the UTC instant it names). No configuration of this build derives from it yet.

#include <functional>
#include <map>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/lang/Version.h"

namespace Velmo::Ostrel::GameData::Internal {

class BaseTestConfig {
public:
    using VersionComparison = std::function<bool(const Platform::Version&, const Platform::Version&)>;
    using DateTimeComparison = std::function<bool(const Platform::DateTime&, const Platform::DateTime&)>;

    virtual ~BaseTestConfig() = default;

    static const std::map<std::string, VersionComparison, std::less<>> VersionComparisonFunctions;
    static const std::map<std::string, DateTimeComparison, std::less<>> DateTimeComparisonFunctions;
};

}  // namespace Velmo::Ostrel::GameData::Internal
