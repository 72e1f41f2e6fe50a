/*
 * Checks how the average camera zoom of a game session is sampled over time and sent as an
 * analytics event. The fixture starts a session and then puts its own camera in place, so a
 * tracker built afterwards starts from orthographic size 4. The tests advance time with RunFrames,
 * end or destroy the tracker, and read back the recorded events.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ingame/session/SessionTest.h"
#include "game/analytics/ZoomTracker.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::Analytics::ZoomTracker;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;

// The session drives the main camera; the tracker samples the one Game::Camera names afterwards.
class ZoomTrackerTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        ZuvodoRazidav::InGame::Data::LevelData::Fields fields;
        fields.Id = "Level_07";
        fields.BackgroundSprite = Level01()->BackgroundSprite();
        session = StartSession(std::make_shared<ZuvodoRazidav::InGame::Data::LevelData>("level", std::move(fields)));
        camera = Platform::GameObject::Create("Level Camera")->AddComponent<Platform::Camera>();
        camera->SetOrthographicSize(4);
        ZuvodoRazidav::Main::Game::SetCamera(camera);
    }

    // Any count other than one comes back as text such as "events: 2", so the caller's comparison
    // fails and shows the count. The id set as "Level_07" is expected in lower case and without
    // its underscore.
    std::string AverageSent() {
        const auto events = AnalyticsEvents("game_session_average_zoom");
        if (events.size() != 1) return "events: " + std::to_string(events.size());
        EXPECT_EQ(events[0]["parameters"]["level_id"], "level07");
        return events[0]["parameters"]["average_zoom"];
    }

    Platform::Camera* camera = nullptr;
    GameSession* session = nullptr;
};

TEST_F(ZoomTrackerTest, TheAverageDividesTheSamplesByTheElapsedIntervals) {
    ZoomTracker tracker(session);
    EXPECT_EQ(tracker.SampleCount(), 1) << "the first sample is taken at once";
    RunFrames(40, 0.25);  // 10 s: the second sample
    camera->SetOrthographicSize(10);
    RunFrames(40, 0.25);  // 20 s: the third
    // These five seconds bring no sample but still count in the divisor: 25 s at one interval per
    // 10 s is 2.5, and 18 / 2.5 = 7.20.
    RunFrames(20, 0.25);  // 25 s
    EXPECT_EQ(tracker.SampleCount(), 3);
    tracker.End();
    EXPECT_EQ(AverageSent(), "7.20") << "(4 + 4 + 10) / 2.5";
}

TEST_F(ZoomTrackerTest, EndWithoutElapsedTimeDividesByTheSamples) {
    ZoomTracker tracker(session);
    // No frame has run, so there is no elapsed interval to divide by; the single sample gives 4 /
    // 1.
    tracker.End();
    EXPECT_EQ(AverageSent(), "4.00");
}

TEST_F(ZoomTrackerTest, EndStopsTheSamplingAndEveryEndSendsOne) {
    ZoomTracker tracker(session);
    RunFrames(4, 0.25);
    tracker.End();
    // Twenty seconds would bring two more samples if the loop were still running.
    RunFrames(80, 0.25);
    EXPECT_EQ(tracker.SampleCount(), 1);
    tracker.End();
    EXPECT_EQ(AnalyticsEvents("game_session_average_zoom").size(), 2u);
}

TEST_F(ZoomTrackerTest, WithoutASessionItAssertsAndSamplesNoMore) {
    ZoomTracker tracker(nullptr);
    RunFrames(80, 0.25);
    EXPECT_EQ(tracker.SampleCount(), 1);
    // One error over 20 s shows that the loop ends at the null session instead of reporting it
    // again at each interval.
    EXPECT_EQ(ErrorsContaining("Current game session is null in ZoomTrackerRoutine."), 1u);
}

TEST_F(ZoomTrackerTest, ATrackerDestroyedWhileSamplingStopsItsLoop) {
    auto tracker = std::make_unique<ZoomTracker>(session);
    tracker.reset();
    RunFrames(80, 0.25);
    // Destruction alone sends no average; that takes a call to End.
    EXPECT_TRUE(AnalyticsEvents("game_session_average_zoom").empty());
    EXPECT_EQ(ErrorsContaining("Exception"), 0u);
}

}  // namespace
}  // namespace GameTests
