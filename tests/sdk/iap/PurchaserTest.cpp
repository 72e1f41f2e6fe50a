#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/billing/BillingVendor.h"
#include "sdk/SdkTest.h"
#include "sdk/iap/Purchaser.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::IAP::IAPAttemptResult;
using Velmo::Ostrel::IAP::ProductType;
using Velmo::Ostrel::IAP::Purchaser;
using Velmo::Ostrel::IAP::RestorePurchasesResult;
using Velmo::Ostrel::IAP::VelmoProduct;

class PurchaserTest : public SdkTest {
protected:
    std::vector<std::string> events;

    void Init() {
        Purchaser::Init({VelmoProduct("coins", ProductType::Consumable, 1.99f, [this] { events.push_back("coins granted"); }),
                         VelmoProduct("vip", ProductType::Subscription, 9.99f, [this] { events.push_back("vip granted"); }),
                         VelmoProduct("noads", ProductType::NonConsumable, 4.99f, [this] { events.push_back("noads granted"); })});
    }
};

TEST_F(PurchaserTest, ASubscriptionWithoutExpirationIsLeftOutOfTheCatalogue) {
    const VelmoProduct vip("vip", ProductType::Subscription, 9.99f, [] {});
    EXPECT_EQ(vip.Id, "");
    EXPECT_FALSE(vip.OnCompletedBuying);
    Init();
    RunFrames(1);
    const std::vector<nlohmann::json> calls = VendorCalls("billing");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front()["products"].size(), 2u);
    EXPECT_EQ(Purchaser::GetProductPriceString("vip"), "Not Available");
}

TEST_F(PurchaserTest, PricesAndListenersFollowTheStoresReadiness) {
    int early = 0, late = 0;
    Purchaser::AddInitializeListener({"Early", [&] { ++early; }});
    Init();
    EXPECT_FALSE(Purchaser::Initialized());
    EXPECT_EQ(Purchaser::GetProductPriceString("noads"), "Not Available");
    RunFrames(1);
    EXPECT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(early, 1);
    EXPECT_EQ(Purchaser::GetProductPriceString("noads"), "$4.99");
    Purchaser::AddInitializeListener({"Late", [&] { ++late; }});
    RunFrames(2);
    EXPECT_EQ(late, 0) << "a listener added afterwards is not run for the past initialisation";
}

TEST_F(PurchaserTest, TheCompletionActionRunsBeforeTheResultAndOnlyForSuccess) {
    Init();
    RunFrames(1);
    Purchaser::BuyProduct("coins", [this](IAPAttemptResult result) {
        events.push_back("result " + Velmo::Ostrel::IAP::IAPAttemptResultName(result));
    });
    RunFrames(2);
    Platform::Vendors::VendorSettings::ChooseOutcome("billing", "user-cancelled");
    Purchaser::BuyProduct("coins", [this](IAPAttemptResult result) {
        events.push_back("result " + Velmo::Ostrel::IAP::IAPAttemptResultName(result));
    });
    Purchaser::BuyProduct("coins", nullptr);
    RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"coins granted", "result Succeeded", "result UserCancelled"}));
}

TEST_F(PurchaserTest, ARestoreRunsTheCompletionOfEachOwnedProduct) {
    Platform::Vendors::BillingVendor::Instance().SetOwnedProducts({"noads"});
    Init();
    RunFrames(1);
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases([&](RestorePurchasesResult result) { results.push_back(result); });
    RunFrames(2);
    EXPECT_EQ(events, std::vector<std::string>{"noads granted"});
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::Succeeded});
}

}  // namespace
}  // namespace SdkTests
