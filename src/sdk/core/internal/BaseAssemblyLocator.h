#pragma once
// The per-platform table of the SDK's platform services: for each service base class (a slot) the
// class to create. The base locator answers every slot with its placeholder; a platform's locator
// overrides the slots it implements. Init fills serviceTypes from the 24 getters, in slot order.
//
// Slots name classes by their full names; a class that a later part of the SDK builds registers
// under that name (TypeRegistry), and a class that lands in another namespace changes its line here.

#include <span>
#include <string>
#include <string_view>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/internal/ServiceTypeTable.h"

namespace Velmo::Ostrel::Core::Internal {

class BaseAssemblyLocator : public ReflectedObject {
public:
    // One slot: the getter's name, the simple name of the service's base class, the getter.
    struct Slot {
        std::string_view getter;
        std::string_view baseType;
        std::string_view (BaseAssemblyLocator::*type)() const;
    };
    static std::span<const Slot> Slots();

    void Init();
    // The full name of the class registered for the base class (its simple name); throws
    // KeyNotFoundException for a base class without a slot.
    const std::string& GetServiceType(std::string_view baseType) const;

    virtual std::string_view NativeConsent() const;
    virtual std::string_view AutoRotationDetector() const;
    virtual std::string_view CountryTierTracker() const;
    virtual std::string_view InAppRating() const;
    virtual std::string_view Log() const;
    virtual std::string_view MailSender() const;
    virtual std::string_view HostManager() const;
    virtual std::string_view NativeData() const;
    virtual std::string_view NativeConsentBeggar() const;
    virtual std::string_view NativePopup() const;
    virtual std::string_view DeviceClassifier() const;
    virtual std::string_view NotificationManager() const;
    virtual std::string_view GdprManager() const;
    virtual std::string_view BottomAreaBlocker() const;
    virtual std::string_view BaseUserIdentification() const;
    virtual std::string_view BaseUserDataSynchronizer() const;
    virtual std::string_view NativeGallery() const;
    virtual std::string_view PreciseLocale() const;
    virtual std::string_view SocialMediaManager() const;
    virtual std::string_view CrossPromotionManager() const;
    virtual std::string_view GameCenterManager() const;
    virtual std::string_view QuickActionManager() const;
    virtual std::string_view BatteryTelemetryProvider() const;
    virtual std::string_view CpuUtilizationProvider() const;

protected:
    BaseAssemblyLocator() = default;

private:
    ServiceTypeTable serviceTypes;
};

}  // namespace Velmo::Ostrel::Core::Internal
