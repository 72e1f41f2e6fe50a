/*
 * Sells products through payments made on a web page, so an outcome is learned by asking the
 * service later, not from the buying call. BuyProductInternal starts CreatePayment, which stores
 * the new payment's id and opens the page. The return of focus leads to CheckPendingPayments,
 * which runs CheckPayment as a routine, and RestorePurchases uses BlockingCheck on the caller's
 * thread instead. Both checks share QueryRequest and Read, so the same tests decide whether a paid
 * answer may grant. The stored id list links these steps and is how a payment left open is found
 * at the next start.
 */
#include "sdk/iap/yookassa/YooKassaPurchaser.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/app/Application.h"
#include "platform/io/Base64.h"
#include "platform/lang/Guid.h"
#include "platform/net/BaseUrlRule.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/task/RoutineWaits.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/tools/NativePopup.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::IAP {

namespace {
using Platform::PlayerPrefs;
using Platform::WebRequest;
using Platform::WebRequestResult;

constexpr std::string_view Tag = "IAP";
constexpr const char* Roubles = "RUB";

// The text's bytes as ISO-8859-1, as HTTP Basic credentials are sent; a character beyond it is "?".
std::string Latin1(std::string_view utf8) {
    // Two-byte sequences are decoded, longer ones are not: "é" is C3 A9, giving (3 << 6) | 0x29 =
    // 0xE9, one byte, while "Ж" is D0 96, giving 0x416, which is past 0xFF and becomes "?".
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
            bytes += code < 0x100 ? static_cast<char>(code) : '?';
            ++i;
        } else {
            // A three- or four-byte character, or a stray byte, gives a single "?": the loop skips
            // the continuation bytes (10xxxxxx), so "€" (E2 82 AC) does not become three of them.
            bytes += '?';
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
        }
    }
    return bytes;
}

// Null stands for both "not an object" and "no such member". A text that fails to parse gives a
// discarded value, which is no object, so callers need no separate parse check. The pointer leads
// into the given object and is valid only while that lives.
const nlohmann::json* Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// A member of another type counts as absent: an "id" sent as a number gives nullopt, not its
// digits.
std::optional<std::string> Text(const nlohmann::json& object, const char* name) {
    const nlohmann::json* member = Member(object, name);
    if (!member || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

// Decides whether an id may leave the stored list after a failed purchase. A missing status is not
// final, as it says nothing about the payment.
bool IsFinal(const std::optional<std::string>& status) {
    return status && *status != "pending" && *status != "waiting_for_capture";
}
}  // namespace

// Both listeners capture this, so they must be unregistered before the object goes. An empty one
// was never set up and is skipped.
YooKassaPurchaser::~YooKassaPurchaser() {
    if (_connectionListener) Core::ConnectionListener::RemovePersistentListener(_connectionListener);
    if (_focusListener) Core::BaseHostManager::RemoveFocusListener(_focusListener);
}

// Rounds to whole kopecks first: 4.99 is held as a float slightly below that, times 100 and 100 is
// about 49899.998, rounds to 49900 and prints "499.00". CreatePayment sends this text and Read
// compares against it, so both must keep using this one method.
std::string YooKassaPurchaser::AmountText(float usdPrice) {
    const double kopecks = std::round(static_cast<double>(usdPrice) * ROUBLE_COEFFICIENT * 100.0);
    return fmt::format("{0:.2f}", kopecks / 100.0);
}

std::string YooKassaPurchaser::BaseUrl() const { return Platform::PeerEndpoints::BaseUrl(PEER); }

// Basic credentials are the Base64 of "user:password", here shop id and key: "a:b" would give
// "Basic YTpi". The value is built anew for each request from the current data.
std::string YooKassaPurchaser::Authorization() const {
    const Core::OstrelData& data = Core::OstrelData::Instance();
    return "Basic " + Platform::IO::Base64::Encode(Latin1(data.RussianStoreShopID + ":" + data.RussianStoreSecretKey));
}

// A missing key reads as "[]", an empty list. Text that cannot be read is logged and also gives an
// empty list, so callers never see an exception from the parsing.
std::vector<std::string> YooKassaPurchaser::ReadPendingList() {
    try {
        return Tools::OstrelJson::Deserialize<std::vector<std::string>>(PlayerPrefs::GetString(PENDING_PURCHASES_KEY, "[]"));
    } catch (const std::exception& e) {
        Core::Log::Error(Tag, std::string("The pending payments cannot be read: ") + e.what());
        return {};
    }
}

void YooKassaPurchaser::StorePendingList(const std::vector<std::string>& ids) {
    PlayerPrefs::SetString(PENDING_PURCHASES_KEY, Tools::OstrelJson::Serialize(ids));
}

// New ids go to the end. CheckPendingPayments relies on that order when it takes the last one as
// the payment just made.
void YooKassaPurchaser::AddPending(const std::string& id) {
    std::vector<std::string> ids = ReadPendingList();
    ids.push_back(id);
    StorePendingList(ids);
}

// Works on a fresh read of the list, so ids added or dropped by other routines since the caller's
// own read are kept as they are. Every copy of the id goes, and an absent id changes nothing.
void YooKassaPurchaser::RemovePending(const std::string& id) {
    std::vector<std::string> ids = ReadPendingList();
    std::erase(ids, id);
    StorePendingList(ids);
}

void YooKassaPurchaser::InitInternal() {
    if (Core::ConnectionListener::Reachable()) {
        BecomeReady();
        return;
    }
    // Without a connection, initialization waits for the first change to reachable. The listener
    // then removes itself, so later drops and returns of the connection do not initialize again.
    _connectionListener = {"YooKassaPurchaser.OnConnectionChanged", [this](bool reachable) {
                               if (!reachable) return;
                               Core::ConnectionListener::RemovePersistentListener(_connectionListener);
                               BecomeReady();
                           }};
    Core::ConnectionListener::AddPersistentListener(_connectionListener);
}

// The flags are set before CheckPendingPayments, which does nothing while _Initialized is false.
void YooKassaPurchaser::BecomeReady() {
    _Currency = Roubles;
    _Initialized = true;
    _Initializing = false;
    Core::Log::Info(Tag, "YooKassa Purchaser initialized");
    CheckPendingPayments();
    // Products registered while the back-end waited for the connection are registered now.
    RaiseInitialized();
}

std::string YooKassaPurchaser::GetProductPriceString(const std::string& id) {
    return fmt::format("{0:.2f} {1}", GetProductPrice(id), _Currency);
}

// An unknown product gives -0.02, a price no real product has, and GetProductPriceString shows it
// as such. Unlike AmountText this does not round to kopecks, so it serves display and not the
// amount sent.
float YooKassaPurchaser::GetProductPrice(const std::string& id) {
    const VelmoProduct* product = FindProduct(id);
    return product ? product->Price * static_cast<float>(ROUBLE_COEFFICIENT) : -0.02f;
}

void YooKassaPurchaser::BuyProductInternal(const std::string& id, const ExtraCallback&) {
    if (!FindProduct(id)) return;
    // Kept as the name to report when a later payment answer has no description to tell the
    // product.
    _product = id;
    Core::RoutineManager::Invoke(CreatePayment(id));
}

// Ends a purchase that never got as far as the payment page. A null title leaves out the popup,
// and the base class is told of the failure either way.
void YooKassaPurchaser::FailCreation(const std::string& productId, const char* title, const char* text,
                                     const char* description) {
    if (title) Tools::NativePopup::Prompt(title, text, Tools::NativeButton("OK", Tools::Internal::Action()));
    OnPurchaseFailed(productId, IAPAttemptResult::PurchasingUnavailable, description);
}

// The id is taken by value because the routine outlives the call that starts it: a reference to
// the caller's string could dangle after the first co_yield.
Platform::Routine YooKassaPurchaser::CreatePayment(std::string productId) {
    const std::string base = BaseUrl();
    // Checked before the request is built, as that request carries the shop's credentials in a
    // header.
    if (!Platform::BaseUrlRule::IsAcceptable(base)) {
        Core::Log::Error(Tag, "The payment service's address must be https:// or a loopback http:// one: " + base);
        FailCreation(productId, "Connection Error", "Please check your internet connection and try again",
                     "Connection Error");
        co_return;
    }
    const VelmoProduct* product = FindProduct(productId);
    // The product id travels as the description and the player's id in the metadata. The service
    // hands them back in later answers, where Read uses them to find the product and to check the
    // player.
    const nlohmann::ordered_json body{
        {"amount", {{"value", AmountText(product ? product->Price : 0)}, {"currency", Roubles}}},
        {"capture", "True"},
        {"confirmation", {{"type", "redirect"}, {"url", ""}}},
        {"description", productId},
        {"metadata", {{"user_id", Core::UserIdentification::GetID()}}}};
    WebRequest request = WebRequest::Post(base + "/v3/payments", body.dump(), "application/json");
    request.SetRequestHeader("Authorization", Authorization());
    request.SetRequestHeader("Idempotence-Key", Platform::Guid::NewGuid().ToString());
    request.SetRequestHeader("Content-Type", "application/json");
    request.SetTimeout(REQUEST_TIMEOUT);
    request.SendWebRequest();
    while (!request.IsDone()) co_yield nullptr;

    if (request.Result() != WebRequestResult::Success) {
        Core::Log::Error(Tag, request.Error());
        if (request.Result() == WebRequestResult::ProtocolError)
            FailCreation(productId, "Protocol Error", "An error occurred while processing your request. Please try again later.",
                         "Protocol Error");
        else if (request.Result() == WebRequestResult::ConnectionError)
            FailCreation(productId, "Connection Error", "Please check your internet connection and try again",
                         "Connection Error");
        else
            FailCreation(productId, nullptr, nullptr, "Data Processing Error");
        co_return;
    }
    const std::string text = request.Text();
    Core::Log::Info(Tag, "Response: " + text);
    // Parsing without exceptions: a broken body ends in the check below as an answer without an
    // id.
    const nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    const std::optional<std::string> id = Text(answer, "id");
    const nlohmann::json* confirmation = Member(answer, "confirmation");
    const std::optional<std::string> url = confirmation ? Text(*confirmation, "confirmation_url") : std::nullopt;
    if (!id || id->empty() || !url || !Text(answer, "description")) {
        Core::Log::Error(Tag, "The payment service's answer lacks the payment's id, page or description");
        FailCreation(productId, nullptr, nullptr, "Invalid payment answer");
        co_return;
    }
    if (!Platform::BaseUrlRule::IsAcceptablePage(*url)) {
        Core::Log::Error(Tag, "The payment page is not on an https:// address: " + *url);
        FailCreation(productId, nullptr, nullptr, "Invalid payment page");
        co_return;
    }
    // The id is stored before the browser opens, so the payment can still be found if the app does
    // not come back from the background.
    _lastPaymentId = *id;
    AddPending(*id);
    _redirectedToStore = true;
    // The listener is built once and reused by later purchases. It removes itself at the first
    // return of focus, so one purchase leads to one check.
    if (!_focusListener)
        _focusListener = {"YooKassaPurchaser.OnApplicationFocus", [this](bool focused) {
                              if (!focused) return;
                              Core::BaseHostManager::RemoveFocusListener(_focusListener);
                              CheckPendingPayments();
                          }};
    // Removing before adding keeps a single registration when an earlier purchase's listener is
    // still waiting for focus.
    Core::BaseHostManager::RemoveFocusListener(_focusListener);
    Core::BaseHostManager::AddFocusListener(_focusListener);
    Platform::Application::OpenURL(*url);
}

// Leaves the list untouched when it cannot ask, so the ids wait for a later check.
void YooKassaPurchaser::CheckPendingPayments() {
    if (!_Initialized || !Core::ConnectionListener::Reachable()) return;
    Core::Log::Info(Tag, "Checking pending purchases");
    const std::vector<std::string> pending = ReadPendingList();
    if (pending.empty()) return;
    // After a trip to the payment page only the newest payment is asked about: with "a" and "b"
    // stored, only "b". At a plain start each stored id gets its own routine.
    if (_redirectedToStore) {
        Core::RoutineManager::Invoke(CheckPayment(pending.back()));
        return;
    }
    for (const std::string& id : pending) Core::RoutineManager::Invoke(CheckPayment(id));
}

WebRequest YooKassaPurchaser::QueryRequest(const std::string& paymentId) const {
    WebRequest request = WebRequest::Get(BaseUrl() + "/v3/payments/" + paymentId);
    request.SetRequestHeader("Authorization", Authorization());
    request.SetTimeout(REQUEST_TIMEOUT);
    return request;
}

// A failed request gives the default Answer: no paid, no status, matches false. Callers therefore
// treat it as "not known yet" and not as a refusal.
YooKassaPurchaser::Answer YooKassaPurchaser::Read(const WebRequest& request, const std::string& paymentId) const {
    Answer read;
    if (request.Result() != WebRequestResult::Success) return read;
    const nlohmann::json answer = nlohmann::json::parse(request.Text(), nullptr, false);
    read.id = Text(answer, "id").value_or("");
    if (const nlohmann::json* paid = Member(answer, "paid"); paid && paid->is_boolean()) read.paid = paid->get<bool>();
    read.status = Text(answer, "status");
    read.description = Text(answer, "description").value_or("");
    const VelmoProduct* product = FindProduct(read.description);
    // Holds the first reason found, and the later tests run only while it is empty. Empty at the
    // end means the answer may grant.
    std::string mismatch;
    if (read.id != paymentId) mismatch = "it names another payment";
    else if (!product) mismatch = "its product is not in the catalogue";
    if (const nlohmann::json* metadata = Member(answer, "metadata"); mismatch.empty() && metadata) {
        const std::optional<std::string> user = Text(*metadata, "user_id");
        if (user && *user != Core::UserIdentification::GetID()) mismatch = "it is another player's";
    }
    // The amounts are compared as text, so for a price of 4.99 "499.00" passes and "499" does not.
    // An amount in another currency, or an answer without one, is not compared.
    if (const nlohmann::json* amount = Member(answer, "amount"); mismatch.empty() && amount && product) {
        const std::optional<std::string> currency = Text(*amount, "currency");
        const std::optional<std::string> value = Text(*amount, "value");
        if (currency == std::optional<std::string>(Roubles) && value && *value != AmountText(product->Price))
            mismatch = "its amount is not the product's price";
    }
    read.matches = mismatch.empty();
    if (!read.matches && read.paid == true)
        Core::Log::Error(Tag, "The payment " + paymentId + " is not granted: " + mismatch);
    return read;
}

// Asks until the payment is decided or the tries run out. An answer that is paid but does not
// match fails the purchase and leaves the id stored.
Platform::Routine YooKassaPurchaser::CheckPayment(std::string paymentId) {
    int failures = 0;
    while (true) {
        WebRequest request = QueryRequest(paymentId);
        request.SendWebRequest();
        while (!request.IsDone()) co_yield nullptr;
        const Answer answer = Read(request, paymentId);
        Core::Log::Info(Tag, "Purchase id: " + answer.id);
        const std::string product = answer.description.empty() ? _product : answer.description;
        if (answer.paid == true) {
            if (!answer.matches) {
                OnPurchaseFailed(product, IAPAttemptResult::Unknown, "The payment answer does not match the purchase");
                co_return;
            }
            Core::Log::Info(Tag, "Purchase Succeeded");
            // The grant comes before the id is dropped: if the app stops in between, the payment
            // is asked about again instead of being lost.
            OnPurchaseSucceeded(answer.description, answer.id, "", false);
            RemovePending(paymentId);
            co_return;
        }
        if (!answer.status || *answer.status == "pending") {
            // With a limit of 3, failures of 1, 2 and 3 wait a second and ask again, and the
            // fourth gives up: four queries and three waits. The id stays stored for a later check
            // or restore.
            if (++failures <= MAX_PENDING_ANSWERS) {
                co_yield Platform::Routines::WaitForSecondsRealtime{1.0};
                continue;
            }
            // The player is told only after a trip to the payment page. A check at start gives up
            // silently, since nobody is waiting for it.
            if (_redirectedToStore) {
                ShowLoadingBlocker(false);
                Tools::NativePopup::Prompt("Error",
                                           "Failed to retrieve purchase data. Please use Restore Purchases button in "
                                           "settings if you have already made a purchase.",
                                           Tools::NativeButton("OK", Tools::Internal::Action()));
                _redirectedToStore = false;
            }
            co_return;
        }
        // The status is present here, as a missing one was handled above. "waiting_for_capture"
        // also arrives here: the purchase is reported as failed, but IsFinal keeps its id.
        Core::Log::Info(Tag, "Purchase Failed");
        OnPurchaseFailed(product, IAPAttemptResult::Unknown, *answer.status);
        // A final answer is not asked again at every start.
        if (IsFinal(answer.status)) RemovePending(paymentId);
        co_return;
    }
}

// One query without retries, mapped to a result that RestorePurchases uses to keep or drop the id.
// It holds the calling thread for up to about 3 s, so the request must be able to finish without
// that thread's help.
IAPAttemptResult YooKassaPurchaser::BlockingCheck(const std::string& paymentId) {
    WebRequest request = QueryRequest(paymentId);
    request.SendWebRequest();
    // The main thread waits here: the limit is wall time, which passes whatever the engine's clock does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(REQUEST_TIMEOUT);
    while (!request.IsDone()) {
        if (std::chrono::steady_clock::now() > deadline) {
            request.Abort();
            return IAPAttemptResult::Unknown;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const Answer answer = Read(request, paymentId);
    if (answer.paid == true) {
        // Unknown makes the caller keep the id, so a paid answer that does not match is neither
        // granted nor forgotten.
        if (!answer.matches) return IAPAttemptResult::Unknown;
        Core::Log::Info(Tag, "Purchase Succeeded");
        InvokeMainCallback(Transaction(answer.description, "", "", true, IAPAttemptResult::Succeeded));
        return IAPAttemptResult::Succeeded;
    }
    // An empty optional never equals a text, so a missing status passes both comparisons and
    // reaches the test below.
    if (answer.status == "pending" || answer.status == "waiting_for_capture") return IAPAttemptResult::ExistingPurchasePending;
    if (answer.status == "canceled") return IAPAttemptResult::UserCancelled;
    // No answer, or one without a status, is no final answer either.
    if (!answer.status) return IAPAttemptResult::Unknown;
    return IAPAttemptResult::PaymentDeclined;
}

// Goes through the stored ids one after another, so the waits add up: four unanswered payments can
// take about 12 s. The callback gets its result once, at the end or at an early return.
void YooKassaPurchaser::RestorePurchases(RestoreCallback callback) {
    const Tools::Internal::Listener<RestorePurchasesResult> answer("Purchaser.RestorePurchases", std::move(callback));
    if (!Core::ConnectionListener::Reachable() || !_Initialized) {
        Tools::Internal::ListenerControlExtensions::SafeInvoke(answer, RestorePurchasesResult::NoConnection);
        return;
    }
    const std::vector<std::string> pending = ReadPendingList();
    if (pending.empty()) {
        Tools::Internal::ListenerControlExtensions::SafeInvoke(answer, RestorePurchasesResult::NothingToRestore);
        Core::Log::Info(Tag, "Nothing to restore.");
        return;
    }
    for (const std::string& id : pending) {
        Core::Log::Info(Tag, "Restoring purchase: " + id);
        const IAPAttemptResult result = BlockingCheck(id);
        if (result == IAPAttemptResult::ExistingPurchasePending) {
            Core::Log::Info(Tag, "Purchase is pending: " + id);
            continue;
        }
        // Of a succeeded, a pending and a canceled payment, the first and third leave the list and
        // the second stays for the next restore.
        if (result == IAPAttemptResult::Unknown) continue;  // no final answer: it may have been paid
        RemovePending(id);
        if (result != IAPAttemptResult::Succeeded)
            Core::Log::Info(Tag, "Failed to restore purchase: " + id + "Result: " + IAPAttemptResultName(result));
    }
    Core::Log::Info(Tag, "Restored purchases.");
    // Succeeded here means that the list was gone through, whatever the single payments gave.
    Tools::Internal::ListenerControlExtensions::SafeInvoke(answer, RestorePurchasesResult::Succeeded);
}

}  // namespace Velmo::Ostrel::IAP
