// The report's file names and its JSON line.

#include "kivo/core/development/Reporting.h"

#include <gtest/gtest.h>

#include <string>

#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Development::Reporting;

// Characters meet three different fates here. A run of whitespace becomes one underscore, dots and
// slashes become one underscore apiece (the six characters of "../../" give six), and symbols such
// as @ vanish, so "@@@" has nothing left and ends as INVALID. The literal with the arrow is split
// because b and c are hex digits and would be read into the escapes before them.
TEST(ReportingTest, ContactsBecomeSafeFileNames) {
    const struct {
        std::string text, name;
    } cases[] = {
        {"  ", "INVALID"},
        {"", "INVALID"},
        {"a b.c", "a_b_c"},
        {"con", "_con"},
        {"LPT9", "_LPT9"},
        {"x/y:z", "x_y_z"},
        {"jo@example.com", "joexample_com"},
        {"../../etc/passwd", "______etc_passwd"},
        {"J\xC3\xB6rg  M\xC3\xBCller", "J\xC3\xB6rg_M\xC3\xBCller"},
        {"a\xE2\x86\x92" "b\xE2\x80\xAE" "c\xF0\x9F\x98\x80", "abc"},  // an arrow, a right-to-left override, an emoji
        {std::string(250, 'a'), std::string(200, 'a')},
        {"@@@", "INVALID"},
    };
    for (const auto& c : cases) EXPECT_EQ(Reporting::SanitizeStringForFileNameWithoutExtension(c.text), c.name) << c.text;
}

class ReportingBodyTest : public Testing::PlatformTest {};

TEST_F(ReportingBodyTest, TheReportEscapesItsValuesAndLeavesOutBlankOnes) {
    Reporting::SetApp("ZUVODO_RAZIDAV");
    const std::string body = Reporting::ReportBody("USER_MESSAGE__a.zip", "user_report", "jo\n\nsay \"hi\"\t\\");
    // The literal stops before the branch's value, which is therefore not pinned.
    EXPECT_EQ(body.rfind(R"({"filename": "USER_MESSAGE__a.zip", "branch": )", 0), 0u) << body;
    EXPECT_NE(body.find(R"("type": "user_report", "user_message": "jo\n\nsay \"hi\"\t\\", "app": "ZUVODO_RAZIDAV", "version": )"),
              std::string::npos)
        << body;
    // A type of spaces alone counts as blank, just as the empty message does.
    const std::string blank = Reporting::ReportBody("f.zip", "   ", "");
    EXPECT_EQ(blank.find("\"type\""), std::string::npos) << blank;
    EXPECT_EQ(blank.find("\"user_message\""), std::string::npos) << blank;
    // SetApp keeps its value in static state.
    Reporting::ResetForTests();
}

}  // namespace
