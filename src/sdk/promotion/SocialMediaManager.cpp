/*
 * Obtains the platform's share service from ReflectionHelper at the first Instance call and keeps
 * it in a function-local static for later calls.
 */
#include "sdk/promotion/SocialMediaManager.h"

#include <memory>

#include "sdk/core/internal/ReflectionHelper.h"

namespace Velmo::Ostrel {

namespace {
std::unique_ptr<BaseSocialMediaManager>& Kept() {
    static std::unique_ptr<BaseSocialMediaManager> instance;
    return instance;
}
}  // namespace

BaseSocialMediaManager& SocialMediaManager::Instance() {
    std::unique_ptr<BaseSocialMediaManager>& instance = Kept();
    if (!instance) instance = Core::Internal::ReflectionHelper::GetServiceInstance<BaseSocialMediaManager>();
    return *instance;
}

// Destroys the service, so references taken earlier must not be used.
void SocialMediaManager::ResetForTests() { Kept().reset(); }

}  // namespace Velmo::Ostrel
