/*
 * Drives in-app purchases from catalogue to granted goods against a billing vendor whose outcomes
 * the tests choose. The fixture prepares two products, and each test hands them to IAPAdmin, lets
 * the store answer over some frames, and then buys, restores or asks for prices. Results are read
 * where the player or the game would find them: the coin count, the remove-ads flag, the result
 * popup, labels, log lines and analytics events. Nothing is answered synchronously, so a check on
 * the outcome has to come after StoreFrames or PaymentSheet.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/BareUi.h"
#include "game/StoredValuesTest.h"
#include "game/iap/AssetProduct.h"
#include "game/iap/IAPAdmin.h"
#include "game/iap/IAPConfig.h"
#include "game/iap/RemoveAdsButton.h"
#include "game/iap/RemoveAdsProductContent.h"
#include "game/iap/ShopButton.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/shop/PurchaseResultViewController.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/billing/BillingVendor.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace {

using Kivo::Core::EngineUIReplacements::SimpleButton;
using Kivo::Core::Tools::CompositeRichText;
using Kivo::Systems::UISystem::UIAdmin;
using Platform::Vendors::VendorSettings;
using ZuvodoRazidav::IAP::AssetProduct;
using ZuvodoRazidav::IAP::IAPAdmin;
using ZuvodoRazidav::IAP::IAPConfig;
using ZuvodoRazidav::IAP::Product;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::UI::ViewControllers::Shop::PurchaseResultViewController;
using ProductType = Velmo::Ostrel::IAP::ProductType;

// Builds a product asset in code instead of loading one. Goods can travel two ways: rewards go in
// as given, while removesAds appends a content object, so the two products of the fixture cover
// one way each.
std::shared_ptr<AssetProduct> MakeProduct(std::string name, std::string id, ProductType type, float price,
                                          std::vector<ZuvodoRazidav::Meta::Reward> rewards, bool removesAds) {
    auto asset = std::make_shared<AssetProduct>();
    asset->InnerProduct_ = Product{std::move(name), std::move(id), type, price, {}, std::move(rewards)};
    if (removesAds) asset->InnerProduct_.Contents.push_back(std::make_shared<ZuvodoRazidav::IAP::RemoveAdsProductContent>());
    return asset;
}

class IAPAdminTest : public GameTests::StoredValuesTest {
protected:
    // The store sells the test's products.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = StoredValuesTest::MakeOptions();
        // The keys have to equal the ids passed to MakeProduct below, since the id is what links a
        // product to its store price.
        options.device.storePrices = {{"test.coins", 1.99}, {"test.noads", 4.99}};
        return options;
    }
    void SetUp() override {
        StoredValuesTest::SetUp();
        MakeHandler();
        StartAnalytics();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        StartUI();
        // The catalogue is filled here but not yet handed to IAPAdmin, so a test can still choose
        // a vendor outcome, change a product or set up labels before the store starts.
        config.Products_ = {coins, noAds};
    }

    // The screen registry with the result popup's template, shown without transitions.
    static void StartUI() { GameTests::StartBareUi({GameTests::BareScreen<PurchaseResultViewController>("PurchaseResult")}); }

    // Returns after the store has had time to answer. A test that needs the state in between calls
    // IAPAdmin::Initialize and StoreFrames itself.
    void Initialize() {
        IAPAdmin::Initialize(config);
        StoreFrames();
    }
    // Frames until the store has answered its start: the engine's online services end on a worker.
    void StoreFrames() {
        // The pool is drained before each frame, so work finished on a worker is ready when the
        // main thread runs. Several rounds allow for an answer that takes more than one such hop.
        for (int i = 0; i < 3; ++i) {
            WaitForThreadPool();
            RunFrames(1);
        }
    }
    // Frames past the store's payment sheet, up for half a second.
    void PaymentSheet() { RunFrames(36); }
    // A label of one text on a new object.
    static CompositeRichText* MakeLabel() {
        // Both components are on the object before OnValidate is called by hand, with the Text
        // added first.
        Platform::GameObject* object = Platform::GameObject::Create("Price");
        object->AddComponent<Platform::UI::Text>();
        auto* label = object->AddComponent<CompositeRichText>();
        label->OnValidate();
        return label;
    }
    // The result popup on screen: whether it tells of success; none while it is not shown.
    std::optional<bool> Popup() {
        // The three states stay apart in comparisons: an empty optional equals neither true nor
        // false, so expecting false also demands that a popup is shown.
        PurchaseResultViewController* popup = UIAdmin::GetVisible<PurchaseResultViewController>();
        if (!popup) return std::nullopt;
        return popup->ViewData().success;
    }
    // Reads the persistent count, which stands at 300 before a purchase here; the coins product
    // adds 500 and makes it 800.
    int Coins() { return Game::PersistentDataHandler()->CoinCount.Value(); }
    bool HasRemoveAds() { return Game::OstrelUserData().HasRemoveAds(); }

    // Pays out through Rewards only and has no contents.
    std::shared_ptr<AssetProduct> coins =
        MakeProduct("Coins", "test.coins", ProductType::Consumable, 1.99f, {{ZuvodoRazidav::Meta::RewardType::Coin, {}, 500}}, false);
    // Has contents but no rewards, so buying it must leave the coin count alone.
    std::shared_ptr<AssetProduct> noAds = MakeProduct("No Ads", "test.noads", ProductType::NonConsumable, 4.99f, {}, true);
    // Shares ownership of the two products above, so a change made through noAds is also seen
    // through the config.
    IAPConfig config;
};

TEST_F(IAPAdminTest, StartUpRegistersTheCatalogueInOrderAndRaisesDidInitializeOnce) {
    int initialized = 0;
    IAPAdmin::DidInitialize.Add([&] { ++initialized; });
    IAPAdmin::Initialize(config);
    // Initialize only starts the store; readiness comes with the answer some frames later.
    EXPECT_FALSE(IAPAdmin::IsInitialized());
    StoreFrames();
    EXPECT_TRUE(IAPAdmin::IsInitialized());
    EXPECT_EQ(initialized, 1);
    // The registration is the second call the vendor records. The list keeps the order of
    // Products_, and each product type is turned into the vendor's own word for it.
    EXPECT_EQ(VendorCalls("billing")[1], nlohmann::json::parse(R"({"call":"initialize","products":[
        {"id":"test.coins","type":"consumable"},{"id":"test.noads","type":"non-consumable"}]})"));
    EXPECT_EQ(LogLines("Initializing IAP with 2 products.").size(), 1u);
    EXPECT_EQ(LogLines("Purchaser initialized successfully.").size(), 1u);
}

TEST_F(IAPAdminTest, APurchasePopsUpItsResultAndGrantsOnlyFromTheCompletion) {
    Initialize();
    int purchased = 0;
    IAPAdmin::DidPurchase.Add([&] { ++purchased; });
    // Collecting the values rather than setting a flag also reveals a callback that runs twice or
    // too early.
    std::vector<bool> handedBack;
    IAPAdmin::Purchase(coins->GetProduct(), [&](bool success) { handedBack.push_back(success); });
    EXPECT_EQ(Coins(), 300) << "nothing before the store answers";
    PaymentSheet();
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(purchased, 1);
    ASSERT_EQ(Popup(), true);
    // Invokes the callback the popup carries, as the popup would. The list holds exactly one entry
    // afterwards, so the caller had not been told before this.
    UIAdmin::GetVisible<PurchaseResultViewController>()->ViewData().callback(true);
    EXPECT_EQ(handedBack, std::vector<bool>{true}) << "the caller's callback goes with the popup";
    EXPECT_EQ(LogLines("Purchase successful for Coins").size(), 1u);
    const auto events = AnalyticsEvents("game_currency_change");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["parameters"]["reason"], "iap");
    // The event carries the change of 500, not the new total of 800.
    EXPECT_EQ(events[0]["parameters"]["value"], 500);
}

TEST_F(IAPAdminTest, BuyingTheRemoveAdsProductAppliesItsContent) {
    Initialize();
    // A purchase may be made without a callback.
    IAPAdmin::Purchase(noAds->GetProduct(), nullptr);
    PaymentSheet();
    EXPECT_TRUE(HasRemoveAds());
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(Popup(), true);
}

// Pairs an outcome chosen at the vendor with the log line it must lead to.
struct FailureCase {
    const char* outcome;
    const char* line;
};

TEST_F(IAPAdminTest, AFailedPurchaseIsLoggedByNameAndPopsUpFailureWithoutGranting) {
    const FailureCase cases[] = {{"user-cancelled", "Purchase failed for Coins: UserCancelled"},
                                 {"payment-declined", "Purchase failed for Coins: PaymentDeclined"},
                                 {"no-connection", "Purchase failed for Coins: PurchasingUnavailable"}};
    Initialize();
    for (const FailureCase& c : cases) {
        // Chosen anew in each round, before the purchase that is to meet it.
        VendorSettings::ChooseOutcome("billing", c.outcome);
        IAPAdmin::Purchase(coins->GetProduct(), nullptr);
        PaymentSheet();
        EXPECT_EQ(Popup(), false) << c.outcome;
        // The log grows over the rounds, but each line names a different reason, so a count of one
        // still holds.
        EXPECT_EQ(LogLines(c.line).size(), 1u) << c.outcome;
        // Without hiding it, the next round could read this round's popup and pass without a new
        // one.
        UIAdmin::Hide<PurchaseResultViewController>();
        RunFrames(2);
    }
    EXPECT_EQ(Coins(), 300);
    EXPECT_TRUE(AnalyticsEvents("game_currency_change").empty());
}

TEST_F(IAPAdminTest, APurchaseBeforeTheStoreIsReadyFails) {
    // Has to be chosen before Initialize, because it is the store's start that must not succeed.
    // The later purchase is then answered with a failure instead of waiting for the store.
    VendorSettings::ChooseOutcome("billing", "uninitialized");
    Initialize();
    IAPAdmin::Purchase(coins->GetProduct(), nullptr);
    PaymentSheet();
    EXPECT_EQ(Popup(), false);
    EXPECT_EQ(LogLines("Purchase failed for Coins: NotInitialized").size(), 1u);
}

TEST_F(IAPAdminTest, ARestoreGrantsWithoutAPopup) {
    // Ownership is set at the vendor beforehand, so the restore has something to find without any
    // purchase in this test.
    Platform::Vendors::BillingVendor::Instance().SetOwnedProducts({"test.noads"});
    Initialize();
    IAPAdmin::RestorePurchase();
    PaymentSheet();
    EXPECT_TRUE(HasRemoveAds());
    EXPECT_EQ(Popup(), std::nullopt);
    EXPECT_EQ(LogLines("RestorePurchases result: Succeeded").size(), 1u);

    // The platform store's restore says only whether it restored anything.
    VendorSettings::ChooseOutcome("billing", "no-connection");
    IAPAdmin::RestorePurchase();
    PaymentSheet();
    // The missing connection is not named in the log; it ends up as the same result as having
    // nothing to restore.
    EXPECT_EQ(LogLines("RestorePurchases result: NothingToRestore").size(), 1u);
}

TEST_F(IAPAdminTest, AMissingContentIsReportedAndTheOthersStillApply) {
    // The null goes in front of the real content, so applying the contents must get past it to
    // remove the ads.
    noAds->InnerProduct_.Contents.insert(noAds->InnerProduct_.Contents.begin(), nullptr);
    Initialize();
    IAPAdmin::Purchase(noAds->GetProduct(), nullptr);
    PaymentSheet();
    EXPECT_TRUE(HasRemoveAds());
    EXPECT_EQ(console.Matching("Product content cannot be null.").size(), 1u);
}

TEST_F(IAPAdminTest, PriceLabelsShowThePlaceholderUntilTheStoreKnowsThePrice) {
    CompositeRichText* early = MakeLabel();
    // Set up before the store starts, the label first gets the product's own price with a dollar
    // sign, then the store's text once that is known.
    IAPAdmin::SetupPriceText(early, noAds->GetProduct());
    EXPECT_EQ(early->GetText(), "4.99 $");
    Initialize();
    EXPECT_EQ(early->GetText(), "4.99 USD");
    CompositeRichText* late = MakeLabel();
    IAPAdmin::SetupPriceText(late, coins->GetProduct());
    EXPECT_EQ(late->GetText(), "1.99 USD") << "once initialised the store's text at once";

    // The update ran once and let go of the label.
    early->SetText("changed");
    // Raises the event a second time by hand. A handler still attached would overwrite the changed
    // text with the price.
    IAPAdmin::DidInitialize.Invoke();
    EXPECT_EQ(early->GetText(), "changed");
}

TEST_F(IAPAdminTest, ALabelDestroyedBeforeTheStoreIsReadyIsSkipped) {
    CompositeRichText* gone = MakeLabel();
    CompositeRichText* kept = MakeLabel();
    // The label to be destroyed is registered first, so trouble with it could keep the update from
    // reaching the second one.
    IAPAdmin::SetupPriceText(gone, coins->GetProduct());
    IAPAdmin::SetupPriceText(kept, coins->GetProduct());
    Platform::DestroyImmediate(gone->GetGameObject());
    Initialize();
    EXPECT_EQ(kept->GetText(), "1.99 USD");
}

TEST_F(IAPAdminTest, RegisterInitializeRunsAtOnceOnlyOnceInitialised) {
    int before = 0, after = 0;
    // Registered too early to run, the callback is held until the store is ready; the one
    // registered further down runs within the call itself.
    IAPAdmin::RegisterInitialize([&] { ++before; });
    EXPECT_EQ(before, 0);
    Initialize();
    EXPECT_EQ(before, 1);
    IAPAdmin::RegisterInitialize([&] { ++after; });
    EXPECT_EQ(after, 1);
}

TEST_F(IAPAdminTest, AShopButtonBuysItsProductAndShowsItsPrice) {
    Initialize();
    Platform::GameObject* object = Platform::GameObject::Create("ShopButton");
    auto* button = object->AddComponent<SimpleButton>();
    CompositeRichText* label = MakeLabel();
    // The store is already initialised, so the label shows the store's price as soon as the button
    // is set up.
    object->AddComponent<ZuvodoRazidav::IAP::ShopButton>()->Initialize(button, label, coins);
    EXPECT_EQ(label->GetText(), "1.99 USD");
    button->Press();
    PaymentSheet();
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(Popup(), true);
    // A missing button is refused at set-up rather than at the first press.
    EXPECT_THROW(object->AddComponent<ZuvodoRazidav::IAP::ShopButton>()->Initialize(nullptr, label, coins),
                 Platform::ArgumentNullException);
}

TEST_F(IAPAdminTest, BuyingRemoveAdsHidesEveryRemoveAdsButtonStillThere) {
    Initialize();
    std::vector<Platform::GameObject*> objects;
    SimpleButton* first = nullptr;
    for (int i = 0; i < 3; ++i) {
        Platform::GameObject* object = Platform::GameObject::Create("RemoveAds");
        auto* button = object->AddComponent<SimpleButton>();
        object->AddComponent<ZuvodoRazidav::IAP::RemoveAdsButton>()->Initialize(button, noAds);
        objects.push_back(object);
        if (!first) first = button;
    }
    EXPECT_TRUE(objects[0]->ActiveSelf()) << "the status at creation is the screen's to apply";
    // The third button goes away after it was set up, so the purchase has to cope with a button
    // that no longer exists.
    Platform::DestroyImmediate(objects[2]);
    // Only the first button is pressed. The second one being hidden as well shows that hiding
    // follows from the purchase and not from the press.
    first->Press();
    PaymentSheet();
    EXPECT_TRUE(HasRemoveAds());
    EXPECT_FALSE(objects[0]->ActiveSelf());
    EXPECT_FALSE(objects[1]->ActiveSelf());
}

TEST_F(IAPAdminTest, TheShippedCatalogueReadsWithItsContentsAndRewards) {
    const auto shipped = Platform::SettingsAssets::Load<IAPConfig>("Config/IAPConfig");
    ASSERT_TRUE(shipped);
    ASSERT_EQ(shipped->Products().size(), 3u);
    const Product removeAds = shipped->Products()[0]->GetProduct();
    EXPECT_EQ(removeAds.Type, ProductType::NonConsumable);
    EXPECT_EQ(removeAds.PlaceholderPrice(), "4.99 $");
    ASSERT_EQ(removeAds.Contents.size(), 1u);
    // Contents are held through a base pointer, so the cast proves that the loader built the
    // concrete type.
    EXPECT_NE(dynamic_cast<ZuvodoRazidav::IAP::RemoveAdsProductContent*>(removeAds.Contents[0].get()), nullptr);
    EXPECT_EQ(shipped->Products()[2]->GetProduct().Rewards.size(), 2u);
    // A content type the reader does not know rejects the whole configuration instead of being
    // dropped silently.
    EXPECT_THROW(IAPConfig::FromJson(nlohmann::json::parse(
                     R"({"_Products": [{"_InnerProduct": {"Contents": [{"$type": "FreeCoinsForever"}]}}]})")),
                 Platform::FormatException);
}

}  // namespace
