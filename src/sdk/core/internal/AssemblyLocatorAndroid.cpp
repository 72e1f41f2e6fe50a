#include "sdk/core/internal/AssemblyLocatorAndroid.h"

#include "platform/object/TypeName.h"
#include "sdk/core/internal/NativeDataAndroid.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/AutoRotationDetectorAndroid.h"
#include "sdk/core/tools/BottomAreaBlockerAndroid.h"
#include "sdk/core/tools/DeviceClassifierAndroid.h"
#include "sdk/core/tools/GameCenterManagerAndroid.h"
#include "sdk/core/tools/InAppRatingAndroid.h"
#include "sdk/core/tools/NativeConsentBeggarAndroid.h"
#include "sdk/core/tools/NativePopupAndroid.h"
#include "sdk/core/tools/NotificationManagerAndroid.h"
#include "sdk/core/tools/PreciseLocaleAndroid.h"
#include "sdk/core/tools/QuickActionManagerAndroid.h"
#include "sdk/core/tools/internal/MailSenderAndroid.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {
using Platform::FullTypeName;

// The Android class once it is in the build, else the placeholder.
std::string_view IfBuilt(std::string_view android, std::string_view placeholder) {
    return TypeRegistry::Find(android) ? android : placeholder;
}
}  // namespace

std::string_view AssemblyLocatorAndroid::NativeConsent() const {
    return IfBuilt("Velmo.Ostrel.Privacy.NativeConsentAndroid", BaseAssemblyLocator::NativeConsent());
}
std::string_view AssemblyLocatorAndroid::AutoRotationDetector() const { return FullTypeName<Tools::AutoRotationDetectorAndroid>(); }
std::string_view AssemblyLocatorAndroid::InAppRating() const { return FullTypeName<Tools::InAppRatingAndroid>(); }
std::string_view AssemblyLocatorAndroid::MailSender() const { return FullTypeName<Tools::Internal::MailSenderAndroid>(); }
std::string_view AssemblyLocatorAndroid::NativeData() const { return FullTypeName<NativeDataAndroid>(); }
std::string_view AssemblyLocatorAndroid::NativeConsentBeggar() const {
    return FullTypeName<Tools::NativeConsentBeggarAndroid>();
}
std::string_view AssemblyLocatorAndroid::NativePopup() const { return FullTypeName<Tools::NativePopupAndroid>(); }
std::string_view AssemblyLocatorAndroid::DeviceClassifier() const { return FullTypeName<Tools::DeviceClassifierAndroid>(); }
std::string_view AssemblyLocatorAndroid::NotificationManager() const {
    return FullTypeName<Tools::NotificationManagerAndroid>();
}
std::string_view AssemblyLocatorAndroid::GdprManager() const {
    return IfBuilt("Velmo.Ostrel.Privacy.GdprManagerAndroid", BaseAssemblyLocator::GdprManager());
}
std::string_view AssemblyLocatorAndroid::BottomAreaBlocker() const { return FullTypeName<Tools::BottomAreaBlockerAndroid>(); }
std::string_view AssemblyLocatorAndroid::BaseUserIdentification() const {
    return IfBuilt("Velmo.Ostrel.UserIdentificationAndroid", BaseAssemblyLocator::BaseUserIdentification());
}
std::string_view AssemblyLocatorAndroid::BaseUserDataSynchronizer() const {
    return IfBuilt("Velmo.Ostrel.Tools.Cloud.UserDataSynchronizerAndroid",
                   BaseAssemblyLocator::BaseUserDataSynchronizer());
}
std::string_view AssemblyLocatorAndroid::NativeGallery() const {
    return IfBuilt("Velmo.Ostrel.Tools.NativeGalleryAndroid", BaseAssemblyLocator::NativeGallery());
}
std::string_view AssemblyLocatorAndroid::PreciseLocale() const { return FullTypeName<Tools::PreciseLocaleAndroid>(); }
std::string_view AssemblyLocatorAndroid::SocialMediaManager() const {
    return IfBuilt("Velmo.Ostrel.SocialMediaManagerAndroid", BaseAssemblyLocator::SocialMediaManager());
}
std::string_view AssemblyLocatorAndroid::CrossPromotionManager() const {
    return IfBuilt("Velmo.Ostrel.Tools.CrossPromotionManagerAndroid", BaseAssemblyLocator::CrossPromotionManager());
}
std::string_view AssemblyLocatorAndroid::GameCenterManager() const { return FullTypeName<Tools::GameCenterManagerAndroid>(); }
std::string_view AssemblyLocatorAndroid::QuickActionManager() const {
    return FullTypeName<Tools::QuickActionManagerAndroid>();
}
std::string_view AssemblyLocatorAndroid::BatteryTelemetryProvider() const {
    return IfBuilt("Velmo.Ostrel.Admin.BatteryTelemetryProviderAndroid",
                   BaseAssemblyLocator::BatteryTelemetryProvider());
}
std::string_view AssemblyLocatorAndroid::CpuUtilizationProvider() const {
    return IfBuilt("Velmo.Ostrel.Admin.CpuUtilizationProviderAndroid", BaseAssemblyLocator::CpuUtilizationProvider());
}

}  // namespace Velmo::Ostrel::Core::Internal
