#pragma once
// The one entry to in-app purchases: the game registers its catalogue once, asks for prices,
// starts purchases and restores only through here; other SDK parts ask whether the player is
// subscribed. The first call of the process chooses the store back-end for good, by the build's
// store (ResourceData::GetStore) and, for the Play Store and Xiaomi builds, the player's country:
//
//   PlayStore, Xiaomi   the REST payment back-end (YooKassaPurchaser) when the shop id and secret
//                       key are both set and the player is in Russia (a fresh geolocation's
//                       country, else the device's region, "ru" in any case); else the
//                       subscription-service back-end when the build has one; else MainPurchaser
//   AppStore            the subscription-service back-end when there is one, else MainPurchaser
//   Amazon              the subscription-service back-end when there is one, else the placeholder
//   Samsung             SamsungPurchaser
//   any other           PurchaserPlaceholder
//
// Back-ends are found by their assembly-qualified names in the registry of classes; one the build
// lacks, or a build without purchases (ResourceData::IAPAvailable false), gives the placeholder
// ("Not Available" prices, purchases failing NotInitialized). The back-ends raise the initialize
// listeners once their store is ready: the scene-scoped list (emptied at every scene unload), then
// the persistent one, each through SafeInvoke; a listener added later is not called for it.
// The crash reporter's "last_ostrel_event" follows registration and purchase starts. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/iap/BasePurchaserController.h"
#include "sdk/iap/IAPAttemptResult.h"
#include "sdk/iap/PurchaseData.h"
#include "sdk/iap/RestorePurchasesResult.h"
#include "sdk/iap/VelmoProduct.h"

namespace Velmo::Ostrel::IAP {

class Purchaser {
public:
    using InitializeListener = Tools::Internal::Listener<>;

    static constexpr std::string_view YooKassaTypeName =
        "Velmo.Ostrel.IAP.YooKassaPurchaser, Ostrel.IAP.Core, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    static constexpr std::string_view MainPurchaserTypeName =
        "Velmo.Ostrel.IAP.Internal.Engine.MainPurchaser, Ostrel.IAP.Engine.Core, Version=1.0.0.0, Culture=neutral, "
        "PublicKeyToken=null";
    static constexpr std::string_view SamsungTypeName =
        "Velmo.Ostrel.IAP.Internal.Samsung.SamsungPurchaser, Ostrel.IAP.Samsung.Core, Version=1.0.0.0, "
        "Culture=neutral, PublicKeyToken=null";
    // The optional module of an outside subscription service; this build has none.
    static constexpr std::string_view SubscriptionTypeName =
        "Velmo.Ostrel.IAP.Internal.Subscription.SubscriptionPurchaser, Ostrel.IAP.Subscription.Core, "
        "Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    Purchaser() = delete;

    static bool Initialized() { return Instance().Initialized(); }
    static std::string Currency() { return Instance().Currency(); }

    static void Init(std::vector<VelmoProduct> products);
    // extraCallback may be empty.
    static void BuyProduct(const std::string& productId, std::function<void(IAPAttemptResult)> extraCallback);
    // callback may be empty.
    static void RestorePurchases(std::function<void(RestorePurchasesResult)> callback);
    static bool IsProductAvailable(const std::string& productId) { return Instance().IsProductAvailable(productId); }
    static std::string GetProductPriceString(const std::string& productId) {
        return Instance().GetProductPriceString(productId);
    }
    static float GetProductPrice(const std::string& productId) { return Instance().GetProductPrice(productId); }
    static bool FreeTrialAvailable(const std::string& productId) { return Instance().FreeTrialAvailable(productId); }
    static int GetPurchaseCount() { return Instance().GetPurchaseCount(); }
    static bool IsSubscribed() { return Instance().IsSubscribed(); }
    static std::vector<PurchaseData> GetLastPurchases(int count) { return Instance().GetLastPurchases(count); }
    static std::vector<PurchaseData> GetLastPurchases(const Platform::DateTime& start, const Platform::DateTime& end) {
        return Instance().GetLastPurchases(start, end);
    }
    static std::vector<PurchaseData> GetLastPurchases(Platform::TimeSpan span) { return Instance().GetLastPurchases(span); }
    static std::vector<PurchaseData> GetLastPurchases(const Platform::DateTime& start) {
        return Instance().GetLastPurchases(start);
    }
    static bool IsProductPurchased(const std::string& productId) { return Instance().IsProductPurchased(productId); }
    static std::vector<std::string> GetPurchasedProducts() { return Instance().GetPurchasedProducts(); }

    static void AddInitializeListener(const InitializeListener& listener) { _OnInitializedEvent.Add(listener); }
    static void RemoveInitializeListener(const InitializeListener& listener) { _OnInitializedEvent.Remove(listener); }
    static void AddPersistentInitializeListener(const InitializeListener& listener) {
        _OnInitializedPersistentEvent.Add(listener);
    }
    static void RemovePersistentInitializeListener(const InitializeListener& listener) {
        _OnInitializedPersistentEvent.Remove(listener);
    }

    // The back-end, chosen at the first call.
    static BasePurchaserController& Instance();
    // What a back-end calls once its store is ready.
    static void RaiseInitializeListeners();
    // Whether the REST payment back-end's region test passes now.
    static bool InRussianStoreRegion();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static std::unique_ptr<BasePurchaserController> Choose();
    static std::unique_ptr<BasePurchaserController> Create(std::string_view typeName);
    // The chosen back-end. Made at first use, so it goes at exit before the SDK's listener lists
    // it takes itself off.
    static std::unique_ptr<BasePurchaserController>& Chosen();

    static inline Tools::Internal::ListenerList<> _OnInitializedEvent;
    static inline Tools::Internal::ListenerList<> _OnInitializedPersistentEvent;
};

}  // namespace Velmo::Ostrel::IAP
