/*
 * Tests the simulated vendors: how their outcome is chosen, when their answers arrive, and what
 * they write to their call logs. A chosen outcome goes before the settings file, which goes before
 * the default. The analytics vendor has to pass its dependency check before it records calls, and
 * the check answers in a later frame, so tests ask, run frames and then look. Calls end up as one
 * JSON object per line in a log per role, which the fixture reads back. Vendor instances outlive
 * an engine, so several tests restart it to see what is reset.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/vendors/SimulatedVendor.h"
#include "platform/vendors/VendorRole.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "platform/vendors/debugconsole/DebugConsoleVendor.h"
#include "support/PlatformTest.h"

namespace {

using nlohmann::json;
using Platform::Vendors::AnalyticsVendor;
using Platform::Vendors::DebugConsoleVendor;
using Platform::Vendors::VendorSettings;

// Gathers error logs for the tests, writes settings files and reads call logs back.
class SimulatedVendorTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        _token = Platform::Application::LogMessageReceivedThreaded.Add(
            [this](std::string_view text, std::string_view, Platform::LogType type) {
                // Only the Error type is kept; exceptions are logged under a type of their own,
                // and the test about them listens separately.
                if (type == Platform::LogType::Error) errors.emplace_back(text);
            });
    }
    void TearDown() override {
        // The handler writes into this fixture, so it is removed before the base tears down and
        // the fixture goes.
        Platform::Application::LogMessageReceivedThreaded.Remove(_token);
        PlatformTest::TearDown();
    }

    void WriteSettings(std::string_view role, const std::string& text) {
        std::filesystem::create_directories(DataDir() / "vendors");
        // Opening the stream empties an older file, so a role can be given new settings
        // repeatedly. The temporary stream closes at the end of the statement, which puts the text
        // on disk before anything reads it.
        std::ofstream(DataDir() / "vendors" / (std::string(role) + ".json")) << text;
    }
    std::vector<json> Calls(std::string_view role) const {
        std::vector<json> calls;
        // If there is no log the stream fails to open, the loop never runs and the result is
        // empty. A line that is not valid JSON throws and fails the test.
        std::ifstream in(VendorSettings::CallLogPath(role));
        for (std::string line; std::getline(in, line);) calls.push_back(json::parse(line));
        return calls;
    }
    // Starts the analytics vendor and returns the status its check answered with.
    std::optional<AnalyticsVendor::DependencyStatus> Check() {
        // Stays empty if the callback does not run within the one frame below, so a late answer
        // differs from every status.
        std::optional<AnalyticsVendor::DependencyStatus> answer;
        AnalyticsVendor::Instance().CheckAndFixDependencies([&](auto status) { answer = status; });
        RunFrames(1);
        return answer;
    }

    std::vector<std::string> errors;

    // The answers every vendor gives through its base.
    struct Answers : Platform::Vendors::SimulatedVendor {
        using SimulatedVendor::Answer;
        using SimulatedVendor::AnswerAfterRealtime;
    };

private:
    Platform::SubscriptionToken _token;
};

TEST_F(SimulatedVendorTest, TheOutcomeIsTheChosenOneElseTheSettingsFileElseTheHappyPath) {
    // With no choice and no file, the role's default applies.
    EXPECT_EQ(VendorSettings::Outcome("analytics"), "available");
    WriteSettings("analytics", R"({"outcome": "unavailable"})");
    // The file appeared after the first query and still counts, so an earlier answer must not be
    // kept in its place.
    EXPECT_EQ(VendorSettings::Outcome("analytics"), "unavailable");
    // The file still says unavailable, so this shows that the choice outranks it.
    VendorSettings::ChooseOutcome("analytics", "available");
    EXPECT_EQ(VendorSettings::Outcome("analytics"), "available");
    RestartEngine();
    EXPECT_EQ(VendorSettings::Outcome("analytics"), "unavailable") << "a new engine forgets the choice";
    EXPECT_TRUE(errors.empty());
}

TEST_F(SimulatedVendorTest, ASettingsFileItCannotUseIsReportedAndTheHappyPathPlays) {
    // In order: no JSON at all, an outcome the role does not know, no outcome key, and an outcome
    // that is not a string.
    const std::string files[] = {"not json", R"({"outcome": "sunny"})", R"({"mood": "unavailable"})",
                                 R"({"outcome": 3})"};
    for (const std::string& text : files) {
        // Cleared each time so that the count below belongs to this text alone: one report for one
        // query.
        errors.clear();
        WriteSettings("analytics", text);
        EXPECT_EQ(VendorSettings::Outcome("analytics"), "available") << text;
        EXPECT_EQ(errors.size(), 1u) << text;
    }
}

TEST_F(SimulatedVendorTest, UnknownRolesAndOutcomesAreRefused) {
    EXPECT_THROW(VendorSettings::ChooseOutcome("weather", "sunny"), Platform::ArgumentException);
    EXPECT_THROW(VendorSettings::ChooseOutcome("analytics", "sunny"), Platform::ArgumentException);
    EXPECT_THROW(VendorSettings::Outcome("weather"), Platform::ArgumentException);
    // A word after the outcome only where the role takes one, and only one that fits.
    for (const char* outcome : {"purposes", "purposes 101", "purposes 10111111111", "purposes 1011111112",
                                "accept-all ", "never 1", "purposes  1011111111"})
        EXPECT_THROW(VendorSettings::ChooseOutcome("consent", outcome), Platform::ArgumentException) << outcome;
    // Analytics knows the outcome available but takes no word after it.
    EXPECT_THROW(VendorSettings::ChooseOutcome("analytics", "available now"), Platform::ArgumentException);
    // A fitting word is exactly ten digits of 0 or 1. The refused ones above have none, three or
    // eleven digits, a 2 among the ten, or a second space before them.
    VendorSettings::ChooseOutcome("consent", "purposes 0000000001");
    EXPECT_EQ(VendorSettings::Outcome("consent"), "purposes 0000000001");
    EXPECT_EQ(Platform::Vendors::VendorRole::Find("debug-console")->DefaultOutcome(), "available");
}

TEST_F(SimulatedVendorTest, TheReadinessCheckAnswersOnTheMainThreadInTheNextFrame) {
    // Brings the frame count to 2, so the next frame is 3 and an answer in it cannot be confused
    // with the initial 0.
    RunFrames(2);
    int answeredIn = 0;
    AnalyticsVendor::Instance().CheckAndFixDependencies([&](auto) { answeredIn = Platform::Time::FrameCount(); });
    // The callback must not run inside the call itself.
    EXPECT_EQ(answeredIn, 0);
    RunFrames(2);
    // Frames 3 and 4 have run; the callback came in the first of them.
    EXPECT_EQ(answeredIn, 3);

    // Asked from a worker, it still answers on the main thread.
    bool onMain = false;
    // The join ends the worker before the frame runs, so the request is already queued and onMain
    // is written with no other thread around.
    std::thread([&] {
        AnalyticsVendor::Instance().CheckAndFixDependencies([&](auto) { onMain = Engine().IsMainThread(); });
    }).join();
    RunFrames(1);
    EXPECT_TRUE(onMain);
}

TEST_F(SimulatedVendorTest, ARealtimeAnswerComesAtTheFirstUpdateOnceItsTimeHasPassed) {
    RunFrames(2);
    int answeredIn = 0;
    Answers::AnswerAfterRealtime(0.09, [&] { answeredIn = Platform::Time::FrameCount(); });
    // Frame 8's clock (8/60 s) is the first past 2/60 + 0.09 s.
    RunFrames(5);
    // Frames 3 to 7 have run. Frame 7 stands at 7/60, about 0.117 s, still short of the 0.123 s
    // needed.
    EXPECT_EQ(answeredIn, 0);
    RunFrames(1);
    EXPECT_EQ(answeredIn, 8);
    // Moves on to frame 11; a repeated answer would overwrite the 8.
    RunFrames(3);
    EXPECT_EQ(answeredIn, 8) << "answered once";

    // No wait: still not before the next frame.
    Answers::AnswerAfterRealtime(0, [&] { answeredIn = Platform::Time::FrameCount(); });
    EXPECT_EQ(answeredIn, 8);
    RunFrames(1);
    // Asked after frame 11, so even a wait of zero is answered in frame 12.
    EXPECT_EQ(answeredIn, 12);
}

TEST_F(SimulatedVendorTest, AFailingRealtimeAnswerIsReportedAndTheFrameGoesOn) {
    // A list of its own, because the fixture's handler drops everything but errors.
    std::vector<std::string> exceptions;
    const auto token = Platform::Application::LogMessageReceivedThreaded.Add(
        [&](std::string_view text, std::string_view, Platform::LogType type) {
            if (type == Platform::LogType::Exception) exceptions.emplace_back(text);
        });
    // Queued ahead of the plain answer, so the exception has to be caught for that one callback or
    // the second would not run.
    Answers::AnswerAfterRealtime(0, [] { throw std::runtime_error("answer broke"); });
    bool later = false;
    Answers::Answer([&] { later = true; });
    RunFrames(1);
    // Removed before the assertions, since a failing ASSERT returns early and would leave the
    // handler holding a reference to the local list.
    Platform::Application::LogMessageReceivedThreaded.Remove(token);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("answer broke"), std::string::npos) << exceptions[0];
    EXPECT_TRUE(later) << "the answer queued after it ran in the same frame";
}

TEST_F(SimulatedVendorTest, ARealtimeAnswerStillWaitingGoesWithItsEngineUnanswered) {
    bool answered = false;
    Answers::AnswerAfterRealtime(10, [&] { answered = true; });
    RunFrames(1);
    RestartEngine();
    // At 60 frames a second this is about 16.7 s, well past the 10 s wait, so an answer carried
    // into the new engine would have come.
    RunFrames(1000);
    EXPECT_FALSE(answered);
}

TEST_F(SimulatedVendorTest, AnAvailableVendorRecordsEachCallAsOneLine) {
    AnalyticsVendor& vendor = AnalyticsVendor::Instance();
    // The vendor has not started, so this event is dropped: the expected log begins with init.
    vendor.LogEvent("too_early");
    ASSERT_EQ(Check(), AnalyticsVendor::DependencyStatus::Available);
    // The names are deliberately out of alphabetical order, so a writer that sorts its keys would
    // be noticed.
    const AnalyticsVendor::Parameter parameters[] = {
        {"zeta", std::int64_t{1}}, {"alpha", 0.25}, {"mid", std::string("x")}};
    vendor.LogEvent("level_start", parameters);
    vendor.SetUserProperty("group", std::string("7"));
    // No value is recorded as a JSON null, which keeps clearing a property apart from setting an
    // empty text.
    vendor.SetUserProperty("group", std::nullopt);
    vendor.SetCustomKey("step", "ads");
    vendor.Log("a line");
    vendor.RecordException("std.runtime_error", "broke");
    const std::vector<json> expected = {
        json::parse(R"({"call":"init"})"),
        json::parse(R"({"call":"event","name":"level_start","parameters":{"zeta":1,"alpha":0.25,"mid":"x"}})"),
        json::parse(R"({"call":"user_property","name":"group","value":"7"})"),
        json::parse(R"({"call":"user_property","name":"group","value":null})"),
        json::parse(R"({"call":"custom_key","key":"step","value":"ads"})"),
        json::parse(R"({"call":"log","message":"a line"})"),
        json::parse(R"({"call":"exception","type":"std.runtime_error","message":"broke"})"),
    };
    const std::vector<json> calls = Calls("analytics");
    // Comparing json objects ignores the order of their keys, so this checks content only; the raw
    // lines are read below for the order.
    EXPECT_EQ(calls, expected);
    std::ifstream in(VendorSettings::CallLogPath("analytics"));
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, R"({"call":"init"})");
    std::string second;
    std::getline(in, second);
    // The full text, zeta first, has to begin exactly where the parameters key begins.
    EXPECT_EQ(second.find(R"("parameters":{"zeta":1,"alpha":0.25,"mid":"x"})"), second.find("\"parameters\""))
        << "parameters in the order given: " << second;
}

TEST_F(SimulatedVendorTest, AnUnavailableVendorFailsItsCheckAndRecordsNothing) {
    VendorSettings::ChooseOutcome("analytics", "unavailable");
    EXPECT_EQ(Check(), AnalyticsVendor::DependencyStatus::UnavailableOther);
    AnalyticsVendor::Instance().LogEvent("lost");
    // Not even init is written when the check fails.
    EXPECT_TRUE(Calls("analytics").empty());
    EXPECT_FALSE(AnalyticsVendor::Instance().IsStarted());
}

TEST_F(SimulatedVendorTest, ANewEngineStartsTheVendorAfresh) {
    ASSERT_EQ(Check(), AnalyticsVendor::DependencyStatus::Available);
    RestartEngine();
    // The instance is the same one as before the restart, so its started flag has to be reset
    // along with the engine.
    EXPECT_FALSE(AnalyticsVendor::Instance().IsStarted());
}

TEST_F(SimulatedVendorTest, ACallLogThatCannotBeWrittenIsReportedOnceAndCallsGoOn) {
    std::filesystem::create_directories(DataDir());
    // A plain file takes the folder's name, so the folder for the logs cannot be created.
    std::ofstream(DataDir() / "vendors") << "a file where the folder should be";
    DebugConsoleVendor::Instance().Start();
    // The second start meets the same obstacle but must neither throw nor report it again.
    DebugConsoleVendor::Instance().Start();
    EXPECT_EQ(errors.size(), 1u);
}

// Writes lines both ways under a role of its own; one per process, as vendors are.
struct LineWriter : Platform::Vendors::SimulatedVendor {
    // The role decides which log file the lines go to, the one the test reads back.
    LineWriter() : SimulatedVendor("debug-console") {}
    using SimulatedVendor::Record;
    using SimulatedVendor::RecordFlat;
    static LineWriter& Instance() {
        // Built on first use and kept until the process ends, so it is never destroyed between
        // tests.
        static LineWriter writer;
        return writer;
    }
};

TEST_F(SimulatedVendorTest, AFlatLineIsTheLineTheJsonWriterMakes) {
    // Covers an empty text, characters JSON must escape, a slash, control characters with and
    // without a short escape, and bytes beyond plain ASCII.
    const std::string texts[] = {"plain",           "",          "quote\"d",     "back\\slash", "a/b",
                                 "\b\f\n\r\t", "\x01\x1f", "\x7f",        "caf\xc3\xa9"};
    LineWriter& writer = LineWriter::Instance();
    for (const std::string& text : texts) {
        // The text serves as call name, field value and field name, so escaping is compared in all
        // three places, along with both booleans.
        const LineWriter::FlatField fields[] = {{"text", text}, {"shown", true}, {text, false}};
        writer.RecordFlat(text, fields);
        // The ordered variant keeps the fields as listed; a sorting one would differ from the flat
        // line by order alone.
        writer.Record(text, nlohmann::ordered_json{{"text", text}, {"shown", true}, {text, false}});
    }
    std::ifstream in(VendorSettings::CallLogPath("debug-console"));
    for (const std::string& text : texts) {
        std::string flat, json;
        // Lines were written in pairs, flat first, so they are read in the same alternation; a
        // missing line ends the test before the pairs get out of step.
        ASSERT_TRUE(std::getline(in, flat) && std::getline(in, json)) << text;
        EXPECT_EQ(flat, json) << text;
    }
}

TEST_F(SimulatedVendorTest, TheDebugConsoleRecordsItsStart) {
    DebugConsoleVendor::Instance().Start();
    // Unlike analytics, this vendor needs no check first: starting it is itself the recorded call.
    EXPECT_EQ(Calls("debug-console"), (std::vector<json>{json::parse(R"({"call":"start"})")}));
}

}  // namespace
