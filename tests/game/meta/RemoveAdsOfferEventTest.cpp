/*
 * Runs the remove-ads offer's post-ad routine against a started game and checks when the popup
 * appears and what is logged. Each table case installs remote values, builds a fresh event and
 * feeds it a sequence of level indices, so the first-ad state carries from step to step but not
 * between cases. The shared helper sets the level, starts the routine through a driver, pumps
 * frames and closes the popup. Two further tests cover the embedded settings and a missing config.
 * Remote values have to be in place before the config manager is created, and both before the
 * event is initialized.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventDriver.h"
#include "game/meta/removeadsoffer/RemoveAdsOfferEvent.h"
#include "game/meta/removeadsoffer/RemoveAdsOfferEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/RemoveAdsOfferViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace RemoveAdsOfferEventTests {

using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::RemoveAdsOffer::RemoveAdsOfferEvent;
using ZuvodoRazidav::UI::ViewControllers::RemoveAdsOfferViewController;
using Kivo::Systems::UISystem::UIAdmin;

// The game at its main menu, with the shipped offer settings.
class RemoveAdsOfferEventTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }
    // One interstitial's post-ad routine at the level index: the popup, when shown, is closed
    // once the routine has been seen waiting for it. The offer's and the skip's log lines.
    std::vector<std::string> Interstitial(RemoveAdsOfferEvent& offer, int levelIndex, bool& shown) {
        // The level goes into the saved data before the routine starts, since the event itself is
        // handed no level.
        Data().CurrentLevel.SetValue(levelIndex);
        // Log lines pile up over the whole test, so the count taken here lets the end of the
        // helper return just the lines this call added.
        const std::size_t logged = LogLines("remove-ads offer").size();
        GameTests::MetaEventDriver driver(offer);
        Platform::Task<> routine = driver.RunPostAd();
        // The routine needs frames to advance; after three it is expected either to have the popup
        // on screen or to have finished.
        RunFrames(3);
        shown = UIAdmin::IsVisible<RemoveAdsOfferViewController>();
        if (shown) {
            EXPECT_FALSE(routine.IsCompleted()) << "the routine did not wait for the offer to close";
            // Hiding the popup is what releases the routine. The 60 frames after it give the hide
            // and the rest of the routine time to run out before completion is checked.
            UIAdmin::Hide<RemoveAdsOfferViewController>();
            RunFrames(60);
        }
        EXPECT_TRUE(routine.IsCompleted());
        // The streamed front() is evaluated on failure alone, when the list has an entry, so it is
        // not reached on an empty vector.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        std::vector<std::string> lines = LogLines("remove-ads offer");
        // Drops the lines counted at the start; with 3 logged before and 4 now, the one new line
        // remains.
        lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(logged));
        return lines;
    }
};

// One ad in a case's sequence. Order matters, because a first-ad offer in one step starts the
// cooldown that later steps run into.
struct Step {
    int levelIndex;
    bool shown;
    // The end of the one log line the step writes; empty: none.
    std::string line;
};

TEST_F(RemoveAdsOfferEventTest, FirstAdAndLevelTriggersWithTheCooldownFromRemoteValues) {
    struct Case {
        const char* name;
        const char* remote;
        std::vector<Step> steps;
    };
    // A first-ad offer at level L with cooldown C blocks levels up to and including L + C. After
    // 10 with cooldown 3, level 12 has 3 - (12 - 10) = 1 level left, 13 has 0 left and is still
    // skipped, and 14 is free again. With cooldown 0 that leaves just the same level blocked. A
    // level-list offer starts no cooldown, so level 2 is offered twice in a row. The switched-off
    // case writes no line at all, not even a skip.
    const std::vector<Case> cases = {
        {"first ad, then the same level while the cooldown holds",
         R"({"AfterInterstitialOfferEnabled":true,"OfferLevelIndices":[4],"ShowOfferOnFirstAd":true,"ShowOfferOnFirstAdCooldown":0})",
         {{4, true, "Showing remove-ads offer (first-ad trigger) - LevelIndex: 4"},
          {4, false, "Skipping remove-ads offer (first-ad cooldown active, 0 levels remaining) - LevelIndex: 4"}}},
        {"cooldown 3 after a first-ad offer at 10",
         R"({"AfterInterstitialOfferEnabled":true,"OfferLevelIndices":[12,13,14],"ShowOfferOnFirstAd":true,"ShowOfferOnFirstAdCooldown":3})",
         {{10, true, "Showing remove-ads offer (first-ad trigger) - LevelIndex: 10"},
          {12, false, "Skipping remove-ads offer (first-ad cooldown active, 1 levels remaining) - LevelIndex: 12"},
          {13, false, "Skipping remove-ads offer (first-ad cooldown active, 0 levels remaining) - LevelIndex: 13"},
          {14, true, "Showing remove-ads offer (level-index trigger) - LevelIndex: 14"},
          {15, false, "Skipping remove-ads offer (level 15 not in configured list)"}}},
        {"an empty list after the first ad",
         R"({"AfterInterstitialOfferEnabled":true,"OfferLevelIndices":[],"ShowOfferOnFirstAd":true,"ShowOfferOnFirstAdCooldown":0})",
         {{10, true, "Showing remove-ads offer (first-ad trigger) - LevelIndex: 10"},
          {10, false, "Skipping remove-ads offer (first-ad cooldown active, 0 levels remaining) - LevelIndex: 10"},
          {11, false, "Skipping remove-ads offer (level 11 not in configured list)"}}},
        {"level offers only",
         R"({"AfterInterstitialOfferEnabled":true,"OfferLevelIndices":[2],"ShowOfferOnFirstAd":false})",
         {{1, false, "Skipping remove-ads offer (level 1 not in configured list)"},
          {2, true, "Showing remove-ads offer (level-index trigger) - LevelIndex: 2"},
          {2, true, "Showing remove-ads offer (level-index trigger) - LevelIndex: 2"}}},
        {"switched off", R"({"AfterInterstitialOfferEnabled":false,"OfferLevelIndices":[3],"ShowOfferOnFirstAd":true})",
         {{3, false, ""}, {3, false, ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Values first, manager second, event last: the event must initialize against this case's
        // settings and not those of the case before.
        SetRemoteValues({{"KIVO_remove_ads", c.remote}});
        CreateRemoteConfigManager();
        // A new event per case starts with its first ad unhandled; reusing one would turn the
        // first-ad step of the next case into a skip.
        RemoveAdsOfferEvent offer;
        offer.Initialize();
        for (const Step& step : c.steps) {
            SCOPED_TRACE("level index " + std::to_string(step.levelIndex));
            bool shown = false;
            const std::vector<std::string> lines = Interstitial(offer, step.levelIndex, shown);
            EXPECT_EQ(shown, step.shown);
            // An empty text demands silence. Without this branch it would match any line, because
            // find of an empty string succeeds at position 0.
            if (step.line.empty()) {
                EXPECT_TRUE(lines.empty()) << lines.front();
            } else {
                // Asserts rather than expects, since front() below needs a line to exist. The find
                // then tolerates a prefix before the expected text.
                ASSERT_EQ(lines.size(), 1u);
                EXPECT_NE(lines.front().find(step.line), std::string::npos) << lines.front();
            }
        }
    }
}

// Checks the event without a remote parameter: first with the settings as shipped, then with the
// embedded values changed in place.
TEST_F(RemoveAdsOfferEventTest, TheShippedSettingsOfferNothingAndTheEmbeddedValuesApplyWithoutTheParameter) {
    RemoveAdsOfferEvent shipped;
    shipped.Initialize();
    // Starts as true so that the false expected below has to come from the helper's own write.
    bool shown = true;
    EXPECT_TRUE(Interstitial(shipped, 4, shown).empty());
    EXPECT_FALSE(shown);

    // Edits the live config object by reference, and does so before the second event is
    // initialized.
    auto& config = *Game::Config()->RemoveAdsOfferEventConfig_;
    config.AfterInterstitialOfferEnabled_ = true;
    config.OfferLevelIndices_ = {6};
    RemoveAdsOfferEvent embedded;
    embedded.Initialize();
    EXPECT_FALSE(Interstitial(embedded, 6, shown).empty());
    EXPECT_TRUE(shown);
    // Still false after a shown offer: the popup came from level 6 being in the list, and a
    // level-list offer leaves the first ad unhandled.
    EXPECT_FALSE(embedded.FirstAdHandled());
}

// The config pointer is cleared before the event is initialized, and Initialize has to cope with
// that. The error surfaces when the routine runs: the driver collects it as a failure text, and
// the task still completes, without a frame being pumped.
TEST_F(RemoveAdsOfferEventTest, WithoutItsSettingsTheRoutineFailsAsAnErrorTheAdWrapperLogs) {
    Game::Config()->RemoveAdsOfferEventConfig_ = nullptr;
    RemoveAdsOfferEvent offer;
    offer.Initialize();
    GameTests::MetaEventDriver driver(offer);
    Platform::Task<> routine = driver.RunPostAd();
    EXPECT_TRUE(routine.IsCompleted());
    // Asserts the count because the next line reads the first entry.
    ASSERT_EQ(driver.Failures().size(), 1u);
    EXPECT_NE(driver.Failures().front().find("no config"), std::string::npos);
}

}  // namespace RemoveAdsOfferEventTests
