/*
 * Creates child contexts and registers each one with the owner context before it is handed on.
 * Both Spawn overloads go through SpawnChild and return null; the second also gives the caller a
 * proxy built from the child and the exposed types.
 */
#include "framework/core/factory/ContextFactory.h"

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ContextProxy.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::Factory {

void ContextFactory::SetExposedTypes(const std::vector<ServiceLocator::ServiceType>& exposedTypes) {
    // Replaces the earlier set rather than adding to it; duplicates collapse.
    _exposedTypes = std::unordered_set<ServiceLocator::ServiceType>(exposedTypes.begin(), exposedTypes.end());
}

ServiceLocator::Context& ContextFactory::SpawnChild(Platform::Transform* parent) {
    ServiceLocator::Context* child = CreateInternal(parent);
    ownerContext.Get().LateRegisterContext(*child);
    return *child;
}

ServiceLocator::Context* ContextFactory::Spawn(Platform::Transform* const& parent) {
    SpawnChild(parent);
    return nullptr;
}

ServiceLocator::Context* ContextFactory::Spawn(Platform::Transform* parent,
                                               std::unique_ptr<ServiceLocator::ContextProxy>& proxy) {
    ServiceLocator::Context& child = SpawnChild(parent);
    // The new proxy is built first, then any proxy the caller's pointer already held is destroyed.
    // typeid of *this names the concrete factory class, even when called through a base.
    proxy = std::make_unique<ServiceLocator::ContextProxy>(child, _exposedTypes,
                                                           Platform::TypeId::Of(typeid(*this)));
    return nullptr;
}

}  // namespace Velmo::Tamber::Factory
