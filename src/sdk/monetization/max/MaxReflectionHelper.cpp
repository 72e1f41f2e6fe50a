/*
 * Keeps one service locator for the whole process: the first Locator() call finds and initializes
 * it, and later calls return the same object by reference.
 */
#include "sdk/monetization/max/MaxReflectionHelper.h"

#include "platform/app/Debug.h"
#include "sdk/core/internal/ReflectionHelper.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
std::unique_ptr<BaseAssemblyLocator>& Kept() {
    static std::unique_ptr<BaseAssemblyLocator> locator;
    return locator;
}
}  // namespace

const BaseAssemblyLocator& MaxReflectionHelper::Locator() {
    std::unique_ptr<BaseAssemblyLocator>& locator = Kept();
    if (!locator) {
        locator = ModuleServiceLookup::FindLocator<BaseAssemblyLocator>(
            "Velmo.Ostrel.Monetization.Internal.Max.AssemblyLocator", "Ostrel.Mediation.Max.");
        if (!locator) {
            Platform::Debug::LogError("The primary mediation has no service locator for the platform " +
                                      Core::Internal::ReflectionHelper::PlatformName() + "; its placeholder serves.");
            // The fallback is kept just as a found locator is, so neither the search nor the error
            // line repeats on later calls.
            locator = std::make_unique<BaseAssemblyLocator>();
        }
        locator->Init();
    }
    return *locator;
}

// References taken from Locator() dangle after this; the next call searches again.
void MaxReflectionHelper::ResetForTests() { Kept().reset(); }

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
