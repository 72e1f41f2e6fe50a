// The classes of this build that the SDK finds by name (TypeRegistry). A platform implementation,
// vendor adapter or vendor SDK that lands registers here, one line each: Android classes and
// classes of the core module by their full names, vendor adapters and vendor SDK types with their
// modules.

#include "sdk/android/UserIdentificationAndroid.h"
#include "sdk/cloud/UserDataSynchronizerAndroid.h"
#include "sdk/cloud/UserDataSynchronizerPlaceholder.h"
#include "sdk/core/HostManagerPlaceholder.h"
#include "sdk/core/UserIdentificationPlaceholder.h"
#include "sdk/core/internal/AssemblyLocatorAndroid.h"
#include "sdk/core/internal/AssemblyLocatorPlaceholder.h"
#include "sdk/core/internal/LogPlaceholder.h"
#include "sdk/core/internal/NativeDataAndroid.h"
#include "sdk/core/internal/NativeDataPlaceholder.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/AutoRotationDetectorAndroid.h"
#include "sdk/core/tools/AutoRotationDetectorPlaceholder.h"
#include "sdk/core/tools/BottomAreaBlockerAndroid.h"
#include "sdk/core/tools/BottomAreaBlockerPlaceholder.h"
#include "sdk/core/tools/DeviceClassifierAndroid.h"
#include "sdk/core/tools/DeviceClassifierPlaceholder.h"
#include "sdk/core/tools/GameCenterManagerAndroid.h"
#include "sdk/core/tools/GameCenterManagerPlaceholder.h"
#include "sdk/core/tools/InAppRatingAndroid.h"
#include "sdk/core/tools/InAppRatingPlaceholder.h"
#include "sdk/core/tools/NativeGalleryAndroid.h"
#include "sdk/core/tools/NativeGalleryPlaceholder.h"
#include "sdk/promotion/CrossPromotionManagerAndroid.h"
#include "sdk/promotion/CrossPromotionManagerPlaceholder.h"
#include "sdk/promotion/SocialMediaManagerAndroid.h"
#include "sdk/promotion/SocialMediaManagerPlaceholder.h"
#include "sdk/admin/BatteryTelemetryProviderAndroid.h"
#include "sdk/admin/BatteryTelemetryProviderPlaceholder.h"
#include "sdk/admin/CpuUtilizationProviderAndroid.h"
#include "sdk/admin/CpuUtilizationProviderPlaceholder.h"
#include "sdk/core/tools/internal/MailSenderAndroid.h"
#include "sdk/core/tools/internal/MailSenderPlaceholder.h"
#include "sdk/core/tools/NativeConsentBeggarAndroid.h"
#include "sdk/core/tools/NativeConsentBeggarPlaceholder.h"
#include "sdk/core/tools/NativePopupAndroid.h"
#include "sdk/core/tools/NativePopupPlaceholder.h"
#include "sdk/core/tools/NotificationManagerAndroid.h"
#include "sdk/core/tools/NotificationManagerPlaceholder.h"
#include "sdk/core/tools/PushNotificationManager.h"
#include "sdk/core/tools/QuickActionManagerAndroid.h"
#include "sdk/core/tools/QuickActionManagerPlaceholder.h"
#include "sdk/core/tools/PreciseLocaleAndroid.h"
#include "sdk/core/tools/PreciseLocalePlaceholder.h"
#include "sdk/gamedata/data/AppsflyerAttributionManager.h"
#include "sdk/gamedata/internal/CountryTierTrackerPlaceholder.h"
#include "sdk/gamedata/data/FacebookSDKManager.h"
#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"
#include "sdk/gamedata/data/FirebasePushNotificationManager.h"
#include "sdk/gamedata/data/FirebaseRemoteConfigManager.h"
#include "sdk/iap/engine/BaseAssemblyLocator.h"
#include "sdk/iap/engine/MainPurchaser.h"
#include "sdk/iap/engine/MainPurchaserAndroid.h"
#include "sdk/iap/engine/MainPurchaserPlaceholder.h"
#include "sdk/iap/samsung/SamsungPurchaser.h"
#include "sdk/iap/yookassa/YooKassaPurchaser.h"
#include "sdk/monetization/admob/AdmobAdManager.h"
#include "sdk/monetization/internal/AmazonInterpreterAndroid.h"
#include "sdk/monetization/internal/AmazonInterpreterPlaceholder.h"
#include "sdk/monetization/internal/BaseAssemblyLocator.h"
#include "sdk/monetization/max/BaseAssemblyLocator.h"
#include "sdk/monetization/max/MaxAdManager.h"
#include "sdk/monetization/max/MaxInterpreterAndroid.h"
#include "sdk/monetization/max/MaxInterpreterPlaceholder.h"
#include "sdk/privacy/GdprManagerAndroid.h"
#include "sdk/privacy/GdprManagerPlaceholder.h"
#include "sdk/privacy/GoogleCMP.h"
#include "sdk/privacy/NativeConsentAndroid.h"
#include "sdk/privacy/NativeConsentPlaceholder.h"

namespace Velmo::Ostrel::Core::Internal {

// Fills TypeRegistry by unconditional calls, placeholder and Android classes alike, whatever
// platform is running; choosing between them is the locator's part, whose getters return full
// names. A class is named here as a C++ type, so the compiler checks it, while the text a locator
// returns goes unchecked: a rename or a namespace move has to be made in both places. Some entries
// also carry a module, and vendor SDK types go in through RegisterName, from constants instead of
// a type. All 24 slots of Core's BaseAssemblyLocator have their placeholder class registered here.
void RegisterBuiltInTypes() {
    // Service locators.
    TypeRegistry::Register<AssemblyLocatorPlaceholder>();
    // Carries its module, unlike the placeholder locator before it. Four classes registered in
    // this function have the simple name AssemblyLocatorAndroid, so the full name is what keeps
    // them apart.
    TypeRegistry::Register<AssemblyLocatorAndroid>(AssemblyLocatorAndroid::Module);
    // Platform services.
    TypeRegistry::Register<LogPlaceholder>();
    // Like the logger above, this slot has a placeholder entry and no Android one. A locator that
    // answers the slot with another class needs that class registered here as well.
    TypeRegistry::Register<HostManagerPlaceholder>();
    // From here on most services come as a pair. Both halves are registered on every platform, so
    // a locator can name either one; dropping the placeholder half would break the base locator's
    // answer for that slot.
    TypeRegistry::Register<NativeDataPlaceholder>();
    TypeRegistry::Register<NativeDataAndroid>();
    TypeRegistry::Register<Tools::DeviceClassifierPlaceholder>();
    TypeRegistry::Register<Tools::DeviceClassifierAndroid>();
    TypeRegistry::Register<Tools::PreciseLocalePlaceholder>();
    TypeRegistry::Register<Tools::PreciseLocaleAndroid>();
    TypeRegistry::Register<Tools::InAppRatingPlaceholder>();
    TypeRegistry::Register<Tools::InAppRatingAndroid>();
    TypeRegistry::Register<Tools::AutoRotationDetectorPlaceholder>();
    TypeRegistry::Register<Tools::AutoRotationDetectorAndroid>();
    TypeRegistry::Register<Tools::BottomAreaBlockerPlaceholder>();
    TypeRegistry::Register<Tools::BottomAreaBlockerAndroid>();
    TypeRegistry::Register<Tools::GameCenterManagerPlaceholder>();
    TypeRegistry::Register<Tools::GameCenterManagerAndroid>();
    TypeRegistry::Register<Tools::NativeGalleryPlaceholder>();
    TypeRegistry::Register<Tools::NativeGalleryAndroid>();
    // The name follows the namespace, not the folder: this header lies in sdk/promotion, yet the
    // class belongs to Tools. The social media pair below comes from the same folder and is
    // outside Tools, so the two pairs have differently built full names.
    TypeRegistry::Register<Tools::CrossPromotionManagerPlaceholder>();
    TypeRegistry::Register<Tools::CrossPromotionManagerAndroid>();
    TypeRegistry::Register<SocialMediaManagerPlaceholder>();
    TypeRegistry::Register<SocialMediaManagerAndroid>();
    TypeRegistry::Register<Admin::BatteryTelemetryProviderPlaceholder>();
    TypeRegistry::Register<Admin::BatteryTelemetryProviderAndroid>();
    TypeRegistry::Register<Admin::CpuUtilizationProviderPlaceholder>();
    TypeRegistry::Register<Admin::CpuUtilizationProviderAndroid>();
    // These two sit one level deeper, in Tools::Internal, and that extra part belongs to the full
    // name a locator has to return.
    TypeRegistry::Register<Tools::Internal::MailSenderPlaceholder>();
    TypeRegistry::Register<Tools::Internal::MailSenderAndroid>();
    TypeRegistry::Register<Tools::NotificationManagerPlaceholder>();
    TypeRegistry::Register<Tools::NotificationManagerAndroid>();
    TypeRegistry::Register<Tools::NativePopupPlaceholder>();
    TypeRegistry::Register<Tools::NativePopupAndroid>();
    TypeRegistry::Register<Tools::NativeConsentBeggarPlaceholder>();
    TypeRegistry::Register<Tools::NativeConsentBeggarAndroid>();
    TypeRegistry::Register<Tools::QuickActionManagerPlaceholder>();
    TypeRegistry::Register<Tools::QuickActionManagerAndroid>();
    // Third and last slot with a placeholder alone, after the logger and the host manager; the
    // other 21 slots have an Android class too.
    TypeRegistry::Register<GameData::Internal::CountryTierTrackerPlaceholder>();
    // The slot's getter is called BaseUserIdentification, while the class has no "Base" in its
    // name. Lookup goes by the text the getter returns, so the two names need not match. The
    // synchronizer pair below differs from its slot in the same way.
    TypeRegistry::Register<UserIdentificationPlaceholder>();
    TypeRegistry::Register<UserIdentificationAndroid>();
    TypeRegistry::Register<Tools::Cloud::UserDataSynchronizerPlaceholder>();
    TypeRegistry::Register<Tools::Cloud::UserDataSynchronizerAndroid>();
    TypeRegistry::Register<Privacy::NativeConsentPlaceholder>();
    TypeRegistry::Register<Privacy::NativeConsentAndroid>();
    TypeRegistry::Register<Privacy::GdprManagerPlaceholder>();
    TypeRegistry::Register<Privacy::GdprManagerAndroid>();
    // The CMP over the consent vendor, in its optional module.
    TypeRegistry::Register<Privacy::GoogleCMP>(Privacy::GoogleCMP::Module);
    // Vendor SDKs (the platform's simulated vendors) and their adapters.
    TypeRegistry::RegisterName(Data::FirebaseAnalyticsManager::VendorTypeName,
                               Data::FirebaseAnalyticsManager::VendorModule);
    // The vendor's type and its adapter are separate entries with separate module constants,
    // VendorModule for the first and Module for the second. The same pairing repeats for the three
    // vendors that follow, so a new vendor of this kind takes two calls.
    TypeRegistry::Register<Data::FirebaseAnalyticsManager>(Data::FirebaseAnalyticsManager::Module);
    TypeRegistry::RegisterName(Data::FirebaseRemoteConfigManager::VendorTypeName,
                               Data::FirebaseRemoteConfigManager::VendorModule);
    TypeRegistry::Register<Data::FirebaseRemoteConfigManager>(Data::FirebaseRemoteConfigManager::Module);
    TypeRegistry::RegisterName(Data::AppsflyerAttributionManager::VendorTypeName,
                               Data::AppsflyerAttributionManager::VendorModule);
    // The adapter is a real type the compiler sees, whereas the vendor entry before it rests on
    // the adapter's VendorTypeName constant: changing that constant changes which name can be
    // found.
    TypeRegistry::Register<Data::AppsflyerAttributionManager>(Data::AppsflyerAttributionManager::Module);
    TypeRegistry::RegisterName(Data::FacebookSDKManager::VendorTypeName, Data::FacebookSDKManager::VendorModule);
    TypeRegistry::Register<Data::FacebookSDKManager>(Data::FacebookSDKManager::Module);
    // Purchase back-ends, each in its module, and the engine store's platform parts.
    TypeRegistry::Register<IAP::Internal::Engine::MainPurchaser>(IAP::Internal::Engine::MainPurchaser::Module);
    // The engine store has a locator pair of its own beside Core's. Again the Android locator
    // carries a module and the placeholder does not.
    TypeRegistry::Register<IAP::Internal::Engine::AssemblyLocatorPlaceholder>();
    TypeRegistry::Register<IAP::Internal::Engine::AssemblyLocatorAndroid>(IAP::Internal::Engine::AssemblyLocatorAndroid::Module);
    // These are the store's platform parts and go in without a module, unlike the similarly named
    // MainPurchaser above, which is the back-end itself.
    TypeRegistry::Register<IAP::Internal::Engine::MainPurchaserPlaceholder>();
    TypeRegistry::Register<IAP::Internal::Engine::MainPurchaserAndroid>();
    // This back-end and the next one are registered by class alone, with no RegisterName entry for
    // a vendor type beside them.
    TypeRegistry::Register<IAP::YooKassaPurchaser>(IAP::YooKassaPurchaser::Module);
    TypeRegistry::Register<IAP::Internal::Samsung::SamsungPurchaser>(IAP::Internal::Samsung::SamsungPurchaser::Module);
    // Here the vendor constants belong to PushNotificationManager and not to the Firebase adapter
    // registered next, so a change of the vendor's type name is made in that class.
    TypeRegistry::RegisterName(Tools::PushNotificationManager::VendorTypeName, Tools::PushNotificationManager::VendorModule);
    TypeRegistry::Register<Tools::Internal::FirebasePushNotificationManager>(
        Tools::Internal::FirebasePushNotificationManager::Module);
    // Ad mediations.
    TypeRegistry::Register<Monetization::Internal::Max::MaxAdManager>(Monetization::Internal::Max::MaxAdManager::Module);
    // Both mediations are registered side by side; being listed here makes a mediation findable
    // and does not select it.
    TypeRegistry::Register<Monetization::Internal::Admob::AdmobAdManager>(
        Monetization::Internal::Admob::AdmobAdManager::Module);
    // The mediation modules' locators and seams: the common module (header bidding) has a
    // placeholder locator, the primary mediation module an Android one only.
    TypeRegistry::Register<Monetization::Internal::AssemblyLocatorPlaceholder>();
    TypeRegistry::Register<Monetization::Internal::AssemblyLocatorAndroid>(Monetization::Internal::AssemblyLocatorAndroid::Module);
    // Both header bidding interpreters are listed, matching the two locators of the common module,
    // so either locator can name its own one.
    TypeRegistry::Register<Monetization::Internal::AmazonInterpreterPlaceholder>();
    TypeRegistry::Register<Monetization::Internal::AmazonInterpreterAndroid>();
    TypeRegistry::Register<Monetization::Internal::Max::AssemblyLocatorAndroid>(
        Monetization::Internal::Max::AssemblyLocatorAndroid::Module);
    // The placeholder interpreter is registered although this module has no placeholder locator,
    // so it can still be found by its full name.
    TypeRegistry::Register<Monetization::Internal::Max::MaxInterpreterPlaceholder>();
    TypeRegistry::Register<Monetization::Internal::Max::MaxInterpreterAndroid>();
}

}  // namespace Velmo::Ostrel::Core::Internal
