/*
 * Checks the log through the console entries that the fixture captures: which calls write at which
 * level, how a line is laid out, and how exceptions and repeated critical errors appear. A test
 * sets the level, clears the console where earlier entries would count, logs, then compares what
 * was captured. The level is state shared by the static calls, so it has to be set before the
 * calls it should govern. Critical errors go on in the main thread's frames, so those tests
 * advance time with RunFrames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "sdk/SdkTest.h"
#include "platform/lang/DateTime.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace SdkTests {
namespace {

using Platform::LogType;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::Internal::Tag;

class LogTest : public SdkTest {};

TEST_F(LogTest, EachOperationWritesFromItsLevelOn) {
    struct Operation {
        const char* name;
        std::function<void()> call;
        LogLevel from;  // Suppress: whatever the level
    };
    const std::vector<Operation> operations = {
        {"Any", [] { Log::Any("T", "any"); }, LogLevel::Suppress},
        {"Verbose", [] { Log::Verbose("T", "verbose"); }, LogLevel::Verbose},
        {"Info", [] { Log::Info("T", "info"); }, LogLevel::Info},
        {"InfoSilent", [] { Log::InfoSilent("T", "info silent"); }, LogLevel::Info},
        {"Warning", [] { Log::Warning("T", "warning"); }, LogLevel::Warning},
        {"WarningSilent", [] { Log::WarningSilent("T", "warning silent"); }, LogLevel::Warning},
        {"Error", [] { Log::Error("T", "error"); }, LogLevel::Error},
        {"Exception", [] { Log::Exception("T", std::make_exception_ptr(std::runtime_error("broken"))); },
         LogLevel::Error},
    };
    for (LogLevel level : {LogLevel::Suppress, LogLevel::Error, LogLevel::Warning, LogLevel::Info, LogLevel::Verbose}) {
        Log::SetLogRate(level);
        EXPECT_EQ(Log::Level(), level);
        for (const Operation& operation : operations) {
            console.Clear();
            operation.call();
            // At Warning, for instance, Any, both Warning calls, Error and Exception must write,
            // while Verbose and both Info calls must stay silent. Suppress as the starting level
            // marks the call that no level holds back.
            const bool expected = operation.from == LogLevel::Suppress || level >= operation.from;
            EXPECT_EQ(!console.Messages().empty(), expected) << operation.name << " at level " << static_cast<int>(level);
            EXPECT_EQ(Log::CompareLevel(operation.from), level >= operation.from);
        }
    }
}

TEST_F(LogTest, ALineIsTheTagAndTheTextThenTheLocalTime) {
    Log::SetLogRate(LogLevel::Verbose);
    // Drops whatever was written up to here, so that entry i of the console matches row i of the
    // expected table.
    console.Clear();
    // A null message gives an empty text, so the line ends right after the colon and its space.
    Log::Info(Tag::ADS, nullptr);
    Log::Warning(Tag::PRIVACY, std::string("careful"));
    Log::Error("ANY TEXT", 42);
    Log::Any(Tag::LIFECYCLE, true);
    Log::Verbose(Tag::DATA, 1.5f);
    // The comparison below is exact to the millisecond. It holds because no frame runs between the
    // five calls and this reading of the clock.
    const std::string time = Platform::DateTime::Now().ToString("HH:mm:ss.fff");
    ASSERT_TRUE(std::regex_match(time, std::regex(R"(\d\d:\d\d:\d\d\.\d\d\d)")));
    const auto lines = console.Messages();
    ASSERT_EQ(lines.size(), 5u);
    const std::pair<std::string, LogType> expected[] = {
        {"OSTREL/ADS: ", LogType::Log},          {"OSTREL/PRV: careful", LogType::Warning},
        {"OSTREL/ANY TEXT: 42", LogType::Error}, {"OSTREL/LCYCLE: True", LogType::Log},
        {"OSTREL/DATA: 1.5", LogType::Log},
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].first + "\n" + time);
        EXPECT_EQ(lines[i].type, expected[i].second) << expected[i].first;
    }
}

TEST_F(LogTest, AnExceptionIsItsLineThenTheEnginesEntry) {
    Log::SetLogRate(LogLevel::Error);
    console.Clear();
    Log::Exception(Tag::EXECUTION, std::make_exception_ptr(std::invalid_argument("bad value")));
    const auto lines = console.Messages();
    ASSERT_EQ(lines.size(), 2u);
    // The first entry also carries the time on its second line, hence FirstLine. The engine's
    // entry has neither tag nor time and is compared whole.
    EXPECT_EQ(FirstLine(lines[0].text), "OSTREL/EXEC: Exception occurred:");
    EXPECT_EQ(lines[0].type, LogType::Error);
    EXPECT_EQ(lines[1].text, "std::invalid_argument: bad value");
    EXPECT_EQ(lines[1].type, LogType::Exception);
}

TEST_F(LogTest, AReleaseBuildStartsSuppressedAndTheFirstUseIsReported) {
    EXPECT_EQ(Log::Level(), LogLevel::Suppress);
    // The report of the new instance gets through although the level is Suppress.
    EXPECT_EQ(console.WithFirstLine("Instance created: LogPlaceholder").size(), 1u);
}

TEST_F(LogTest, ACriticalErrorRepeatsEveryTenthOfARealSecondWhateverTheLevelAndTimeScale) {
    // Scaled time stands still from here on, so the repeats can come only from real time.
    SetTimeScale(0);
    Log::CriticalError(Tag::IAP, "store lost");
    EXPECT_EQ(console.WithFirstLine("OSTREL/IAP: store lost").size(), 1u) << "at once";
    RunFrames(20, 0.05);  // one real second
    // One line at once and ten repeats: 20 frames of 0.05 s make 1 s, which holds ten tenths.
    EXPECT_EQ(console.WithFirstLine("OSTREL/IAP: store lost").size(), 11u);
    for (const auto& line : console.WithFirstLine("OSTREL/IAP: store lost")) EXPECT_EQ(line.type, LogType::Error);
}

TEST_F(LogTest, ACriticalErrorFromAWorkerStartsOnTheMainThread) {
    Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
    std::thread([] { Log::CriticalError(Tag::CLOUD, "from a worker"); }).join();
    // The worker has already returned, yet nothing is written until the main thread runs a frame.
    EXPECT_TRUE(console.WithFirstLine("OSTREL/CLOUD: from a worker").empty());
    RunFrames(1, 0.05);
    EXPECT_EQ(console.WithFirstLine("OSTREL/CLOUD: from a worker").size(), 1u);
    // Two frames of 0.05 s complete the tenth of a second after which the line repeats.
    RunFrames(2, 0.05);
    EXPECT_EQ(console.WithFirstLine("OSTREL/CLOUD: from a worker").size(), 2u);
}

TEST_F(LogTest, WorkersThatLogFirstMakeOneLogger) {
    std::vector<std::thread> workers;
    // Eight threads race for the first use of the log. A second logger would show up as a second
    // creation report.
    for (int i = 0; i < 8; ++i) workers.emplace_back([] { Log::Error(Tag::DATA, "first"); });
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(console.WithFirstLine("Instance created: LogPlaceholder").size(), 1u);
    EXPECT_TRUE(console.WithFirstLine("OSTREL/DATA: first").empty()) << "a release build is suppressed";
}

class DevelopmentLogTest : public DevelopmentSdkTest {};

TEST_F(DevelopmentLogTest, ADevelopmentBuildStartsAtInfo) {
    Velmo::Ostrel::Core::Internal::Initializer::SplashInitializeSystems();
    EXPECT_EQ(Log::Level(), LogLevel::Info);
}

}  // namespace
}  // namespace SdkTests
