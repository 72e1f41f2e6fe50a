/*
 * Runs the in-app rating flow, the bottom area blocker, the game service sign-in, the mail link
 * and the texture decompressor in a test engine. Most checks read what a call left behind: the
 * vendor's call log, the record of opened links, the native view log or the console. The rating
 * flow answers over several frames, so its tests step the engine with RunFrames between request
 * and check. The other services are checked right after the call, without a frame.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/render/Texture2D.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/SdkTest.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/BottomAreaBlockerAndroid.h"
#include "sdk/core/tools/GameCenterManager.h"
#include "sdk/core/tools/InAppRating.h"
#include "sdk/core/tools/NativeGallery.h"
#include "sdk/core/tools/TextureDecompressor.h"
#include "sdk/core/tools/internal/MailSenderAndroid.h"

namespace SdkTests {
namespace {

// What this run's device was asked to open, from its record in the data folder.
std::vector<std::string> StartedData() {
    // Each line of the record is a JSON object of its own, and only its "data" text is kept, in
    // the order of the starts. If the file does not exist the loop never runs and the list is
    // empty.
    std::vector<std::string> data;
    std::ifstream in(Platform::ActivityStarts::IntentsFilePath());
    for (std::string line; std::getline(in, line);) data.push_back(nlohmann::json::parse(line)["data"]);
    return data;
}

using nlohmann::json;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Tools::InAppRating;

class InAppRatingTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
        AppPauseTracker::Init();
    }
    // Asks for the review; the answers land in `answers`.
    void Request() {
        // The callback holds a pointer to the fixture, so a flow must not outlive the test that
        // began it.
        InAppRating::Request({"Answer", [this](bool shown) { answers.push_back(shown); }});
    }
    // Flattens the vendor's log into comparable strings. An answer entry gives its target and
    // error, as in "answer request_flow NoError"; another entry gives just its call name, as in
    // "launch_flow".
    std::vector<std::string> ReviewCalls() const {
        std::vector<std::string> calls;
        for (const json& call : VendorCalls("review"))
            calls.push_back(call["call"] == "answer" ? "answer " + call["to"].get<std::string>() + " " +
                                                           call["error"].get<std::string>()
                                                     : call["call"].get<std::string>());
        return calls;
    }

    // One entry per answer in order of arrival, so comparing the whole vector also catches a
    // missing or a doubled answer.
    std::vector<bool> answers;
};

TEST_F(InAppRatingTest, TheFlowHoldsThePauseCauseFromTheRequestToItsEnd) {
    Request();
    // No frame has run yet: the pause cause is set inside Request itself, not when the vendor
    // replies.
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::InAppRating);
    RunFrames(1);
    EXPECT_TRUE(answers.empty());
    RunFrames(3);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::None);
    EXPECT_EQ(ReviewCalls(), (std::vector<std::string>{"request_flow", "answer request_flow NoError", "launch_flow",
                                                        "answer launch_flow NoError"}));
}

TEST_F(InAppRatingTest, AFailedStepIsLoggedAndAnsweredFalseWithThePauseOver) {
    // `line` is the expected first line of the log message and `calls` the number of vendor
    // entries the case adds. A failed request stops after request_flow and its answer, which makes
    // 2; a failed launch has gone through both steps, which makes 4.
    struct Case {
        const char* outcome;
        const char* line;
        std::size_t calls;
    };
    const Case cases[] = {
        {"request-error", "OSTREL/RATE: Error requesting review status: RequestFailed", 2},
        {"launch-error", "OSTREL/RATE: Error requesting user review: LaunchFailed", 4},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh engine, so the pause tracker that SetUp prepared for the previous
        // one has to be initialised again. The outcome is chosen after the restart and before the
        // request that should meet it.
        RestartEngine();
        AppPauseTracker::Init();
        answers.clear();
        Platform::Vendors::VendorSettings::ChooseOutcome("review", c.outcome);
        // Counted as a difference, so the check holds whether or not the vendor log survives the
        // restart. If it does, the second case begins at 2 and ends at 6, which still gives 4.
        const std::size_t before = ReviewCalls().size();
        Request();
        RunFrames(4);
        EXPECT_EQ(answers, std::vector<bool>{false}) << c.outcome;
        EXPECT_EQ(console.WithFirstLine(c.line).size(), 1u) << c.outcome;
        EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::None) << c.outcome;
        EXPECT_EQ(ReviewCalls().size() - before, c.calls) << c.outcome;
    }
}

// The refusal is delivered inside the second Request call, so its false comes before the true of
// the flow that was asked first. The refused request must also leave the pause cause alone, as
// that belongs to the running flow.
TEST_F(InAppRatingTest, ASecondRequestWhileOneRunsIsAnsweredFalseAtOnceAndTheFirstKeepsThePause) {
    Request();
    Request();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "at once";
    EXPECT_TRUE(console.ErrorTexts().empty()) << "the pause tracker refused nothing";
    RunFrames(1);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::InAppRating) << "the first flow still covers the game";
    RunFrames(3);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::None);
    EXPECT_EQ(ReviewCalls().front(), "request_flow");
    Request();
    RunFrames(4);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, true})) << "once the first has ended a new one runs";
}

class DesktopInAppRatingTest : public SdkTest {
protected:
    // Set in the constructor because GoogleTest builds the fixture before it calls SetUp, so the
    // platform is already chosen by then.
    DesktopInAppRatingTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(DesktopInAppRatingTest, ThePlaceholderOnlyLogsTheRequestAndNeverAnswers) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    bool answered = false;
    InAppRating::Request({"Answer", [&](bool) { answered = true; }});
    // One frame more than the four in which the real flow has answered, so a late answer would
    // show up here.
    RunFrames(5);
    EXPECT_FALSE(answered);
    EXPECT_EQ(console.WithFirstLine("OSTREL/RATE: Requested to show in-app rating.").size(), 1u);
}

class SmallNativeServicesTest : public SdkTest {
protected:
    // Reads the log from disk again on each call, one JSON object per line in call order, so the
    // result is current but indexes are only valid for that reading.
    std::vector<json> NativeViewCalls() const {
        std::vector<json> lines;
        std::ifstream in(DataDir() / "android" / "native_views.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
};

// Six calls leave three entries. The second Create finds a view already there and does nothing,
// and after Destroy neither Show nor another Destroy reaches the native side.
TEST_F(SmallNativeServicesTest, TheBottomViewIsMadeOnceAndGoneAfterDestroy) {
    Velmo::Ostrel::Tools::BottomAreaBlockerAndroid blocker;
    blocker.Create(120);
    blocker.Create(200);
    blocker.Hide();
    blocker.Destroy();
    blocker.Show();
    blocker.Destroy();
    std::vector<std::string> calls;
    for (const json& line : NativeViewCalls()) calls.push_back(line["call"]);
    EXPECT_EQ(calls, (std::vector<std::string>{"create", "hide", "destroy"}));
    EXPECT_EQ(NativeViewCalls()[0]["height"], 120) << "the second height is not applied";
}

// The result arrives before Authenticate returns. Success does not mean signed in here, since
// IsAuthenticated stays false, so a caller must not take one for the other.
TEST_F(SmallNativeServicesTest, TheGameServiceSignInAlwaysSucceedsOnAndroid) {
    std::vector<Velmo::Ostrel::Tools::GameCenterAuthResult> results;
    Velmo::Ostrel::Tools::GameCenterManager::Authenticate({"Signed", [&](auto result) { results.push_back(result); }});
    EXPECT_EQ(results, std::vector<Velmo::Ostrel::Tools::GameCenterAuthResult>{
                           Velmo::Ostrel::Tools::GameCenterAuthResult::Success});
    EXPECT_FALSE(Velmo::Ostrel::Tools::GameCenterManager::IsAuthenticated());
}

// Left as they are, the "&" in the body would start a new query field and the "#" would cut the
// link off. They become %26 and %23, the line break becomes %0A and the "@" of the address %40,
// while letters, digits and "-" stay.
TEST_F(SmallNativeServicesTest, TheMailLinkCarriesTheAddressSubjectAndBodyEscaped) {
    Velmo::Ostrel::Tools::Internal::MailSenderAndroid sender;
    sender.SendMail("help@velmo.games", "Spyglade Support Mail - 0b6f", "Hi & bye #1\nC: de");
    EXPECT_EQ(StartedData(), std::vector<std::string>{"mailto:help%40velmo.games?subject=Spyglade%20Support%20Mail%20-%200b6f"
                                                      "&body=Hi%20%26%20bye%20%231%0AC%3A%20de"});
    // A space becomes %20 and not "+", so a real plus has to be written as %2B to stay distinct.
    EXPECT_EQ(Velmo::Ostrel::Tools::Internal::BaseMailSender::EscapeURL("a+b c"), "a%2Bb%20c");
}

// RGB24 stores no alpha, so the source pixels are given 255 and the RGBA32 copy must read back the
// same. A null source throws instead of giving a null copy.
TEST_F(SmallNativeServicesTest, ADecompressedTextureIsAnRgba32CopyOfThePixels) {
    Platform::Texture2D source(2, 1, Platform::TextureFormat::RGB24, false);
    source.SetPixel32(0, 0, {10, 20, 30, 255});
    source.SetPixel32(1, 0, {40, 50, 60, 255});
    const auto copy = Velmo::Ostrel::Tools::TextureDecompressor::DecompressTexture(&source);
    EXPECT_EQ(copy->Format(), Platform::TextureFormat::RGBA32);
    EXPECT_EQ(copy->GetPixels32(), source.GetPixels32());
    EXPECT_THROW(Velmo::Ostrel::Tools::TextureDecompressor::DecompressTexture(nullptr), Platform::ArgumentNullException);
}

}  // namespace
}  // namespace SdkTests
