/*
 * Builds the attribution service on the first Instance call and keeps it in a function-local slot
 * that Instance and ResetForTests share. After a reset the next Instance call builds a new one.
 */
#include "sdk/gamedata/AppsFlyer.h"

#include <memory>

#include "platform/object/Exceptions.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/gamedata/data/AppsflyerAttributionManager.h"
#include "sdk/gamedata/data/AttributionManagerPlaceholder.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

namespace Velmo::Ostrel::GameData {

namespace {
std::unique_ptr<Internal::BaseAttributionManager>& Slot() {
    static std::unique_ptr<Internal::BaseAttributionManager> service;
    return service;
}
}  // namespace

Internal::BaseAttributionManager& AppsFlyer::Instance() {
    std::unique_ptr<Internal::BaseAttributionManager>& service = Slot();
    if (!service) {
        using Data::AppsflyerAttributionManager;
        service = Core::Internal::ReflectionHelper::CreateVendorAdapter<Internal::BaseAttributionManager,
                                                                        Data::AttributionManagerPlaceholder>(
            AppsflyerAttributionManager::VendorType(), AppsflyerAttributionManager::AdapterType());
        // Throwing leaves the slot empty, so a later call tries the creation again instead of
        // dereferencing null.
        if (!service) throw Platform::NullReferenceException("The attribution service of this build is not one.");
    }
    return *service;
}

void AppsFlyer::ResetForTests() {
    // The fetch listener comes off before the service is destroyed, so OnFetchCompleted no longer
    // holds it once the service is gone.
    Internal::BaseRemoteConfigManager::OnFetchCompleted.Remove(Data::AppsflyerAttributionManager::HostFetchListener());
    Slot().reset();
    Internal::BaseAttributionManager::ResetForTests();
}

}  // namespace Velmo::Ostrel::GameData
