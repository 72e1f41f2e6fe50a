// The engine-store back-end over the engine's purchase package: its start once reachable, the
// store's prices and currency, its failures, purchases the store delivers again and restores.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/billing/BillingVendor.h"
#include "sdk/iap/PurchaseTest.h"
#include "sdk/iap/engine/MainPurchaser.h"

namespace SdkTests {
namespace {

using Platform::Vendors::BillingVendor;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::IAP::Internal::Engine::MainPurchaser;

// Fixture for tests that look at the back-end itself. They steer the simulated store by choosing
// an outcome or changing its products, then read what reached it from the recorded billing calls.
class MainPurchaserTest : public PurchaseTest {
protected:
    // Asserts nothing about the result, because the test of a failing start uses it too.
    void Ready(std::vector<VelmoProduct> products) {
        Start();
        Purchaser::Init(std::move(products));
        StoreFrames();
    }
    // Collects the answers in a vector, so a missing or repeated callback shows as a wrong size.
    // The callback refers to this local vector, so the answer has to arrive within the three
    // frames run here.
    std::vector<RestorePurchasesResult> Restore() {
        std::vector<RestorePurchasesResult> results;
        Purchaser::RestorePurchases([&](RestorePurchasesResult result) { results.push_back(result); });
        RunFrames(3);
        return results;
    }
};

TEST_F(MainPurchaserTest, TheChosenBackEndOfAPlayStoreBuildStartsTheOnlineServicesThenThePackage) {
    Ready(Catalogue());
    EXPECT_NE(dynamic_cast<MainPurchaser*>(&Purchaser::Instance()), nullptr);
    const auto calls = Testing::OrderedVendorCalls("billing");
    // Stops the test before the two calls are read by index. The online services have to come
    // first, since the package is initialized on top of them.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], (json{{"call", "services_initialize"}, {"environment", "production"}}));
    EXPECT_EQ(calls[1]["call"], "initialize");
    EXPECT_TRUE(Purchaser::Initialized());
}

TEST_F(MainPurchaserTest, OfflineItWaitsForTheConnectionAndQueuesLaterRegistrations) {
    // Set before Start, so nothing sees a connection until the test restores it.
    Engine().SetReachable(false);
    Start();
    int initialized = 0;
    Purchaser::AddPersistentInitializeListener({"Counted", [&] { ++initialized; }});
    Purchaser::Init({Granting("com.spyglade.coins.small", ProductType::Consumable, 1.99f)});
    // Registered while the first catalogue still waits. It is queued and does not replace the
    // first or start the store a second time.
    Purchaser::Init({Granting("com.spyglade.removeads", ProductType::NonConsumable, 4.99f)});
    // 15 s without a connection: the store is not called, yet the back-end still reports that it
    // is initializing, as it waits and has not failed.
    RunFrames(30, 0.5);
    EXPECT_TRUE(Calls("billing", "initialize").empty());
    EXPECT_TRUE(Purchaser::Instance().Initializing());
    Engine().SetReachable(true);
    // 6 s of frames give the waiting start time to notice the connection, and StoreFrames then
    // lets the store answer.
    RunFrames(12, 0.5);
    StoreFrames();
    ASSERT_TRUE(Purchaser::Initialized());
    // The listener counts the store becoming ready, so two registrations still make one call.
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(Calls("billing", "fetch").size(), 1u) << "the second catalogue came once the store was ready";
    EXPECT_EQ(Purchaser::GetProductPriceString("com.spyglade.removeads"), "4.99 USD");
}

// The store's price of 5.49 EUR differs from the catalogue's 4.99 USD, so a test can tell which of
// the two was used. Both are set in the constructor, before SetUp and the start of the store.
class StorePricesTest : public MainPurchaserTest {
protected:
    StorePricesTest() {
        storeCurrency = "EUR";
        storePrices = {{"com.spyglade.removeads", 5.49}};
    }
};

TEST_F(StorePricesTest, LocalPricesAndTheCurrencyAreTheStoresAndItsUnknownsReadAsSentinels) {
    Ready({Granting("com.spyglade.removeads", ProductType::NonConsumable, 4.99f),
           Granting("com.example.unsold", ProductType::Consumable, 0.99f)});
    EXPECT_EQ(Purchaser::Currency(), "EUR");
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("com.spyglade.removeads"), 5.49f);
    EXPECT_EQ(Purchaser::GetProductPriceString("com.spyglade.removeads"), "5.49 EUR");
    // Two kinds of unknown are told apart. This product is in the catalogue but not in the store,
    // while com.example.unknown below was never registered and reads as -0.02, formatted with the
    // store's currency like a real price.
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("com.example.unsold"), MainPurchaser::NOT_IN_STORE_PRICE);
    EXPECT_EQ(console.Matching("Product not found in initialized products: com.example.unsold").size(), 1u);
    EXPECT_EQ(Purchaser::GetProductPriceString("com.example.unknown"), "-0.02 EUR");
    EXPECT_FALSE(Purchaser::IsProductAvailable("com.example.unsold"));
    EXPECT_TRUE(Purchaser::IsProductAvailable("com.spyglade.removeads"));

    Buy("com.spyglade.removeads");
    Realtime(0.6);
    const json iap = Events("IAP").back();
    // 5.49 * 0.65 is 3.5685 in euros, while usd comes from the catalogue's price: 4.99 * 0.65 is
    // 3.2435.
    EXPECT_NEAR(iap["value"].get<double>(), 5.49 * 0.65, 1e-4) << "the local price in the store's currency";
    EXPECT_NEAR(iap["usd"].get<double>(), 4.99 * 0.65, 1e-4);
    EXPECT_EQ(iap["currency"], "EUR");
}

TEST_F(MainPurchaserTest, AStoreThatDoesNotInitializeIsReportedAndPurchasesFailNotInitialized) {
    // Chosen before Ready, because the store picks its outcome when it is initialized.
    VendorSettings::ChooseOutcome("billing", "init-failed");
    Ready(Catalogue());
    EXPECT_FALSE(Purchaser::Initialized());
    EXPECT_FALSE(Purchaser::Instance().Initializing());
    EXPECT_EQ(Events("iap_init_failure").back(), (json{{"reason", "PurchasingUnavailable"}, {"action", "init"}}));
    EXPECT_EQ(console.Matching("Initialization failed: PurchasingUnavailable:").size(), 1u);
    // No time is run after it, so the failure has to come back at once.
    Buy("com.spyglade.removeads");
    EXPECT_EQ(log, std::vector<std::string>{"result NotInitialized"});
    // A restore needs a started store, so here it answers NoConnection. Once the store is ready, a
    // failed connection reads as NothingToRestore instead, as the restore test below shows.
    EXPECT_EQ(Restore(), std::vector<RestorePurchasesResult>{RestorePurchasesResult::NoConnection});
}

TEST_F(MainPurchaserTest, AFailedFetchOfMoreProductsIsReportedAsAnAddition) {
    Ready(Catalogue());
    // Chosen after Ready, so the start succeeds and just the later fetch fails. The reason is the
    // same as for a failed start, and the action tells them apart.
    VendorSettings::ChooseOutcome("billing", "init-failed");
    Purchaser::Init({Granting("com.spyglade.coins.large", ProductType::Consumable, 9.99f)});
    StoreFrames();
    EXPECT_EQ(Events("iap_init_failure").back(), (json{{"reason", "PurchasingUnavailable"}, {"action", "addition"}}));
    EXPECT_EQ(console.Matching("Failed to fetch additional products: PurchasingUnavailable:").size(), 1u);
}

TEST_F(MainPurchaserTest, AProductTheStoreStopsOfferingFailsNotAvailableWithoutAStoreCall) {
    Ready(Catalogue());
    // Withdrawn after initialization, so availability has to be checked at each purchase and not
    // remembered from the start.
    BillingVendor::Instance().SetAvailable("com.spyglade.removeads", false);
    Buy("com.spyglade.removeads");
    EXPECT_EQ(log, std::vector<std::string>{"result NotFoundOrNotAvailable"});
    EXPECT_EQ(console.Matching("Description: Product is marked not available by store").size(), 1u);
    EXPECT_TRUE(Calls("billing", "purchase").empty());
}

TEST_F(MainPurchaserTest, WhatTheAccountOwnsComesAgainAtStartAsRestoredAndIsReportedAgain) {
    Start();
    // Has to be set before Init, since the store delivers owned products while it starts.
    BillingVendor::Instance().SetOwnedProducts({"com.spyglade.removeads"});
    Purchaser::Init({Told("com.spyglade.removeads", ProductType::NonConsumable, 4.99f)});
    StoreFrames();
    // The delivery goes through the same path as a purchase, without a Buy: the callback is marked
    // restored, revenue is reported, the store is told Complete and the purchase is recorded.
    EXPECT_EQ(log, std::vector<std::string>{"com.spyglade.removeads Succeeded restored"});
    EXPECT_EQ(Events("IAP").size(), 1u);
    EXPECT_EQ(Calls("billing", "deliver").back()["processing"], "Complete");
    EXPECT_EQ(Purchaser::GetPurchasedProducts(), std::vector<std::string>{"com.spyglade.removeads"});
    EXPECT_EQ(Purchaser::GetLastPurchases(1).size(), 1u);
}

TEST_F(MainPurchaserTest, ARestoreDeliversTheOwnedProductsUnderTheSpinnerAndTellsWhetherAnyCame) {
    Ready({Told("com.spyglade.removeads", ProductType::NonConsumable, 4.99f)});
    // Nothing is owned yet. The purchase below changes that, and clearing the log afterwards
    // leaves just what the restore adds.
    EXPECT_EQ(Restore(), std::vector<RestorePurchasesResult>{RestorePurchasesResult::NothingToRestore});
    Buy("com.spyglade.removeads");
    Realtime(0.6);
    log.clear();
    // Called directly and not through Restore(), so the spinner can be checked before any frame
    // runs.
    Purchaser::RestorePurchases([this](RestorePurchasesResult result) {
        log.push_back("restore " + Velmo::Ostrel::IAP::RestorePurchasesResultName(result));
    });
    EXPECT_TRUE(BlockerShown());
    RunFrames(3);
    // The product's callback comes before the restore's own, so the game has its content back when
    // it hears Succeeded.
    EXPECT_EQ(log, (std::vector<std::string>{"com.spyglade.removeads Succeeded restored", "restore Succeeded"}));
    EXPECT_FALSE(BlockerShown());
    VendorSettings::ChooseOutcome("billing", "no-connection");
    EXPECT_EQ(Restore(), std::vector<RestorePurchasesResult>{RestorePurchasesResult::NothingToRestore});
}

class PlaceholderPlatformTest : public MainPurchaserTest {
protected:
    // Set in the constructor, so the platform is in place before the back-end is chosen.
    PlaceholderPlatformTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(PlaceholderPlatformTest, WithoutTheAndroidModuleARestoreHasNothingToRestore) {
    Ready(Catalogue());
    ASSERT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(Restore(), std::vector<RestorePurchasesResult>{RestorePurchasesResult::NothingToRestore});
    // The store initializes on this platform as well, but the restore is answered without asking
    // it.
    EXPECT_TRUE(Calls("billing", "restore").empty());
}

}  // namespace
}  // namespace SdkTests
