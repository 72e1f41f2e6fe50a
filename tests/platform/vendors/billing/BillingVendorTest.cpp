// The engine's purchase package over the simulated platform store: initialization with the store's
// products and prices, purchases answered after the payment sheet, what the store delivers again,
// restores and the outcomes a test or a device script chooses.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/vendors/VendorSettings.h"
#include "platform/vendors/billing/BillingVendor.h"
#include "platform/vendors/billing/OnlineServices.h"
#include "support/PlatformTest.h"
#include "support/VendorCalls.h"

namespace {

using nlohmann::json;
using namespace Platform::Vendors;

// Logs what the store answers: "initialized", "init failed <reason>", "process <id> <transaction
// present>", "failed <id> <reason>".
class Listener : public IStoreListener {
public:
    // Answers are kept in arrival order, and tests compare the whole vector, so a callback that
    // comes twice fails a test just as a missing one does.
    std::vector<std::string> heard;
    // Null until OnInitialized runs, and borrowed from the store. A test has to run a frame after
    // Initialize before it may use either pointer.
    StoreController* controller = nullptr;
    StoreExtensionProvider* extensions = nullptr;
    // Returned for the next delivery. A test sets Pending to leave a purchase open, so that the
    // store delivers it again after a later initialization.
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

    void OnInitialized(StoreController& c, StoreExtensionProvider& e) override {
        controller = &c;
        extensions = &e;
        heard.push_back("initialized");
    }
    // The overload without a message logs under a different prefix, so a test expecting "init
    // failed ..." also proves that the store called the overload with the message.
    void OnInitializeFailed(InitializationFailureReason reason) override {
        heard.push_back(std::string("bare failure ") + InitializationFailureReasonName(reason));
    }
    void OnInitializeFailed(InitializationFailureReason reason, const std::string&) override {
        heard.push_back(std::string("init failed ") + InitializationFailureReasonName(reason));
    }
    // The receipt is noted at the moment of delivery, before the answer goes back. That matters
    // for a consumable: it has a receipt here and none once Complete has been handled.
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        heard.push_back("process " + product.definition.id + (product.hasReceipt() ? " with receipt" : ""));
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, const PurchaseFailureDescription& failure) override {
        heard.push_back("failed " + product.definition.id + " " + PurchaseFailureReasonName(failure.reason));
    }
    // Logged as "bare failed" for the same reason as the bare initialization failure: the expected
    // text then tells which overload was called.
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason) override {
        heard.push_back("bare failed " + product.definition.id);
    }
};

class BillingVendorTest : public Testing::PlatformTest {
protected:
    // Prices are given for two products. Start also registers "unsold", which has none, and that
    // is how the tests get a product the store does not sell.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.device.storePrices = {{"noads", 4.99}, {"coins", 1.99}};
        options.device.storeCurrency = "EUR";
        return options;
    }
    // Initializes with three products and runs the one frame in which the store answers. It may be
    // called again within a test to stand for a later initialization with the same listener.
    void Start(const char* outcome = "success") {
        // "success" chooses nothing, so an outcome chosen earlier in the same test stays in force
        // across a plain Start().
        if (std::string(outcome) != "success") VendorSettings::ChooseOutcome("billing", outcome);
        ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
        builder.AddProduct("coins", ProductType::Consumable).AddProduct("noads", ProductType::NonConsumable);
        builder.AddProduct("unsold", ProductType::Consumable);
        store.Initialize(listener, builder);
        RunFrames(1);
    }
    // The frames of the payment sheet's half second.
    void Sheet() { RunFrames(32); }
    // Returns the logged records of one kind in log order, so back() is the latest. Answers to
    // initializations and to purchases share the kind "answer", and a test must know which of them
    // came last.
    std::vector<json> Calls(const char* call) const {
        std::vector<json> found;
        for (const json& record : Testing::VendorCalls("billing"))
            if (record["call"] == call) found.push_back(record);
        return found;
    }

    BillingVendor& store = BillingVendor::Instance();
    // The store calls this object in later frames through the reference given to Initialize, so it
    // is a fixture member and not a local of Start.
    Listener listener;
};

TEST_F(BillingVendorTest, TheStoreInitializesOnTheNextFrameWithTheProductsItSellsAtItsPrices) {
    ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
    builder.AddProduct("noads", ProductType::NonConsumable).AddProduct("unsold", ProductType::Consumable);
    store.Initialize(listener, builder);
    // Initialize returns before the listener has heard anything, so the controller pointer is
    // still null here.
    EXPECT_TRUE(listener.heard.empty());
    RunFrames(1);
    ASSERT_EQ(listener.heard, std::vector<std::string>{"initialized"});
    ASSERT_EQ(listener.controller->All().size(), 1u) << "a product the store does not sell is not there";
    const StoreProduct* noads = listener.controller->WithID("noads");
    ASSERT_NE(noads, nullptr);
    EXPECT_TRUE(noads->availableToPurchase);
    EXPECT_FALSE(noads->hasReceipt());
    ASSERT_TRUE(noads->metadata);
    EXPECT_DOUBLE_EQ(noads->metadata->localizedPrice, 4.99);
    EXPECT_EQ(noads->metadata->isoCurrencyCode, "EUR");
    EXPECT_EQ(noads->metadata->localizedPriceString, "4.99 EUR");
    // The request lists both products, while the answer has just the priced one. The comparison
    // covers the whole log, so an additional record would fail it; the order of keys inside an
    // object does not matter to json.
    EXPECT_EQ(Testing::VendorCalls("billing"),
              (std::vector<json>{json::parse(R"({"call":"initialize","products":[{"id":"noads","type":"non-consumable"},
                                                 {"id":"unsold","type":"consumable"}]})"),
                                 json::parse(R"({"call":"answer","to":"initialize","products":[{"id":"noads","price":4.99,
                                                 "currency":"EUR","available":true,"owned":false}]})")}));
}

// This id is not among the fixture's storePrices, so finding it with a price shows that those
// options are not the store's sole source of products.
TEST_F(BillingVendorTest, TheShippedProductListPricesTheGamesProductsInDollars) {
    ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
    builder.AddProduct("com.spyglade.removeads", ProductType::NonConsumable);
    store.Initialize(listener, builder);
    RunFrames(1);
    ASSERT_NE(listener.controller->WithID("com.spyglade.removeads"), nullptr);
    EXPECT_DOUBLE_EQ(listener.controller->WithID("com.spyglade.removeads")->metadata->localizedPrice, 4.99);
}

// One row: the chosen outcome, the product bought and the single log line the listener must end up
// with.
struct PurchaseCase {
    const char* outcome;
    const char* product;
    const char* heard;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PurchaseCase. It makes a failing row readable by outcome and product.
void PrintTo(const PurchaseCase& c, std::ostream* out) { *out << c.outcome << " " << c.product; }

class BillingPurchaseTest : public BillingVendorTest, public ::testing::WithParamInterface<PurchaseCase> {};

// The outcome is chosen before initialization, yet the controller is there to buy with: the
// purchase outcomes listed below do not stop the store from initializing.
TEST_P(BillingPurchaseTest, EachPurchaseIsAnsweredOnceAfterThePaymentSheet) {
    const PurchaseCase& c = GetParam();
    Start(c.outcome);
    // Drops "initialized", so that the comparison at the end sees nothing but what the purchase
    // caused.
    listener.heard.clear();
    listener.controller->InitiatePurchase(c.product);
    // 20 frames fall short of the sheet's half second, and the 32 that follow take the total to
    // 52, well past it. A failure has to wait as long as a success.
    RunFrames(20);
    EXPECT_TRUE(listener.heard.empty()) << "the payment sheet is up for half a second";
    Sheet();
    EXPECT_EQ(listener.heard, std::vector<std::string>{c.heard});
    EXPECT_EQ(Calls("purchase").size(), 1u);
}

// The last row fails although its outcome is "success": the store has no price for "unsold", and
// the purchase is still answered through the listener instead of being dropped.
INSTANTIATE_TEST_SUITE_P(Outcomes, BillingPurchaseTest,
                         ::testing::Values(PurchaseCase{"success", "noads", "process noads with receipt"},
                                           PurchaseCase{"user-cancelled", "coins", "failed coins UserCancelled"},
                                           PurchaseCase{"payment-declined", "noads", "failed noads PaymentDeclined"},
                                           PurchaseCase{"no-connection", "coins", "failed coins PurchasingUnavailable"},
                                           PurchaseCase{"success", "unsold", "failed unsold ProductUnavailable"}));

TEST_F(BillingVendorTest, AConsumableIsUsedUpAndANonConsumableOwnedOnceTheirProcessingCompletes) {
    Start();
    // The sheet of one purchase is finished before the next begins, so "noads" is answered last.
    // The checks on Calls("answer").back() below depend on that order.
    for (const char* id : {"coins", "noads"}) {
        listener.controller->InitiatePurchase(id);
        Sheet();
    }
    EXPECT_FALSE(listener.controller->WithID("coins")->hasReceipt());
    const StoreProduct* noads = listener.controller->WithID("noads");
    EXPECT_TRUE(noads->hasReceipt());
    EXPECT_EQ(noads->transactionID, Calls("answer").back()["transaction"].get<std::string>());
    EXPECT_EQ(Calls("answer").back()["processing"], "Complete");
}

// Three initializations follow one another. The first delivers the owned product, the second adds
// the coins left Pending, and the third no longer has the coins because their second delivery was
// answered Complete.
TEST_F(BillingVendorTest, OwnedAndPendingPurchasesComeAgainAfterTheNextInitialization) {
    // Ownership has to be set before Start, since owned products are delivered right after
    // "initialized".
    store.SetOwnedProducts({"noads"});
    Start();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized", "process noads with receipt"}));
    listener.answer = PurchaseProcessingResult::Pending;
    listener.controller->InitiatePurchase("coins");
    Sheet();
    // Back to Complete before the next Start, otherwise the coins would stay pending and turn up
    // in the third initialization too.
    listener.answer = PurchaseProcessingResult::Complete;
    listener.heard.clear();
    Start();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized", "process coins with receipt", "process noads with receipt"}));
    listener.heard.clear();
    Start();
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"initialized", "process noads with receipt"}))
        << "the pending one was completed";
}

// The callback's result and the delivery through the listener are separate expectations, because a
// restore reports on both paths.
struct RestoreCase {
    const char* outcome;
    bool success;
    bool delivered;
};
void PrintTo(const RestoreCase& c, std::ostream* out) { *out << c.outcome; }

class BillingRestoreTest : public BillingVendorTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(BillingRestoreTest, ARestoreDeliversWhatTheAccountOwnsAsTheOutcomeSays) {
    const RestoreCase& c = GetParam();
    Start();
    listener.controller->InitiatePurchase("noads");
    Sheet();
    // Chosen after the purchase has gone through. With "no-connection" in force earlier, buying
    // "noads" would have failed and there would be nothing owned to restore.
    if (std::string(c.outcome) != "success") VendorSettings::ChooseOutcome("billing", c.outcome);
    listener.heard.clear();
    // Empty until the callback runs, so a restore that is never answered differs from one answered
    // with false and fails the comparison.
    std::optional<bool> answer;
    listener.extensions->GetPlayStoreExtensions().RestoreTransactions([&](bool success, const std::string&) { answer = success; });
    RunFrames(2);
    EXPECT_EQ(answer, c.success);
    EXPECT_EQ(listener.heard, c.delivered ? std::vector<std::string>{"process noads with receipt"} : std::vector<std::string>{});
}

// "nothing-to-restore" answers false even though the account owns "noads" by then: the outcome
// decides, not the ownership.
INSTANTIATE_TEST_SUITE_P(Outcomes, BillingRestoreTest,
                         ::testing::Values(RestoreCase{"success", true, true},
                                           RestoreCase{"nothing-to-restore", false, false},
                                           RestoreCase{"no-connection", false, false}));

TEST_F(BillingVendorTest, AStoreThatNeverInitializesIsSilentAndOneThatFailsSaysWhy) {
    Start("uninitialized");
    RunFrames(10);
    EXPECT_TRUE(listener.heard.empty());
    // A second initialization is answered although the first never was, and the single entry in
    // the log shows that the first does not answer late alongside it.
    Start("init-failed");
    EXPECT_EQ(listener.heard, std::vector<std::string>{"init failed PurchasingUnavailable"});
}

TEST_F(BillingVendorTest, FetchedProductsJoinTheCollectionUnlessTheStoreFails) {
    ConfigurationBuilder builder = ConfigurationBuilder::Instance(StandardPurchasingModule::Instance());
    builder.AddProduct("noads", ProductType::NonConsumable);
    store.Initialize(listener, builder);
    RunFrames(1);
    std::vector<std::string> answers;
    // A fetch answers through its own two callbacks in the next frame, not through the listener.
    // They capture answers by reference, so it must outlive that frame.
    listener.controller->FetchAdditionalProducts(
        {{"coins", ProductType::Consumable}}, [&] { answers.push_back("fetched"); },
        [&](InitializationFailureReason reason, const std::string&) { answers.push_back(InitializationFailureReasonName(reason)); });
    RunFrames(1);
    EXPECT_NE(listener.controller->WithID("coins"), nullptr);
    // The outcome that fails an initialization fails a later fetch as well, with the same reason,
    // while the store itself stays initialized.
    VendorSettings::ChooseOutcome("billing", "init-failed");
    listener.controller->FetchAdditionalProducts({{"other", ProductType::Consumable}}, [&] { answers.push_back("fetched"); },
                                                 [&](InitializationFailureReason reason, const std::string&) {
                                                     answers.push_back(InitializationFailureReasonName(reason));
                                                 });
    RunFrames(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"fetched", "PurchasingUnavailable"}));
}

TEST_F(BillingVendorTest, AForgottenListenerHearsNothingMore) {
    Start();
    listener.controller->InitiatePurchase("noads");
    // Forgotten while the payment sheet is still up, so the purchase has an answer outstanding.
    // Running the sheet's frames afterwards shows that it no longer reaches the listener.
    store.Forget(listener);
    listener.heard.clear();
    Sheet();
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(BillingVendorTest, TheOnlineServicesAreRecordedAndEndOnAWorker) {
    std::promise<bool> ended;
    OnlineServices::Initialize("production", [&](bool succeeded) { ended.set_value(succeeded); });
    std::future<bool> result = ended.get_future();
    // No frames run while this thread waits, so an answer that needed the main loop would time
    // out. The ASSERT keeps get() from blocking for good when no answer comes.
    ASSERT_EQ(result.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(result.get());
    EXPECT_EQ(Calls("services_initialize").front(), (json{{"call", "services_initialize"}, {"environment", "production"}}));
}

}  // namespace
