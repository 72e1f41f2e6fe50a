/*
 * Checks how a level ends: by success, by a skip and by a skip in an arena round, and how
 * collection times become text. The session tests share a game started at level index 3. Each
 * starts a session, ends it and runs frames until some visible state shows that the end was
 * reached, because that work is spread over frames. Stored data, analytics, log lines and screens
 * are read only after that wait. The two text tests call static functions of GameSession and need
 * no running game.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/persistentdata/LevelRecording.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::Main::PostLevel::PostLevelOrchestrator;
using ZuvodoRazidav::PersistentData::LevelRecording;
using ZuvodoRazidav::UI::ViewControllers::LevelSuccess::LevelSuccessViewController;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;

class LevelSuccessTest : public GameTests::SessionTest {
protected:
    // The checks count from index 3: a completed or skipped level gives 4, while an arena round
    // leaves it at 3.
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        // Past the initial levels, where collects are stored.
        Data().CurrentLevel.SetValue(3);
    }
};

TEST_F(LevelSuccessTest, ALevelCompletesOnceWithItsAnalyticsProgressRecordsAndSuccessScreen) {
    const auto level = Level01();
    GameSession* session = StartSession(level);
    // Taken before the level ends, to show that work already holding a token is cancelled, and not
    // just work that asks for one later.
    const Platform::CancellationToken token = session->CancellationToken();
    // The record exists from the start of the session, so the null awaited below means that it was
    // cleared.
    ASSERT_NE(Data().CurrentLevelSave.Value(), nullptr);

    session->LevelSuccess();
    session->LevelSuccess();  // a second request only logs
    RunFramesUntil([this] { return Data().CurrentLevelSave.Value() == nullptr; });  // after the screenshot
    EXPECT_EQ(console.Matching("LevelSuccess already called, skipping duplicate call").size(), 1u);
    EXPECT_TRUE(session->LevelSuccessCalled());
    EXPECT_TRUE(token.IsCancellationRequested()) << "the level's work ends with the success";
    EXPECT_TRUE(session->CancellationToken().IsCancellationRequested()) << "and work started late stops at once";
    EXPECT_EQ(Data().CurrentLevelIndex(), 4);
    // Nothing was tapped, yet the stored count is 6: it is the level's number of items, not the
    // number collected, which the log gives as 0/6.
    EXPECT_EQ(LevelRecording::GetItemCount("level01"), 6);
    EXPECT_TRUE(LevelRecording::GetDuration("level01").has_value());
    // One entry in spite of two LevelSuccess calls.
    EXPECT_EQ(Data().LevelCompletionTimestamps.Value()->size(), 1u);
    EXPECT_EQ(Data().CurrentLevelSave.Value(), nullptr) << "the next level starts new";
    ASSERT_EQ(PostLevelOrchestrator::GameSessionCount(), 1);
    const auto& result = PostLevelOrchestrator::LastContext()->SessionResult;
    EXPECT_NE(result.CollectedLevelItemIds, nullptr) << "handed out before the record was cleared";
    EXPECT_EQ(result.LevelData, level);
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), session) << "it stays until the next load";

    const auto ends = AnalyticsEvents("level_advanced");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["parameters"]["level_id"], "level01");
    // An empty object, as no item was collected. For a level that was not skipped, is_skipped is
    // left out entirely instead of being sent as false.
    EXPECT_EQ(ends[0]["parameters"]["item_collection_times_1"], "{}");
    EXPECT_FALSE(ends[0]["parameters"].contains("is_skipped"));

    // Has to be checked right after the wait, before more frames run: the record is cleared first
    // and the screen appears within the next 61 frames.
    EXPECT_EQ(UIAdmin::GetVisible<LevelSuccessViewController>(), nullptr) << "the screen waits for the delay";
    RunFrames(61);
    LevelSuccessViewController* screen = UIAdmin::GetVisible<LevelSuccessViewController>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->ViewData().LevelName, "level01");
    EXPECT_EQ(screen->ViewData().LevelInfo.LevelId, "level01");
    EXPECT_EQ(screen->ViewData().LevelEndSprite, level->LevelEndImage());
    EXPECT_EQ(screen->ViewData().EarnedStars, 0);

    const auto lines = LogLines("[level01#1] ");
    std::vector<std::string> order;
    // Looks for each step in the session's log lines and notes it once; the break keeps a repeated
    // line from counting twice. Four entries mean that no step is missing.
    for (const char* step : {"LevelSuccess called", "CompleteLevel called", "Level complete. Collected: 0/6, ",
                             "Cancelling session token"})
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(step) != std::string::npos) {
                order.push_back(step);
                break;
            }
    EXPECT_EQ(order.size(), 4u) << "each step logged";
}

TEST_F(LevelSuccessTest, ASkippedLevelAdvancesWithoutRecordsOrScreenAndReturnsToTheMainMenu) {
    GameSession* session = StartSession(Level01());
    // The task is let go and its progress followed by running frames. The session pointer must not
    // be used after the wait, since the return to the menu destroys the session.
    session->CompleteLevel(true).Forget();
    RunFramesUntil([] { return UIAdmin::GetVisible<MainMenuViewController>() != nullptr; });
    EXPECT_EQ(Data().CurrentLevelIndex(), 4);
    // An empty optional means that nothing was recorded, where a completed level would give 6.
    EXPECT_FALSE(LevelRecording::GetItemCount("level01").has_value());
    EXPECT_FALSE(LevelRecording::GetDuration("level01").has_value());
    EXPECT_EQ(Data().LevelCompletionTimestamps.Value(), nullptr);
    EXPECT_EQ(Data().CurrentLevelSave.Value(), nullptr);
    const auto ends = AnalyticsEvents("level_advanced");
    ASSERT_EQ(ends.size(), 1u);
    // The flag is sent as the text "true", not as a JSON boolean.
    EXPECT_EQ(ends[0]["parameters"]["is_skipped"], "true");
    EXPECT_EQ(UIAdmin::GetVisible<LevelSuccessViewController>(), nullptr);
    EXPECT_NE(UIAdmin::GetVisible<MainMenuViewController>(), nullptr);
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr) << "the return to the menu destroyed it";
    EXPECT_EQ(LogLines("[level01#1] Session destroying. Collected: 0/6, ").size(), 1u);
}

TEST_F(LevelSuccessTest, ASkippedArenaRoundAdvancesTheRound) {
    // The arena state has to be active before the level is completed, because it decides which
    // index advances: here the round goes from 2 to 3 and the level index keeps its 3.
    Data().EliteRoundsState.Edit([](auto& state) { state.IsActive = true; });
    Data().EliteRoundsLevelIndex.SetValue(2);
    GameSession* session = StartSession(Level01());
    session->CompleteLevel(true).Forget();
    RunFramesUntil([this] { return Data().CurrentLevelSave.Value() == nullptr; });
    EXPECT_EQ(Data().EliteRoundsLevelIndex.Value(), 3);
    EXPECT_EQ(Data().CurrentLevelIndex(), 3) << "the level index stays";
}

TEST(CollectionTimesText, IsAFlatObjectOfShortIdsAndWholeSeconds) {
    using Times = GameSession::CollectionTimes;
    // No times at all and an empty set of times give the same text.
    EXPECT_EQ(GameSession::SerializeItemCollectionTimes(std::nullopt), "{}");
    EXPECT_EQ(GameSession::SerializeItemCollectionTimes(Times()), "{}");
    Times times;
    times.Add("079e8fa3-091d-48a2-a7ab-d06c163dbdf2", 12);
    // The key is the part of the id before its first hyphen, and equal keys are not merged. An id
    // without a hyphen, or with one at the very start, is kept whole, so no key comes out empty.
    times.Add("079e8fa3-ffff-48a2-a7ab-d06c163dbdf2", -3);  // the same head: two entries of one key
    times.Add("nohyphen", 7);
    times.Add("-leading", 0);
    // Compared as text, because parsing would fold the doubled key into one entry.
    EXPECT_EQ(GameSession::SerializeItemCollectionTimes(times),
              R"({"079e8fa3":12,"079e8fa3":-3,"nohyphen":7,"-leading":0})");
}

TEST(CollectionTimesText, WholeSecondsTruncateTowardZeroAndOutOfRangeIsTheSmallestInteger) {
    constexpr int smallest = std::numeric_limits<int>::min();
    // 12.9 gives 12 and -3.7 gives -3, so the fraction is dropped, not floored. 2147483520 is the
    // largest float below 2^31 and still converts exactly. 3e9, the infinities and NaN do not fit
    // an int; a bare cast of them is undefined in C++, so the expected result is fixed here.
    const std::pair<float, int> cases[] = {
        {12.9f, 12}, {-3.7f, -3}, {0.0f, 0}, {2147483520.0f, 2147483520},
        {std::numeric_limits<float>::infinity(), smallest}, {-std::numeric_limits<float>::infinity(), smallest},
        {std::nanf(""), smallest}, {3e9f, smallest},
    };
    for (const auto& [seconds, expected] : cases) EXPECT_EQ(GameSession::WholeSeconds(seconds), expected) << seconds;
}

}  // namespace
