#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/billing/BillingVendor.h"
#include "support/PlatformTest.h"
#include "support/VendorCalls.h"

namespace {

using nlohmann::json;
using Platform::Vendors::BillingVendor;
using Platform::Vendors::VendorSettings;
using PurchaseResult = BillingVendor::PurchaseResult;
using RestoreResult = BillingVendor::RestoreResult;
using Kind = BillingVendor::ProductKind;

class BillingVendorTest : public Testing::PlatformTest {
protected:
    BillingVendor& store = BillingVendor::Instance();
    // Completed purchases and restored products, in order: "id" or "id (restored)".
    std::vector<std::string> completed;

    void Start(const char* outcome = "success") {
        if (std::string(outcome) != "success") VendorSettings::ChooseOutcome("billing", outcome);
        store.SetCompletionListener([this](const std::string& id, bool restored) {
            completed.push_back(restored ? id + " (restored)" : id);
        });
        store.Initialize({{"coins", Kind::Consumable, 1.99f}, {"noads", Kind::NonConsumable, 4.99f}}, nullptr);
        RunFrames(1);
    }
    std::optional<PurchaseResult> Buy(const char* id) {
        std::optional<PurchaseResult> answer;
        int answers = 0;
        store.Purchase(id, [&](PurchaseResult result) {
            ++answers;
            answer = result;
        });
        EXPECT_FALSE(answer) << "answers come in a later frame";
        RunFrames(3);
        EXPECT_EQ(answers, 1);
        return answer;
    }
    std::optional<RestoreResult> Restore() {
        std::optional<RestoreResult> answer;
        store.Restore([&](RestoreResult result) { answer = result; });
        RunFrames(3);
        return answer;
    }
};

TEST_F(BillingVendorTest, InitializesOnTheNextFrameWithPriceTextsAndRecordsTheCatalogue) {
    bool initialized = false;
    store.Initialize({{"noads", Kind::NonConsumable, 4.99f}}, [&] { initialized = true; });
    EXPECT_FALSE(store.IsInitialized());
    EXPECT_EQ(store.PriceText("noads"), "") << "no price before the store is ready";
    RunFrames(1);
    EXPECT_TRUE(initialized);
    EXPECT_EQ(store.PriceText("noads"), "$4.99");
    EXPECT_EQ(store.PriceText("unknown"), "");
    EXPECT_EQ(Testing::VendorCalls("billing"),
              (std::vector<json>{json::parse(R"({"call":"initialize","products":[{"id":"noads","type":"non-consumable","price":4.99}]})"),
                                 json::parse(R"({"call":"answer","to":"initialize"})")}));
}

struct PurchaseCase {
    const char* outcome;
    const char* product;
    PurchaseResult result;
    bool completes;
};
void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.outcome << " " << c.product; }

class BillingPurchaseTest : public BillingVendorTest, public ::testing::WithParamInterface<PurchaseCase> {};

TEST_P(BillingPurchaseTest, EachPurchaseIsAnsweredOnceAndOnlySuccessCompletes) {
    const PurchaseCase& c = GetParam();
    Start(c.outcome);
    EXPECT_EQ(Buy(c.product), c.result);
    EXPECT_EQ(completed, c.completes ? std::vector<std::string>{c.product} : std::vector<std::string>{});
    const std::vector<json> calls = Testing::VendorCalls("billing");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back()["result"], BillingVendor::PurchaseResultName(c.result));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BillingPurchaseTest,
                         ::testing::Values(PurchaseCase{"success", "coins", PurchaseResult::Succeeded, true},
                                           PurchaseCase{"user-cancelled", "coins", PurchaseResult::UserCancelled, false},
                                           PurchaseCase{"payment-declined", "noads", PurchaseResult::PaymentDeclined, false},
                                           PurchaseCase{"no-connection", "coins", PurchaseResult::PurchasingUnavailable, false},
                                           PurchaseCase{"uninitialized", "coins", PurchaseResult::NotInitialized, false},
                                           PurchaseCase{"success", "unknown", PurchaseResult::Unregistered, false}));

TEST_F(BillingVendorTest, CompletionComesBeforeThePurchasesAnswer) {
    Start();
    std::vector<std::string> order;
    store.SetCompletionListener([&](const std::string&, bool) { order.push_back("completed"); });
    store.Purchase("coins", [&](PurchaseResult) { order.push_back("answered"); });
    RunFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"completed", "answered"}));
}

TEST_F(BillingVendorTest, RestoreGivesBackOwnedNonConsumablesOnly) {
    Start();
    EXPECT_EQ(Restore(), RestoreResult::NothingToRestore) << "nothing owned yet";
    Buy("coins");
    Buy("noads");
    completed.clear();
    EXPECT_EQ(Restore(), RestoreResult::Succeeded);
    EXPECT_EQ(completed, std::vector<std::string>{"noads (restored)"}) << "a consumable is used up, not owned";
    EXPECT_EQ(Testing::VendorCalls("billing").back(),
              json::parse(R"({"call":"answer","to":"restore","result":"Succeeded","products":["noads"]})"));
}

struct RestoreCase {
    const char* outcome;
    RestoreResult result;
};
void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.outcome; }

class BillingRestoreTest : public BillingVendorTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(BillingRestoreTest, ARestoreOfAnOwningAccountEndsAsTheOutcomeSays) {
    const RestoreCase& c = GetParam();
    store.SetOwnedProducts({"noads", "discontinued"});
    Start(c.outcome);
    EXPECT_EQ(Restore(), c.result);
    EXPECT_EQ(completed, c.result == RestoreResult::Succeeded ? std::vector<std::string>{"noads (restored)"}
                                                              : std::vector<std::string>{})
        << "only what the catalogue sells comes back";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BillingRestoreTest,
                         ::testing::Values(RestoreCase{"success", RestoreResult::Succeeded},
                                           RestoreCase{"nothing-to-restore", RestoreResult::NothingToRestore},
                                           RestoreCase{"no-connection", RestoreResult::NoConnection},
                                           RestoreCase{"uninitialized", RestoreResult::NoConnection}));

TEST_F(BillingVendorTest, AnUninitializedStoreNeverAnswersItsInitializeAndGivesNoPrices) {
    VendorSettings::ChooseOutcome("billing", "uninitialized");
    bool initialized = false;
    store.Initialize({{"noads", Kind::NonConsumable, 4.99f}}, [&] { initialized = true; });
    RunFrames(10);
    EXPECT_FALSE(initialized);
    EXPECT_EQ(store.PriceText("noads"), "");
}

}  // namespace
