/*
 * Plays sessions with a real CoinEvent and checks when bonus coins appear, where they are placed,
 * how the event lets go of a session and how collected coins fly in at the home screen. A
 * session's start hook makes the event follow that session; each found-item count the session then
 * raises may hit a milestone and add a coin to the session's items, which is where the tests count
 * them. The menu part doesn't need a session and goes through a driver that runs the event's
 * routines and records their failures.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventDriver.h"
#include "game/meta/coin/CoinEvent.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/math/Random.h"
#include "platform/object/Exceptions.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace CoinEventTests {

using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Main::PostLevel::UpdateContext;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::Coin::CoinEvent;
using ZuvodoRazidav::Meta::Interfaces::IMetaEvent;
using ZuvodoRazidav::Meta::Interfaces::IMetaEventGameSessionCallbacks;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using Kivo::Systems::UISystem::UIAdmin;

// An event ahead of the coin event whose end hook throws, as a faulty event's would.
class ThrowingAtEnd : public IMetaEvent, public IMetaEventGameSessionCallbacks {
public:
    // Only the end hook is overridden, so a session starts normally with this event in the list
    // and fails when it is destroyed.
    void OnSessionEnded(GameSession*, bool) override { throw std::runtime_error("end hook failed"); }
};

// The game at its main menu with the bonus coin configured and shown from the first level on; the
// coin event is the only meta event, so the sessions' own hooks drive it.
class CoinEventTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        UseBonusCoin(600);
        // The session tests play the first level, so any higher required index would suppress the
        // coins; the milestone cases use 3 to show that.
        Game::Config()->EconomyConfig_->CollectableCoinRequiredLevelIndex_ = 0;
        UseEvents({&coinEvent});
    }
    void TearDown() override {
        // The count is static, so coins left pending by one test would otherwise fly in during the
        // next.
        CoinCountView::PendingAnimationCount = 0;
        // The list holds a bare pointer to the member coinEvent and is emptied while that member
        // still lives.
        MetaEventAdmin::SetMetaEventsForTests({});
        SessionTest::TearDown();
    }
    void UseEvents(std::vector<IMetaEvent*> events) { MetaEventAdmin::SetMetaEventsForTests(std::move(events)); }
    void SetMilestones(std::vector<int> milestones) {
        Game::Config()->CoinEventConfig_->MilestoneItemCounts_ = std::move(milestones);
    }
    // A call while a session is active replaces it, which is how the tests restart a level. The
    // pointer is only borrowed: it is no longer valid once its session is replaced or destroyed.
    GameSession* Start() {
        GameSession* session = StartSession(Level01());
        RunFrames(2);
        return session;
    }
    // The found-item counts 1 to last as the session reports them; the found counts at which a
    // coin appeared.
    std::vector<int> FindItems(GameSession& session, int last) {
        std::vector<int> spawnedAt;
        for (int count = 1; count <= last; ++count) {
            const int before = Coins(session);
            session.OnItemCollected.Invoke(count);
            if (Coins(session) > before) spawnedAt.push_back(count);
        }
        return spawnedAt;
    }
    // Coins are told from the level's own items by their item data, which must equal the data in
    // the coin event's config.
    static int Coins(const GameSession& session) {
        const auto& coinData = Game::Config()->CoinEventConfig()->ItemData();
        int coins = 0;
        for (const auto& item : session.Items())
            if (item.LevelItemData().GetItemData() == coinData) ++coins;
        return coins;
    }

    // One event serves all sessions of a test, so a milestone it still remembered as finished from
    // an earlier session would be missing from the next.
    CoinEvent coinEvent;
};

TEST_F(CoinEventTest, EachMilestoneSpawnsOneCoinPerSessionUnlessTheEconomyTurnsCoinsOff) {
    struct Case {
        const char* name;
        std::vector<int> milestones;
        std::optional<const char*> remoteCoinFeature;
        bool coinSystemDisabled;
        int requiredLevelIndex;
        std::vector<int> spawnedAt;
    };
    // In the third case the remote text "3, 7" is split at the comma despite the blank, and it
    // takes the place of {5, 12} instead of adding to it: counts 5 and 12 then give nothing.
    const std::vector<Case> cases = {
        {"two milestones", {5, 12}, std::nullopt, false, 0, {5, 12}},
        {"a milestone listed twice", {5, 5}, std::nullopt, false, 0, {5}},
        {"the remote list replaces the configured one",
         {5, 12},
         R"({"Disabled":false,"CollectableCoinDisabled":false,"CollectableCoinItemIndices":"3, 7"})",
         false,
         0,
         {3, 7}},
        {"a blank remote list is refused with its parameter: the configured list stays",
         {5},
         R"({"Disabled":false,"CollectableCoinDisabled":false,"CollectableCoinItemIndices":""})",
         false,
         0,
         {5}},
        {"the remote switch turns collectable coins off",
         {5},
         R"({"Disabled":false,"CollectableCoinDisabled":true,"CollectableCoinItemIndices":"5"})",
         false,
         0,
         {}},
        {"the coin system off", {5}, std::nullopt, true, 0, {}},
        {"below the economy's required level index", {5}, std::nullopt, false, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without a remote feature has to clear the values, or it would run with those of
        // the case before. The manager is created anew afterwards, so each case starts from its
        // own values.
        if (c.remoteCoinFeature)
            SetRemoteValues({{"KIVO_coin_feature", *c.remoteCoinFeature}});
        else
            SetRemoteValues({});
        CreateRemoteConfigManager();
        SetMilestones(c.milestones);
        // Every case writes both economy settings, even where it uses the defaults, because the
        // config is shared by the whole loop and a switched-off coin system would carry over.
        auto& economy = *Game::Config()->EconomyConfig_;
        economy.CoinSystemDisabled_ = c.coinSystemDisabled;
        economy.CollectableCoinRequiredLevelIndex_ = c.requiredLevelIndex;
        GameSession* session = Start();
        // Counting goes to 15, beyond the highest milestone of 12, so a coin that came late would
        // be noticed as well.
        EXPECT_EQ(FindItems(*session, 15), c.spawnedAt);
        // A finished milestone stays finished for the rest of the session.
        EXPECT_EQ(FindItems(*session, 15), std::vector<int>{});
    }
}

TEST_F(CoinEventTest, ARestartedLevelSpawnsItsMilestonesAgain) {
    SetMilestones({5, 12});
    EXPECT_EQ(FindItems(*Start(), 12), (std::vector<int>{5, 12}));
    // The same event object now follows a second session, so the milestones finished in the first
    // one must be open again.
    GameSession* restarted = Start();
    EXPECT_EQ(coinEvent.Session(), restarted);
    EXPECT_EQ(FindItems(*restarted, 12), (std::vector<int>{5, 12}));
}

TEST_F(CoinEventTest, TheSpawnPointIsDrawnXThenYInsideTheBackgroundLessTheEdgeOffset) {
    EXPECT_THROW(coinEvent.GetRandomSpawnPosition(), Platform::InvalidOperationException);
    GameSession* session = Start();
    // Set after the session has started and still effective, because the offset is read when a
    // point is drawn.
    Game::Config()->CoinEventConfig_->SpawnEdgeOffset_ = 1.5f;
    const Platform::Bounds bounds =
        session->LevelBackground()->GetComponent<Platform::SpriteRenderer>()->GetBounds();
    // The offset comes off at both ends: a centre of 0 with an extent of 5 leaves -3.5 to 3.5.
    const float minX = bounds.center.x - bounds.extents.x + 1.5f, maxX = bounds.center.x + bounds.extents.x - 1.5f;
    const float minY = bounds.center.y - bounds.extents.y + 1.5f, maxY = bounds.center.y + bounds.extents.y - 1.5f;
    // On a background narrower than twice the offset the limits would cross, so the test stops
    // here instead of comparing draws from a reversed range.
    ASSERT_LT(minX, maxX);
    ASSERT_LT(minY, maxY);
    for (std::uint32_t seed : {1u, 7u, 12345u}) {
        // The expected point is drawn first, then the generator is set back to the same seed for
        // the event's own draw. Drawing y first, or one number more, would give a different point.
        Platform::Random::InitState(seed);
        const float x = Platform::Random::Range(minX, maxX);
        const float y = Platform::Random::Range(minY, maxY);
        Platform::Random::InitState(seed);
        const Platform::Vector2 point = coinEvent.GetRandomSpawnPosition();
        EXPECT_FLOAT_EQ(point.x, x) << seed;
        EXPECT_FLOAT_EQ(point.y, y) << seed;
        EXPECT_TRUE(point.x >= minX && point.x <= maxX && point.y >= minY && point.y <= maxY) << seed;
    }
}

// An end hook that throws stops the walk during the session's destruction: the error reaches the
// caller, the coin event never hears of the end, and the session goes. The coin event must then
// let go of the freed session's event without touching it (ASan reports any use).
TEST_F(CoinEventTest, ASessionGoneWithoutItsEndHookIsForgottenWithoutTouchingItsFreedEvent) {
    ThrowingAtEnd throwing;
    // The throwing event must stand first: the walk ends with it, so the coin event behind it
    // misses the end hook.
    UseEvents({&throwing, &coinEvent});
    SetMilestones({2});
    GameSession* first = Start();
    ASSERT_EQ(coinEvent.Session(), first);
    EXPECT_THROW(GameSessionAdmin::TryDestroyActiveGameSession(), std::runtime_error);
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr) << "a failed teardown left the session active";
    // The coin event got no call, so it needs frames to notice that its session is gone.
    RunFrames(5);
    EXPECT_EQ(coinEvent.Session(), nullptr) << "the coin event still follows a freed session";

    // Takes the throwing event out again, so the next session can end normally. The coin event
    // must follow that session and spawn at its milestone as if nothing had happened.
    UseEvents({&coinEvent});
    GameSession* second = Start();
    EXPECT_EQ(coinEvent.Session(), second);
    EXPECT_EQ(FindItems(*second, 3), std::vector<int>{2});
    // With the end hook delivered, the session is forgotten at once, with no frame in between.
    GameSessionAdmin::TryDestroyActiveGameSession();
    EXPECT_EQ(coinEvent.Session(), nullptr);
}

TEST_F(CoinEventTest, TheEarlyRoutineFliesPendingCoinsInAndWaitsItsDelayWhileTheHomeScreenLives) {
    HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
    ASSERT_NE(home, nullptr);
    GameTests::MetaEventDriver driver(coinEvent);
    const UpdateContext context = UpdateContext::AppLaunch();

    CoinCountView::PendingAnimationCount = 0;
    Platform::Task<> none = driver.RunMainMenu(context);
    // No frame has run since the call, so with nothing pending the routine ends right away and
    // skips its delay.
    EXPECT_TRUE(none.IsCompleted()) << "without pending coins the routine waits";
    EXPECT_TRUE(driver.MenuInteractable());

    Game::Config()->CoinEventConfig_->PostCoinProceedDelay_ = 0.5f;
    Data().ChangeCoin(4, "test", true);
    Platform::Task<> flying = driver.RunMainMenu(context);
    EXPECT_TRUE(driver.MenuInteractable()) << "the coin event never blocks the menu";
    // The count drops to zero as the routine starts, not when the coins arrive, so the same coins
    // can't be flown in twice.
    EXPECT_EQ(CoinCountView::PendingAnimationCount, 0) << "the pending coins were not handed to the fly-in";
    // The routine has to end between the 20th and the 40th frame, so a missing delay and an
    // overlong one both fail.
    RunFrames(20);
    EXPECT_FALSE(flying.IsCompleted()) << "the routine did not wait its delay";
    RunFrames(20);
    EXPECT_TRUE(flying.IsCompleted());
    EXPECT_TRUE(driver.Failures().empty());

    Data().ChangeCoin(4, "test", true);
    Platform::Task<> cut = driver.RunMainMenu(context);
    // Ends the home screen in the middle of the wait. The routine is then over within 3 frames,
    // far fewer than the 20 the delay was just shown to outlast, and counts as cancelled. The home
    // pointer is not used after this.
    Platform::Destroy(home->GetGameObject());
    RunFrames(3);
    EXPECT_TRUE(cut.IsCompleted());
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{"cancelled"}) << "the wait outlived the home screen";
}

}  // namespace CoinEventTests
