#include "sdk/core/internal/BaseAssemblyLocator.h"

#include <array>

#include "platform/object/TypeName.h"
#include "sdk/core/HostManagerPlaceholder.h"
#include "sdk/core/internal/LogPlaceholder.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {
using L = BaseAssemblyLocator;

constexpr std::array<L::Slot, 24> slots{{
    {"NativeConsent", "BaseNativeConsent", &L::NativeConsent},
    {"AutoRotationDetector", "BaseAutoRotationDetector", &L::AutoRotationDetector},
    {"CountryTierTracker", "BaseCountryTierTracker", &L::CountryTierTracker},
    {"InAppRating", "BaseInAppRating", &L::InAppRating},
    {"Log", "BaseLog", &L::Log},
    {"MailSender", "BaseMailSender", &L::MailSender},
    {"HostManager", "BaseHostManager", &L::HostManager},
    {"NativeData", "BaseNativeData", &L::NativeData},
    {"NativeConsentBeggar", "BaseNativeConsentBeggar", &L::NativeConsentBeggar},
    {"NativePopup", "BaseNativePopup", &L::NativePopup},
    {"DeviceClassifier", "BaseDeviceClassifier", &L::DeviceClassifier},
    {"NotificationManager", "BaseNotificationManager", &L::NotificationManager},
    {"GdprManager", "BaseGdprManager", &L::GdprManager},
    {"BottomAreaBlocker", "BaseBottomAreaBlocker", &L::BottomAreaBlocker},
    {"BaseUserIdentification", "BaseUserIdentification", &L::BaseUserIdentification},
    {"BaseUserDataSynchronizer", "BaseUserDataSynchronizer", &L::BaseUserDataSynchronizer},
    {"NativeGallery", "BaseNativeGallery", &L::NativeGallery},
    {"PreciseLocale", "BasePreciseLocale", &L::PreciseLocale},
    {"SocialMediaManager", "BaseSocialMediaManager", &L::SocialMediaManager},
    {"CrossPromotionManager", "BaseCrossPromotionManager", &L::CrossPromotionManager},
    {"GameCenterManager", "BaseGameCenterManager", &L::GameCenterManager},
    {"QuickActionManager", "BaseQuickActionManager", &L::QuickActionManager},
    {"BatteryTelemetryProvider", "BaseBatteryTelemetryProvider", &L::BatteryTelemetryProvider},
    {"CpuUtilizationProvider", "BaseCpuUtilizationProvider", &L::CpuUtilizationProvider},
}};
}  // namespace

std::span<const BaseAssemblyLocator::Slot> BaseAssemblyLocator::Slots() { return slots; }

void BaseAssemblyLocator::Init() {
    serviceTypes.Clear();
    for (const Slot& slot : slots)
        serviceTypes.Set(slot.baseType, (this->*slot.type)());
}

const std::string& BaseAssemblyLocator::GetServiceType(std::string_view baseType) const {
    return serviceTypes.Get(baseType);
}

std::string_view BaseAssemblyLocator::NativeConsent() const { return "Velmo.Ostrel.Privacy.NativeConsentPlaceholder"; }
std::string_view BaseAssemblyLocator::AutoRotationDetector() const {
    return "Velmo.Ostrel.Tools.AutoRotationDetectorPlaceholder";
}
std::string_view BaseAssemblyLocator::CountryTierTracker() const {
    return "Velmo.Ostrel.GameData.Internal.CountryTierTrackerPlaceholder";
}
std::string_view BaseAssemblyLocator::InAppRating() const { return "Velmo.Ostrel.Tools.InAppRatingPlaceholder"; }
std::string_view BaseAssemblyLocator::Log() const { return Platform::FullTypeName<LogPlaceholder>(); }
std::string_view BaseAssemblyLocator::MailSender() const { return "Velmo.Ostrel.Tools.Internal.MailSenderPlaceholder"; }
std::string_view BaseAssemblyLocator::HostManager() const { return Platform::FullTypeName<HostManagerPlaceholder>(); }
std::string_view BaseAssemblyLocator::NativeData() const { return "Velmo.Ostrel.Core.Internal.NativeDataPlaceholder"; }
std::string_view BaseAssemblyLocator::NativeConsentBeggar() const {
    return "Velmo.Ostrel.Tools.NativeConsentBeggarPlaceholder";
}
std::string_view BaseAssemblyLocator::NativePopup() const { return "Velmo.Ostrel.Tools.NativePopupPlaceholder"; }
std::string_view BaseAssemblyLocator::DeviceClassifier() const {
    return "Velmo.Ostrel.Tools.DeviceClassifierPlaceholder";
}
std::string_view BaseAssemblyLocator::NotificationManager() const {
    return "Velmo.Ostrel.Tools.NotificationManagerPlaceholder";
}
std::string_view BaseAssemblyLocator::GdprManager() const { return "Velmo.Ostrel.Privacy.GdprManagerPlaceholder"; }
std::string_view BaseAssemblyLocator::BottomAreaBlocker() const {
    return "Velmo.Ostrel.Tools.BottomAreaBlockerPlaceholder";
}
std::string_view BaseAssemblyLocator::BaseUserIdentification() const {
    return "Velmo.Ostrel.UserIdentificationPlaceholder";
}
std::string_view BaseAssemblyLocator::BaseUserDataSynchronizer() const {
    return "Velmo.Ostrel.Tools.Cloud.UserDataSynchronizerPlaceholder";
}
std::string_view BaseAssemblyLocator::NativeGallery() const { return "Velmo.Ostrel.Tools.NativeGalleryPlaceholder"; }
std::string_view BaseAssemblyLocator::PreciseLocale() const { return "Velmo.Ostrel.Tools.PreciseLocalePlaceholder"; }
std::string_view BaseAssemblyLocator::SocialMediaManager() const {
    return "Velmo.Ostrel.SocialMediaManagerPlaceholder";
}
std::string_view BaseAssemblyLocator::CrossPromotionManager() const {
    return "Velmo.Ostrel.Tools.CrossPromotionManagerPlaceholder";
}
std::string_view BaseAssemblyLocator::GameCenterManager() const {
    return "Velmo.Ostrel.Tools.GameCenterManagerPlaceholder";
}
std::string_view BaseAssemblyLocator::QuickActionManager() const {
    return "Velmo.Ostrel.Tools.QuickActionManagerPlaceholder";
}
std::string_view BaseAssemblyLocator::BatteryTelemetryProvider() const {
    return "Velmo.Ostrel.Admin.BatteryTelemetryProviderPlaceholder";
}
std::string_view BaseAssemblyLocator::CpuUtilizationProvider() const {
    return "Velmo.Ostrel.Admin.CpuUtilizationProviderPlaceholder";
}

}  // namespace Velmo::Ostrel::Core::Internal
