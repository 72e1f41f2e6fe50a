/*
 * Makes the one social-network service on first use and hands out that same object until
 * ResetForTests drops it. When creation gives null, Instance throws and the slot stays empty, so
 * the next call tries again.
 */
#include "sdk/gamedata/FacebookSDK.h"

#include <memory>

#include "platform/object/Exceptions.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/gamedata/data/FacebookManagerPlaceholder.h"
#include "sdk/gamedata/data/FacebookSDKManager.h"

namespace Velmo::Ostrel::GameData {

namespace {
// A function-local static is built on the first call, so code that runs during static
// initialization finds the slot ready.
std::unique_ptr<Internal::BaseFacebookManager>& Slot() {
    static std::unique_ptr<Internal::BaseFacebookManager> service;
    return service;
}
}  // namespace

Internal::BaseFacebookManager& FacebookSDK::Instance() {
    std::unique_ptr<Internal::BaseFacebookManager>& service = Slot();
    if (!service) {
        using Data::FacebookSDKManager;
        service = Core::Internal::ReflectionHelper::CreateVendorAdapter<Internal::BaseFacebookManager,
                                                                        Data::FacebookManagerPlaceholder>(
            FacebookSDKManager::VendorType(), FacebookSDKManager::AdapterType());
        if (!service) throw Platform::NullReferenceException("The social-network service of this build is not one.");
    }
    return *service;
}

// References taken from Instance before this dangle afterwards.
void FacebookSDK::ResetForTests() { Slot().reset(); }

}  // namespace Velmo::Ostrel::GameData
