// The purchase flow of the core over the engine-store back-end and its simulated platform store:
// registration, a purchase from its start to its callbacks, what a success records and reports.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/billing/BillingVendor.h"
#include "sdk/iap/PurchaseTest.h"
#include "sdk/iap/internal/LoadingIndicator.h"
#include "sdk/monetization/PenaltyManager.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::IAP::BasePurchaserController;

// Fixture for tests of the flow above the store. They compare the callback log, the recorded
// events and the stored preferences after each purchase.
class PurchaseFlowTest : public PurchaseTest {
protected:
    // A fatal assertion in a helper leaves just the helper: the test body goes on, but is already
    // marked as failed.
    void Ready(std::vector<VelmoProduct> products) {
        Start();
        Purchaser::Init(std::move(products));
        StoreFrames();
        ASSERT_TRUE(Purchaser::Initialized());
    }
    // Turns each registration into one line, such as "fetch com.spyglade.removeads", with several
    // ids joined by commas. Other billing calls, such as services_initialize or purchase, are left
    // out.
    std::vector<std::string> Registered() const {
        std::vector<std::string> calls;
        for (const json& call : Testing::OrderedVendorCalls("billing")) {
            if (call["call"] != "initialize" && call["call"] != "fetch") continue;
            std::string ids;
            for (const json& product : call["products"]) ids += (ids.empty() ? "" : ",") + product["id"].get<std::string>();
            calls.push_back(call["call"].get<std::string>() + " " + ids);
        }
        return calls;
    }
};

TEST_F(PurchaseFlowTest, RegistrationTakesTheFirstOfAnIdQueuesWhileStartingAndFetchesOnceReady) {
    Start();
    // With nothing to sell the initialization still ends with its event, so a game that waits for
    // it is not held up.
    Purchaser::Init({});
    StoreFrames();
    EXPECT_TRUE(Registered().empty()) << "an empty catalogue starts no store";
    EXPECT_EQ(LastEvent(), "iap_init_end");

    // Of these three entries one remains: the default product has no id, and the repeated id loses
    // to the first, so the price stays 1.99 and not 9.0.
    Purchaser::Init({Granting("com.spyglade.coins.small", ProductType::Consumable, 1.99f), VelmoProduct(),
                     Granting("com.spyglade.coins.small", ProductType::Consumable, 9.0f)});
    EXPECT_TRUE(Purchaser::Instance().Initializing());
    // Arrives while the store is starting. The coins are known already, so the queued fetch asks
    // for com.spyglade.removeads alone.
    Purchaser::Init({Granting("com.spyglade.coins.small", ProductType::Consumable, 1.99f),
                     Granting("com.spyglade.removeads", ProductType::NonConsumable, 4.99f)});
    StoreFrames();
    EXPECT_EQ(Registered(), (std::vector<std::string>{"initialize com.spyglade.coins.small", "fetch com.spyglade.removeads"}));
    EXPECT_FLOAT_EQ(std::as_const(Purchaser::Instance()).FindProduct("com.spyglade.coins.small")->UsdPrice, 1.99f);
    Purchaser::Init({Granting("com.spyglade.coins.large", ProductType::Consumable, 9.99f)});
    StoreFrames();
    EXPECT_EQ(Registered().back(), "fetch com.spyglade.coins.large") << "after initialization at once";
    EXPECT_EQ(Purchaser::GetProductPriceString("com.spyglade.coins.large"), "9.99 USD");
}

TEST_F(PurchaseFlowTest, APurchasePausesUnderTheSpinnerAndEndsWithTheActionThenTheCallback) {
    Ready(Catalogue());
    Buy("com.spyglade.removeads");
    EXPECT_EQ(LastEvent(), "iap_purchase_start");
    // Enough frames for the pause, the blocker and the spinner to appear, but too few for the
    // store to answer, so the log is still empty below.
    RunFrames(6);
    EXPECT_TRUE(PausedForPurchase());
    EXPECT_TRUE(BlockerShown());
    auto* spinner = Velmo::Ostrel::Core::Internal::UIElements::LoadingBlocker()
                        .GetComponentInChildren<Velmo::Ostrel::IAP::Internal::LoadingIndicator>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_NE(spinner->Angle(), 0) << "it turns while the purchase runs";
    EXPECT_TRUE(log.empty());
    // Lets the store's answer arrive. The pause and the blocker have to be gone by then, or the
    // game would stay covered.
    Realtime(0.5);
    EXPECT_FALSE(PausedForPurchase());
    EXPECT_FALSE(BlockerShown());
    // The product is granted before the result is told, so a callback that reads the player's
    // goods already finds the new one.
    EXPECT_EQ(log, (std::vector<std::string>{"com.spyglade.removeads granted", "result Succeeded"}));
    EXPECT_EQ(LastEvent(), "iap_purchase_end_success");
    // The attempt is reported with the number of its result: 1 goes with Succeeded.
    EXPECT_EQ(Events("IAP_Attempt").back(), (json{{"productId", "com.spyglade.removeads"}, {"status", 1}, {"store", "PlayStore"}}));
    // The id is stored at the success, which is what lets a non-consumable count as purchased
    // later.
    EXPECT_EQ(PlayerPrefs::GetString(BasePurchaserController::NON_CONSUMABLES_KEY), "com.spyglade.removeads");
    EXPECT_TRUE(Purchaser::IsProductPurchased("com.spyglade.removeads"));
}

TEST_F(PurchaseFlowTest, ASuccessReportsSixtyFivePercentToAnalyticsAndAttributionAndAllToRevenue) {
    Ready(Catalogue());
    Buy("com.spyglade.removeads");
    Realtime(0.6);
    const std::vector<json> iap = Events("IAP");
    ASSERT_EQ(iap.size(), 1u);
    EXPECT_EQ(iap[0]["name"], "com.spyglade.removeads");
    // 4.99 * 0.65 is 3.2435. The value below equals it because the store sells in dollars here;
    // with a local currency the two differ.
    EXPECT_NEAR(iap[0]["usd"].get<double>(), 4.99 * 0.65, 1e-4);
    EXPECT_NEAR(iap[0]["value"].get<double>(), 4.99 * 0.65, 1e-4);
    EXPECT_EQ(iap[0]["currency"], "USD");
    EXPECT_EQ(iap[0]["count"], 1) << "a transaction id without \"..\" is the first payment";
    ASSERT_FALSE(Properties("iap_count").empty());
    EXPECT_EQ(Properties("iap_count").back(), "1");
    const std::vector<json> purchase = Calls("attribution", "event");
    ASSERT_FALSE(purchase.empty());
    EXPECT_EQ(purchase.back()["name"], "af_purchase");
    // Attribution values are strings, so the amount is parsed before it is compared.
    EXPECT_NEAR(std::stod(purchase.back()["values"]["af_revenue"].get<std::string>()), 4.99 * 0.65, 1e-4);
    EXPECT_EQ(purchase.back()["values"]["af_currency"], "USD");
    // The full price and not the 65 percent share.
    EXPECT_NEAR(Velmo::Ostrel::GameData::RevenueTracker::GetTotalPurchased(), 4.99, 1e-4);
    EXPECT_EQ(PlayerPrefs::GetInt(BasePurchaserController::PURCHASE_COUNT_KEY), 1);
    // Asks for up to five, and the single purchase made comes back alone.
    const auto record = Purchaser::GetLastPurchases(5);
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].ProductId, "com.spyglade.removeads");
    EXPECT_FLOAT_EQ(record[0].Price, 4.99f);
    // The record keeps the id the store gave in its answer, so a purchase can be matched with the
    // store's own entry.
    EXPECT_EQ(record[0].TransactionId, Calls("billing", "answer").back()["transaction"].get<std::string>());
}

// The outcome chosen in the simulated store, and the result the game has to see for it.
struct FailureCase {
    const char* outcome;
    Velmo::Ostrel::IAP::IAPAttemptResult result;
};

// Runs its test once for each FailureCase, with the helpers of PurchaseFlowTest.
class StoreFailureTest : public PurchaseFlowTest, public ::testing::WithParamInterface<FailureCase> {};

// Buys one product of each callback form under the same failure. A Granting product has an action
// for success alone, so it adds nothing to the log, while a Told product hears of the failure too.
TEST_P(StoreFailureTest, AStoreFailureIsReportedByItsNameAndTellsOnlyTheTransactionForm) {
    Ready({Granting("com.spyglade.coins.small", ProductType::Consumable, 1.99f),
           Told("com.spyglade.removeads", ProductType::NonConsumable, 4.99f)});
    // Comes after Ready, so the store starts normally and the purchases fail.
    VendorSettings::ChooseOutcome("billing", GetParam().outcome);
    Buy("com.spyglade.coins.small");
    Realtime(0.6);
    Buy("com.spyglade.removeads");
    Realtime(0.6);
    const std::string name = Velmo::Ostrel::IAP::IAPAttemptResultName(GetParam().result);
    // Three lines for two purchases: the coins give just the final result, and
    // com.spyglade.removeads gives its own callback, marked new, before its result.
    EXPECT_EQ(log, (std::vector<std::string>{"result " + name, "com.spyglade.removeads " + name + " new", "result " + name}));
    EXPECT_EQ(Events("IAP_Attempt").back()["status"], static_cast<int>(GetParam().result));
    // A failure has to undo the pause and the blocker just as a success does, and must report no
    // revenue.
    EXPECT_FALSE(PausedForPurchase());
    EXPECT_FALSE(BlockerShown());
    EXPECT_EQ(LastEvent(), "iap_purchase_end_fail");
    EXPECT_TRUE(Events("IAP").empty());
}

// The last case is not a name for name match: a lost connection reaches the game as
// PurchasingUnavailable.
INSTANTIATE_TEST_SUITE_P(Outcomes, StoreFailureTest,
                         ::testing::Values(FailureCase{"user-cancelled", Velmo::Ostrel::IAP::IAPAttemptResult::UserCancelled},
                                           FailureCase{"payment-declined", Velmo::Ostrel::IAP::IAPAttemptResult::PaymentDeclined},
                                           FailureCase{"no-connection", Velmo::Ostrel::IAP::IAPAttemptResult::PurchasingUnavailable}));

TEST_F(PurchaseFlowTest, BeforeInitializationAndOutsideTheCatalogueAPurchaseFailsAtOnceThroughTheWholePath) {
    Start();
    // Chosen before Init, so the module is still uninitialized when the purchase is made.
    VendorSettings::ChooseOutcome("billing", "uninitialized");
    Purchaser::Init(Catalogue());
    StoreFrames();
    Buy("com.spyglade.removeads");
    EXPECT_EQ(log, std::vector<std::string>{"result NotInitialized"});
    EXPECT_EQ(console.WithFirstLine("OSTREL/IAP: Purchase failed. Product: com.spyglade.removeads, Reason: "
                                    "NotInitialized, Description: IAP module not initialized")
                  .size(),
              1u);
    // No time was run after Buy, so the result, the attempt event and the end of the pause all
    // happen within the call. The status of -10 belongs to NotInitialized.
    EXPECT_FALSE(PausedForPurchase());
    EXPECT_EQ(Events("IAP_Attempt").back()["status"], -10);
}

TEST_F(PurchaseFlowTest, AProductOutsideTheCatalogueFailsUnregistered) {
    // The store is ready here, so the failure comes from the missing registration alone and not
    // from the state of the module.
    Ready(Catalogue());
    Buy("com.example.unknown");
    EXPECT_EQ(log, std::vector<std::string>{"result Unregistered"});
    EXPECT_EQ(console.Matching("Description: Product not found in the provided product list").size(), 1u);
    EXPECT_FALSE(BlockerShown());
}

class SubscriptionTest : public PurchaseFlowTest {
protected:
    // Gives the store a price for the subscription before it starts.
    SubscriptionTest() { storePrices = {{"vip", 2.49}}; }
};

TEST_F(SubscriptionTest, ASubscriptionIsRecordedOnceAndCountsAsSubscribed) {
    Ready({Subscription("vip", 2.49f)});
    EXPECT_FALSE(Purchaser::IsSubscribed());
    // The second purchase repeats an id already stored, so the list has to stay "vip" and not hold
    // it twice.
    for (int i = 0; i < 2; ++i) {
        Buy("vip");
        Realtime(0.6);
    }
    EXPECT_EQ(PlayerPrefs::GetString(BasePurchaserController::SUBSCRIPTIONS_KEY), "vip");
    EXPECT_TRUE(Purchaser::IsSubscribed());
    ASSERT_FALSE(Events("first_time_subscription").empty());
    EXPECT_EQ(Events("first_time_subscription").front(), (json{{"product", "vip"}}));
}

TEST_F(PurchaseFlowTest, AThrowingCompletionActionIsReportedAndTheFlowCompletes) {
    // The action throws where a Granting product would log "granted", so the log holds just the
    // result. The exception is caught and logged, and the purchase still counts as Succeeded.
    Ready({VelmoProduct("com.spyglade.removeads", ProductType::NonConsumable, 4.99f, [] { throw std::runtime_error("game broke"); })});
    Buy("com.spyglade.removeads");
    Realtime(0.6);
    EXPECT_EQ(log, std::vector<std::string>{"result Succeeded"});
    EXPECT_FALSE(PausedForPurchase());
    EXPECT_EQ(console.Matching("method is broken").size(), 1u);
}

TEST_F(PurchaseFlowTest, APayingPlayerIsExemptFromTheOfflinePenalty) {
    Ready(Catalogue());
    Velmo::Ostrel::Monetization::PenaltyManager::Init();
    // Shows that there were thresholds to lose; without it the check for an empty list could pass
    // with no purchase at all.
    ASSERT_FALSE(Velmo::Ostrel::Monetization::PenaltyManager::Thresholds().empty());
    // A consumable is enough: the exemption does not depend on owning something lasting.
    Buy("com.spyglade.coins.small");
    Realtime(0.6);
    EXPECT_TRUE(Velmo::Ostrel::Monetization::PenaltyManager::Thresholds().empty()) << "no level from counts any more";
}

// The spinner turns toward negative angles. -59.9 / 30 is about -1.997, which is cut to -1 and
// shown as -30, where rounding down would already give -60. In the same way -359 is cut to -11
// steps, or -330, while an exact multiple such as -60 stays as it is.
TEST(LoadingIndicatorTest, TheSpinnerShowsItsAngleRoundedTowardZeroToThirtyDegreeSteps) {
    using Velmo::Ostrel::IAP::Internal::LoadingIndicator;
    EXPECT_FLOAT_EQ(LoadingIndicator::Shown(-8), 0);
    EXPECT_FLOAT_EQ(LoadingIndicator::Shown(-59.9f), -30);
    EXPECT_FLOAT_EQ(LoadingIndicator::Shown(-60), -60);
    EXPECT_FLOAT_EQ(LoadingIndicator::Shown(-359), -330);
}

}  // namespace
}  // namespace SdkTests
