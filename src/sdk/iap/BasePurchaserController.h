#pragma once
// The store-independent core of in-app purchases; every store back-end derives from it and
// supplies only the store's calls (the protected slots below). The core keeps the registered
// catalogue, runs a purchase from its start to its callbacks, records non-consumables and
// subscriptions ("OST.NonConsumables", "OST.Subscriptions"), keeps the purchase record
// ("OST.IAP.LastPurchase", newest first, entries older than three calendar months dropped at its
// first read), reports revenue (SendToAnalytics) and keeps the purchase velocity
// ("OST.IAP.SessionVelocity", the user property "iap_session"). The facade (Purchaser.h) holds one.
//
// A purchase: OnPurchaseStarted (pause reason Purchase, the SDK's loading blocker shown), then the
// back-end's BuyProductInternal, which ends it once through OnPurchaseSucceeded or
// OnPurchaseFailed (pause reason cleared, blocker hidden, the product's completion action and the
// purchase's extra callback called once). An outcome without a purchase this process started is
// reported as restored. A debug build completes every purchase at once without a store, records
// nothing and reports no revenue. Every callback goes through SafeInvoke; log lines under "IAP".
// Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"
#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/iap/IAPAttemptResult.h"
#include "sdk/iap/PurchaseData.h"
#include "sdk/iap/RestorePurchasesResult.h"
#include "sdk/iap/Transaction.h"
#include "sdk/iap/VelmoProduct.h"

namespace Velmo::Ostrel::IAP {

class BasePurchaserController : public Core::Internal::ReflectedObject {
public:
    using ExtraCallback = std::function<void(IAPAttemptResult)>;
    using RestoreCallback = std::function<void(RestorePurchasesResult)>;

    static constexpr const char* SUBSCRIPTIONS_KEY = "OST.Subscriptions";
    static constexpr const char* NON_CONSUMABLES_KEY = "OST.NonConsumables";
    static constexpr const char* PURCHASE_COUNT_KEY = "OST.IAP.PurchaseCount";
    static constexpr const char* LAST_PURCHASE_KEY = "OST.IAP.LastPurchase";
    static constexpr const char* SESSION_VELOCITY_KEY = "OST.IAP.SessionVelocity";
    // The share of a price that analytics and attribution receive.
    static constexpr float REVENUE_SHARE = 0.65f;
    static constexpr int RECORD_MONTHS = 3;
    static constexpr std::size_t VELOCITY_LENGTH = 19;

    ~BasePurchaserController() override = default;

    bool Initialized() const { return _Initialized; }
    bool Initializing() const { return _Initializing; }
    const std::string& Currency() const { return _Currency; }

    // Registration: nothing without purchases in the build or without products; queued while the
    // store starts; passed on once it is ready; else the catalogue taken (the first product of an id
    // wins, a product without an id is left out) and the store started.
    void Init(std::vector<VelmoProduct> products);
    // The products the catalogue lacks, added in order and handed to the back-end.
    void RegisterNewProducts(std::vector<VelmoProduct> products);
    void BuyProduct(const std::string& id, ExtraCallback extraCallback);

    bool IsProductAvailable(const std::string& id);
    bool FreeTrialAvailable(const std::string& id) const;
    bool IsSubscribed() const;
    int GetPurchaseCount() const;

    // The record, newest first: the first count entries; the entries from start to end (both
    // included); the span ending now; from start to now (UTC).
    std::vector<PurchaseData> GetLastPurchases(int count);
    std::vector<PurchaseData> GetLastPurchases(const Platform::DateTime& start, const Platform::DateTime& end);
    std::vector<PurchaseData> GetLastPurchases(Platform::TimeSpan span);
    std::vector<PurchaseData> GetLastPurchases(const Platform::DateTime& start);

    // The store's slots the callers reach.
    virtual void RestorePurchases(RestoreCallback callback) = 0;
    virtual std::string GetProductPriceString(const std::string& id) = 0;
    virtual float GetProductPrice(const std::string& id) = 0;
    virtual bool IsProductPurchased(const std::string& id) = 0;
    virtual std::vector<std::string> GetPurchasedProducts() = 0;

    // The catalogue's product of that id; nullptr when there is none.
    const VelmoProduct* FindProduct(std::string_view id) const;

    // Shows or hides the SDK's loading blocker; a blocker that cannot be made is logged.
    static void ShowLoadingBlocker(bool shown);

protected:
    BasePurchaserController() = default;

    // Starts the store; when it is ready: _Initialized := true, _Initializing := false, and the
    // facade's initialize listeners (RaiseInitialized).
    virtual void InitInternal() = 0;
    // Products registered after initialization (their ids are in the catalogue already).
    virtual void RegisterNewProductsInternal(const std::vector<std::string>& ids) = 0;
    // The store purchase; it ends through OnPurchaseSucceeded or OnPurchaseFailed.
    virtual void BuyProductInternal(const std::string& id, const ExtraCallback& extraCallback) = 0;
    virtual bool IsProductAvailableInternal(const std::string& id) = 0;

    void OnPurchaseStarted(const std::string& id, ExtraCallback extraCallback);
    void OnPurchaseSucceeded(const std::string& id, const std::string& transactionId, const std::string& receipt,
                             bool isSubscription);
    void OnPurchaseFailed(const std::string& id, IAPAttemptResult result, const std::string& description);
    // Revenue of a completed purchase, before OnPurchaseSucceeded: recorded, to analytics and
    // attribution at 65 percent of the price, in full to revenue tracking.
    void SendToAnalytics(const std::string& transactionId, const std::string& id, bool isSubscription);
    // At every session start: the purchases of the session before, in front of the velocity text.
    void RecordSessionVelocity();
    // The product's completion action: one without arguments only for success, one taking the
    // transaction for every outcome; nothing for a product without one.
    void InvokeMainCallback(const Transaction& transaction);
    // The facade's initialize listeners, scene-scoped and then persistent.
    static void RaiseInitialized();

    VelmoProduct* FindProduct(std::string_view id);
    const std::vector<VelmoProduct>& Catalogue() const { return _catalogue; }
    std::vector<VelmoProduct>& Catalogue() { return _catalogue; }

    bool _Initialized = false;
    bool _Initializing = false;
    std::string _Currency = "USD";

private:
    void RecordPurchase(const std::string& id, const std::string& transactionId, float usdPrice);
    // The record as stored, read once, with the entries of three months and more ago dropped.
    std::vector<PurchaseData>& PurchaseRecord();
    // Writes the record back when its first read dropped entries.
    std::vector<PurchaseData>& ReadPurchaseRecord();
    void StoreRecord();
    void CallExtraCallback(const std::string& id, IAPAttemptResult result);
    int PaymentNumber(const std::string& id, const std::string& transactionId) const;
    static void AddToList(const char* key, const std::string& id);

    std::optional<std::vector<PurchaseData>> _purchaseRecord;
    bool _recordPruned = false;
    std::set<std::string, std::less<>> _freeTrialUsed;
    std::map<std::string, int, std::less<>> _purchaseCounts;
    IAPAttemptResult _debugResult = IAPAttemptResult::Succeeded;
    bool _activePurchase = false;
    std::vector<VelmoProduct> _catalogue;
    std::map<std::string, ExtraCallback, std::less<>> _extraCallbacks;
};

}  // namespace Velmo::Ostrel::IAP
