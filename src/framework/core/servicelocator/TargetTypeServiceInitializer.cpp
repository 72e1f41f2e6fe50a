/*
 * Forwards each call to the definition found under mainInitializerType. The lookup is repeated on
 * every call and its result is not kept, so the state reported and the instance kept are the
 * definition's own.
 */
#include "framework/core/servicelocator/TargetTypeServiceInitializer.h"

#include "framework/core/servicelocator/ServiceTables.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

bool TargetTypeServiceInitializer::IsInitialized() const { return Definition().IsInitialized(); }
bool TargetTypeServiceInitializer::IsLazy() const { return Definition().IsLazy(); }
ServiceObject TargetTypeServiceInitializer::CreateInstance() { return Definition().CreateInstance(); }
void TargetTypeServiceInitializer::KeepInstance(const ServiceObject& instance) { Definition().KeepInstance(instance); }

ServiceInitializer& TargetTypeServiceInitializer::Definition() const {
    std::shared_ptr<ServiceInitializer> definition;
    // A key whose entry is null counts as unregistered too, so the dereference below has a
    // definition to work on.
    if (!tables->serviceInitializers.TryGetValue(mainInitializerType, definition) || !definition)
        throw Platform::InvalidOperationException("No definition of the service '" + mainInitializerType.ToString() +
                                                  "' is registered.");
    return *definition;
}

}  // namespace Velmo::Tamber::ServiceLocator
