// The phone-maker store back-end over the simulated maker store: its start, prices from the
// product details, purchases ended by the answer's error code and text, and its restore.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/makerstore/MakerStore.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/iap/PurchaseTest.h"
#include "sdk/iap/samsung/SamsungPurchaser.h"

namespace SdkTests {
namespace {

using Platform::Vendors::VendorSettings;
using Velmo::Ostrel::Core::Store;

class SamsungPurchaserTest : public PurchaseTest {
protected:
    // A price of zero for one product. MakeOptions copies the map into the device's options, so it
    // is filled in the constructor.
    SamsungPurchaserTest() { storePrices = {{"com.example.free", 0}}; }
    // Brings the facade up to an answered start. The store and the outcome are chosen first, since
    // the start already asks the store. Of the four products two are sold normally, one costs
    // nothing and one is missing from the store's details.
    void Ready(const char* outcome = "success") {
        SetStore(Store::Samsung);
        // Wrapped in a string so that the texts are compared and not the pointers.
        if (std::string(outcome) != "success") VendorSettings::ChooseOutcome("maker-store", outcome);
        Start();
        Purchaser::Init({Granting("com.spyglade.coins.small", ProductType::Consumable, 1.99f),
                         Granting("com.spyglade.removeads", ProductType::NonConsumable, 4.99f),
                         Granting("com.example.free", ProductType::Consumable, 0.5f),
                         Granting("com.example.unsold", ProductType::Consumable, 0.99f)});
        RunFrames(2);
    }
    std::vector<std::string> StoreCalls() const {
        std::vector<std::string> calls;
        for (const json& call : Testing::OrderedVendorCalls("maker-store")) calls.push_back(call["call"]);
        return calls;
    }
};

TEST_F(SamsungPurchaserTest, TheStartAsksOwnedAndDetailsAndItsPricesAreTheDetails) {
    // Set before Ready, because the owned products are asked for once, during the start.
    Platform::Vendors::MakerStore::SetOwnedProducts({"com.spyglade.removeads"});
    Ready();
    ASSERT_TRUE(Purchaser::Initialized());
    const auto calls = Testing::OrderedVendorCalls("maker-store");
    EXPECT_EQ(calls[0], (json{{"call", "owned"}, {"type", "all"}}));
    // The request names no products, and its answer still carries the prices checked below.
    EXPECT_EQ(calls[1], (json{{"call", "details"}, {"ids", json::array()}}));
    EXPECT_EQ(calls[2], (json{{"call", "operation_mode"}, {"mode", "production"}}));
    EXPECT_EQ(Purchaser::GetProductPriceString("com.spyglade.removeads"), "4.99 USD");
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("com.spyglade.coins.small"), 1.99f);
    EXPECT_TRUE(Purchaser::IsProductAvailable("com.spyglade.removeads"));
    // The catalogue gives this product a price of 0.5, but the store's details decide, and a zero
    // there means it cannot be bought.
    EXPECT_FALSE(Purchaser::IsProductAvailable("com.example.free")) << "a price text of 0.00";
    // A product the details do not list reads as -0.01. The catalogue's 0.99 is not used in its
    // place, so a caller can tell that the price is unknown.
    EXPECT_FLOAT_EQ(Purchaser::GetProductPrice("com.example.unsold"), -0.01f);
    EXPECT_EQ(Purchaser::GetProductPriceString("com.example.unsold"), "-0.01 USD");
    EXPECT_TRUE(Purchaser::IsProductPurchased("com.spyglade.removeads"));
    EXPECT_EQ(Purchaser::GetPurchasedProducts(), std::vector<std::string>{"com.spyglade.removeads"});

    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases([&](RestorePurchasesResult result) { results.push_back(result); });
    // Checked without running a frame, so the answer came inside the call. It is NothingToRestore
    // although remove-ads is owned.
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::NothingToRestore});
    EXPECT_EQ(StoreCalls().size(), 5u) << "the restore asks the store nothing";
}

TEST_F(SamsungPurchaserTest, APaidPurchaseIsReportedWithItsPurchaseIdAndGranted) {
    Ready();
    Buy("com.spyglade.removeads");
    // The blocker is up as soon as Buy returns, before the store has answered.
    EXPECT_TRUE(BlockerShown());
    // Gives 0.6 * 60 + 2 = 38 frames, a little more than the half second the payment sheet takes.
    Realtime(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"com.spyglade.removeads granted", "result Succeeded"}));
    const std::string purchase = Calls("maker-store", "answer").back()["items"][0]["purchase"];
    // Without this check, two empty ids would match below and prove nothing.
    EXPECT_FALSE(purchase.empty());
    // The transaction id sent to analytics is the purchase id from the store's answer, not one
    // made up by the SDK.
    EXPECT_EQ(Events("IAP").back()["transaction_id"].get<std::string>(), purchase);
    EXPECT_EQ(Calls("maker-store", "payment").back(),
              (json{{"call", "payment"}, {"item", "com.spyglade.removeads"}, {"pass_through", ""}}));
}

// A way the simulated store can fail, with the result name the buyer hears and the description
// written to the console.
struct PaymentFailure {
    const char* outcome;
    const char* result;
    const char* description;
};

class SamsungPaymentFailureTest : public SamsungPurchaserTest, public ::testing::WithParamInterface<PaymentFailure> {};

TEST_P(SamsungPaymentFailureTest, AFailedPaymentEndsByItsErrorText) {
    Ready(GetParam().outcome);
    Buy("com.spyglade.coins.small");
    Realtime(0.6);
    // The log holds the result alone, so the product's action did not run for a failed payment.
    EXPECT_EQ(log, std::vector<std::string>{std::string("result ") + GetParam().result});
    EXPECT_EQ(console.Matching(std::string("Description: ") + GetParam().description).size(), 1u);
    EXPECT_FALSE(PausedForPurchase()) << "the purchase is over";
    EXPECT_FALSE(BlockerShown());
}

// The result is read from the error text. "UserCancelled" is the name of a result and gives that
// result; a sentence about the card is not, so it gives Unknown but is still logged in full. An
// answer without error information gets a text of its own.
INSTANTIATE_TEST_SUITE_P(Outcomes, SamsungPaymentFailureTest,
                         ::testing::Values(PaymentFailure{"user-cancelled", "UserCancelled", "UserCancelled"},
                                           PaymentFailure{"payment-failed", "Unknown", "Payment failed: the card was declined"},
                                           PaymentFailure{"no-error-info", "Unknown", "No error information"}));

TEST_F(SamsungPurchaserTest, ADetailsErrorIsReportedAndPurchasesFailNotInitialized) {
    ShowInfo();
    Ready("details-error");
    EXPECT_FALSE(Purchaser::Initialized());
    // Neither ready nor starting: the start has ended in failure and is not still waiting for an
    // answer.
    EXPECT_FALSE(Purchaser::Instance().Initializing());
    EXPECT_EQ(Events("iap_init_failure").back(), (json{{"reason", "Product details cannot be fetched"}}));
    EXPECT_EQ(console.Matching("OSTREL/IAP: Initialization failed: Product details cannot be fetched").size(), 1u);
    // Answered inside the call, with no payment sheet to wait for.
    Buy("com.spyglade.coins.small");
    EXPECT_EQ(log, std::vector<std::string>{"result NotInitialized"});
}

class DebugSamsungPurchaserTest : public SamsungPurchaserTest {
protected:
    // In the constructor for the same reason as the prices: the engine's options are made from the
    // fixture's fields.
    DebugSamsungPurchaserTest() { developmentBuild = true; }
};

TEST_F(DebugSamsungPurchaserTest, ADebugBuildRunsTheStoreInTestMode) {
    Velmo::Ostrel::Core::Internal::Initializer::SplashInitializeSystems();
    Ready();
    // The release start above sends "production" in the same call; only the kind of build differs.
    EXPECT_EQ(Calls("maker-store", "operation_mode").back()["mode"], "test");
}

}  // namespace
}  // namespace SdkTests
