/*
 * The finished-level screen is shown over a started game with scripted ads, so a test decides when
 * and how an advertisement answers. Show fills in the data of a finished level, RunToButtons
 * passes the entry, a press or direct call takes an exit, and the outcome is read from the logged
 * level loads, the visible menu, the saved coins and the analytics. Clear ends one screen before
 * the next, after any level load it started. Economy, arena state and the static pending coin
 * count are shared by everything in a test, so the loops set them anew for each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/main/ScriptedAds.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "game/ui/viewcontrollers/support/DislikeViewController.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/android/KivoNativeShareHelper.h"
#include "platform/object/Exceptions.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "sdk/monetization/AdAttemptResult.h"
#include "sdk/monetization/RewardedAttemptResult.h"

namespace GameTests {
namespace {

using Kivo::Systems::Ostrel::Helpers::AdResult;
using Kivo::Systems::UISystem::UIAdmin;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using ZuvodoRazidav::UI::ViewControllers::LevelSuccess::LevelSuccessData;
using ZuvodoRazidav::UI::ViewControllers::LevelSuccess::LevelSuccessViewController;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;
using ZuvodoRazidav::UI::ViewControllers::Support::DislikeViewController;

// Reads the object's own flag and ignores its parents. A button can therefore count as shown while
// the parent around it is off, and the button table relies on seeing the two separately.
template <typename T>
bool Shown(const Platform::Ref<T>& target) {
    if constexpr (std::is_same_v<T, Platform::GameObject>)
        return target->ActiveSelf();
    else
        return target->GetGameObject()->ActiveSelf();
}

// The game started to its menu as the program starts it, past its initial levels (index 3, so the
// finished level is the visual level 3), with the SDK's ads and user status scripted. The screen
// is shown as the session shows it after level 1.
class LevelSuccessScreenTest : public SessionTest {
protected:
    // The user status goes in before the start and the ads after it. The level index is also set
    // after the start, so it is this value the tests see.
    void SetUp() override {
        SessionTest::SetUp();
        // Before the start-up, which hands the user status to the tracker.
        Game::SetOstrelUserData(userData);
        StartGame();
        Data().CurrentLevel.SetValue(3);
        Game::SetOstrelAds(ads);
        // The shipped economy returns to the menu after every level; these tests go on by default.
        Economy().ReturnToMenuAfterLevel_ = false;
        // A static count, so coins left pending by an earlier test are dropped here.
        CoinCountView::PendingAnimationCount = 0;
    }

    ZuvodoRazidav::Config::EconomyConfig& Economy() { return *Game::Config()->EconomyConfig_; }
    // The stored flag is a disabling one, hence the negation.
    void SetCoinFeature(bool on) { Economy().CoinSystemDisabled_ = !on; }
    // Changes the stored state in place, so its other fields keep their values. Leaving out the
    // second argument turns the leaderboard off.
    void SetArena(bool active, bool leaderboard = false) {
        Data().EliteRoundsState.Edit([&](auto& state) {
            state.IsActive = active;
            state.LeaderboardIsActive = leaderboard;
        });
    }
    // An active level order of `count` levels.
    void SetLevelOrder(int count) {
        auto order = std::make_shared<std::vector<std::string>>();  // as stored
        // The names run from level1 to the count. With the index at 3, an order of 3 levels is
        // finished and one of 10 still has levels to play.
        for (int i = 0; i < count; ++i) order->push_back("level" + std::to_string(i + 1));
        Data().ActiveLevelOrder.SetValue(order);
    }

    // The returned screen has run one frame, so timed checks start at 1/60 s. It belongs to the UI
    // and is dead after Clear.
    LevelSuccessViewController* Show(int earnedStars = 0, float elapsed = 42.7f) {
        LevelSuccessData data;
        data.LevelEndSprite = Level01()->LevelEndImage();
        data.ElapsedTime = elapsed;
        // The info carries index 2, the level just finished, while the saved current level is
        // already 3. Tests can so tell which of the two the screen uses.
        data.LevelInfo = ZuvodoRazidav::InGame::Session::LoadedLevelInfo("level01", 2, false);
        data.LevelName = "level01";
        data.EarnedStars = earnedStars;
        LevelSuccessViewController* screen = UIAdmin::Show<LevelSuccessViewController>(data);
        EXPECT_NE(screen, nullptr);
        RunFrames(1);
        return screen;
    }
    // A new screen: a load the last one started has ended, and the stack is cleared as the next
    // level's load clears it.
    void Clear() {
        // The load must end first: one still running could bring up its own session after the
        // clear and disturb the next case. The session goes before the screens that show it.
        RunFramesUntil([] { return !ZuvodoRazidav::InGame::Session::LevelOperations::IsLoadingLevel(); });
        ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
        UIAdmin::Clear();
        RunFrames(2);
    }
    // Past the delay and the content's entry: the buttons are offered.
    void RunToButtons() { RunFrames(200); }

    // The level loads start behind the loading overlay's fade-in.
    std::size_t Loads() { return LogLines("TryLoadCurrentLevelAsync").size(); }
    // Waits at most 30 x 10 frames, about 5 s, and stops as soon as the number of logged loads
    // grows. The count passed in has to be taken before the exit is pressed.
    bool LoadStartedAfter(std::size_t before) {
        for (int i = 0; i < 30 && Loads() <= before; ++i) RunFrames(10);
        return Loads() > before;
    }
    // Asks again after the wait, so a wait that ends without the menu gives false.
    bool WentHome() {
        RunFramesUntil([] { return UIAdmin::GetVisible<MainMenuViewController>() != nullptr; });
        return UIAdmin::GetVisible<MainMenuViewController>() != nullptr;
    }

    // Shared with the game, so a test can read the recorded calls and give the answer on the same
    // object the screen talks to.
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    // Also shared, which lets a test switch ad removal on after the start.
    std::shared_ptr<ScriptedUserData> userData = std::make_shared<ScriptedUserData>();
};

TEST_F(LevelSuccessScreenTest, TheLevelTextNamesTheFinishedLevelOrTheArenaRoundAndFollowsTheLanguage) {
    struct Case {
        const char* name;
        bool arena;
        int currentLevel;
        int visualOffset;
        int arenaIndex;
        const char* text;
    };
    // Outside the arena the number is the current index plus the visual offset: 3 + 0 = 3 and 3 +
    // 10 = 13. In the arena the stored arena index is used as it is, so 5 gives "Round 5" whatever
    // the current level says.
    const Case cases[] = {
        {"a level, the index already past it", false, 3, 0, 0, "Level 3"},
        {"the visual offset counts", false, 3, 10, 0, "Level 13"},
        {"the arena's stored index", true, 3, 0, 5, "Round 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Data().CurrentLevel.SetValue(c.currentLevel);
        Data().VisualLevelOffset.SetValue(c.visualOffset);
        Data().EliteRoundsLevelIndex.SetValue(c.arenaIndex);
        SetArena(c.arena);
        LevelSuccessViewController* screen = Show();
        EXPECT_EQ(screen->LevelText_->GetText(), c.text);
        // Each case needs a new screen, because the text is set when the screen is shown.
        Clear();
    }
    SetArena(false);
    Data().VisualLevelOffset.SetValue(0);
    LevelSuccessViewController* screen = Show();
    // The language changes while the screen is up, so the text has to follow without another show.
    Kivo::Systems::Localization::LocalizationAdmin::SetLanguage(Platform::SystemLanguage::Turkish);
    RunFrames(1);
    EXPECT_EQ(screen->LevelText_->GetText(), "Seviye 3");
}

TEST_F(LevelSuccessScreenTest, OnShowSetsTheAmountsAndHidesEverythingButTheTitleUntilTheDelayEnds) {
    // The bonus is the product of the two: 7 coins times 3 make the 21 shown, and the factor also
    // appears in the claim text.
    Economy().LevelCoinAmount_ = 7;
    Economy().LevelSuccessCoinMultiplier_ = 3;
    LevelSuccessViewController* screen = Show();
    EXPECT_EQ(screen->ClaimText_->GetText(), "Claim x3");
    EXPECT_EQ(screen->CoinAmountText_->GetText(), "7");
    EXPECT_EQ(screen->BonusCoinAmountText_->GetText(), "21");
    EXPECT_FALSE(screen->ShowPopupBackground()) << "the screen dims the level itself";
    EXPECT_EQ(screen->MapImage_->GetSprite(), Level01()->LevelEndImage().get());
    EXPECT_TRUE(Shown(screen->Title_));
    for (const auto& hidden : {screen->BackGround_, screen->CheckImage_, screen->TitleTexts_, screen->Reward_})
        EXPECT_FALSE(hidden->ActiveSelf()) << hidden->Name();
    EXPECT_FALSE(Shown(screen->Content_));
    EXPECT_FALSE(Shown(screen->ContinueButton_));
    EXPECT_FALSE(Shown(screen->CoinButton_));
    EXPECT_FALSE(Shown(screen->CoinCountView_));
    EXPECT_FALSE(Shown(screen->LevelSuccessResultView_)) << "no arena leaderboard runs";
    EXPECT_FALSE(screen->EliteArenaBorder_->ActiveSelf());
    EXPECT_TRUE(screen->DefaultTitle_->ActiveSelf());
    EXPECT_EQ(screen->ShareGroup_->Alpha(), 0);
    EXPECT_GT(screen->PopUpBackGround_->Alpha(), 0) << "fading in from 0";
    // After a single frame the fade has begun and not ended, so the alpha lies strictly between 0
    // and its final value.
    EXPECT_LT(screen->PopUpBackGround_->Alpha(), screen->BackgroundAlpha_);
    RunFrames(30);
    EXPECT_FLOAT_EQ(screen->PopUpBackGround_->Alpha(), screen->BackgroundAlpha_);

    // With coins on the content sits higher by its offset; without, where the template put it.
    const float withCoins = screen->Content_->LocalPosition().y;
    Clear();
    SetCoinFeature(false);
    screen = Show();
    // The second screen stands where the template put it, so the difference between the two
    // heights is the offset alone.
    EXPECT_FLOAT_EQ(withCoins - screen->Content_->LocalPosition().y, screen->ContentYOffset_);
}

TEST_F(LevelSuccessScreenTest, TheEntryWaitsTwoSecondsEvenWhenHiddenThenRevealsContentSharingButtonsAndEnterViews) {
    SetCoinFeature(false);
    LevelSuccessViewController* screen = Show();
    // The frame counts below are built on this delay, so a changed value stops the test here and
    // not at some later check.
    ASSERT_FLOAT_EQ(screen->LevelEndRoutineDelay_, 2.0f);
    auto* enter =
        screen->GetGameObject()->GetComponentInChildren<ZuvodoRazidav::UI::Common::EnterScreenViewControllerChild>(
            true);
    ASSERT_NE(enter, nullptr);
    UIAdmin::Hide(screen);  // the delay is not bound to the screen's visibility
    RunFrames(117);         // 1.95 s after the show
    EXPECT_FALSE(Shown(screen->Content_));
    EXPECT_TRUE(Shown(screen->Title_));
    // These frames cross the two-second mark. The content appears and the title goes, while the
    // buttons still wait for the content's entry.
    RunFrames(4);
    EXPECT_TRUE(Shown(screen->Content_));
    EXPECT_TRUE(screen->BackGround_->ActiveSelf());
    EXPECT_FALSE(Shown(screen->Title_));
    EXPECT_FALSE(Shown(screen->PopUpBackGround_));
    EXPECT_FALSE(Shown(screen->ContinueButton_)) << "the content's entry comes first";
    EXPECT_EQ(screen->ShareGroup_->Alpha(), 0);

    // Half a second covers the 0.4 s entry and leaves about 0.1 s, in which the sharing fade and
    // the sliding views are caught midway.
    RunFrames(30);  // the entry's 0.4 s
    EXPECT_TRUE(Shown(screen->ContinueButton_));
    EXPECT_TRUE(screen->TitleTexts_->ActiveSelf());
    EXPECT_TRUE(screen->CheckImage_->ActiveSelf());
    EXPECT_GT(screen->ShareGroup_->Alpha(), 0);
    EXPECT_LT(screen->ShareGroup_->Alpha(), 1);
    EXPECT_NE(enter->GetTransform()->LocalPosition(), enter->InPosition()) << "sliding in";
    // Another half second finishes both, so the end values can be compared exactly.
    RunFrames(30);
    EXPECT_EQ(screen->ShareGroup_->Alpha(), 1);
    EXPECT_EQ(enter->GetTransform()->LocalPosition(), enter->InPosition());
}

TEST_F(LevelSuccessScreenTest, AScreenDestroyedDuringTheDelayEndsItsEntryQuietly) {
    Show();
    // One second is the middle of the two-second delay, so the entry is still waiting when its
    // screen is destroyed.
    RunFrames(60);
    Clear();
    // Runs well past the moment the delay would have ended, when an entry still alive would touch
    // the freed screen.
    RunFrames(120);
    EXPECT_THAT(ErrorsOutsideContentPipeline(), IsEmpty());
}

TEST_F(LevelSuccessScreenTest, TheButtonsOfferedFollowTheCoinFeatureAndTheArena) {
    struct Case {
        const char* name;
        bool coins;
        bool arena;
        int levelOrder;  // levels in the active order (the index is 3)
        int rewardedRequiredLevel;
        // continue, arena continue, button parent, home, coin, rewarded coin, reward, counter
        std::vector<bool> shown;
    };
    // The index is 3, so a required level of 5 hides the rewarded button and one of 3 offers it.
    // In the two "home only" cases the continue button's own flag stays on, and it is the parent's
    // false that hides it. Having all levels finished leads home outside the arena, whereas inside
    // it new levels do.
    const Case cases[] = {
        {"no coins: continue", false, false, 10, 5, {true, false, true, false, false, false, false, false}},
        {"no coins, every level finished: home only",
         false,
         false,
         3,
         5,
         {true, false, false, true, false, false, false, false}},
        {"no coins, arena: arena continue", false, true, 3, 5, {false, true, true, false, false, false, false, false}},
        {"no coins, arena with new levels: home only",
         false,
         true,
         10,
         5,
         {false, true, false, true, false, false, false, false}},
        {"coins: the coin button", true, false, 10, 5, {false, false, true, false, true, false, true, true}},
        {"coins, rewarded reached", true, false, 10, 3, {false, false, true, false, true, true, true, true}},
        {"coins, arena", true, true, 3, 3, {false, false, true, false, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoinFeature(c.coins);
        SetArena(c.arena);
        SetLevelOrder(c.levelOrder);
        Economy().RewardedCoinButtonRequiredLevel_ = c.rewardedRequiredLevel;
        LevelSuccessViewController* screen = Show();
        // Buttons are switched on at the end of the entry; checked sooner, all cases would look
        // alike.
        RunToButtons();
        // Compared as one list, so a failure prints the complete set of buttons for the case.
        EXPECT_EQ((std::vector<bool>{Shown(screen->ContinueButton_), Shown(screen->ArenaContinueButton_),
                                     Shown(screen->ButtonParent_), Shown(screen->HomeButton_),
                                     Shown(screen->CoinButton_), Shown(screen->CoinRewardedButton_),
                                     Shown(screen->Reward_), Shown(screen->CoinCountView_)}),
                  c.shown);
        Clear();
    }
}

// Each exit asks the interstitial (or the rewarded ad) with its screen and reason while the screen
// is held non-interactable, and leaves only once the ad has answered.
TEST_F(LevelSuccessScreenTest, EveryExitPassesThroughTheAdsWithItsScreenAndReason) {
    enum class Exit { NextLevel, Home, None };
    struct Case {
        const char* name;
        bool coins;
        // A pointer to the click handler, so each case calls its handler directly and does not
        // depend on the button being pressable.
        void (LevelSuccessViewController::*press)();
        // The scripted ads record a call as kind, screen and reason in one string.
        const char* call;
        AdResult answer;
        Exit exit;
        int coinsGained;
    };
    const AdResult shown(AdAttemptResult::Success);
    // An interstitial that is not ready does not block the exit: the level still loads. A rewarded
    // ad that fails to play gives no coins and no exit. The plain claim brings 10 coins and the
    // rewarded one 20.
    const Case cases[] = {
        {"continue", false, &LevelSuccessViewController::ContinueButtonClicked,
         "interstitial level_success level_success_continue", shown, Exit::NextLevel, 0},
        {"continue, no ad ready", false, &LevelSuccessViewController::ContinueButtonClicked,
         "interstitial level_success level_success_continue", AdResult(AdAttemptResult::NotReady), Exit::NextLevel, 0},
        {"home", false, &LevelSuccessViewController::HomeButtonClicked, "interstitial level_success level_success_home",
         shown, Exit::Home, 0},
        {"coins", true, &LevelSuccessViewController::CoinButtonClicked,
         "interstitial level_success level_success_continue", shown, Exit::NextLevel, 10},
        {"rewarded coins", true, &LevelSuccessViewController::CoinBonusButtonClicked,
         "rewarded level_end level_end_coin", AdResult(RewardedAttemptResult::Success), Exit::NextLevel, 20},
        {"rewarded ad failed", true, &LevelSuccessViewController::CoinBonusButtonClicked,
         "rewarded level_end level_end_coin", AdResult(RewardedAttemptResult::FailedToPlay), Exit::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoinFeature(c.coins);
        // The ads object lives through all cases, so old calls are dropped for the exact
        // comparison below.
        ads->calls.clear();
        // Taken before the screen is shown, as both the coins and the load log grow from case to
        // case.
        const int coinsBefore = Data().CoinCount.Value();
        const std::size_t loadsBefore = Loads();
        LevelSuccessViewController* screen = Show();
        RunToButtons();
        (screen->*c.press)();
        EXPECT_THAT(ads->calls, ElementsAre(c.call));
        // Blocks further presses while the advertisement is pending, so an exit cannot be taken
        // twice.
        EXPECT_TRUE(screen->IsForcedNonInteractable());
        RunFrames(2);
        EXPECT_EQ(Loads(), loadsBefore) << "nothing leaves before the ad";
        // Only now does the held exit continue. The coins are checked with no frame in between, so
        // they must be given within the answer itself.
        ads->Answer(c.answer);
        EXPECT_EQ(Data().CoinCount.Value() - coinsBefore, c.coinsGained);
        switch (c.exit) {
            case Exit::NextLevel:
                EXPECT_TRUE(LoadStartedAfter(loadsBefore));
                break;
            case Exit::Home:
                EXPECT_TRUE(WentHome());
                break;
            case Exit::None:
                EXPECT_FALSE(screen->IsForcedNonInteractable()) << "the screen is given back";
                // A full second without a new load shows that the exit was dropped and not just
                // delayed.
                RunFrames(60);
                EXPECT_EQ(Loads(), loadsBefore);
                EXPECT_EQ(UIAdmin::GetVisible<LevelSuccessViewController>(), screen);
                break;
        }
        RunFrames(10);
        Clear();
    }
    // The log spans all the cases, so the newest entry is the one read; the check before it keeps
    // back() off an empty list.
    const auto currency = AnalyticsEvents("game_currency_change");
    ASSERT_FALSE(currency.empty());
    EXPECT_EQ(currency.back()["parameters"]["reason"], "level_end_coin");
}

TEST_F(LevelSuccessScreenTest, WithAdRemovalTheExitRunsAtOnceAndTheSkipNamesTheFinishedLevel) {
    // Set after the start on the shared object, so the screen sees it when it asks at the exit.
    userData->hasRemoveAds = true;
    LevelSuccessViewController* screen = Show();
    RunToButtons();
    screen->AutoClickContinue();
    EXPECT_THAT(ads->calls, IsEmpty());
    // The index is 2, taken from the level info and not from the saved index 3. The comma in the
    // searched text keeps an index such as 20 from matching.
    EXPECT_EQ(LogLines("Skipping interstitial for screen: level_success, levelIndex: 2, ").size(), 1u);
    EXPECT_TRUE(LoadStartedAfter(0));
}

// Claimed coins fly into this screen's counter before the next level; a return to the menu leaves
// them pending for the home screen. The decision is the one taken at show.
TEST_F(LevelSuccessScreenTest, ClaimedCoinsFlyInHereOrStayPendingForTheMenuAsDecidedAtShow) {
    // With a required level of 0 the level number cannot stand in the way, and the switch alone
    // decides between menu and next level.
    Economy().ReturnToMenuRequiredLevel_ = 0;
    struct Case {
        const char* name;
        bool returnAtShow;
        int pending;
        bool home;
    };
    for (const Case& c : {Case{"on to the next level", false, 0, false}, Case{"back to the menu", true, 15, true}}) {
        SCOPED_TRACE(c.name);
        CoinCountView::PendingAnimationCount = 0;
        Economy().ReturnToMenuAfterLevel_ = c.returnAtShow;
        const int coinsBefore = Data().CoinCount.Value();
        const std::size_t loadsBefore = Loads();
        LevelSuccessViewController* screen = Show();
        EXPECT_EQ(screen->ShouldReturnHome(), c.returnAtShow);
        // The switch is turned round after the show. An exit that read it again would go the other
        // way and fail the case.
        Economy().ReturnToMenuAfterLevel_ = !c.returnAtShow;  // later changes do not move the exit
        RunToButtons();
        screen->ClaimCoinsAndExit(15);
        EXPECT_EQ(Data().CoinCount.Value() - coinsBefore, 15);
        // Read before another frame runs: the home screen drains the pending coins once it is up,
        // which would hide the 15.
        EXPECT_EQ(CoinCountView::PendingAnimationCount, c.pending);
        if (c.home)
            EXPECT_TRUE(WentHome());
        else
            EXPECT_TRUE(LoadStartedAfter(loadsBefore));
        RunFrames(10);
        Clear();
    }
}

TEST_F(LevelSuccessScreenTest, LikeIsCountedOnlyAfterItsAnimation) {
    LevelSuccessViewController* screen = Show();
    RunToButtons();
    screen->LikeButton_->Press();
    // Both buttons are blocked at once, so a second press during the animation cannot count twice
    // or add a dislike.
    EXPECT_FALSE(screen->LikeButton_->IsInteractable());
    EXPECT_FALSE(screen->DislikeButton_->IsInteractable());
    // 0.2 s in, the dislike button is fading and nothing has been counted yet.
    RunFrames(12);
    EXPECT_THAT(AnalyticsEvents("level_like"), IsEmpty()) << "the animation runs first";
    EXPECT_LT(screen->DislikeButtonCanvasGroup_->Alpha(), 1);
    // A little over half a second in total, past the end of the animation.
    RunFrames(20);
    const auto likes = AnalyticsEvents("level_like");
    ASSERT_EQ(likes.size(), 1u);
    EXPECT_EQ(likes[0]["parameters"]["level_id"], "level01");
    EXPECT_FALSE(Shown(screen->DislikeButton_));
    EXPECT_FALSE(screen->LikeButtonBorder_->ActiveSelf());
    EXPECT_FALSE(Shown(screen->SharedHideElementCanvasGroup_));
    // The chosen button stays visible as the answer given; just its border and the alternatives
    // disappear.
    EXPECT_TRUE(Shown(screen->LikeButton_));
}

TEST_F(LevelSuccessScreenTest, DislikeOpensThePopupWithTheLevelNameAndRemovesTheChoice) {
    LevelSuccessViewController* screen = Show();
    RunToButtons();
    screen->DislikeButton_->Press();
    // The list is filled before the loop, so the four states are read together right after the
    // press and no animation is waited for.
    for (const bool gone : {Shown(screen->DislikeButton_), Shown(screen->LikeButton_),
                            screen->LikeButtonBorder_->ActiveSelf(), Shown(screen->SharedHideElementCanvasGroup_)})
        EXPECT_FALSE(gone);
    EXPECT_FALSE(screen->LikeButton_->IsInteractable());
    DislikeViewController* popup = UIAdmin::GetVisible<DislikeViewController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ViewData(), "level01");
    // Opening the popup must not be counted as a like.
    EXPECT_THAT(AnalyticsEvents("level_like"), IsEmpty());
}

TEST_F(LevelSuccessScreenTest, ShareOffersTheWatermarkedPictureWithTheStoreLinksThenCountsIt) {
    // The links are set before the press, since the shared text is put together from the
    // configuration at that moment.
    Game::Config()->AppStoreLink_ = "https://apps.example/spyglade";
    Game::Config()->GooglePlayLink_ = "https://play.example/spyglade";
    LevelSuccessViewController* screen = Show();
    auto watermark = std::make_shared<Platform::Texture2D>(8, 8);
    // A small texture takes the watermark's place before sharing, so the picture can be composed
    // without the real one.
    screen->WatermarkTexture_ = watermark;
    RunToButtons();
    EXPECT_THAT(AnalyticsEvents("share_button_click"), IsEmpty());
    screen->ShareButton_->Press();

    const auto requests = Platform::KivoNativeShareHelper::Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string links =
        "\n\nApp Store:\nhttps://apps.example/spyglade\n\nGoogle Play:\nhttps://play.example/spyglade";
    EXPECT_EQ(requests[0].text,
              Kivo::Systems::Localization::LocalizationAdmin::Get("just_finished_level_more_challenges") + links);
    // Checked apart from the comparison above, which would also hold if the lookup gave back
    // something other than the sentence on both sides.
    EXPECT_THAT(requests[0].text, ::testing::StartsWith("I just finished a level"));
    // The picture is read back from the file handed to the share sheet, so encoding and writing
    // are tested as well.
    std::ifstream file(requests[0].filePath, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Platform::Texture2D decoded(1, 1);
    ASSERT_TRUE(Platform::ImageConversion::LoadImage(decoded, png));
    const auto& source = *Level01()->LevelEndImage()->texture;
    // The longer side is held to the limit, and the other follows in proportion. As an example, a
    // 2000 x 1000 picture brought to a width of 512 gets 512 x 1000 / 2000 = 256 rows.
    EXPECT_LE(std::max(decoded.Width(), decoded.Height()), LevelSuccessViewController::ShareMaxSize);
    EXPECT_EQ(decoded.Width() * source.Height() / source.Width(), decoded.Height()) << "the picture keeps its shape";
    EXPECT_TRUE(std::filesystem::exists(Platform::KivoNativeShareHelper::SharesFilePath()));

    const auto shares = AnalyticsEvents("share_button_click");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["parameters"]["level_id"], "level01");

    // A level without an end picture has nothing to share: an error, and no share sheet.
    Clear();
    // Shown directly, because the Show helper always puts a picture in.
    LevelSuccessData bare;
    bare.LevelName = "bare";
    screen = UIAdmin::Show<LevelSuccessViewController>(bare);
    // Called directly and not through the button, so that the exception reaches the test.
    EXPECT_THROW(screen->Share(), Platform::NullReferenceException);
    // Still the one request from before, so the failure comes ahead of the share sheet.
    EXPECT_EQ(Platform::KivoNativeShareHelper::Requests().size(), 1u);

    // Without the sentence (no table loaded) the links still close the text.
    Kivo::Systems::Localization::LocalizationAdmin::ResetForTests();
    EXPECT_THAT(LevelSuccessViewController::ShareText(), EndsWith(links));
}

// While an arena leaderboard runs, the entry is at once and the stars land on their own clock:
// the panel fades in after 1 s, the first earned star 0.3 s later, one slot every 0.3 s.
TEST_F(LevelSuccessScreenTest, TheArenaResultShowsTheEarnedStarsOnTheirClockAndHidesTheRest) {
    // Coins off and the leaderboard on lead to the arena's continue button at once, with neither
    // the two-second delay nor the content's entry.
    SetCoinFeature(false);
    SetArena(true, true);
    // 75.9 s is shown as 01:15: the fraction is cut off and not rounded up.
    LevelSuccessViewController* screen = Show(2, 75.9f);
    auto& result = *screen->LevelSuccessResultView_;
    // Fatal, because the slots are read by index further down.
    ASSERT_EQ(result.AnimatedStarViews_.size(), 3u);
    EXPECT_TRUE(Shown(screen->ArenaContinueButton_)) << "no delay while the leaderboard runs";
    EXPECT_FALSE(Shown(screen->Content_)) << "and no content entry";
    EXPECT_FALSE(screen->DefaultTitle_->ActiveSelf());
    EXPECT_TRUE(screen->EliteArenaBorder_->ActiveSelf());
    EXPECT_TRUE(Shown(screen->LevelSuccessResultView_));
    EXPECT_EQ(result.RemainingTimeText_->GetText(), "01:15");

    // One flag for each slot from left to right, so a check sees a star that lands too early as
    // well as one that is missing.
    auto starsShown = [&] {
        std::vector<bool> shown;
        for (const auto& star : result.AnimatedStarViews_) shown.push_back(Shown(star));
        return shown;
    };
    // Frames of 1/60 s from the show (one frame has run).
    RunFrames(58);  // 0.98 s
    EXPECT_EQ(result.StarsPanel_->Alpha(), 0);
    // 63 frames in all, 1.05 s, just past the panel's start at 1 s.
    RunFrames(4);  // 1.05 s
    EXPECT_GT(result.StarsPanel_->Alpha(), 0);
    RunFrames(14);  // 1.28 s
    EXPECT_EQ(starsShown(), (std::vector<bool>{false, false, false}));
    // Each pair of checks brackets a landing: the first star is due at 1.3 s, between 1.28 and
    // 1.35, and the second at 1.6 s, between 1.58 and 1.65.
    RunFrames(4);  // 1.35 s
    EXPECT_EQ(starsShown(), (std::vector<bool>{true, false, false}));
    RunFrames(14);  // 1.58 s
    EXPECT_EQ(starsShown(), (std::vector<bool>{true, false, false}));
    RunFrames(4);  // 1.65 s
    EXPECT_EQ(starsShown(), (std::vector<bool>{true, true, false}));
    // Two more seconds pass the 1.9 s at which a third star would have landed, so the empty slot
    // is final.
    RunFrames(120);
    EXPECT_EQ(starsShown(), (std::vector<bool>{true, true, false})) << "the unearned slot stays hidden";
    EXPECT_EQ(result.StarsPanel_->Alpha(), 1);
    // The animations have ended by now, so the star's alpha and the panel's scale equal their
    // configured end values exactly.
    EXPECT_EQ(result.AnimatedStarViews_[0]->Image()->GetColor().a, result.StarAnimation_.EndAlpha_);
    EXPECT_EQ(result.StarsPanelTransform_->LocalScale(), result.StarsPanelBounceEndScale_) << "bounced per landed star";
}

}  // namespace
}  // namespace GameTests
