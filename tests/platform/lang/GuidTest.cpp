/*
 * Checks that a Guid prints its sixteen bytes in the order given, and that new ones have the right
 * shape and do not repeat.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "platform/lang/Guid.h"

namespace {

using Platform::Guid;

TEST(GuidTest, TextIsLowerCaseHexInTheFiveGroupsOfItsBytes) {
    const Guid guid({0x0f, 0x8f, 0xad, 0x5b, 0xd9, 0xcb, 0x46, 0x9f, 0xa1, 0x65, 0x70, 0x86, 0x77, 0x28, 0x95, 0x0e});
    EXPECT_EQ(guid.ToString(), "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(Guid().ToString(), "00000000-0000-0000-0000-000000000000");
}

TEST(GuidTest, NewGuidsAreRandomVersionFourAndDiffer) {
    // The fixed 4 is the version digit; the digit 8, 9, a or b comes from the two variant bits 10.
    const std::regex shape("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::string text = Guid::NewGuid().ToString();
        EXPECT_TRUE(std::regex_match(text, shape)) << text;
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
