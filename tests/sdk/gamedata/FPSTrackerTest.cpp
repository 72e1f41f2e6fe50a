// The frame-rate tracker over the engine's frames: which frames count, the periods they close, the
// running average, stability with its drops, the non-fatal report of a long instability and the
// totals across pauses and sessions.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SessionClock.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/FPSTracker.h"
#include "support/AllocationCounter.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::SessionTracker;
using Velmo::Ostrel::GameData::FPSTracker;

// Adds the frame-rate tracker to a session under a controlled clock and notes each stability
// change in order. Tests feed frames of chosen lengths and read the tracker's totals, its log
// lines and its reports.
class FPSTrackerTest : public SessionClock<AnalyticsTest> {
protected:
    void SetUp() override {
        SessionClock<AnalyticsTest>::SetUp();
        StartAnalytics();
        AppPauseTracker::Init();
        SessionTracker::Init();
        // Comes after the session tracker, because starting within a session loads the saved
        // totals and starting a new one clears them.
        FPSTracker::Init();
        FPSTracker::AddStabilityChangedListener(Velmo::Ostrel::Tools::Internal::Listener<bool>(
            "noted", [this](bool stable) { changes.push_back(stable); }));
    }
    // Frames at that rate for that long.
    void Play(double fps, double seconds) { RunFrames(static_cast<int>(std::lround(seconds * fps)), 1.0 / fps); }
    // The nine frames a start or a pause ignores.
    void Ignored() { RunFrames(9, 1.0 / 60); }
    std::vector<json> NonFatals() const { return Calls("analytics", "exception"); }

    std::vector<bool> changes;
};

TEST_F(FPSTrackerTest, TheFirstNineFramesAfterAStartOrAPauseCountNothing) {
    RunFrames(9, 0.25);
    EXPECT_EQ(FPSTracker::AverageFPS(), 0);
    // Periods are 0.1 s long, so a frame of 0.25 s closes two and leaves 0.05 s over. Its rate is
    // 1 / 0.25 = 4.
    RunFrames(1, 0.25);
    EXPECT_FLOAT_EQ(static_cast<float>(FPSTracker::AverageFPS()), 4.0f) << "the tenth frame closes two periods";
    Engine().SetPause(true);
    RunFrames(1);
    Engine().SetPause(false);
    RunFrames(1, 0);  // the system pause ends a frame after the resume
    RunFrames(9, 0.05);
    EXPECT_FLOAT_EQ(static_cast<float>(FPSTracker::AverageFPS()), 4.0f) << "nine more ignored after the pause";
    // A frame of 0.125 s is a rate of 8. Had the two earlier periods stayed in the average, it
    // would be (4 + 4 + 8) / 3, about 5.3.
    RunFrames(1, 0.125);
    EXPECT_FLOAT_EQ(static_cast<float>(FPSTracker::AverageFPS()), 8.0f)
        << "counting started again: the first period after the pause alone makes the average";
}

TEST_F(FPSTrackerTest, AFrameThatClosesSeveralPeriodsWeighsThemAll) {
    Ignored();
    RunFrames(1, 0.35);
    // Divided in single precision like the frame times, since the comparison below leaves almost
    // no tolerance.
    const double slow = 1.0f / 0.35f;
    EXPECT_DOUBLE_EQ(FPSTracker::AverageFPS(), slow);
    RunFrames(1, 0.1);
    // The long frame counts three times and the short one once: (3 x 2.857 + 10) / 4, about 4.64.
    EXPECT_NEAR(FPSTracker::AverageFPS(), (3 * slow + 10) / 4, 1e-4);
    const std::string log = FPSTracker::GetServiceLog();
    std::size_t recorded = 0;
    // Searches on from one character past each match. The average in the same log is about 4.64 by
    // now and can't add a match.
    for (std::size_t at = log.find("2.857142"); at != std::string::npos; at = log.find("2.857142", at + 1)) ++recorded;
    EXPECT_EQ(recorded, 3u) << "three periods of the long frame in the window: " << log;
}

TEST_F(FPSTrackerTest, NoFrameCountsWhileAnAdCoversTheGame) {
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    // Far more than the nine frames a start ignores, so the zero comes from the ad and not from
    // the start.
    RunFrames(30, 0.1);
    EXPECT_EQ(FPSTracker::AverageFPS(), 0);
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    Ignored();
    RunFrames(1, 0.1);
    EXPECT_GT(FPSTracker::AverageFPS(), 0);
}

TEST_F(FPSTrackerTest, TheFirstSceneOfABuildWithOthersIsNotMeasured) {
    // With a second scene in the build the tracker must wait until the first one is left. Thirty
    // frames pass there uncounted, and counting begins only after the load.
    Platform::SceneManager::Current().SetBuildScenes({"Main", "Level"});
    RunFrames(30, 0.1);
    EXPECT_EQ(FPSTracker::AverageFPS(), 0);
    Platform::SceneManager::Current().LoadScene("Level");
    RunFrames(10, 0.1);
    EXPECT_GT(FPSTracker::AverageFPS(), 0);
}

// A steady 60 with a stretch at 30: the spread of the last 50 periods turns unstable some periods
// into the stretch and stable again once all but a few of them have left the window.
struct DropCase {
    const char* name;
    double slowSeconds;
    // The whole time until the window is steady again, thus longer than the slow stretch itself.
    double unstableSeconds;  // from detection to recovery, about
    // Smaller than the slow stretch by the part that passed before detection, 0.3 s in both cases:
    // 1 - 0.7 and 2 - 1.7.
    float droppedSeconds;    // the drops counted at the recovery
    bool reported;
};
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

// The base is a full test fixture already, so only the parameter interface is added to it.
class FPSDropTest : public FPSTrackerTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(FPSDropTest, AnInstabilityIsDetectedRecoveredAndReportedWhenLong) {
    ShowInfo();
    const DropCase& c = GetParam();
    // The window spans 50 periods of 0.1 s, or 5 s. Six seconds fill it with steady values first,
    // and the eight at the end are long enough to push the slow ones out again.
    Play(60, 6);
    Play(30, c.slowSeconds);
    Play(60, 8);
    // The listener hears changes only; the stable state at the start is not announced.
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    EXPECT_EQ(console.Matching("OSTREL/LCYCLE: FPS instability detected, standard deviation: ").size(), 1u);
    EXPECT_EQ(FPSTracker::SpikeCount(), 1);
    EXPECT_NEAR(FPSTracker::TotalUnstableDuration(), c.droppedSeconds, 1e-4);
    EXPECT_EQ(console
                  .Matching("OSTREL/LCYCLE: FPS instability recovered, spike count: 1, unstable duration: " +
                            std::to_string(c.droppedSeconds).substr(0, 3))
                  .size(),
              1u);
    const std::vector<json> reports = NonFatals();
    ASSERT_EQ(reports.size(), c.reported ? 1u : 0u);
    if (!c.reported) return;
    const std::string message = reports[0]["message"];
    EXPECT_NE(std::string(reports[0]["type"]).find("UnstableFPSException"), std::string::npos);
    // The rate in the report is that of the slow stretch, a little under 30 because frame times
    // are single precision.
    ASSERT_EQ(message.rfind("FPS: 29.99999", 0), 0u) << message;
    const std::size_t duration = message.find(", duration: ");
    ASSERT_NE(duration, std::string::npos) << message;
    // 12 is the length of the label searched for above, so the number starts right behind it.
    EXPECT_NEAR(std::stod(message.substr(duration + 12)), c.unstableSeconds, 0.1) << message;
}

INSTANTIATE_TEST_SUITE_P(Cases, FPSDropTest,
                         ::testing::Values(DropCase{"AShortInstabilityIsNotReported", 1, 4.7, 0.7f, false},
                                           DropCase{"ALongInstabilityIsReportedOnce", 2, 5.7, 1.7f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FPSTrackerTest, APauseKeepsTheTotalsAndANewSessionClearsThem) {
    Play(60, 6);
    Play(30, 2);
    Play(60, 8);
    ASSERT_EQ(FPSTracker::SpikeCount(), 1);
    Engine().SetPause(true);
    RunFrames(1);
    EXPECT_EQ(PlayerPrefs::GetInt(FPSTracker::SPIKE_COUNT_KEY, 0), 1) << "saved at the pause";
    // Fourteen seconds at 60 and two at 30 average about 56, well above the bound.
    EXPECT_GT(PlayerPrefs::GetFloat(FPSTracker::AVERAGE_FPS_KEY, 0), 50.0f);
    Engine().SetPause(false);
    RunFrames(1, 0);
    EXPECT_EQ(FPSTracker::SpikeCount(), 1) << "a pause within the session keeps them";
    EXPECT_TRUE(FPSTracker::IsStable());

    // A second more than half an hour in the background opens a new session.
    Background(1801);
    EXPECT_TRUE(SessionTracker::IsNewSession());
    EXPECT_EQ(FPSTracker::SpikeCount(), 0);
    EXPECT_EQ(FPSTracker::AverageFPS(), 0);
    EXPECT_EQ(FPSTracker::TotalUnstableDuration(), 0);
    // The saved copy has to go too, or a later start within the new session would bring the old
    // totals back.
    EXPECT_FALSE(PlayerPrefs::HasKey(FPSTracker::SPIKE_COUNT_KEY));
}

TEST_F(FPSTrackerTest, AStartWithinTheSessionReadsTheSavedTotalsAndANewOneDoesNot) {
    PlayerPrefs::SetFloat(FPSTracker::AVERAGE_FPS_KEY, 55);
    PlayerPrefs::SetInt(FPSTracker::SPIKE_COUNT_KEY, 3);
    PlayerPrefs::SetFloat(FPSTracker::TOTAL_UNSTABLE_DURATION_KEY, 1.5f);
    // Reset and Init stand for a new start of the app: the tracker's memory is gone while the
    // stored values remain.
    FPSTracker::ResetForTests();
    FPSTracker::Init();
    EXPECT_EQ(FPSTracker::SpikeCount(), 0) << "the first start opened a new session";
    EXPECT_FALSE(PlayerPrefs::HasKey(FPSTracker::SPIKE_COUNT_KEY));

    Background(60);  // a short background: the same session
    ASSERT_FALSE(SessionTracker::IsNewSession());
    // Written again, because the start above removed them.
    PlayerPrefs::SetFloat(FPSTracker::AVERAGE_FPS_KEY, 55);
    PlayerPrefs::SetInt(FPSTracker::SPIKE_COUNT_KEY, 3);
    PlayerPrefs::SetFloat(FPSTracker::TOTAL_UNSTABLE_DURATION_KEY, 1.5f);
    FPSTracker::ResetForTests();
    FPSTracker::Init();
    EXPECT_EQ(FPSTracker::SpikeCount(), 3);
    // 55 and 1.5 have exact single-precision forms, so storing them as floats changes nothing.
    EXPECT_DOUBLE_EQ(FPSTracker::AverageFPS(), 55);
    EXPECT_DOUBLE_EQ(FPSTracker::TotalUnstableDuration(), 1.5);
}

TEST_F(FPSTrackerTest, TheServiceLogShowsTheTotalsAndTheWindow) {
    EXPECT_EQ(FPSTracker::GetServiceLog(),
              "average fps: 0\nstable fps: 0\nspike count: 0\ntotal unstable period: 0\nis stable: True\n"
              "recorded fps queue[\n\t\n]\ntime passed: 0");
    Ignored();
    // One frame of 0.2 s gives 5 for both the average and the stable rate.
    RunFrames(1, 0.2);
    const std::string log = FPSTracker::GetServiceLog();
    EXPECT_NE(log.find("average fps: 5\nstable fps: 5\n"), std::string::npos) << log;
    EXPECT_NE(log.find("recorded fps queue[\n"), std::string::npos) << log;
}

TEST(FPSTrackerStatisticsTest, TheSampleStandardDeviationAndTheMean) {
    FPSTracker::ValueQueue values;
    double average = -1;
    EXPECT_EQ(FPSTracker::StandardDeviation(values, average), -1);
    values.Enqueue(60);
    // The sample deviation divides by the count less one, which is zero here, so -1 stands for no
    // spread. The mean is still set.
    EXPECT_EQ(FPSTracker::StandardDeviation(values, average), -1) << "a single value counts as stable";
    EXPECT_EQ(average, 60);
    for (double value : {40.0, 50.0, 70.0}) values.Enqueue(value);
    // The mean of 60, 40, 50 and 70 is 55, and the squares 25 + 225 + 25 + 225 make 500, divided
    // by 3. The queue then gives back its oldest value, 60.
    EXPECT_NEAR(FPSTracker::StandardDeviation(values, average), std::sqrt(500.0 / 3), 1e-12);
    EXPECT_EQ(average, 55);
    EXPECT_EQ(values.Dequeue(), 60);
    values.Clear();
    EXPECT_THROW(values.Dequeue(), Platform::InvalidOperationException);
}

TEST_F(FPSTrackerTest, CountingAFrameAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "needs the sanitized build";
    // Ten seconds of frames fill the 5 s window before the counting starts, so storage that grows
    // during the fill isn't measured. CountFPS is called directly to keep the engine's own
    // allocations out, and the steady rate causes no stability change.
    for (int frame = 0; frame < 600; ++frame) FPSTracker::CountFPS(1.0f / 60);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    for (int frame = 0; frame < 6000; ++frame) FPSTracker::CountFPS(1.0f / 60);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace
}  // namespace SdkTests
