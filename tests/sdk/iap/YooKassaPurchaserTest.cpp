// The REST payment back-end against the payment service's loopback peer: prices in roubles, a
// payment made and checked when the player comes back, pending payments, the service's failures,
// answers that must not grant, and restores.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/android/AndroidDialogs.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/io/Base64.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/iap/PurchaseTest.h"
#include "sdk/iap/yookassa/YooKassaPurchaser.h"
#include "support/PeerServer.h"

namespace SdkTests {
namespace {

using Platform::PlayerPrefs;
using Velmo::Ostrel::IAP::YooKassaPurchaser;

constexpr const char* ShopId = "506751";
// The SDK's keys file and the peer get the same pair, so requests are accepted. One test also
// searches the console and the peer's answers for this text, so it must not be a word that turns
// up there by chance.
constexpr const char* SecretKey = "test_sk-Vx9qTz81LmQ";

// Runs the REST back-end against a real HTTP server on the loopback. Answers arrive in wall time
// and not in engine time, so the tests wait for conditions with RunUntil instead of counting
// frames.
class YooKassaPurchaserTest : public PurchaseTest {
protected:
    // With both shop keys written and no stored location, this region makes the facade choose the
    // REST back-end.
    YooKassaPurchaserTest() { region = "RU"; }
    void SetUp() override {
        PurchaseTest::SetUp();
        // The keys and the service's address are in place before any test calls Start or Init, so
        // no request goes out without them.
        WriteShopKeys(ShopId, SecretKey);
        peer.Set("shop-id", ShopId);
        peer.Set("shop-key", SecretKey);
        Platform::PeerEndpoints::SetBaseUrl(peer.BaseUrl());
    }
    void TearDown() override {
        // The alerts are built on the device's UI thread.
        Platform::AndroidUiThread::WaitIdle();
        // The address outlives the fixture, so the next test would otherwise send its requests to
        // a peer that is gone.
        Platform::PeerEndpoints::ResetForTests();
        PurchaseTest::TearDown();
    }
    void Ready(bool online = true) {
        // Set before Start, so that the connection listener finds this state when it begins.
        Engine().SetReachable(online);
        Start();
        Purchaser::Init(Catalogue());
        RunFrames(2);
    }
    // Frames until the condition holds, at the pace of the loopback answers (wall time).
    bool RunUntil(const std::function<bool()>& done, double limitSeconds = 15) {
        // A steady clock, so a change of the computer's time cannot stretch or cut the limit.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!done() && std::chrono::steady_clock::now() < limit) {
            RunFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more after the loop, so a condition met by the very last frame still counts.
        // A condition passed in must therefore stand being evaluated an extra time.
        return done();
    }
    // Counts only the status questions; the POST that creates a payment is left out. The count
    // runs from the start of the test, so a later step has to compare it with an earlier value.
    std::size_t Queries() const {
        std::size_t n = 0;
        for (const auto& request : peer.Http().Requests())
            if (request.method == "GET" && request.path.starts_with("/v3/payments/")) ++n;
        return n;
    }
    // The player leaves for the payment page and comes back.
    void Return() {
        Engine().SetFocus(false);
        // A frame between the two changes lets the back-end see the loss of focus before the
        // return.
        RunFrames(1);
        Engine().SetFocus(true);
        RunFrames(1);
    }
    static std::vector<std::string> Pending() { return YooKassaPurchaser::ReadPendingList(); }
    static std::vector<std::string> AlertTitles() {
        Platform::AndroidUiThread::WaitIdle();
        std::vector<std::string> titles;
        for (const auto& alert : Platform::AndroidDialogs::Shown()) titles.push_back(alert.title);
        return titles;
    }
    // A payment made at the service by someone else's app, with the product and the player given.
    std::string OutsidePayment(const std::string& userId, const std::string& amount) {
        static int made = 0;
        const nlohmann::ordered_json body{{"amount", {{"value", amount}, {"currency", "RUB"}}},
                                          {"description", "com.spyglade.removeads"},
                                          {"metadata", {{"user_id", userId}}}};
        Platform::WebRequest request = Platform::WebRequest::Post(peer.BaseUrl() + "/v3/payments", body.dump(), "application/json");
        request.SetRequestHeader("Authorization", "Basic " + Platform::IO::Base64::Encode(std::string(ShopId) + ":" + SecretKey));
        // A new key for every payment made here. A service that honours this header answers a
        // repeated key with the earlier payment, and two payments would then share one id.
        request.SetRequestHeader("Idempotence-Key", "outside-" + std::to_string(++made));
        request.SendWebRequest();
        EXPECT_TRUE(RunUntil([&] { return request.IsDone(); }));
        return nlohmann::json::parse(request.Text()).at("id");
    }

    Spyglade::Tools::PeerServer peer;
};

TEST_F(YooKassaPurchaserTest, PricesAreInRoublesOnceTheConnectionIsThereAndWaitingRegistrationsComeIn) {
    int initialized = 0;
    Purchaser::AddPersistentInitializeListener({"Counted", [&] { ++initialized; }});
    Ready(false);
    // Stops the test if another back-end was chosen, since the prices below would then mean
    // something else.
    ASSERT_NE(dynamic_cast<YooKassaPurchaser*>(&Purchaser::Instance()), nullptr);
    // Offline the rouble amount is already known, but the currency is still the default one.
    EXPECT_EQ(Purchaser::GetProductPriceString("com.spyglade.removeads"), "499.00 USD");
    // A second Init while the first still waits for a connection. Its product joins the waiting
    // ones and shows up with its price once the back-end is ready.
    Purchaser::Init({Granting("com.spyglade.coins.large", ProductType::Consumable, 9.99f)});
    Engine().SetReachable(true);
    RunFrames(12, 0.5);
    EXPECT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(initialized, 1) << "the initialize listeners are raised once the back-end is ready";
    // Both rouble amounts are a hundred times the catalogue's: 4.99 gives 499.00 and 9.99 gives
    // 999.00.
    EXPECT_EQ(Purchaser::GetProductPriceString("com.spyglade.removeads"), "499.00 RUB");
    EXPECT_EQ(Purchaser::GetProductPriceString("com.spyglade.coins.large"), "999.00 RUB");
    // An id that was never registered reads as -0.02, not as zero, which could pass for a free
    // product.
    EXPECT_EQ(Purchaser::GetProductPriceString("com.example.unknown"), "-0.02 RUB");
}

TEST_F(YooKassaPurchaserTest, APaymentIsMadeOpenedInTheBrowserAndGrantedWhenThePlayerComesBackAndItIsPaid) {
    // The first two status questions are answered with pending and the third with paid.
    peer.Set("payment", "pending 2");
    Ready();
    Buy("com.spyglade.removeads");
    // The id is stored once the service has answered the creation, so a filled list also means
    // that the request below was received.
    ASSERT_TRUE(RunUntil([&] { return !Pending().empty(); }));
    const auto create = peer.Http().Requests().front();
    EXPECT_EQ(create.method, "POST");
    EXPECT_EQ(create.path, "/v3/payments");
    const nlohmann::ordered_json body = nlohmann::ordered_json::parse(create.body);
    // Compared as text from an ordered object, so the order of the fields is checked too. The user
    // id is copied from the request itself, so only its place is checked here.
    EXPECT_EQ(body.dump(), nlohmann::ordered_json({{"amount", {{"value", "499.00"}, {"currency", "RUB"}}},
                                                   {"capture", "True"},
                                                   {"confirmation", {{"type", "redirect"}, {"url", ""}}},
                                                   {"description", "com.spyglade.removeads"},
                                                   {"metadata", {{"user_id", body["metadata"]["user_id"]}}}})
                               .dump());
    EXPECT_EQ(create.Header("Authorization"), "Basic " + Platform::IO::Base64::Encode(std::string(ShopId) + ":" + SecretKey));
    // The form of a random UUID: version digit 4, and a variant digit of 8, 9, a or b.
    EXPECT_TRUE(std::regex_match(create.Header("Idempotence-Key").value_or(""),
                                 std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
    EXPECT_EQ(create.Header("Content-Type"), "application/json");
    const auto pages = Platform::ActivityStarts::Started();
    ASSERT_EQ(pages.size(), 1u);
    // The page carries the id that was just stored as pending, so the player pays the payment that
    // will be checked later.
    EXPECT_EQ(pages[0].data, peer.BaseUrl() + "/payments/confirm?orderId=" + Pending().front());
    EXPECT_TRUE(PausedForPurchase());
    EXPECT_TRUE(BlockerShown());
    EXPECT_EQ(Queries(), 0u) << "nothing is asked while the player is on the payment page";

    Return();
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
    EXPECT_EQ(Queries(), 3u) << "two pending answers a second apart, then paid";
    EXPECT_EQ(log, (std::vector<std::string>{"com.spyglade.removeads granted", "result Succeeded"}));
    // The id leaves the list once the payment is granted, so a later start or restore cannot grant
    // it again.
    EXPECT_TRUE(Pending().empty());
    EXPECT_FALSE(PausedForPurchase());
    EXPECT_TRUE(Events("IAP").empty()) << "a payment of the service reaches no analytics";
    EXPECT_TRUE(console.Matching(SecretKey).empty());
    for (const auto& answer : peer.Http().Answers())
        EXPECT_EQ(Spyglade::Tools::PeerServer::AnswerLine(answer).find(SecretKey), std::string::npos);
}

TEST_F(YooKassaPurchaserTest, FourPendingAnswersTellThePlayerToRestoreAndTheNextStartGrants) {
    // More pending answers than the back-end is willing to ask for, so it has to give up first.
    peer.Set("payment", "pending 10");
    Ready();
    Buy("com.spyglade.removeads");
    ASSERT_TRUE(RunUntil([&] { return !Pending().empty(); }));
    Return();
    // Waits for both: the fourth question alone may still be without its answer while the blocker
    // is up.
    ASSERT_TRUE(RunUntil([&] { return Queries() == 4 && !BlockerShown(); }));
    EXPECT_EQ(AlertTitles(), std::vector<std::string>{"Error"});
    EXPECT_TRUE(log.empty()) << "the purchase stays open";
    EXPECT_TRUE(PausedForPurchase());
    // The id stays stored, which is what lets a later start finish the purchase.
    EXPECT_EQ(Pending().size(), 1u);

    // Settles the payment at the service while the player is away.
    peer.Set("pending-payments", "paid");
    // Plays a new start of the app: the purchaser is dropped, but the preferences with the pending
    // id remain.
    Purchaser::ResetForTests();
    log.clear();
    Purchaser::Init(Catalogue());
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
    // No "result" line this time, because the callback given to Buy went with the old purchaser.
    // The product's own action still runs.
    EXPECT_EQ(log, std::vector<std::string>{"com.spyglade.removeads granted"});
    EXPECT_TRUE(Pending().empty());
}

TEST_F(YooKassaPurchaserTest, ACanceledPaymentFailsUnknownAndIsNotAskedAgain) {
    peer.Set("payment", "canceled");
    Ready();
    Buy("com.spyglade.removeads");
    ASSERT_TRUE(RunUntil([&] { return !Pending().empty(); }));
    Return();
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
    // The product is not granted, and the service's word "canceled" survives only in the console's
    // description.
    EXPECT_EQ(log, std::vector<std::string>{"result Unknown"});
    EXPECT_EQ(console.Matching("Description: canceled").size(), 1u);
    EXPECT_TRUE(Pending().empty()) << "a final answer drops the payment";
}

// A way in which creating a payment can fail. An empty alert means that the player is shown none,
// while the description is expected in the console in every case.
struct CreationFailure {
    const char* name;
    const char* fault;
    const char* alert;
    const char* description;
};

class CreationFailureTest : public YooKassaPurchaserTest, public ::testing::WithParamInterface<CreationFailure> {};

TEST_P(CreationFailureTest, AFailedCreationEndsThePurchaseUnavailable) {
    const CreationFailure& c = GetParam();
    // Replaces the SDK's keys file only; the peer keeps the right key and so refuses the request.
    // It comes before Ready, while the file has not been needed yet.
    if (std::string(c.fault) == "credentials") WriteShopKeys(ShopId, "wrong");
    else peer.Apply(std::string("fault /v3/payments ") + c.fault);
    Ready();
    Buy("com.spyglade.removeads");
    ASSERT_TRUE(RunUntil([&] { return !log.empty(); }));
    EXPECT_EQ(log, std::vector<std::string>{"result PurchasingUnavailable"});
    EXPECT_EQ(console.Matching(std::string("Description: ") + c.description).size(), 1u);
    EXPECT_EQ(AlertTitles(), *c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
    EXPECT_FALSE(PausedForPurchase());
    EXPECT_FALSE(BlockerShown());
    // Nothing is stored and no page is opened, so a failed creation leaves nothing for a later
    // start or restore to ask about.
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(Platform::ActivityStarts::Started().empty());
}

// A request that fails over HTTP brings an alert as well as the description. An answer that
// arrives but cannot be used, being either damaged or empty, is only logged.
INSTANTIATE_TEST_SUITE_P(
    Faults, CreationFailureTest,
    ::testing::Values(CreationFailure{"WrongCredentials", "credentials", "Protocol Error", "Protocol Error"},
                      CreationFailure{"ServerError", "error", "Protocol Error", "Protocol Error"},
                      CreationFailure{"NotJson", "corrupt", "", "Invalid payment answer"},
                      CreationFailure{"EmptyAnswer", "empty", "", "Invalid payment answer"}),
    [](const ::testing::TestParamInfo<CreationFailure>& info) { return std::string(info.param.name); });

TEST_F(YooKassaPurchaserTest, AServiceAddressInTheClearIsNeverAsked) {
    Platform::PeerEndpoints::SetBaseUrl("http://payments.example.com");
    Ready();
    Buy("com.spyglade.removeads");
    // The result is there without any waiting, so the address is refused inside Buy, before a
    // request is made.
    EXPECT_EQ(log, std::vector<std::string>{"result PurchasingUnavailable"});
    EXPECT_TRUE(peer.Http().Requests().empty());
    EXPECT_EQ(console.Matching("must be https:// or a loopback http:// one").size(), 1u);
}

TEST_F(YooKassaPurchaserTest, APaidAnswerForAnotherPlayerOrAmountIsNotGranted) {
    Engine().SetReachable(true);
    Start();
    peer.Set("payment", "paid");
    // Each of the two payments is wrong in one respect: this one has the right amount and another
    // player, the next the right player and an amount of 1.00 instead of 499.00. A check left out
    // would let its payment through.
    const std::string other = OutsidePayment("someone-else", "499.00");
    const std::string cheap = OutsidePayment(Velmo::Ostrel::Core::UserIdentification::GetID(), "1.00");
    // Written in the form the back-end reads, a JSON array of ids, and before Init, whose start
    // asks about the stored payments.
    PlayerPrefs::SetString(YooKassaPurchaser::PENDING_PURCHASES_KEY, nlohmann::json{other, cheap}.dump());
    Purchaser::Init({Told("com.spyglade.removeads", ProductType::NonConsumable, 4.99f)});
    ASSERT_TRUE(RunUntil([&] { return log.size() == 2; }));
    // The product's action is told of the refusal with Unknown, so an action of this form has to
    // look at the result before it gives anything.
    EXPECT_EQ(log, (std::vector<std::string>{"com.spyglade.removeads Unknown restored", "com.spyglade.removeads Unknown restored"}));
    EXPECT_EQ(console.Matching("is not granted: it is another player's").size(), 1u);
    EXPECT_EQ(console.Matching("is not granted: its amount is not the product's price").size(), 1u);
    // Refused payments stay on the list, unlike a canceled one, which is dropped.
    EXPECT_EQ(Pending().size(), 2u);
}

TEST_F(YooKassaPurchaserTest, ARestoreAsksEachPendingPaymentKeepingOnlyTheUnsettled) {
    Engine().SetReachable(true);
    Start();
    Purchaser::Init({Told("com.spyglade.removeads", ProductType::NonConsumable, 4.99f)});
    RunFrames(2);
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases([&](RestorePurchasesResult result) { results.push_back(result); });
    // With an empty list the answer comes inside the call.
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::NothingToRestore});

    const std::string id = Velmo::Ostrel::Core::UserIdentification::GetID();
    // The setting in force when a payment is created stays with that payment, so changing it in
    // between gives three payments that answer differently.
    peer.Set("payment", "paid");
    const std::string paid = OutsidePayment(id, "499.00");
    peer.Set("payment", "pending 5");
    const std::string waiting = OutsidePayment(id, "499.00");
    peer.Set("payment", "canceled");
    const std::string canceled = OutsidePayment(id, "499.00");
    PlayerPrefs::SetString(YooKassaPurchaser::PENDING_PURCHASES_KEY, nlohmann::json{paid, waiting, canceled}.dump());
    // Taken just before the restore, so only its own questions are counted.
    const std::size_t before = Queries();
    Purchaser::RestorePurchases([&](RestorePurchasesResult result) { results.push_back(result); });
    EXPECT_EQ(Queries() - before, 3u) << "each asked while the main thread waits";
    // One granted payment is enough for Succeeded, even with another still waiting and a third
    // canceled.
    EXPECT_EQ(results.back(), RestorePurchasesResult::Succeeded);
    EXPECT_EQ(log, std::vector<std::string>{"com.spyglade.removeads Succeeded restored"});
    // The paid and the canceled payment are settled and leave the list; the waiting one stays for
    // the next restore.
    EXPECT_EQ(Pending(), std::vector<std::string>{waiting});
    EXPECT_EQ(Purchaser::GetPurchaseCount(), 0) << "a restored payment records nothing";

    Engine().SetReachable(false);
    RunFrames(12, 0.5);
    Purchaser::RestorePurchases([&](RestorePurchasesResult result) { results.push_back(result); });
    // Offline the answer is NoConnection and not NothingToRestore, although one payment is still
    // waiting.
    EXPECT_EQ(results.back(), RestorePurchasesResult::NoConnection);
}

TEST_F(YooKassaPurchaserTest, ARestoreGivesUpOnAnAnswerThatDoesNotComeAndKeepsThePayment) {
    Ready();
    peer.Set("payment", "paid");
    const std::string paid = OutsidePayment(Velmo::Ostrel::Core::UserIdentification::GetID(), "499.00");
    PlayerPrefs::SetString(YooKassaPurchaser::PENDING_PURCHASES_KEY, nlohmann::json{paid}.dump());
    // Applied after the payment is made, and to the path with the trailing slash, which the status
    // questions use.
    peer.Apply("fault /v3/payments/ stall");
    const auto start = std::chrono::steady_clock::now();
    std::vector<RestorePurchasesResult> results;
    Purchaser::RestorePurchases([&](RestorePurchasesResult result) { results.push_back(result); });
    // The restore holds the main thread while it waits, so this limit bounds how long the game can
    // stand still. It is measured in wall time because no frames run meanwhile.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    peer.Apply("clear /v3/payments/");
    // Succeeded here does not mean that something was granted: the only payment got no answer and
    // is still on the list.
    EXPECT_EQ(results, std::vector<RestorePurchasesResult>{RestorePurchasesResult::Succeeded});
    EXPECT_EQ(Pending(), std::vector<std::string>{paid}) << "it may have been paid";
}

}  // namespace
}  // namespace SdkTests
