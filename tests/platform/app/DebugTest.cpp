#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Debug.h"
#include "support/ConsoleCapture.h"

namespace {

using Platform::Debug;
using Platform::LogType;

// One line of each kind; each echo level prints some of them to standard error and hands every
// one to the log callback (the log file's source) whatever it prints.
TEST(DebugTest, TheEchoLevelChoosesWhatReachesTheTerminalAndNeverWhatIsLogged) {
    struct Case {
        Debug::Echo echo;
        std::string printed;
    };
    const std::vector<Case> cases{
        {Debug::Echo::All, "[Log] a\n[Warning] b\n[Error] c\n[Assert] d\n[Exception] e\n"},
        {Debug::Echo::WarningsAndAbove, "[Warning] b\n[Error] c\n[Assert] d\n[Exception] e\n"},
        {Debug::Echo::None, ""},
    };
    for (const Case& c : cases) {
        Testing::ConsoleCapture console;
        Debug::SetEcho(c.echo);
        testing::internal::CaptureStderr();
        Debug::Write(LogType::Log, "a");
        Debug::Write(LogType::Warning, "b");
        Debug::Write(LogType::Error, "c");
        Debug::Write(LogType::Assert, "d");
        Debug::Write(LogType::Exception, "e");
        const std::string printed = testing::internal::GetCapturedStderr();
        Debug::SetEcho(Debug::Echo::All);
        EXPECT_EQ(printed, c.printed) << static_cast<int>(c.echo);
        EXPECT_EQ(console.Count(), 5u) << "every line reaches the log callback";
    }
}

}  // namespace
