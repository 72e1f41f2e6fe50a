// The shop screens as the game builds them: the shop tab's sections by the coin switches and the
// ad-removal status, the rewarded-coin offer of both shops with its countdown, and the purchase
// result popup.

#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/BareUi.h"
#include "game/StoredValuesTest.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/iap/IAPConfig.h"
#include "game/main/Game.h"
#include "game/main/ScriptedAds.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/Clock.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"
#include "game/ui/viewcontrollers/shop/InGameVariantShopViewController.h"
#include "game/ui/viewcontrollers/shop/PurchaseResultViewController.h"
#include "game/ui/viewcontrollers/shop/ShopTemplates.h"
#include "game/ui/viewcontrollers/shop/ShopViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/ostrel/helpers/AdResult.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Object.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ScrollRect.h"

namespace GameTests {
namespace {

using ::testing::ElementsAre;
using Kivo::Core::EngineUIReplacements::SimpleButton;
using Kivo::Core::Tools::CompositeRichText;
using Kivo::Systems::Ostrel::Helpers::AdResult;
using Kivo::Systems::UISystem::UIAdmin;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;
using ZuvodoRazidav::Main::Game;
namespace Shop = ZuvodoRazidav::UI::ViewControllers::Shop;
using SkillOffer = ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillOfferViewController;

// The SDK's user status with its remove-ads listeners kept, so a test can change the status.
class ListeningUserData : public ScriptedUserData {
public:
    void AddRemoveAdsStatusListener(const StatusListener& listener) override { listeners.push_back(listener); }
    void RemoveRemoveAdsStatusListener(const StatusListener& listener) override { std::erase(listeners, listener); }
    void Change(bool removed) {
        hasRemoveAds = removed;
        for (const StatusListener& listener : std::vector<StatusListener>(listeners)) listener(removed);
    }

    std::vector<StatusListener> listeners;
};

// The first object named name at or below root, inactive ones included; a missing one fails the test.
Platform::GameObject* Find(Platform::GameObject* root, const std::string& name) {
    if (root->Name() == name) return root;
    for (Platform::Transform* child : root->GetTransform()->Children())
        if (Platform::GameObject* found = Find(child->GetGameObject(), name)) return found;
    return nullptr;
}

Platform::GameObject* Child(Platform::GameObject* root, const std::string& name) {
    Platform::GameObject* found = Find(root, name);
    if (!found) throw std::runtime_error("no " + name + " below " + root->Name());
    return found;
}

std::string TextOf(Platform::GameObject* object) { return object->GetComponent<CompositeRichText>()->GetText(); }

class ShopTest : public StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        Kivo::Systems::TweenSystem::Main::TweenAdmin::Initialize();
        config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        config->EconomyConfig_ = std::make_shared<ZuvodoRazidav::Config::EconomyConfig>();
        config->EconomyConfig_->RewardedCoinButtonDisabled_ = false;
        config->IAPConfig_ = ZuvodoRazidav::IAP::IAPConfig::FromJson(nlohmann::json::parse(R"({"_Products": [
            {"_InnerProduct": {"Name": "Remove Ads", "ShopProductID": "test.removeads", "Type": "NonConsumable",
                               "Price": 4.99, "Contents": [{"$type": "RemoveAdsProductContent"}], "Rewards": []}},
            {"_InnerProduct": {"Name": "Coin Pack", "ShopProductID": "test.coins", "Type": "Consumable",
                               "Price": 1.99, "Contents": [], "Rewards": [{"Type": 0, "Value": 500}]}}]})"));
        SetGameConfig(config);
        MakeHandler();
        StartAnalytics();
        ads = std::make_shared<ScriptedAds>();
        Game::SetOstrelAds(ads);
        user = std::make_shared<ListeningUserData>();
        Game::SetOstrelUserData(user);
    }
    // The game clock reads 90 s before midnight UTC.
    static void SetNinetySecondsToMidnight() {
        const Platform::DateTime utc(2026, 3, 14, 23, 58, 30, 0, Platform::DateTimeKind::Utc);
        Platform::WallClock::SetManualStart(utc);
        const std::int64_t drift = Platform::WallClock::UtcNowTicks() - utc.Ticks();
        Platform::WallClock::SetManualStart(Platform::DateTime(utc.Ticks() - drift, Platform::DateTimeKind::Utc));
    }
    void TearDown() override {
        StoredValuesTest::TearDown();
    }

    // The screens from the game's own templates.
    void StartUi() {
        Shop::ShopTemplates::Register();
        SkillOffer::RegisterTemplate();
        std::vector<Kivo::Systems::UISystem::ViewControllerTemplate> templates{Shop::ShopTemplates::ShopTab()};
        for (std::string_view name : {Shop::ShopTemplates::InGameShopName, Shop::ShopTemplates::InGameVariantShopName,
                                      Shop::ShopTemplates::PurchaseResultName, SkillOffer::TemplateName})
            templates.push_back(*Kivo::Systems::UISystem::ViewControllerTemplate::Find(name));
        StartBareUi(std::move(templates));
    }
    Shop::ShopViewController* ShowShop() {
        UIAdmin::Show<Shop::ShopViewController>();
        RunFrames(2);
        return UIAdmin::GetVisible<Shop::ShopViewController>();
    }
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data() { return *Game::PersistentDataHandler(); }

    std::shared_ptr<ZuvodoRazidav::Config::GameConfig> config;
    std::shared_ptr<ScriptedAds> ads;
    std::shared_ptr<ListeningUserData> user;
};

TEST_F(ShopTest, TheShopTabShowsItsCoinPartsExactlyWhileTheCoinSwitchesAreOn) {
    struct Case {
        bool coinsOff;
        bool rewardedOff;
        bool coinParts;
        bool offer;
    };
    StartUi();
    for (const Case& c : {Case{false, false, true, true}, Case{false, true, true, false}, Case{true, false, false, false},
                          Case{true, true, false, false}}) {
        config->EconomyConfig_->CoinSystemDisabled_ = c.coinsOff;
        config->EconomyConfig_->RewardedCoinButtonDisabled_ = c.rewardedOff;
        Shop::ShopViewController* shop = ShowShop();
        ASSERT_NE(shop, nullptr);
        Platform::GameObject* root = shop->GetGameObject();
        const std::string label = "coins off " + std::to_string(c.coinsOff) + ", rewarded off " + std::to_string(c.rewardedOff);
        EXPECT_EQ(Child(root, "CoinPacks")->ActiveSelf(), c.coinParts) << label;
        EXPECT_EQ(Child(root, "ShopCoinCounter")->ActiveSelf(), c.coinParts) << label;
        EXPECT_EQ(Child(root, "Scroll")->GetComponent<Platform::UI::ScrollRect>()->Enabled(), c.coinParts) << label;
        EXPECT_EQ(Child(root, "RewardedCoinOffer")->ActiveSelf(), c.offer) << label;
        EXPECT_TRUE(Child(root, "RemoveAds")->ActiveSelf()) << label;
        if (c.offer) EXPECT_EQ(TextOf(Child(root, "CoinAmount")), "300") << label;
        UIAdmin::Hide<Shop::ShopViewController>();
        RunFrames(30);
    }
}

TEST_F(ShopTest, AdRemovalHidesTheSectionAtOnceAndRestacksTheListWhileShownOnly) {
    StartUi();
    Shop::ShopViewController* shop = ShowShop();
    Platform::GameObject* root = shop->GetGameObject();
    auto top = [&](const char* name) { return static_cast<Platform::RectTransform*>(Child(root, name)->GetTransform())->AnchoredPosition().y; };
    const float packsBefore = top("CoinPacks");
    // The shop's own listener beside its remove-ads button's.
    const std::size_t listening = user->listeners.size();
    ASSERT_EQ(listening, 2u);
    user->Change(true);
    EXPECT_FALSE(Child(root, "RemoveAds")->ActiveSelf());
    EXPECT_GT(top("CoinPacks"), packsBefore) << "the packs moved up into the section's place";

    UIAdmin::Hide<Shop::ShopViewController>();
    RunFrames(30);
    EXPECT_EQ(user->listeners.size(), listening - 1) << "not followed while hidden";
    // Ad removal owned at the show: the section stays hidden; lost later, it comes back.
    ShowShop();
    EXPECT_FALSE(Child(root, "RemoveAds")->ActiveSelf());
    user->Change(false);
    EXPECT_TRUE(Child(root, "RemoveAds")->ActiveSelf());
    EXPECT_FLOAT_EQ(top("CoinPacks"), packsBefore);
}

TEST_F(ShopTest, AShownShopTabDestroyedWithoutBeingHiddenLeavesNoListener) {
    StartUi();
    // A tab goes with its menu's object, shown, without a hide of its own.
    Platform::Destroy(ShowShop()->GetGameObject());
    ASSERT_EQ(user->listeners.size(), 2u) << "the shop's and its remove-ads button's, until the frame ends";
    RunFrames(2);
    EXPECT_TRUE(user->listeners.empty());
    user->Change(true);  // reaches no freed screen
}

// Each shop: its advertisement's screen name and whether its coins fly from the screen itself.
struct ShopCase {
    std::string name;
    std::function<void()> show;
    std::function<Kivo::Systems::UISystem::ViewControllerBase*()> visible;
    std::string screen;
};

std::vector<ShopCase> Shops() {
    return {{"tab", [] { UIAdmin::Show<Shop::ShopViewController>(); }, [] { return UIAdmin::GetVisible<Shop::ShopViewController>(); },
             "ShopViewController"},
            {"in-level", [] { UIAdmin::Show<Shop::InGameShopViewController>(); },
             [] { return UIAdmin::GetVisible<Shop::InGameShopViewController>(); }, "InGameShopViewController"},
            {"variant", [] { UIAdmin::Show<Shop::InGameVariantShopViewController>(); },
             [] { return UIAdmin::GetVisible<Shop::InGameVariantShopViewController>(); }, "InGameShopViewController"}};
}

TEST_F(ShopTest, EachShopsLastClaimOfTheDayPutsTheMidnightCountdownInPlaceOfTheButton) {
    StartUi();
    for (const ShopCase& shop : Shops()) {
        Data().RewardedCoinDailyLimit.SetValue(2);
        Data().CoinCount.SetValue(0);
        ads->calls.clear();
        shop.show();
        RunFrames(60);
        Platform::GameObject* root = shop.visible()->GetGameObject();
        Platform::GameObject* button = Child(root, "RewardedButton");
        Platform::GameObject* clock = Child(root, "Clock");
        ASSERT_TRUE(button->ActiveSelf()) << shop.name;
        EXPECT_FALSE(clock->ActiveSelf()) << shop.name;
        EXPECT_EQ(TextOf(Child(root, "ClaimsLeft")), "2") << shop.name;

        button->GetComponent<SimpleButton>()->Press();
        EXPECT_THAT(ads->calls, ElementsAre("rewarded " + shop.screen + " claim_coin_with_rewarded")) << shop.name;
        ads->Answer(AdResult(RewardedAttemptResult::Aborted));
        EXPECT_EQ(TextOf(Child(root, "ClaimsLeft")), "2") << shop.name << ": a failed ad changes nothing";
        EXPECT_EQ(Data().CoinCount.Value(), 0) << shop.name;

        for (const char* left : {"1", "0"}) {
            SetNinetySecondsToMidnight();
            button->GetComponent<SimpleButton>()->Press();
            ads->Answer(AdResult(RewardedAttemptResult::Success));
            EXPECT_EQ(TextOf(Child(root, "ClaimsLeft")), left) << shop.name;
        }
        EXPECT_EQ(Data().CoinCount.Value(), 600) << shop.name;
        EXPECT_FALSE(button->ActiveSelf()) << shop.name;
        EXPECT_TRUE(clock->ActiveSelf()) << shop.name;
        EXPECT_EQ(TextOf(Child(clock, "Time")), "01:30") << shop.name << ": 90 s to midnight UTC";
        UIAdmin::Hide(shop.visible());
        RunFrames(60);
    }
}

TEST_F(ShopTest, EachShopOpenedWithNoClaimLeftShowsTheCountdownAndANewDayBringsTheButtonBack) {
    StartUi();
    for (const ShopCase& shop : Shops()) {
        for (int left : {0, 3}) {
            Data().RewardedCoinDailyLimit.SetValue(left);
            shop.show();
            RunFrames(60);
            Platform::GameObject* root = shop.visible()->GetGameObject();
            EXPECT_EQ(Child(root, "RewardedButton")->ActiveSelf(), left > 0) << shop.name << " " << left;
            EXPECT_EQ(Child(root, "Clock")->ActiveSelf(), left == 0) << shop.name << " " << left;
            UIAdmin::Hide(shop.visible());
            RunFrames(60);
        }
    }
}

TEST_F(ShopTest, AClaimInTheInLevelShopRefreshesAVisibleSkillOffer) {
    StartUi();
    Data().RewardedCoinDailyLimit.SetValue(3);
    UIAdmin::Show<Shop::InGameShopViewController>();
    RunFrames(60);
    SimpleButton* claim = Child(UIAdmin::GetVisible<Shop::InGameShopViewController>()->GetGameObject(), "RewardedButton")
                              ->GetComponent<SimpleButton>();
    claim->Press();
    ads->Answer(AdResult(RewardedAttemptResult::Success));

    UIAdmin::Show<SkillOffer>(ZuvodoRazidav::InGame::Skill::SkillType::Hint);
    RunFrames(60);
    SkillOffer* offer = UIAdmin::GetVisible<SkillOffer>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->RewardedCountText_->GetText(), "2");
    claim->Press();
    ads->Answer(AdResult(RewardedAttemptResult::Success));
    EXPECT_EQ(offer->RewardedCountText_->GetText(), "1") << "the offer shown under the shop counts the claim";
}

TEST_F(ShopTest, TheInLevelShopHasNoSharedDimmerAndItsCloseHidesIt) {
    StartUi();
    for (const ShopCase& shop : Shops()) {
        if (shop.name == "tab") continue;
        shop.show();
        RunFrames(60);
        Kivo::Systems::UISystem::ViewControllerBase* screen = shop.visible();
        ASSERT_NE(screen, nullptr) << shop.name;
        EXPECT_FALSE(screen->ShowPopupBackground()) << shop.name;
        Child(screen->GetGameObject(), "ShopCloseButton")->GetComponent<SimpleButton>()->Press();
        RunFrames(60);
        EXPECT_EQ(shop.visible(), nullptr) << shop.name;
    }
}

TEST_F(ShopTest, ThePurchaseResultShowsItsPanelAndEachButtonClosesItBeforeTheCallback) {
    StartUi();
    for (bool success : {true, false}) {
        for (const char* buttonName : {"ResultOkButton", "ResultCloseButton"}) {
            std::vector<std::string> heard;
            UIAdmin::Show<Shop::PurchaseResultViewController>(Shop::PurchaseResultData{success, [&](bool result) {
                heard.push_back(std::string(result ? "success" : "failure") +
                                (UIAdmin::IsVisible<Shop::PurchaseResultViewController>() ? " while shown" : " after hiding"));
            }});
            RunFrames(60);
            auto* popup = UIAdmin::GetVisible<Shop::PurchaseResultViewController>();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(Child(popup->GetGameObject(), "SuccessPanel")->ActiveSelf(), success);
            EXPECT_EQ(Child(popup->GetGameObject(), "FailPanel")->ActiveSelf(), !success);
            auto* button = Child(popup->GetGameObject(), buttonName)->GetComponent<SimpleButton>();
            button->Press();
            button->Press();
            EXPECT_THAT(heard, ElementsAre(std::string(success ? "success" : "failure") + " after hiding")) << buttonName;
            RunFrames(60);
        }
    }
    // Without a callback it only closes.
    UIAdmin::Show<Shop::PurchaseResultViewController>(Shop::PurchaseResultData{true, nullptr});
    RunFrames(60);
    Child(UIAdmin::GetVisible<Shop::PurchaseResultViewController>()->GetGameObject(), "ResultOkButton")->GetComponent<SimpleButton>()->Press();
    RunFrames(60);
    EXPECT_FALSE(UIAdmin::IsVisible<Shop::PurchaseResultViewController>());
}

}  // namespace
}  // namespace GameTests
