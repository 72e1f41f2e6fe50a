/*
 * Drives the pause tracker by direct pause and resume notifications and by sending the test engine
 * to the background and back, then checks the reason set, the listener calls, the log lines and
 * the time stamps. Record subscribes one listener to each of the four lists, and they all write
 * into one shared vector, so the order across lists can be checked; Taken hands that vector over
 * and empties it. Calls made before Record are not seen, and several tests rely on that to skip
 * their preparation. A return from the background takes effect one frame later, so those tests
 * have to run frames before they look at the result.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/Time.h"
#include "platform/scene/SceneManager.h"
#include "sdk/SdkTest.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::PauseReasonText;

// Starts the tracker anew for each test, with no listeners attached; a test calls Record at the
// point from which it wants to see calls.
class AppPauseTrackerTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        // Set before Init so that the rate already holds for whatever the tracker logs from its
        // start on.
        Log::SetLogRate(LogLevel::Info);
        AppPauseTracker::Init();
    }
    // Every call of every list, in order: "scene state true", "lasting reason Interstitial false".
    void Record() {
        // The persistent listeners are added before the scene ones, yet the tests expect the scene
        // calls first. The expected order therefore comes from the tracker and not from the order
        // of registration.
        AppPauseTracker::AddPersistentPauseStateChangedListener(
            {"LastingState", [this](bool paused) { calls.push_back("lasting state " + Bool(paused)); }});
        AppPauseTracker::AddPauseStateChangedListener(
            {"SceneState", [this](bool paused) { calls.push_back("scene state " + Bool(paused)); }});
        AppPauseTracker::AddPersistentPauseReasonChangedListener(
            {"LastingReason", [this](PauseReason r, bool paused) {
                 calls.push_back("lasting reason " + PauseReasonText(r) + " " + Bool(paused));
             }});
        AppPauseTracker::AddPauseReasonChangedListener({"SceneReason", [this](PauseReason r, bool paused) {
                                                            calls.push_back("scene reason " + PauseReasonText(r) + " " +
                                                                            Bool(paused));
                                                        }});
    }
    static std::string Bool(bool value) { return value ? "true" : "false"; }
    // Moves the calls out and leaves the vector empty, so the next check sees just what happened
    // since this one.
    std::vector<std::string> Taken() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

// Needs no fixture, as the text depends on nothing but the value passed in.
TEST(PauseReasonTest, TheTextNamesTheSetBitsInOrderWithCombinedMembersForAllTheirBits) {
    struct Case {
        PauseReason reason;
        const char* text;
    };
    // The order follows the bits and not the way the value was put together: Purchase |
    // Interstitial reads "Interstitial, Purchase". A combined member whose bits are all set
    // appears under its own name, so Internal is not split into its parts. A value that the names
    // cannot cover is printed whole as a number: 512 | 2 gives "514".
    const Case cases[] = {
        {PauseReason::None, "None"},
        {PauseReason::Unknown, "Unknown"},
        {PauseReason::Purchase | PauseReason::Interstitial, "Interstitial, Purchase"},
        {PauseReason::Internal, "Internal"},
        {PauseReason::Internal | PauseReason::Unknown, "Unknown, Internal"},
        {PauseReason::All, "All"},
        {static_cast<PauseReason>(512 | 2), "514"},
    };
    for (const Case& c : cases) EXPECT_EQ(PauseReasonText(c.reason), c.text);
}

// Two overlapping causes make one pause: the state changes when the set stops being empty and
// again when it becomes empty, and what happens in between reaches the reason listeners alone.
TEST_F(AppPauseTrackerTest, ReasonListenersHearEveryChangeAndStateListenersTheFirstAndTheLast) {
    Record();
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    AppPauseTracker::NotifyPause(PauseReason::Purchase);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::Interstitial | PauseReason::Purchase);
    // The previous reason is the whole set as it was before the latest change, not the cause that
    // was added last.
    EXPECT_EQ(AppPauseTracker::PreviousPauseReason(), PauseReason::Interstitial);
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    AppPauseTracker::NotifyResume(PauseReason::Purchase);
    EXPECT_FALSE(AppPauseTracker::IsPaused());
    // Four notifications give eight reason calls, and the first and last add two state calls each,
    // twelve in all. Within one change the reason lists come before the state lists, and in each
    // pair the scene list comes before the persistent one.
    EXPECT_EQ(Taken(),
              (std::vector<std::string>{"scene reason Interstitial true", "lasting reason Interstitial true",
                                        "scene state true", "lasting state true", "scene reason Purchase true",
                                        "lasting reason Purchase true", "scene reason Interstitial false",
                                        "lasting reason Interstitial false", "scene reason Purchase false",
                                        "lasting reason Purchase false", "scene state false", "lasting state false"}));
    // The log line names the cause just given and then the set that results from it, so both parts
    // are pinned here.
    EXPECT_EQ(
        console
            .WithFirstLine("OSTREL/LCYCLE: Pause notified with reason: Purchase, final status: Interstitial, Purchase")
            .size(),
        1u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/LCYCLE: Resume notified with reason: Purchase, final status: None").size(),
              1u);
}

TEST_F(AppPauseTrackerTest, RefusedChangesChangeNothingAndAreLogged) {
    // Paused before Record, so the calls of this accepted pause are not recorded and the later
    // check for an empty list covers the refused changes alone.
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    Record();
    struct Case {
        bool pause;
        PauseReason reason;
        const char* line;
    };
    // A combined cause is refused as a whole when one of its bits is already set: Interstitial |
    // Purchase does not add Purchase, which the check of the reason after the loop confirms.
    const Case cases[] = {
        {true, PauseReason::None, "Trying to pause with reason None"},
        {true, PauseReason::Interstitial, "Trying to pause with a reason that was already paused with: Interstitial"},
        {true, PauseReason::Interstitial | PauseReason::Purchase,
         "Trying to pause with a reason that was already paused with: Interstitial, Purchase"},
        {false, PauseReason::Purchase, "Trying to resume with a reason that was not paused with: Purchase"},
        {false, PauseReason::None, "Trying to resume with a reason that was not paused with: None"},
    };
    for (const Case& c : cases) {
        c.pause ? AppPauseTracker::NotifyPause(c.reason) : AppPauseTracker::NotifyResume(c.reason);
        const auto lines = console.WithFirstLine(std::string("OSTREL/LCYCLE: ") + c.line);
        // Guards lines.back() below against an empty result.
        ASSERT_FALSE(lines.empty()) << c.line;
        EXPECT_EQ(lines.back().type, Platform::LogType::Error);
    }
    EXPECT_TRUE(Taken().empty());
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::Interstitial);
    // Causes are kept as a set and not counted, so the refused second pause with Interstitial does
    // not call for a second resume.
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    EXPECT_FALSE(AppPauseTracker::IsPaused()) << "one resume ends it";
}

// A combination is handled as one change: the reason listeners get a single call with both names,
// and the state listeners hear one start.
TEST_F(AppPauseTrackerTest, ACombinedCauseOnAnEmptySetStartsThePause) {
    Record();
    AppPauseTracker::NotifyPause(PauseReason::Interstitial | PauseReason::Purchase);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"scene reason Interstitial, Purchase true",
                                                 "lasting reason Interstitial, Purchase true", "scene state true",
                                                 "lasting state true"}));
    // Interstitial and Purchase count as the SDK's own causes; a pause by the user is the one with
    // Unknown, as the background test shows.
    EXPECT_TRUE(AppPauseTracker::IsPausedInternally());
    EXPECT_FALSE(AppPauseTracker::IsPausedByUser());
}

TEST_F(AppPauseTrackerTest, ASceneUnloadEmptiesOnlyTheSceneScopedLists) {
    Record();
    // Loading a scene is enough to drop the scene listeners; no frame has to run before the next
    // notification.
    Engine().Scenes().LoadScene("Next");
    AppPauseTracker::NotifyPause(PauseReason::Share);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"lasting reason Share true", "lasting state true"}));
}

TEST_F(AppPauseTrackerTest, AFailingListenerDoesNotStopTheOthers) {
    Log::SetLogRate(LogLevel::Error);
    // Added before Record so that it stands ahead of "LastingState" in the same list; were it
    // added last, no listener after it could show that the calls go on.
    AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"Broken", [](bool) { throw std::runtime_error("broken"); }});
    Record();
    AppPauseTracker::NotifyPause(PauseReason::Share);
    // Four calls are one from each list, so the exception cost none of the recording listeners its
    // call. The error line carries the name the listener was registered with.
    EXPECT_EQ(Taken().size(), 4u);
    EXPECT_EQ(console.WithFirstLine("OSTREL/EXEC: Broken method is broken.").size(), 1u);
}

TEST_F(AppPauseTrackerTest, TheBackgroundAddsUnknownWhichLeavesOneFrameAfterTheReturn) {
    Record();
    RunFrames(1);
    // Goes through the engine and not through NotifyPause, so the path from the system's pause to
    // the tracker is tested as well.
    Engine().SetPause(true);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::Unknown);
    EXPECT_TRUE(AppPauseTracker::IsPausedByUser());
    Engine().SetPause(false);
    EXPECT_TRUE(AppPauseTracker::IsPaused()) << "code of the resuming frame still sees the pause";
    // The delayed resume runs within this frame and removes Unknown.
    RunFrames(1);
    EXPECT_FALSE(AppPauseTracker::IsPaused());
    EXPECT_EQ(Taken(),
              (std::vector<std::string>{"scene reason Unknown true", "lasting reason Unknown true", "scene state true",
                                        "lasting state true", "scene reason Unknown false",
                                        "lasting reason Unknown false", "scene state false", "lasting state false"}));
}

// While an SDK cause holds, going to the background adds no Unknown, and coming back must not end
// the SDK's pause.
TEST_F(AppPauseTrackerTest, TheBackgroundDuringAnSdkCauseIsAbsorbedByIt) {
    RunFrames(1);
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    Record();
    Engine().SetPause(true);
    Engine().SetPause(false);
    // Two frames, one more than the delay of a resume, so a resume wrongly scheduled by the return
    // would have run by now.
    RunFrames(2);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::Interstitial);
    EXPECT_TRUE(Taken().empty());
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    EXPECT_EQ(Taken(), (std::vector<std::string>{"scene reason Interstitial false", "lasting reason Interstitial false",
                                                 "scene state false", "lasting state false"}));
}

// The delayed resume once cleared a pause that came back before it, so the app ran on as if in
// the foreground while the system had it in the background.
TEST_F(AppPauseTrackerTest, APauseThatComesBackBeforeTheDelayedResumeStays) {
    RunFrames(1);
    Engine().SetPause(true);
    Engine().SetPause(false);
    Engine().SetPause(true);
    // Longer than the one frame a resume is delayed, so the resume from the first return has had
    // its chance to run and must have left the second pause alone.
    RunFrames(3);
    EXPECT_EQ(AppPauseTracker::PauseReason(), PauseReason::Unknown);
    // Two returns within one frame ask for two delayed resumes, but the pause may be ended just
    // once.
    Engine().SetPause(false);
    Engine().SetPause(true);
    Engine().SetPause(false);
    RunFrames(1);
    EXPECT_FALSE(AppPauseTracker::IsPaused()) << "the last resume ends it";
    // A second resume that still ran would find Unknown gone and be refused with this error.
    EXPECT_TRUE(console.Matching("Trying to resume").empty());
}

TEST_F(AppPauseTrackerTest, TimesCountFromTheLastStampOfTheirKind) {
    // Ten frames of 0.5 s put the clock 5 s after Init.
    RunFrames(10, 0.5);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastPause(), static_cast<float>(Platform::Time::RealtimeSinceStartup()))
        << "no pause yet";
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastUserPause(), 5.0f) << "stamped by Init";
    // From here the timeline is: Purchase pauses at 5 s, two frames later at 6 s it resumes and
    // Unknown pauses, and the checks run at 6.5 s. That makes 1.5 s since the internal pause and
    // 0.5 s since the internal resume and the user pause.
    AppPauseTracker::NotifyPause(PauseReason::Purchase);
    RunFrames(2, 0.5);
    AppPauseTracker::NotifyResume(PauseReason::Purchase);
    AppPauseTracker::NotifyPause(PauseReason::Unknown);
    RunFrames(1, 0.5);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastInternalPause(), 1.5f);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastInternalResume(), 0.5f);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastUserPause(), 0.5f);
    // No user resume has happened, so the time still runs from the stamp set at Init: 6.5 s.
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastUserResume(), 6.5f);
    // The times without a kind follow whichever stamp is later: the user pause at 6 s over the
    // internal one at 5 s, and the internal resume at 6 s over the one from Init.
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastPause(), 0.5f);
    EXPECT_FLOAT_EQ(AppPauseTracker::TimeSinceLastResume(), 0.5f);
    // The previous reason is None because Purchase was resumed, which emptied the set, before
    // Unknown was added.
    EXPECT_EQ(AppPauseTracker::GetServiceLog(),
              "\npause reason: Unknown\nprevious pause reason: None\ntime since last user pause: 0.5"
              "\ntime since last user resume: 6.5\ntime since last internal pause: 1.5"
              "\ntime since last internal resume: 0.5");
}

}  // namespace
}  // namespace SdkTests
