#pragma once
// The locator of the Android module ("Ostrel.Android"): every slot but CountryTierTracker, Log and
// HostManager answers its Android class. The slots whose Android class another part of the SDK
// still brings (cloud data, the gallery, social sharing, cross promotion and the admin's
// telemetry) stay on the placeholder until that class is in the build (TypeRegistry).

#include "sdk/core/internal/BaseAssemblyLocator.h"

namespace Velmo::Ostrel::Core::Internal {

class AssemblyLocatorAndroid : public BaseAssemblyLocator {
public:
    static constexpr std::string_view Module = "Ostrel.Android";

    std::string_view NativeConsent() const override;
    std::string_view AutoRotationDetector() const override;
    std::string_view InAppRating() const override;
    std::string_view MailSender() const override;
    std::string_view NativeData() const override;
    std::string_view NativeConsentBeggar() const override;
    std::string_view NativePopup() const override;
    std::string_view DeviceClassifier() const override;
    std::string_view NotificationManager() const override;
    std::string_view GdprManager() const override;
    std::string_view BottomAreaBlocker() const override;
    std::string_view BaseUserIdentification() const override;
    std::string_view BaseUserDataSynchronizer() const override;
    std::string_view NativeGallery() const override;
    std::string_view PreciseLocale() const override;
    std::string_view SocialMediaManager() const override;
    std::string_view CrossPromotionManager() const override;
    std::string_view GameCenterManager() const override;
    std::string_view QuickActionManager() const override;
    std::string_view BatteryTelemetryProvider() const override;
    std::string_view CpuUtilizationProvider() const override;
};

}  // namespace Velmo::Ostrel::Core::Internal
