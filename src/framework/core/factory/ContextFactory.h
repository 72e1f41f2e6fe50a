#pragma once
// A factory of sub-contexts: Spawn instantiates the context template under the parent and registers
// the new context as a child of the factory's context (Context::LateRegisterContext: registered,
// not initialised), and returns none, not the new context. The proxy form also gives a ContextProxy
// over the new context that resolves only the exposed keys, with the factory's own type as the
// resolver type. The items of a context factory are not injected.

#include <memory>
#include <unordered_set>
#include <vector>

#include "framework/core/factory/ObjectFactory.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ServiceType.h"

namespace Velmo::Tamber::ServiceLocator {
class ContextProxy;
}  // namespace Velmo::Tamber::ServiceLocator

namespace Velmo::Tamber::Factory {

class ContextFactory : public ObjectFactory<ServiceLocator::Context> {
public:
    void SetExposedTypes(const std::vector<ServiceLocator::ServiceType>& exposedTypes);

    ServiceLocator::Context* Spawn(Platform::Transform* const& parent) override;
    ServiceLocator::Context* Spawn(Platform::Transform* parent, std::unique_ptr<ServiceLocator::ContextProxy>& proxy);

private:
    ServiceLocator::Context& SpawnChild(Platform::Transform* parent);

    std::unordered_set<ServiceLocator::ServiceType> _exposedTypes;
};

}  // namespace Velmo::Tamber::Factory
