// The bonus coin's claim popup over a played level: its texts and layouts, the plain and the
// rewarded claim with the coins' fly-in into its own counter, a failed advertisement, and a
// session that ends while the coins fly.

#include <gtest/gtest.h>

#include <string>

#include "game/config/CommonSpriteLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/monetization/Ads.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCollectViewController;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;

// The tests share one starting point: 100 coins stored, an offer of 40 and a multiplier of 3. A
// plain claim therefore ends at 100 + 40 = 140 and a rewarded one at 100 + 40 * 3 = 220, so
// changing a number in SetUp also changes the expected texts and balances below.
class CoinCollectTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        StartAnalytics();
        Data().CurrentLevel.SetValue(5);
        Data().CoinCount.SetValue(100);
        Economy().CollectableCoinAmount_ = 40;
        Economy().CollectableCoinMultiplier_ = 3;
        session = StartSession(Level01());
        RunFrames(120);
        Velmo::Ostrel::Monetization::Ads::EarlyInit();
        Velmo::Ostrel::Monetization::Ads::Init();
        RunFrames(7, 0.1);
    }
    void TearDown() override {
        // The language is static and outlives the fixture, so it goes back to English here
        // whichever way the test ended.
        Kivo::Systems::Localization::LocalizationAdmin::SetLanguage(Kivo::Systems::Localization::LocalizationAdmin::Language::English);
        SessionTest::TearDown();
    }

    // Hands out the game's own config by reference, so what a test writes here is what the popup
    // works from; set values before Open.
    ZuvodoRazidav::Config::EconomyConfig& Economy() { return *Game::Config()->EconomyConfig(); }
    CoinCollectViewController* Open() {
        CoinCollectViewController* popup = UIAdmin::Show<CoinCollectViewController>();
        RunFrames(30);
        return popup;
    }
    // Gone with a clear of the screens once hidden: the next Open makes and initializes a new popup.
    void Discard() {
        UIAdmin::Clear();
        RunFrames(1);
    }
    static std::string CounterText(const CoinCollectViewController& popup) {
        return popup.CoinCountView_->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>()->GetText();
    }
    static bool Interactable(const CoinCollectViewController& popup) {
        return popup.GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>()->Enabled();  // what takes its touches
    }
    // Frames until the popup hides (at most maxFrames); whether it did.
    bool RunUntilHidden(const CoinCollectViewController* popup, int maxFrames = 600) {
        // Visibility is read again after the loop, so running out of frames gives false. The popup
        // is still dereferenced after it hides, so it must not be discarded before this returns.
        RunFramesUntil([popup] { return !popup->IsVisible(); }, maxFrames);
        return !popup->IsVisible();
    }

    ZuvodoRazidav::InGame::Session::GameSession* session = nullptr;
};

TEST_F(CoinCollectTest, TheTextsFollowTheAmountsAndTheLanguageAndTheSwitchPicksTheLayout) {
    for (const bool rewardedOff : {false, true}) {
        // The switch is written before Open: false expects the rewarded layout, true the default
        // one.
        Economy().CollectableCoinRewardedButtonDisabled_ = rewardedOff;
        CoinCollectViewController* popup = Open();
        EXPECT_EQ(popup->CoinText_->GetText(), "x40");
        EXPECT_EQ(popup->ClaimText_->GetText(), "Claim x3");
        EXPECT_EQ(popup->DefaultLayout_->ActiveInHierarchy(), rewardedOff);
        EXPECT_EQ(popup->RewardedLayout_->ActiveInHierarchy(), !rewardedOff);
        EXPECT_EQ(popup->CoinImage_->GetSprite(), Game::Config()->CommonSpriteLibrary()->GetCoinSprite(true).get());
        // Changed while the popup is open: the claim text has to follow without a new Show.
        Kivo::Systems::Localization::LocalizationAdmin::SetLanguage(Kivo::Systems::Localization::LocalizationAdmin::Language::Turkish);
        EXPECT_EQ(popup->ClaimText_->GetText(), "x3 Al");
        Kivo::Systems::Localization::LocalizationAdmin::SetLanguage(Kivo::Systems::Localization::LocalizationAdmin::Language::English);
        popup->HideSelf();
        RunFrames(30);
        Discard();
    }
}

TEST_F(CoinCollectTest, APlainClaimCountsItsOwnCounterUpAndHidesWhenTheCoinsHaveArrived) {
    for (const bool viaDefault : {false, true}) {
        Economy().CollectableCoinRewardedButtonDisabled_ = viaDefault;
        // Read anew in each pass, since the first claim is kept: the passes start at 100 and 140
        // and end at 140 and 180.
        const int before = Data().CoinCount.Value();
        CoinCollectViewController* popup = Open();
        EXPECT_EQ(CounterText(*popup), std::to_string(before));
        (viaDefault ? popup->DefaultClaimButton_ : popup->ClaimButton_)->Press();
        EXPECT_EQ(Data().CoinCount.Value(), before + 40) << "stored at once";
        // Touches are already off on the frame of the press, which keeps a second tap from
        // claiming again during the flight.
        EXPECT_FALSE(Interactable(*popup));
        EXPECT_EQ(CounterText(*popup), std::to_string(before)) << "the popup's counter waits for the coins";
        EXPECT_EQ(AnalyticsEvents("game_currency_change").back()["parameters"]["reason"], "collectable_coin");
        ASSERT_TRUE(RunUntilHidden(popup));
        EXPECT_EQ(CounterText(*popup), std::to_string(before + 40));
        // The count is static and not tied to one popup, so a value left above zero would reach
        // the next pass.
        EXPECT_EQ(CoinCountView::PendingAnimationCount, 0);
        Discard();
    }
}

TEST_F(CoinCollectTest, ARewardedClaimMultipliesTheCoinsAndAFailedOneGivesTheOfferBack) {
    Platform::Vendors::VendorSettings::ChooseOutcome("ads", "aborted");
    CoinCollectViewController* popup = Open();
    popup->RewardedButton_->Press();
    EXPECT_FALSE(Interactable(*popup)) << "locked while the advertisement runs";
    // Twenty steps of 0.1 are enough for the advertisement to end. Nothing may be granted after
    // the abort, and the same popup is used again below.
    RunFrames(20, 0.1);
    EXPECT_TRUE(Interactable(*popup));
    EXPECT_EQ(Data().CoinCount.Value(), 100);
    EXPECT_TRUE(popup->IsVisible());

    Platform::Vendors::VendorSettings::ChooseOutcome("ads", "success");
    popup->RewardedButton_->Press();
    RunFrames(20, 0.1);
    // 100 + 40 * 3: the multiplied amount replaces the plain 40 rather than adding to it, and the
    // event below reports the same 120.
    EXPECT_EQ(Data().CoinCount.Value(), 220);
    EXPECT_FALSE(Interactable(*popup));
    const auto change = AnalyticsEvents("game_currency_change").back()["parameters"];
    EXPECT_EQ(change["reason"], "collectable_coin_bonus");
    EXPECT_EQ(change["value"], 120);
    EXPECT_EQ(AnalyticsEvents("Rewarded_Attempt").back()["parameters"]["reason"], "collectable_coin_bonus");
    EXPECT_TRUE(RunUntilHidden(popup));
}

TEST_F(CoinCollectTest, ASessionEndedDuringTheFlyInLeavesThePopupShown) {
    CoinCollectViewController* popup = Open();
    popup->ClaimButton_->Press();
    // Five frames put the session's end after the claim but before the popup would have hidden
    // itself.
    RunFrames(5);
    // Taken before the session is destroyed, because the raw pointer may not outlive it. GetOrNull
    // then tells whether the popup still exists, and visibility is checked only if it does.
    const Platform::Ref<CoinCollectViewController> kept(popup);
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    RunFrames(300);
    if (CoinCollectViewController* live = kept.GetOrNull()) EXPECT_TRUE(live->IsVisible()) << "it does not hide itself";
    EXPECT_EQ(Data().CoinCount.Value(), 140) << "the coins stay granted";
}

}  // namespace
