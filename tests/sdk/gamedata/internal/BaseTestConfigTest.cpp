/*
 * Runs two tables of comparison functions, one over versions and one over date-times, through the
 * same three situations: a smaller, an equal and a greater left side. Both tests walk
 * comparisonCases and find each function by its operator's text, so an operator missing from a
 * table raises in at(). The size checks catch an operator added to a table without a row here.
 */
#include <gtest/gtest.h>

#include <string>

#include "sdk/gamedata/internal/BaseTestConfig.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::Version;
using Velmo::Ostrel::GameData::Internal::BaseTestConfig;

struct ComparisonCase {
    const char* op;
    bool less;
    bool equal;
    bool greater;
};

// What each operator answers for a smaller, an equal and a greater left side.
const ComparisonCase comparisonCases[] = {
    {"<", true, false, false}, {"<=", true, true, false},  {">", false, false, true},
    {">=", false, true, true}, {"==", false, true, false}, {"!=", true, false, true},
};

TEST(BaseTestConfigTest, VersionsComparePartByPart) {
    ASSERT_EQ(BaseTestConfig::VersionComparisonFunctions.size(), 6u);
    const Version base(1, 2, 3);
    for (const ComparisonCase& c : comparisonCases) {
        const auto& compare = BaseTestConfig::VersionComparisonFunctions.at(c.op);
        EXPECT_EQ(compare(Version(1, 2), base), c.less) << c.op << ": a part not given comes first";
        EXPECT_EQ(compare(Version(1, 2, 3), base), c.equal) << c.op;
        EXPECT_EQ(compare(Version(1, 10, 0), base), c.greater) << c.op << ": 10 after 2, not as text";
    }
}

TEST(BaseTestConfigTest, DateTimesCompareAsInstants) {
    ASSERT_EQ(BaseTestConfig::DateTimeComparisonFunctions.size(), 6u);
    const DateTime base(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    // The same moment with its clock fields moved to the local zone. In a zone off UTC the fields
    // differ from base, so a comparison that ignored the kind would fail the equal column.
    const DateTime sameInstant = base.ToLocalTime();
    for (const ComparisonCase& c : comparisonCases) {
        const auto& compare = BaseTestConfig::DateTimeComparisonFunctions.at(c.op);
        // The hour 23 is greater than 12, yet this moment lies a day earlier: the date has to
        // weigh before the time.
        EXPECT_EQ(compare(DateTime(2024, 4, 30, 23, 0, 0, 0, DateTimeKind::Utc), base), c.less) << c.op;
        EXPECT_EQ(compare(sameInstant, base), c.equal) << c.op << ": the local time of the same instant";
        EXPECT_EQ(compare(DateTime(2024, 5, 1, 12, 0, 1, 0, DateTimeKind::Utc), base), c.greater) << c.op;
    }
}

}  // namespace
}  // namespace SdkTests
