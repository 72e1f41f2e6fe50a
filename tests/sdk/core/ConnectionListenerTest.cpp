/*
 * Checks how the polled network state reaches listeners and delayed routines, and how the tracker
 * turns it into stored online and offline time. The engine's reachability can change at once, but
 * the SDK notices it at the next poll, so the tests count frames up to that poll and look just
 * before and just after it. The second fixture starts the tracker as well and reads its totals
 * from the preferences and its reports from the analytics calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/ConnectionTracker.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Core::AppPauseTracker;
using Velmo::Ostrel::Core::ConnectionListener;
using Velmo::Ostrel::Core::ConnectionTracker;
using Velmo::Ostrel::Core::PauseReason;
using Velmo::Ostrel::Core::RoutineManager;

// Frames of half a second: the default poll of 5 s runs on every tenth.
constexpr double Frame = 0.5;

class ConnectionListenerTest : public SdkTest {
protected:
    // Listeners may be added before Init, which then tells them the first state. As with the pause
    // lists, the scene listener is heard first although it is added last.
    void Listen() {
        ConnectionListener::AddPersistentListener(
            {"Lasting",
             [this](bool reachable) { calls.push_back(std::string("lasting ") + (reachable ? "on" : "off")); }});
        ConnectionListener::AddListener(
            {"Scene", [this](bool reachable) { calls.push_back(std::string("scene ") + (reachable ? "on" : "off")); }});
    }
    std::vector<std::string> calls;
};

TEST_F(ConnectionListenerTest, ListenersHearTheStateAtInitAndEachPolledChange) {
    Engine().SetReachable(false);
    Listen();
    ConnectionListener::Init();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene off", "lasting off"}));
    EXPECT_EQ(ConnectionListener::Params().interval, 5);
    Engine().SetReachable(true);
    // Nine frames make 4.5 s, just short of the poll at 5 s; the single frame further down reaches
    // it.
    RunFrames(9, Frame);
    EXPECT_FALSE(ConnectionListener::Reachable()) << "not polled yet";
    EXPECT_EQ(calls.size(), 2u);
    RunFrames(1, Frame);
    EXPECT_TRUE(ConnectionListener::Reachable());
    EXPECT_EQ(calls, (std::vector<std::string>{"scene off", "lasting off", "scene on", "lasting on"}));
    // Ten more seconds, which is two polls that find the same state.
    RunFrames(20, Frame);
    EXPECT_EQ(calls.size(), 4u) << "no change, nobody told";
}

TEST_F(ConnectionListenerTest, ThePollGoesOnWhilePausedAndSceneListenersLeaveWithTheScene) {
    Listen();
    ConnectionListener::Init();
    Engine().Scenes().LoadScene("Next");
    // Drops the calls made at Init, so the check sees those after the scene change alone.
    calls.clear();
    AppPauseTracker::NotifyPause(PauseReason::Unknown);
    Engine().SetReachable(false);
    RunFrames(10, Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"lasting off"}));
}

// A field missing from the remote JSON keeps its default, so "{}" still gives the 5 s interval.
TEST_F(ConnectionListenerTest, TheIntervalRecordReadsItsRemoteValue) {
    using Params = ConnectionListener::ConnectionParams;
    EXPECT_EQ(Velmo::Ostrel::Tools::OstrelJson::Deserialize<Params>(R"({"interval": 2})").interval, 2);
    EXPECT_EQ(Velmo::Ostrel::Tools::OstrelJson::Deserialize<Params>("{}").interval, 5);
}

// The delay goes by the last polled state and not by the engine's: while a lost connection has not
// been noticed, the action still runs in the next frame.
TEST_F(ConnectionListenerTest, AConnectionDelayFollowsThePolledValue) {
    ConnectionListener::Init();
    Engine().SetReachable(false);
    int ran = 0;
    RoutineManager::InvokeAfterConnection([&] { ++ran; });
    RunFrames(1, Frame);
    EXPECT_EQ(ran, 1) << "the last poll said online";
    // Completes ten frames, so the poll at 5 s sees the connection gone and the next action has to
    // wait.
    RunFrames(9, Frame);
    RoutineManager::InvokeAfterConnection([&] { ++ran; });
    Engine().SetReachable(true);
    RunFrames(9, Frame);
    EXPECT_EQ(ran, 1);
    // The first of these two frames is the twentieth and brings the poll at 10 s; the second
    // leaves the waiting routine a frame to notice it.
    RunFrames(2, Frame);
    EXPECT_EQ(ran, 2);
}

class ConnectionTrackerTest : public ConnectionListenerTest {
protected:
    void StartTracking() {
        ConnectionListener::Init();
        ConnectionTracker::Init();
        AppPauseTracker::Init();
    }
    // The default of -1 tells a total that was never stored from a stored 0.
    static float Stored(const char* key) { return Platform::PlayerPrefs::GetFloat(key, -1); }
    // Collects the values sent for the network_connection key, in order. Calls that lack one of
    // the fields read as empty text and are skipped.
    std::vector<std::string> Keys() {
        std::vector<std::string> values;
        for (const auto& call : VendorCalls("analytics"))
            if (call.value("call", "") == "custom_key" && call.value("key", "") == "network_connection")
                values.push_back(call.value("value", ""));
        return values;
    }
};

// Time up to the poll that notices a change belongs to the old state: 10 s + 5 s online, then 30 s
// + 5 s offline, a ratio of 35 / 50. The tolerance of 0.6 s leaves room for one frame of 0.5 s.
TEST_F(ConnectionTrackerTest, ForegroundTimeIsCountedUnderTheStateItHadAndStoredAtOnce) {
    StartEngine();
    RunFrames(20, Frame);  // 10 s online
    Engine().SetReachable(false);
    RunFrames(10, Frame);  // seen at the next poll: 5 s more online
    EXPECT_NEAR(Stored(ConnectionTracker::ONLINE_TIME_KEY), 15, 0.6);
    RunFrames(60, Frame);  // 30 s offline
    Engine().SetReachable(true);
    RunFrames(10, Frame);
    EXPECT_NEAR(Stored(ConnectionTracker::OFFLINE_TIME_KEY), 35, 0.6);
    EXPECT_NEAR(ConnectionTracker::GetOfflineRatio(), 35.0f / 50, 0.02);
    // The state at the start is not reported, just the two changes.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"not connected", "connected"}));
    EXPECT_FALSE(console.Matching("ConnectionTracker: Offline time increased by ").empty());
}

TEST_F(ConnectionTrackerTest, TheBackgroundIsNotCountedButTheSdksOwnPausesAre) {
    StartTracking();
    RunFrames(4, Frame);
    Engine().SetPause(true);  // 2 s online counted
    EXPECT_FLOAT_EQ(Stored(ConnectionTracker::ONLINE_TIME_KEY), 2);
    RunFrames(72, 50);  // an hour away
    Engine().SetPause(false);
    // The resume is delayed by one frame, so this half second still belongs to the background; the
    // total below is 2 + 2 = 4 s and not 4.5.
    RunFrames(1, Frame);
    AppPauseTracker::NotifyPause(PauseReason::Interstitial);
    RunFrames(4, Frame);
    AppPauseTracker::NotifyResume(PauseReason::Interstitial);
    // The getter includes time that has not been stored yet, which is why it is ahead of the
    // stored value checked next.
    EXPECT_NEAR(ConnectionTracker::GetOnlineTime(), 4, 0.01) << "the ad's 2 s count, the hour does not";
    EXPECT_FLOAT_EQ(Stored(ConnectionTracker::ONLINE_TIME_KEY), 2) << "an SDK pause stores nothing";
}

TEST_F(ConnectionTrackerTest, TotalsSurviveARestartAndNothingCountedIsARatioOfZero) {
    StartTracking();
    EXPECT_EQ(ConnectionTracker::GetOfflineRatio(), 0.0f) << "no time yet: 0, not 0 / 0";
    Platform::PlayerPrefs::SetFloat(ConnectionTracker::ONLINE_TIME_KEY, 30);
    Platform::PlayerPrefs::SetFloat(ConnectionTracker::OFFLINE_TIME_KEY, 10);
    // A second Init plays the part of a restart: it reads the totals back from the preferences,
    // and the ratio is 10 / (30 + 10) = 0.25.
    ConnectionTracker::Init();
    EXPECT_FLOAT_EQ(ConnectionTracker::GetOfflineTime(), 10);
    EXPECT_FLOAT_EQ(ConnectionTracker::GetOfflineRatio(), 0.25f);
}

}  // namespace
}  // namespace SdkTests
