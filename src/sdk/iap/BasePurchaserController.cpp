/*
 * Runs the part of in-app purchasing that does not depend on a store: the catalogue, the course of
 * an attempt and the stored history. Init fills the catalogue before InitInternal, and BuyProduct
 * opens an attempt before BuyProductInternal. OnPurchaseSucceeded or OnPurchaseFailed then closes
 * it by resuming the app, hiding the blocker and calling the product's action followed by the
 * caller's callback. SendToAnalytics is a step of its own that reports the price and writes the
 * purchase record, which the GetLastPurchases overloads and RecordSessionVelocity read.
 */
#include "sdk/iap/BasePurchaserController.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/iap/Purchaser.h"
#include "sdk/monetization/PenaltyManager.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::IAP {

namespace {
using Platform::DateTime;
using Platform::PlayerPrefs;
using Tools::Internal::ListenerControlExtensions;
using Tools::Internal::Listener;

constexpr std::string_view Tag = "IAP";
constexpr const char* LastEventKey = "last_ostrel_event";

std::vector<std::string> ReadList(const char* key) {
    std::vector<std::string> ids;
    const std::string text = PlayerPrefs::GetString(key);
    // Without this an empty text would give one empty id, and IsSubscribed would be true for a
    // player with no subscription.
    if (text.empty()) return ids;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        // For the last id comma is npos and the length is far too large, which substr cuts to the
        // end of the text: "a,b" gives "a", then "b".
        ids.push_back(text.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    return ids;
}

// Both ends belong to the window. Raw ticks are compared without converting time zones, so the
// bounds must be UTC like the entries.
bool InWindow(const PurchaseData& entry, const DateTime& start, const DateTime& end) {
    return entry.DateTime.Ticks() >= start.Ticks() && entry.DateTime.Ticks() <= end.Ticks();
}
}  // namespace

void BasePurchaserController::ShowLoadingBlocker(bool shown) {
    // The blocker is switched in the middle of opening and closing an attempt; an exception let
    // through here would skip the callbacks that follow.
    try {
        Core::Internal::UIElements::LoadingBlocker().SetActive(shown);
    } catch (...) {
        Core::Log::Exception(Tag, std::current_exception());
    }
}

const VelmoProduct* BasePurchaserController::FindProduct(std::string_view id) const {
    const auto found = std::find_if(_catalogue.begin(), _catalogue.end(),
                                    [&](const VelmoProduct& product) { return product.Id == id; });
    // The pointer leads into the catalogue itself and must not be kept across a registration,
    // which can move the products.
    return found == _catalogue.end() ? nullptr : &*found;
}

VelmoProduct* BasePurchaserController::FindProduct(std::string_view id) {
    return const_cast<VelmoProduct*>(std::as_const(*this).FindProduct(id));
}

void BasePurchaserController::Init(std::vector<VelmoProduct> products) {
    if (!Core::ResourceData::IsIAPAvailable() || products.empty()) return;
    // Products that arrive during initialization wait for its end. The listener keeps its own list
    // and hands over a copy, so a repeated call finds the same products and adds none twice. It
    // also holds this controller, which must outlive it.
    if (_Initializing) {
        Purchaser::AddPersistentInitializeListener(
            {"BasePurchaserController.RegisterNewProducts",
             [this, products = std::move(products)] { RegisterNewProducts(products); }});
        return;
    }
    if (_Initialized) {
        RegisterNewProducts(std::move(products));
        return;
    }
    // Set before InitInternal, so that an Init called from within it is deferred rather than
    // started a second time.
    _Initializing = true;
    // The first product with a given id wins; later duplicates and empty ids are dropped.
    for (VelmoProduct& product : products)
        if (!product.Id.empty() && !FindProduct(product.Id)) _catalogue.push_back(std::move(product));
    InitInternal();
}

void BasePurchaserController::RegisterNewProducts(std::vector<VelmoProduct> products) {
    std::vector<std::string> added;
    for (VelmoProduct& product : products) {
        if (product.Id.empty() || FindProduct(product.Id)) continue;
        // The id is copied first because the next line moves the product away.
        added.push_back(product.Id);
        _catalogue.push_back(std::move(product));
    }
    // Only ids new to the catalogue are passed on, and a call that adds none does not reach the
    // store.
    if (!added.empty()) RegisterNewProductsInternal(added);
}

void BasePurchaserController::BuyProduct(const std::string& id, ExtraCallback extraCallback) {
    const Listener<IAPAttemptResult> extra("Purchaser.BuyProduct", extraCallback);
    // Debug mode answers at once with the configured result: no pause, blocker or attempt event.
    // The callback is called directly because it was never stored for CallExtraCallback.
    if (Core::Internal::Initializer::IsDebug()) {
        if (!_Initialized) {
            ListenerControlExtensions::SafeInvoke(extra, IAPAttemptResult::NotInitialized);
            return;
        }
        InvokeMainCallback(Transaction(id, false, _debugResult));
        ListenerControlExtensions::SafeInvoke(extra, _debugResult);
        return;
    }
    // Opening the attempt before the checks lets both refusals below end through OnPurchaseFailed,
    // which needs the stored callback and undoes the pause and the blocker.
    OnPurchaseStarted(id, extraCallback);
    if (!_Initialized) {
        OnPurchaseFailed(id, IAPAttemptResult::NotInitialized, "IAP module not initialized");
        return;
    }
    if (FindProduct(id)) {
        BuyProductInternal(id, extraCallback);
        return;
    }
    OnPurchaseFailed(id, IAPAttemptResult::Unregistered, "Product not found in the provided product list");
}

bool BasePurchaserController::IsProductAvailable(const std::string& id) {
    return FindProduct(id) && IsProductAvailableInternal(id);
}

bool BasePurchaserController::FreeTrialAvailable(const std::string& id) const { return !_freeTrialUsed.contains(id); }

bool BasePurchaserController::IsSubscribed() const { return !ReadList(SUBSCRIPTIONS_KEY).empty(); }

int BasePurchaserController::GetPurchaseCount() const { return PlayerPrefs::GetInt(PURCHASE_COUNT_KEY, 0); }

void BasePurchaserController::OnPurchaseStarted(const std::string& id, ExtraCallback extraCallback) {
    Core::Log::Info(Tag, "Purchasing started: " + id);
    _activePurchase = true;
    Core::AppPauseTracker::NotifyPause(Core::PauseReason::Purchase);
    ShowLoadingBlocker(true);
    // One callback is kept per product id; starting the same product again replaces the earlier
    // one.
    _extraCallbacks.insert_or_assign(id, std::move(extraCallback));
}

void BasePurchaserController::CallExtraCallback(const std::string& id, IAPAttemptResult result) {
    const auto found = _extraCallbacks.find(id);
    if (found == _extraCallbacks.end()) return;
    // The callback is taken out of the map before it runs, so it can buy the same product again
    // without its new entry being erased afterwards.
    const Listener<IAPAttemptResult> extra("Purchaser.BuyProduct", std::move(found->second));
    _extraCallbacks.erase(found);
    ListenerControlExtensions::SafeInvoke(extra, result);
}

void BasePurchaserController::OnPurchaseFailed(const std::string& id, IAPAttemptResult result,
                                               const std::string& description) {
    GameData::Analytics::SetCustomKey(LastEventKey, "iap_purchase_end_fail");
    Core::Log::Warning(Tag, "Purchase failed. Product: " + id + ", Reason: " + IAPAttemptResultName(result) +
                                ", Description: " + description);
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Purchase);
    GameData::Analytics::LogIAPAttemptEvent(id, result);
    ShowLoadingBlocker(false);
    // The flag is true for an outcome that no started purchase was waiting for. It is taken from
    // _activePurchase, which is therefore cleared only at the end.
    InvokeMainCallback(Transaction(id, !_activePurchase, result));
    CallExtraCallback(id, result);
    _activePurchase = false;
}

void BasePurchaserController::OnPurchaseSucceeded(const std::string& id, const std::string& transactionId,
                                                  const std::string& receipt, bool isSubscription) {
    GameData::Analytics::SetCustomKey(LastEventKey, "iap_purchase_end_success");
    Core::Log::Info(Tag, "Purchasing succeeded: " + id);
    Core::AppPauseTracker::NotifyResume(Core::PauseReason::Purchase);
    GameData::Analytics::LogIAPAttemptEvent(id, IAPAttemptResult::Succeeded);
    ShowLoadingBlocker(false);
    if (isSubscription) {
        // The lists are written before the callbacks run, so IsSubscribed already answers true
        // inside them.
        AddToList(SUBSCRIPTIONS_KEY, id);
        if (FreeTrialAvailable(id)) GameData::Analytics::LogEvent("first_time_subscription", {GameData::EventParam("product", id)});
    }
    // A product outside the catalogue is not listed and gets no main callback, but the caller's
    // extra callback still runs.
    if (const VelmoProduct* product = FindProduct(id); product && product->Type == ProductType::NonConsumable)
        AddToList(NON_CONSUMABLES_KEY, id);
    InvokeMainCallback(Transaction(id, transactionId, receipt, !_activePurchase, IAPAttemptResult::Succeeded));
    CallExtraCallback(id, IAPAttemptResult::Succeeded);
    _activePurchase = false;
}

void BasePurchaserController::InvokeMainCallback(const Transaction& transaction) {
    const VelmoProduct* product = FindProduct(transaction.ProductId);
    if (!product) return;
    // Copies: the action may register the catalogue anew.
    if (const auto* success = std::get_if<VelmoProduct::SuccessAction>(&product->OnCompletedBuying)) {
        // This kind of action receives no result and so runs for a success only; the kind below
        // gets the transaction and is called for failures as well.
        if (transaction.Result != IAPAttemptResult::Succeeded) return;
        const Tools::Internal::Action action("VelmoProduct.OnCompletedBuying", *success);
        ListenerControlExtensions::SafeInvoke(action);
    } else if (const auto* withTransaction = std::get_if<VelmoProduct::TransactionAction>(&product->OnCompletedBuying)) {
        const Listener<const Transaction&> action("VelmoProduct.OnCompletedBuying", *withTransaction);
        ListenerControlExtensions::SafeInvoke(action, transaction);
    }
}

void BasePurchaserController::RaiseInitialized() { Purchaser::RaiseInitializeListeners(); }

int BasePurchaserController::PaymentNumber(const std::string& id, const std::string& transactionId) const {
    // A count known for the product takes precedence over what the transaction id suggests.
    if (const auto known = _purchaseCounts.find(id); known != _purchaseCounts.end()) return known->second;
    const std::size_t split = transactionId.find("..");
    if (split != std::string::npos) {
        const std::string_view second = std::string_view(transactionId).substr(split + 2);
        const std::string_view part = second.substr(0, second.find(".."));
        int n = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), n);
        // The number after the first ".." counts from 0 and starts at the second payment: "T..0"
        // gives 2 and "T..3" gives 5. An id with no such part, or with anything but a number
        // there, is payment 1.
        if (error == std::errc() && end == part.data() + part.size() && !part.empty()) return n + 2;
    }
    return 1;
}

void BasePurchaserController::SendToAnalytics(const std::string& transactionId, const std::string& id,
                                              bool /*isSubscription*/) {
    const VelmoProduct* product = FindProduct(id);
    // Leaving here also skips RecordPurchase, so the purchase count and the record stay as they
    // were.
    if (!product) {
        Core::Log::Warning(Tag, "The revenue of a product outside the catalogue is not reported: " + id);
        return;
    }
    const float localPrice = product->Price;
    const float usdPrice = product->UsdPrice;
    // Recorded first, so that the "iap_count" property set below includes this purchase.
    RecordPurchase(id, transactionId, usdPrice);
    const int payment = PaymentNumber(id, transactionId);
    // Analytics and attribution receive prices multiplied by REVENUE_SHARE, whereas the record and
    // RevenueTracker receive the full dollar price.
    GameData::Analytics::LogIAPEvent(transactionId, id, localPrice * REVENUE_SHARE, _Currency, usdPrice * REVENUE_SHARE,
                                     payment);
    GameData::Analytics::SetUserProperty("iap_count", static_cast<std::int64_t>(GetPurchaseCount()));
    GameData::RevenueTracker::AddIAPRevenue(usdPrice);
    GameData::AppsFlyer::LogPurchaseEvent(transactionId, id, localPrice * REVENUE_SHARE, _Currency);
    Monetization::PenaltyManager::RegisterInAppPurchase();
}

void BasePurchaserController::RecordPurchase(const std::string& id, const std::string& transactionId, float usdPrice) {
    PlayerPrefs::SetInt(PURCHASE_COUNT_KEY, GetPurchaseCount() + 1);
    std::vector<PurchaseData>& record = PurchaseRecord();
    // New entries go to the front; GetLastPurchases by count relies on this order.
    record.insert(record.begin(), PurchaseData{id, transactionId, usdPrice, DateTime::UtcNow()});
    StoreRecord();
}

std::vector<PurchaseData>& BasePurchaserController::PurchaseRecord() {
    if (_purchaseRecord) return *_purchaseRecord;
    // The record is loaded once and then kept in memory. It exists, empty, before the read, so
    // later calls do not try the stored text again after a failure.
    _purchaseRecord.emplace();
    if (!PlayerPrefs::HasKey(LAST_PURCHASE_KEY)) return *_purchaseRecord;
    try {
        *_purchaseRecord = Tools::OstrelJson::Deserialize<std::vector<PurchaseData>>(PlayerPrefs::GetString(LAST_PURCHASE_KEY));
    } catch (const std::exception& e) {
        Core::Log::Warning(Tag, std::string("The purchase record cannot be read and starts empty: ") + e.what());
        _purchaseRecord->clear();
        // Marks the stored text as out of step with memory; the next ReadPurchaseRecord or
        // RecordPurchase overwrites it.
        _recordPruned = true;
        return *_purchaseRecord;
    }
    // Entries are kept in UTC, so the cutoff is too.
    const std::int64_t cutoff = DateTime::UtcNow().AddMonths(-RECORD_MONTHS).Ticks();
    const std::size_t before = _purchaseRecord->size();
    // Old entries are dropped only at this first load, and one lying exactly on the cutoff goes
    // too. Entries that pass the cutoff later in the run stay until the next load.
    std::erase_if(*_purchaseRecord, [cutoff](const PurchaseData& entry) { return entry.DateTime.Ticks() <= cutoff; });
    _recordPruned = _purchaseRecord->size() != before;
    return *_purchaseRecord;
}

std::vector<PurchaseData>& BasePurchaserController::ReadPurchaseRecord() {
    std::vector<PurchaseData>& record = PurchaseRecord();
    if (_recordPruned) StoreRecord();
    return record;
}

void BasePurchaserController::StoreRecord() {
    PlayerPrefs::SetString(LAST_PURCHASE_KEY, Tools::OstrelJson::Serialize(PurchaseRecord()));
    _recordPruned = false;
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(int count) {
    const std::vector<PurchaseData>& record = ReadPurchaseRecord();
    // A negative count is raised to 0 before the cast, which would otherwise make it huge. With
    // three entries, 5 gives three and -1 gives none.
    const std::size_t taken = std::min(record.size(), static_cast<std::size_t>(std::max(count, 0)));
    return {record.begin(), record.begin() + static_cast<std::ptrdiff_t>(taken)};
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(const DateTime& start, const DateTime& end) {
    // Every entry in the window: a clock set back can leave the record out of order.
    std::vector<PurchaseData> found;
    for (const PurchaseData& entry : ReadPurchaseRecord())
        if (InWindow(entry, start, end)) found.push_back(entry);
    return found;
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(Platform::TimeSpan span) {
    const DateTime now = DateTime::UtcNow();
    // A span reaching back before the first representable moment is cut to tick 0, since the start
    // cannot be negative.
    const std::int64_t start = std::max<std::int64_t>(0, now.Ticks() - span.Ticks());
    return GetLastPurchases(DateTime(start, Platform::DateTimeKind::Utc), now);
}

std::vector<PurchaseData> BasePurchaserController::GetLastPurchases(const DateTime& start) {
    return GetLastPurchases(start, DateTime::UtcNow());
}

void BasePurchaserController::RecordSessionVelocity() {
    // A first session has no previous one whose purchases could be counted.
    if (Core::SessionTracker::IsFirstSessionEver()) return;
    const std::size_t n =
        GetLastPurchases(Core::SessionTracker::PreviousSessionStart(), Core::SessionTracker::SessionStart()).size();
    const std::string before = PlayerPrefs::GetString(SESSION_VELOCITY_KEY);
    // The newest count goes in front of at most VELOCITY_LENGTH earlier characters: 2 before "01"
    // gives "201". Each call adds a count, so this must run once per session.
    const std::string velocity = std::to_string(n) + before.substr(0, std::min(before.size(), VELOCITY_LENGTH));
    PlayerPrefs::SetString(SESSION_VELOCITY_KEY, velocity);
    GameData::Analytics::SetUserProperty("iap_session", velocity);
}

void BasePurchaserController::AddToList(const char* key, const std::string& id) {
    std::vector<std::string> ids = ReadList(key);
    // An id is listed once, however often its purchase is reported. Ids must not contain a comma,
    // since ReadList splits there.
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    std::string text = PlayerPrefs::GetString(key);
    text += text.empty() ? id : "," + id;
    PlayerPrefs::SetString(key, text);
}

}  // namespace Velmo::Ostrel::IAP
