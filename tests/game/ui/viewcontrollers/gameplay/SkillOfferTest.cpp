// The skill offer over a played level: what it shows for each skill and switch, a use bought for
// coins or for an advertisement (stored, not run) with the icon's flight into the skill button,
// the shop when the coins fall short, coins for an advertisement, and a flight that loses its
// target or its session.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/ingame/skill/SkillTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/gameplay/SkillButton.h"
#include "game/ui/viewcontrollers/gameplay/SkillButtonBadge.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"
#include "game/ui/viewcontrollers/shop/InGameVariantShopViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/vendors/VendorSettings.h"
#include "sdk/monetization/Ads.h"
#include "support/ConsoleCapture.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Skill::SkillStateExtensions;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillButton;
namespace Shop = ZuvodoRazidav::UI::ViewControllers::Shop;
using SkillOffer = ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillOfferViewController;

// Each test changes the economy and the saved data first, opens the offer with Open, presses one
// of its buttons or starts a flight directly, runs frames and then reads the saved counts, the
// analytics events and the scene. The fixture plays a level with analytics and ads running,
// because the flight needs a session with a gameplay screen and the advertisement buttons need
// filled ads. Counts, coins and prices start from known values, so every later difference comes
// from the offer. Screens are held by raw pointers that belong to the UI and end with a clear.
class SkillOfferTest : public GameTests::SkillTest {
protected:
    // The order matters: analytics start before the level so that events are recorded from then
    // on, and the ads start after it. Early initialization comes before the full one.
    void SetUp() override {
        SkillTest::SetUp();
        StartAnalytics();
        Play({{3, 0}, {-4, 5}});
        Velmo::Ostrel::Monetization::Ads::EarlyInit();
        Velmo::Ostrel::Monetization::Ads::Init();
        // Seven frames of 0.1 s give the ads 0.7 s, so a press on an advertisement button later
        // finds one loaded.
        RunFrames(7, 0.1);  // the mediation's start and its first fills
        // Both skills start with no stored use, so a count of 1 after a purchase can come only
        // from that purchase.
        for (SkillType skill : {SkillType::Hint, SkillType::Compass})
            SkillStateExtensions::SetCount(Data().GetSkillState(skill), 0);
        // Written straight into the saved value, which adds no currency event; the exact event
        // lists in the tests depend on that.
        Data().CoinCount.SetValue(300);
        // One price for both skills: 120 coins are just enough and 119 are one short, the two
        // edges the tests use.
        Economy().HintCost_ = Economy().CompassCost_ = 120;
    }

    // A reference into the configuration the game itself holds, so an assignment through it
    // changes what the game reads from then on.
    ZuvodoRazidav::Config::EconomyConfig& Economy() { return *Game::Config()->EconomyConfig(); }

    // Half a second of frames lets the popup settle before a test reads or presses it. The
    // returned pointer belongs to the UI and must not be used after Discard.
    SkillOffer* Open(SkillType skill) {
        SkillOffer* offer = UIAdmin::Show<SkillOffer>(skill);
        RunFrames(30);
        return offer;
    }
    // Hidden and gone with a clear of the screens: the next Open makes and initializes a new popup.
    void Discard(SkillOffer* offer) {
        // Hiding comes before the clear so that the popup leaves in its normal way, with half a
        // second to do it. The pointer passed in is dead when this returns.
        offer->HideSelf();
        RunFrames(30);
        UIAdmin::Clear();
        RunFrames(1);
    }
    // The errors that name the offer, its flight or a broken reference (the level's bundle
    // downloads fail here, as nothing serves them).
    std::size_t OwnErrors() const {
        // A text that holds both words is counted once. The capture is not emptied between the
        // steps of a test, so the count covers everything since the fixture was made or since the
        // last console.Clear().
        std::size_t count = 0;
        for (const std::string& text : console.ErrorTexts())
            if (text.find("SkillOffer") != std::string::npos || text.find("Exception") != std::string::npos) ++count;
        return count;
    }
    // Asks for activity in the whole hierarchy: a button whose own flag is on still counts as
    // hidden while the layout around it is off.
    static bool Shown(const Platform::Ref<Platform::GameObject>& object) { return object->ActiveInHierarchy(); }
    static std::string Text(const Platform::Ref<Kivo::Core::Tools::CompositeRichText>& text) { return text->GetText(); }
    // The flying copies of the skill's icon.
    static std::vector<Platform::GameObject*> Flights(SkillType skill) {
        // The copies are told apart by object name alone, and a skill other than Compass is looked
        // up as Hint.
        const std::string name = skill == SkillType::Compass ? "CompassOfferIcon" : "HintOfferIcon";
        std::vector<Platform::GameObject*> found;
        for (Platform::Transform* transform : Platform::FindObjectsOfType<Platform::Transform>(true))
            if (transform->GetGameObject()->Name() == name) found.push_back(transform->GetGameObject());
        return found;
    }
    // Fetched through the session on each call, so it may be used only while the session and its
    // gameplay screen exist.
    SkillButton* Button(SkillType skill) const {
        GameplayViewController* screen = session->GameplayViewController();
        return skill == SkillType::Compass ? screen->CompassButton() : screen->HintButton();
    }
    // Flattens each event to "currency change reason", for example "coin -120
    // hint_offer_spend_coin", in the order logged. Comparing the whole list therefore checks the
    // order and also that nothing else was logged.
    std::vector<std::string> CurrencyReasons() {
        std::vector<std::string> reasons;
        for (const auto& event : AnalyticsEvents("game_currency_change"))
            reasons.push_back(event["parameters"]["cur"].get<std::string>() + " " +
                              std::to_string(event["parameters"]["value"].get<int>()) + " " +
                              event["parameters"]["reason"].get<std::string>());
        return reasons;
    }

    // Made with the fixture, before SetUp runs, so errors from the level start and the ads are
    // captured too.
    Testing::ConsoleCapture console;
};

TEST_F(SkillOfferTest, ItShowsTheOfferedSkillItsPriceAndTheLayoutOfTheRewardedCoinSwitch) {
    struct Case {
        SkillType skill;
        bool rewardedCoinsOff;
        int claimsLeft;
        bool claimShown;
    };
    // The claim needs both the switch and a claim left. In the first case it is hidden by the
    // switch although 3 claims remain, in the last by the count of 0 although the switch allows
    // it.
    const Case cases[] = {
        {SkillType::Hint, true, 3, false},
        {SkillType::Compass, false, 2, true},
        {SkillType::Hint, false, 0, false},
    };
    for (const Case& c : cases) {
        // Economy and claims are set before Open, so the popup is filled from this case's values.
        Economy().RewardedCoinButtonDisabled_ = c.rewardedCoinsOff;
        Economy().RewardedCoinAmount_ = 75;
        Data().RewardedCoinDailyLimit.SetValue(c.claimsLeft);
        SkillOffer* offer = Open(c.skill);
        const bool compass = c.skill == SkillType::Compass;
        const std::string name = compass ? "compass" : "hint";
        EXPECT_EQ(Shown(offer->HintTitle_), !compass) << name;
        EXPECT_EQ(Shown(offer->HintIcon_), !compass) << name;
        EXPECT_EQ(Shown(offer->HintText_), !compass) << name;
        EXPECT_EQ(Shown(offer->CompassTitle_), compass) << name;
        EXPECT_EQ(Shown(offer->CompassIcon_), compass) << name;
        EXPECT_EQ(Shown(offer->CompassText_), compass) << name;
        EXPECT_EQ(Shown(offer->DefaultButtonLayout_), c.rewardedCoinsOff) << name;
        EXPECT_EQ(Shown(offer->RewardedButtonLayout_), !c.rewardedCoinsOff) << name;
        EXPECT_EQ(Shown(offer->IapButton_), c.rewardedCoinsOff) << name;
        EXPECT_EQ(Shown(offer->CoinRewardedButtonParent_), c.claimShown) << name;
        // Both price texts are filled whichever layout is visible, since Text reads a label even
        // when it is hidden. The same goes for the claim count, which reads "3" in the first case.
        EXPECT_EQ(Text(offer->SkillCostText_), "120") << name;
        EXPECT_EQ(Text(offer->SkillCostText2_), "120") << name;
        EXPECT_EQ(Text(offer->RewardedCountText_), std::to_string(c.claimsLeft)) << name;
        EXPECT_EQ(Text(offer->RewardedCoinCountText_), "75") << name;
        EXPECT_TRUE(offer->CoinCountView_->GetGameObject()->ActiveSelf()) << name;
        // Without this the next case could meet the same popup again, and its initialization with
        // the other switch would go unchecked.
        Discard(offer);
    }
}

TEST_F(SkillOfferTest, CoinsBuyAStoredUseWhoseIconFliesIntoTheSkillButton) {
    // Exactly the price, so the purchase must accept equality and leave 120 - 120 = 0.
    Data().CoinCount.SetValue(120);
    SkillOffer* offer = Open(SkillType::Hint);
    offer->CoinsButton_->Press();
    EXPECT_EQ(Data().CoinCount.Value(), 0) << "coins exactly the price";
    EXPECT_EQ(Data().HintState.Value().Count, 1) << "stored, not run";
    EXPECT_FALSE(offer->IsVisible()) << "hidden at once";
    // The payment is logged before the gain, each with its own reason.
    EXPECT_EQ(CurrencyReasons(), (std::vector<std::string>{"coin -120 hint_offer_spend_coin", "hint 1 hint_offer_claim_with_coin"}));
    EXPECT_EQ(Button(SkillType::Hint)->SkillButtonBadge_->SkillCountText_->GetText(), "1");

    const std::vector<Platform::GameObject*> flights = Flights(SkillType::Hint);
    // A fatal check, because front() on an empty list is undefined.
    ASSERT_EQ(flights.size(), 1u);
    // The copy hangs on the canvas and not on the offer, so hiding the popup does not take the
    // icon with it.
    EXPECT_EQ(flights.front()->GetTransform()->Parent(), UIAdmin::Canvas()->GetTransform());
    RunFrames(30);  // the bounce
    ASSERT_EQ(Flights(SkillType::Hint).size(), 1u) << "on its arc";
    // Steps one frame at a time, for at most 1.5 s, to stop right at the landing. A fixed wait
    // could run past the button's bounce that is checked next.
    for (int frame = 0; frame < 90 && !Flights(SkillType::Hint).empty(); ++frame) RunFrames(1);
    EXPECT_TRUE(Flights(SkillType::Hint).empty()) << "destroyed when it lands";
    // A few frames into the bounce the scale has left 1 and has not yet returned.
    RunFrames(3);
    EXPECT_NE(Button(SkillType::Hint)->GetTransform()->LocalScale().x, 1) << "the button bounces";
    EXPECT_EQ(OwnErrors(), 0u);
}

TEST_F(SkillOfferTest, TooFewCoinsOpenTheInLevelShopOverTheOffer) {
    Data().CoinCount.SetValue(119);
    // The bundle switch picks which of the two shops opens, so both values are tried on the same
    // 119 coins.
    for (const bool bundleOff : {true, false}) {
        Economy().ShopBundleDisabled_ = bundleOff;
        SkillOffer* offer = Open(SkillType::Compass);
        // Drops earlier errors, so a shop name found below comes from this press.
        console.Clear();
        offer->CoinsButton_->Press();
        RunFrames(20, 0.1);
        // Neither class name contains the other, so an error about one shop cannot pass for the
        // other.
        const std::string shop = bundleOff ? "InGameShopViewController" : "InGameVariantShopViewController";
        // The shop by its type: shown, or named by the stack's error while it has no template.
        const bool opened = bundleOff ? UIAdmin::GetVisible<Shop::InGameShopViewController>() != nullptr
                                      : UIAdmin::GetVisible<Shop::InGameVariantShopViewController>() != nullptr;
        std::size_t named = 0;
        // Each comparison adds 0 or 1, which gives the number of errors that name the shop.
        for (const std::string& text : console.ErrorTexts()) named += text.find(shop) != std::string::npos;
        EXPECT_TRUE(opened || named > 0) << shop;
        EXPECT_TRUE(offer->IsVisible()) << "the offer stays";
        EXPECT_EQ(Data().CoinCount.Value(), 119);
        EXPECT_EQ(Data().CompassState.Value().Count, 0);
        offer->HideSelf();
        RunFrames(30);
    }
}

TEST_F(SkillOfferTest, AWatchedAdvertisementGivesTheUseAndAFailedOneKeepsTheOffer) {
    // The outcome is chosen before the press, since the advertisement plays during the frames
    // after it.
    Platform::Vendors::VendorSettings::ChooseOutcome("ads", "aborted");
    SkillOffer* offer = Open(SkillType::Compass);
    offer->RewardedButton_->Press();
    RunFrames(20, 0.1);
    EXPECT_EQ(Data().CompassState.Value().Count, 0);
    EXPECT_TRUE(offer->IsVisible());
    // The attempt is logged with its reason even though the advertisement was aborted.
    EXPECT_EQ(AnalyticsEvents("Rewarded_Attempt").back()["parameters"]["reason"], "claim_with_rewarded");

    Platform::Vendors::VendorSettings::ChooseOutcome("ads", "success");
    // The same popup is pressed a second time, which shows that a failed attempt leaves it usable.
    offer->RewardedButton_->Press();
    RunFrames(20, 0.1);
    EXPECT_EQ(Data().CompassState.Value().Count, 1);
    EXPECT_FALSE(offer->IsVisible());
    // The single entry also proves that the aborted attempt logged no currency change.
    EXPECT_EQ(CurrencyReasons(), std::vector<std::string>{"compass 1 compass_offer_rewarded"});
    EXPECT_EQ(Data().CoinCount.Value(), 300);
}

TEST_F(SkillOfferTest, CoinsForAnAdvertisementCountTheClaimsDownAndHideTheClaimAtNone) {
    Economy().RewardedCoinButtonDisabled_ = false;
    Economy().RewardedCoinAmount_ = 50;
    // One claim is left, so this press takes the count to 0 and the coins from 300 to 350.
    Data().RewardedCoinDailyLimit.SetValue(1);
    SkillOffer* offer = Open(SkillType::Hint);
    ASSERT_TRUE(Shown(offer->CoinRewardedButtonParent_));
    offer->CoinRewardedButton_->Press();
    RunFrames(20, 0.1);
    EXPECT_EQ(Data().RewardedCoinDailyLimit.Value(), 0);
    EXPECT_EQ(Data().CoinCount.Value(), 350);
    EXPECT_EQ(Text(offer->RewardedCountText_), "0");
    EXPECT_FALSE(Shown(offer->CoinRewardedButtonParent_)) << "no claim left";
    // Unlike a bought or earned use, a coin claim leaves the offer open, so the player can go on
    // to spend the coins.
    EXPECT_TRUE(offer->IsVisible());
}

TEST_F(SkillOfferTest, AFlightWithoutAGameplayScreenEndsAfterItsBounce) {
    SkillOffer* offer = Open(SkillType::Hint);
    // Starts the flight alone, without a purchase; Forget lets it run on while the test drives the
    // frames.
    offer->PlayIconFlight({0, 0, 0}, SkillType::Hint).Forget();
    // The screen goes while the copy is still bouncing, so the flight finds no button when it
    // comes to look for its target.
    UIAdmin::Hide<GameplayViewController>();
    RunFrames(60);
    EXPECT_TRUE(Flights(SkillType::Hint).empty()) << "no target: the copy goes";
    EXPECT_EQ(OwnErrors(), 0u);
}

TEST_F(SkillOfferTest, AFlightCancelledWithItsSessionLeavesItsCopy) {
    SkillOffer* offer = Open(SkillType::Compass);
    offer->PlayIconFlight({0, 0, 0}, SkillType::Compass).Forget();
    // Far enough for the copy to exist and short of the end of its bounce.
    RunFrames(5);
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    // Two seconds are longer than a whole flight takes, so a copy still there has been stopped and
    // is not merely late.
    RunFrames(120);
    EXPECT_EQ(Flights(SkillType::Compass).size(), 1u) << "stays until the UI is cleared";
    EXPECT_EQ(OwnErrors(), 0u);
}

}  // namespace
