/*
 * Picks one store back-end on first use and forwards the game's purchase calls to it. Instance
 * asks Choose for a back-end, which Create builds from the class registry by type name; a null
 * from either becomes the placeholder, so callers always get an object. The choice and the two
 * listener lists are static state shared by the whole process. Registration and purchase starts
 * also leave a crash key before the back-end is entered.
 */
#include "sdk/iap/Purchaser.h"

#include "platform/lang/InvariantText.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/PreciseLocale.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/iap/PurchaserPlaceholder.h"

namespace Velmo::Ostrel::IAP {

namespace {
using Core::Store;

constexpr const char* LastEventKey = "last_ostrel_event";
constexpr std::string_view RussiaCode = "ru";

bool IsRussia(std::string_view country) {
    return Platform::InvariantText::EqualsIgnoringCase(country, RussiaCode);
}
}  // namespace

bool Purchaser::InRussianStoreRegion() {
    const Core::OstrelData& data = Core::OstrelData::Instance();
    if (data.RussianStoreShopID.empty() || data.RussianStoreSecretKey.empty()) return false;
    // A fresh geolocation decides alone: if it says "de", the result is false even on a device
    // whose region is "ru".
    if (GameData::GeoLocation::IsFresh()) return IsRussia(GameData::GeoLocation::GetLocationData().CountryCode);
    return IsRussia(Tools::PreciseLocale::GetRegion());
}

std::unique_ptr<BasePurchaserController> Purchaser::Create(std::string_view typeName) {
    const std::shared_ptr<const Core::Internal::RegisteredType> type = Core::Internal::TypeRegistry::Find(typeName);
    if (!type || !type->CanCreate()) return nullptr;
    std::unique_ptr<Core::Internal::ReflectedObject> made = type->CreateInstance();
    // The cast comes before the release, so an object of another class is still owned by made and
    // is destroyed on the null return.
    auto* controller = dynamic_cast<BasePurchaserController*>(made.get());
    if (!controller) return nullptr;
    made.release();
    return std::unique_ptr<BasePurchaserController>(controller);
}

std::unique_ptr<BasePurchaserController> Purchaser::Choose() {
    if (!Core::ResourceData::IsIAPAvailable()) return nullptr;
    // This tests registration only. A registered type that cannot be created makes Create return
    // null, which leads to the placeholder and not to MainPurchaser.
    const bool subscriptions = Core::Internal::TypeRegistry::Find(SubscriptionTypeName) != nullptr;
    switch (Core::ResourceData::GetStore()) {
        case Store::PlayStore:
        case Store::Xiaomi:
            if (InRussianStoreRegion()) return Create(YooKassaTypeName);
            return Create(subscriptions ? SubscriptionTypeName : MainPurchaserTypeName);
        case Store::AppStore: return Create(subscriptions ? SubscriptionTypeName : MainPurchaserTypeName);
        case Store::Amazon: return subscriptions ? Create(SubscriptionTypeName) : nullptr;
        case Store::Samsung: return Create(SamsungTypeName);
        default: return nullptr;
    }
}

std::unique_ptr<BasePurchaserController>& Purchaser::Chosen() {
    static std::unique_ptr<BasePurchaserController> chosen;
    return chosen;
}

BasePurchaserController& Purchaser::Instance() {
    std::unique_ptr<BasePurchaserController>& instance = Chosen();
    if (instance) return *instance;
    instance = Choose();
    if (!instance) instance = std::make_unique<PurchaserPlaceholder>();
    Core::Log::Info("IAP", "Purchaser chosen: " + Platform::RuntimeTypeName(typeid(*instance)));
    // Subscribed along with the choice, not on each call, since the early return above skips it.
    // Persistent listeners are left alone.
    Platform::SceneManager::Current().SceneUnloaded.Add([](Platform::Scene&) { _OnInitializedEvent.Clear(); });
    return *instance;
}

void Purchaser::Init(std::vector<VelmoProduct> products) {
    // A crash inside the back-end's Init leaves "iap_init_start" as the last event, which tells it
    // apart from one after registration.
    GameData::Analytics::SetCustomKey(LastEventKey, "iap_init_start");
    Instance().Init(std::move(products));
    GameData::Analytics::SetCustomKey(LastEventKey, "iap_init_end");
}

void Purchaser::BuyProduct(const std::string& productId, std::function<void(IAPAttemptResult)> extraCallback) {
    GameData::Analytics::SetCustomKey(LastEventKey, "iap_purchase_start");
    Instance().BuyProduct(productId, std::move(extraCallback));
}

void Purchaser::RestorePurchases(std::function<void(RestorePurchasesResult)> callback) {
    Instance().RestorePurchases(std::move(callback));
}

void Purchaser::RaiseInitializeListeners() {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnInitializedEvent);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnInitializedPersistentEvent);
}

void Purchaser::ResetForTests() {
    // With the pointer empty, the next Instance call runs the whole choice again.
    Chosen().reset();
    _OnInitializedEvent.Clear();
    _OnInitializedPersistentEvent.Clear();
}

}  // namespace Velmo::Ostrel::IAP
