/*
 * Checks the bookkeeping around the active game session and the level info handed to it. An info
 * asked for the wrong kind of index answers from stored progress and leaves one console message;
 * creating, replacing and destroying sessions is followed through ActiveGameSession, the session
 * ids and the log. Each test starts the game first, since the stored data and the sessions are
 * used right after it.
 */
#include "game/ingame/session/GameSessionAdmin.h"

#include <gtest/gtest.h>

#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/LoadedLevelInfo.h"
#include "game/ingame/session/SessionTest.h"
#include "game/persistentdata/PersistentDataHandler.h"

namespace {

using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::InGame::Session::LoadedLevelInfo;

class GameSessionAdminTest : public GameTests::SessionTest {};

TEST_F(GameSessionAdminTest, TheIndexOfTheWrongKindIsAnsweredFromTheStoredProgress) {
    StartGame();
    Data().CurrentLevel.SetValue(7);
    Data().EliteRoundsLevelIndex.SetValue(3);
    // The last argument makes an info an elite one, so 4 is a normal index and 9 an elite one. The
    // stored 7 and 3 differ from both, so each answer below shows which source it came from.
    const LoadedLevelInfo normal("level01", 4, false);
    const LoadedLevelInfo arena("level02", 9, true);
    EXPECT_EQ(normal.LevelIndex(), 4);
    EXPECT_EQ(arena.EliteRoundIndex(), 9);
    // Reads of the matching kind stay silent, so the two messages counted later can only come from
    // the mismatched reads.
    EXPECT_EQ(console.Matching("requested for").size(), 0u);

    EXPECT_EQ(arena.LevelIndex(), 7) << "the current level index";
    EXPECT_EQ(normal.EliteRoundIndex(), 3) << "the stored arena level index";
    EXPECT_EQ(console.Matching("LevelIndex requested for elite level").size(), 1u);
    EXPECT_EQ(console.Matching("EliteRoundIndex requested for non-elite level").size(), 1u);
}

TEST_F(GameSessionAdminTest, OnlyTheAdminDestroysAndASecondDestroyFindsNothing) {
    StartGame();
    GameSession* session = StartSession(Level01());
    ASSERT_EQ(GameSessionAdmin::ActiveGameSession(), session);
    EXPECT_EQ(session->SessionId(), "level01#1");

    GameSessionAdmin::TryDestroyActiveGameSession();
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr);
    // With the active session already gone, this call has to return before its own log line, which
    // is why both counts below stay at one after two calls.
    GameSessionAdmin::TryDestroyActiveGameSession();
    EXPECT_EQ(LogLines("Session destroying.").size(), 1u) << "destroyed once";
    EXPECT_EQ(LogLines("GameSessionAdmin->TryDestroyActiveGameSession").size(), 1u) << "the second call returns at once";

    GameSessionAdmin::Dev_EndCurrentLevelWithSuccess();
    EXPECT_EQ(console.Matching("No active game session to end").size(), 1u);
}

TEST_F(GameSessionAdminTest, ASecondRegistrationLeavesTheFirstAliveButUnreachable) {
    StartGame();
    GameSession* first = StartSession(Level01());
    // Called while the first session is still registered. The new session takes over the active
    // place without destroying the old one, which from here on is reached only through the pointer
    // held in this test.
    GameSession* second = GameSessionAdmin::Create(Level01(), std::string(), std::string("level01"), std::string(),
                                                   Data().CurrentLevelSave, LoadedLevelInfo("level01", 0, false));
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), second);
    EXPECT_EQ(second->SessionId(), "level01#2") << "the counter goes on, the same level or not";
    EXPECT_FALSE(first->LevelSuccessCalled()) << "still alive";
    EXPECT_EQ(LogLines("Session destroying.").size(), 0u);
    // The id in front of the log line tells the two sessions apart: only #2, the registered one,
    // may be destroyed by this call.
    GameSessionAdmin::TryDestroyActiveGameSession();
    EXPECT_EQ(LogLines("[level01#2] Session destroying.").size(), 1u);
    EXPECT_EQ(LogLines("[level01#1] Session destroying.").size(), 0u);
}

}  // namespace
