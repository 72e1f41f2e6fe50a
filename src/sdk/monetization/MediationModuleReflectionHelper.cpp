/*
 * Finds the mediation module's service locator at the first call of Locator and keeps it for later
 * calls. The returned reference holds until ResetForTests destroys the locator; the next call then
 * searches again.
 */
#include "sdk/monetization/MediationModuleReflectionHelper.h"

#include "platform/object/Exceptions.h"

namespace Velmo::Ostrel::Monetization {

namespace {
std::unique_ptr<Internal::BaseAssemblyLocator>& Kept() {
    static std::unique_ptr<Internal::BaseAssemblyLocator> locator;
    return locator;
}
}  // namespace

const Internal::BaseAssemblyLocator& MediationModuleReflectionHelper::Locator() {
    std::unique_ptr<Internal::BaseAssemblyLocator>& locator = Kept();
    if (!locator) {
        locator = Internal::ModuleServiceLookup::FindLocator<Internal::BaseAssemblyLocator>(
            "Velmo.Ostrel.Monetization.Internal.AssemblyLocator", "Ostrel.Mediation.");
        // Nothing is kept after a failed search, so each later call searches and throws again.
        if (!locator) throw Platform::InvalidOperationException("The mediation module has no service locator in this build.");
        locator->Init();
    }
    return *locator;
}

void MediationModuleReflectionHelper::ResetForTests() { Kept().reset(); }

}  // namespace Velmo::Ostrel::Monetization
