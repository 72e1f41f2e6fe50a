/*
 * Holds one manager in a function-local static; the first Instance call obtains it from
 * ReflectionHelper and later calls reuse it.
 */
#include "sdk/promotion/CrossPromotionManager.h"

#include <memory>

#include "sdk/core/internal/ReflectionHelper.h"

namespace Velmo::Ostrel::Tools {

namespace {
std::unique_ptr<BaseCrossPromotionManager>& Kept() {
    static std::unique_ptr<BaseCrossPromotionManager> instance;
    return instance;
}
}  // namespace

BaseCrossPromotionManager& CrossPromotionManager::Instance() {
    std::unique_ptr<BaseCrossPromotionManager>& instance = Kept();
    if (!instance) instance = Core::Internal::ReflectionHelper::GetServiceInstance<BaseCrossPromotionManager>();
    return *instance;
}

// References from earlier Instance calls dangle after this; the next call obtains a new manager.
void CrossPromotionManager::ResetForTests() { Kept().reset(); }

}  // namespace Velmo::Ostrel::Tools
