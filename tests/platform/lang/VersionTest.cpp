/*
 * Parses version texts from a table of accepted and refused inputs, then checks ordering, equality
 * and the constructor's refusal of a negative part.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/lang/Version.h"
#include "platform/object/Exceptions.h"

namespace {

using Platform::Version;

TEST(VersionTest, ReadsTwoToFourParts) {
    struct Case {
        const char* text;
        std::optional<std::string> printed;
    };
    const Case cases[] = {
        {"1.2", "1.2"},         {"1.2.3", "1.2.3"}, {"1.2.3.4", "1.2.3.4"}, {" 1 . +2 ", "1.2"},
        {"1", std::nullopt},    {"1.2.3.4.5", std::nullopt}, {"1.-2", std::nullopt}, {"1..2", std::nullopt},
        {"1.x", std::nullopt},  {"", std::nullopt}, {"1.2147483648", std::nullopt}, {"1.2.", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Version> version = Version::TryParse(c.text);
        // ASSERT ends the test at the first disagreement, so past this line both optionals hold a
        // value or neither does, and *c.printed below has something to read.
        ASSERT_EQ(version.has_value(), c.printed.has_value()) << c.text;
        if (version) {
            EXPECT_EQ(version->ToString(), *c.printed);
        }
    }
    const Version full = *Version::TryParse("4.3.2.1");
    EXPECT_EQ(full.Major(), 4);
    EXPECT_EQ(full.Minor(), 3);
    EXPECT_EQ(full.Build(), 2);
    EXPECT_EQ(full.Revision(), 1);
    EXPECT_EQ(Version::TryParse("1.2")->Build(), -1);
}

TEST(VersionTest, ComparesPartByPart) {
    // A build that was not given reads as -1, which is below 0, so 1.2 sorts before 1.2.0. An
    // earlier part decides first: 1.2.9 sorts before 1.10.
    EXPECT_LT(Version(1, 2), Version(1, 2, 0));
    EXPECT_LT(Version(1, 2, 9), Version(1, 10));
    EXPECT_EQ(Version(), Version(0, 0));
    EXPECT_THROW(Version(1, -1), Platform::ArgumentException);
}

}  // namespace
