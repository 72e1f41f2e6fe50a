/*
 * Checks what happens around the ad after a level: whether one is requested, when the stored count
 * grows, and what runs before the game goes on. The fixture hands scripted ads and user data to
 * Game, and a test plays the ad's outcome by calling Answer after the request. Post-ad routines
 * and the continuation write into one journal together with the count they see, so a single list
 * proves both the order and the moment of counting. Events and the ad-removal flag have to be set
 * before the interstitial is requested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "game/LogFileLines.h"
#include "game/StoredValuesTest.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/main/ScriptedAds.h"
#include "game/main/postlevel/MetaEventFakes.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/systems/ostrel/interfaces/IOstrelAds.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/scene/GameObject.h"

namespace AdsTests {

using Kivo::Systems::Ostrel::Helpers::AdResult;
using Kivo::Systems::Ostrel::Interfaces::IOstrelAds;
using PostLevelTests::Run;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using ZuvodoRazidav::Main::Ads;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::MetaEventAdmin;

using GameTests::ScriptedAds;
using GameTests::ScriptedUserData;

// The skip log is expected to print this class name without its namespace, so a rename here also
// changes the expected line in the logging test.
class LevelSuccessViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    void Initialize() override {}
};

// The stored values made, the two adapters scripted, frames of 0.1 s.
class AdsTest : public GameTests::StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        // The handler has to exist before any test body runs, since InterstitialCount reads it
        // through Game without a null check.
        MakeHandler();
        Game::SetOstrelAds(ads);
        Game::SetOstrelUserData(userData);
    }
    void TearDown() override {
        // The events are locals of the test bodies, handed over as raw pointers, and are already
        // gone when TearDown runs. The empty list drops those pointers before the rest is torn
        // down.
        MetaEventAdmin::SetMetaEventsForTests({});
        StoredValuesTest::TearDown();
    }

    int InterstitialCount() { return Game::PersistentDataHandler()->InterstitialCount.Value(); }
    // The interstitial after a level; its continuation journals the count it sees.
    void TryShowInterstitial(const Kivo::Systems::UISystem::ViewControllerBase* viewController = nullptr) {
        Ads::TryShowInterstitialForLevelAndViewController("level_success", "level_success_continue", 4, viewController, [this] {
            journal.entries.push_back("continued, count " + std::to_string(InterstitialCount()));
        });
    }
    // Post-ad routines journal the count they see when they start.
    void UseEvents(std::vector<PostLevelTests::ScriptedEvent*> events) {
        // The count is noted as each routine starts, so "count 1" in the journal shows that the ad
        // was counted before the routine and not after it.
        journal.onRoutine = [this](const std::string&) {
            journal.entries.push_back("count " + std::to_string(InterstitialCount()));
        };
        MetaEventAdmin::SetMetaEventsForTests({events.begin(), events.end()});
    }
    std::vector<std::string> Lines(std::string_view part) {
        return GameTests::LogFileLines(part, [this] { RunFrames(1, 0.1); });
    }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedUserData> userData = std::make_shared<ScriptedUserData>();
    PostLevelTests::Journal journal;
};

// Ad removal skips the request; any outcome but a shown ad goes on at once without a count; a
// shown ad is counted before the post-ad routines, which run before the continuation.
TEST_F(AdsTest, TheInterstitialRuleCountsOnlyAShownAdAndAlwaysGoesOn) {
    struct Case {
        const char* name;
        bool hasRemoveAds;
        // Empty where no request is expected: with ads removed there is nothing to answer, and the
        // continuation has to come by itself.
        std::optional<AdResult> answer;
        std::vector<std::string> calls;
        std::vector<std::string> entries;
        int count;
    };
    const std::string asked = "interstitial level_success level_success_continue";
    const std::vector<Case> cases = {
        {"ad removal", true, std::nullopt, {}, {"continued, count 0"}, 0},
        {"not ready", false, AdResult(AdAttemptResult::NotReady), {asked}, {"continued, count 0"}, 0},
        {"cooldown", false, AdResult(AdAttemptResult::Cooldown), {asked}, {"continued, count 0"}, 0},
        {"other ad active", false,
         AdResult(Kivo::Systems::Ostrel::Helpers::InternalResult::Cancelled_OtherAdActive,
                  Kivo::Systems::Ostrel::Helpers::AdAttemptType::Interstitial),
         {asked}, {"continued, count 0"}, 0},
        {"shown", false, AdResult(AdAttemptResult::Success), {asked},
         {"post-ad ArenaEvent 0 free count 0", "count 1", "post-ad ArenaEvent done", "continued, count 1"}, 1},
    };
    // The event is in place for all five cases, so its absence from the first four journals shows
    // that routines run only after a shown ad.
    PostLevelTests::ArenaEvent arena(journal);
    UseEvents({&arena});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads->calls.clear();
        journal.entries.clear();
        // The cases share one handler, so the count goes back to 0 and each expected count stands
        // for its case alone.
        Game::PersistentDataHandler()->InterstitialCount.SetValue(0);
        userData->hasRemoveAds = c.hasRemoveAds;
        TryShowInterstitial();
        if (c.answer) {
            // A pending request must hold the game back; without this check a continuation that
            // ran too early would look the same in the final journal of the cases where no ad is
            // shown.
            EXPECT_THAT(journal.entries, IsEmpty()) << "went on before the ad's outcome";
            ads->Answer(*c.answer);
        }
        // The continuation waits for the routines, so the shown case needs these frames for
        // ArenaEvent to finish first.
        RunFrames(2, 0.1);
        EXPECT_EQ(ads->calls, c.calls);
        EXPECT_EQ(journal.entries, c.entries);
        EXPECT_EQ(InterstitialCount(), c.count);
    }
}

TEST_F(AdsTest, ASkippedInterstitialIsLoggedWithTheScreenLevelAndViewController) {
    userData->hasRemoveAds = true;
    Platform::GameObject* screen = Platform::GameObject::Create("LevelSuccess");
    TryShowInterstitial(screen->AddComponent<LevelSuccessViewController>());
    // Without a view controller the line ends in "null". The two calls differ in that last field
    // only, so each of the searches below finds one line.
    TryShowInterstitial(nullptr);
    EXPECT_THAT(Lines("Skipping interstitial for screen: level_success, levelIndex: 4, viewController: "
                      "LevelSuccessViewController"),
                SizeIs(1));
    EXPECT_THAT(Lines("Skipping interstitial for screen: level_success, levelIndex: 4, viewController: null"), SizeIs(1));
}

TEST_F(AdsTest, PostAdRoutinesRunOneAfterAnotherAndAFailingOneIsSkipped) {
    PostLevelTests::ArenaEvent arena(journal);
    PostLevelTests::CoinEvent coin(journal);
    PostLevelTests::RaceEvent race(journal);
    // The first event throws and the second takes time, which shows both that a failure does not
    // stop the chain and that the third waits its turn.
    arena.postAd = Run::Throw;
    coin.postAd = Run::Wait;
    UseEvents({&arena, &coin, &race});
    TryShowInterstitial();
    ads->Answer(AdResult(AdAttemptResult::Success));
    // After 0.5 s ArenaEvent has failed and CoinEvent has started but is not done; RaceEvent and
    // the continuation must not appear yet.
    RunFrames(5, 0.1);
    EXPECT_THAT(journal.entries, ElementsAre("post-ad ArenaEvent 0 free count 0", "count 1",
                                             "post-ad CoinEvent 0 free count 0", "count 1"));
    // By 1.2 s in all, CoinEvent and RaceEvent have finished one after the other and the
    // continuation has run. ArenaEvent never gets a "done" entry.
    RunFrames(7, 0.1);
    EXPECT_THAT(journal.entries, ElementsAre("post-ad ArenaEvent 0 free count 0", "count 1",
                                             "post-ad CoinEvent 0 free count 0", "count 1", "post-ad CoinEvent done",
                                             "post-ad RaceEvent 0 free count 0", "count 1", "post-ad RaceEvent done",
                                             "continued, count 1"));
    EXPECT_THAT(console.Matching("Error running post ad routine for ArenaEvent: ArenaEvent broke"), SizeIs(1));
}

// The null continuation goes down both paths, after a shown ad and with ads removed. The count of
// 1 comes from the first call; the second adds nothing.
TEST_F(AdsTest, AMissingContinuationIsNotRun) {
    Ads::TryShowInterstitialForLevelAndViewController("level_success", "level_success_home", 0, nullptr, nullptr);
    ads->Answer(AdResult(AdAttemptResult::Success));
    userData->hasRemoveAds = true;
    Ads::TryShowInterstitialForLevelAndViewController("level_success", "level_success_home", 0, nullptr, nullptr);
    RunFrames(2, 0.1);
    EXPECT_EQ(InterstitialCount(), 1);
}

TEST_F(AdsTest, RewardedAdsTheBannerAndTheResetGoToTheSdk) {
    std::vector<std::string> results;
    // The caller receives the outcome itself here, whereas an interstitial's continuation is
    // called without one.
    Ads::ShowRewarded("level_skip", "skip_level", [&results](const AdResult& result) { results.push_back(result.GetResultString()); });
    ads->Answer(AdResult(Velmo::Ostrel::Monetization::RewardedAttemptResult::Success));
    Ads::ShowBanner();
    Ads::HideBanner();
    Ads::ResetAdState();
    // The scripted ads note the calls in the order they arrive, so this list checks the order as
    // well as the names passed on.
    EXPECT_THAT(ads->calls, ElementsAre("rewarded level_skip skip_level", "show banner", "hide banner", "reset"));
    EXPECT_THAT(results, ElementsAre("Success"));
    // A rewarded ad that succeeds leaves the interstitial count alone.
    EXPECT_EQ(InterstitialCount(), 0);
}

}  // namespace AdsTests
