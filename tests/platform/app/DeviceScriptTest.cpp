#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/DeviceScript.h"
#include "platform/app/Engine.h"
#include "support/PlatformTest.h"

namespace {

using Platform::DeviceScript;
using Platform::DeviceScriptError;

class DeviceScriptTest : public Testing::PlatformTest {};

TEST_F(DeviceScriptTest, ReadsEventsCommentsAndBlankLines) {
    DeviceScript script = DeviceScript::Parse(
        "# a run\n"
        "at 1 focus off   # lose focus\n"
        "\n"
        "at 0.5   pause on\n"
        "at 1 focus  on\n"
        "at 2 quit\n",
        "run.script");
    const auto& entries = script.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].action, DeviceScript::Action::PauseOn);  // time order
    EXPECT_EQ(entries[1].action, DeviceScript::Action::FocusOff);  // file order within one time
    EXPECT_EQ(entries[2].action, DeviceScript::Action::FocusOn);
    EXPECT_EQ(entries[3].action, DeviceScript::Action::Quit);
    EXPECT_EQ(entries[1].line, 2);
}

TEST_F(DeviceScriptTest, BadLinesNameTheFileAndTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"at 1 focus off\nfocus on\n", "run.script:2: expected \"at SECONDS EVENT\""},
        {"at soon quit\n", "run.script:1: \"soon\" is not a number of seconds"},
        {"at -1 quit\n", "run.script:1: \"-1\" is not a number of seconds"},
        {"at 1 jump\n", "run.script:1: unknown event \"jump\""},
        {"at 1\n", "run.script:1: unknown event \"\""},
    };
    for (const Case& c : cases) {
        try {
            DeviceScript::Parse(c.text, "run.script");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DeviceScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
}

TEST_F(DeviceScriptTest, MissingFileIsAClearError) {
    EXPECT_THROW(DeviceScript::Load(TempDir() / "nope.script"), DeviceScriptError);
}

TEST_F(DeviceScriptTest, AppliesDueEventsToTheEngineAndStopsAtQuit) {
    DeviceScript script = DeviceScript::Parse("at 1 focus off\nat 2 pause on\nat 3 quit\nat 4 focus on\n", "s");
    EXPECT_TRUE(script.ApplyDue(Engine(), 0.5));
    EXPECT_TRUE(Engine().IsFocused());
    EXPECT_TRUE(script.ApplyDue(Engine(), 2.0));
    EXPECT_FALSE(Engine().IsFocused());
    EXPECT_TRUE(Engine().IsPaused());
    EXPECT_FALSE(script.ApplyDue(Engine(), 10.0));
    EXPECT_TRUE(Engine().IsQuitting());
    EXPECT_FALSE(Engine().IsFocused());  // nothing after quit runs
}

}  // namespace
