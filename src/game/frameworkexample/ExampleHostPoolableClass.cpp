/*
 * Logs one fixed message at each stage of a pooled component's life and keeps no state, so there
 * is nothing to reset between a despawn and the next spawn.
 */
#include "game/frameworkexample/ExampleHostPoolableClass.h"

#include "game/frameworkexample/ExampleModule.h"
#include "platform/app/Debug.h"

namespace Velmo::Tamber::Example {

ServiceLocator::TypeDescriptor ExampleHostPoolableClass::Descriptor() {
    return ServiceLocator::TypeDescriptor::For<ExampleHostPoolableClass>(std::string(ExampleModule::Name));
}

void ExampleHostPoolableClass::Initialize() { Platform::Debug::Log("created poolable component"); }

void ExampleHostPoolableClass::OnSpawn() { Platform::Debug::Log("spawned poolable component"); }

void ExampleHostPoolableClass::OnDespawn() { Platform::Debug::Log("despawned poolable component"); }

}  // namespace Velmo::Tamber::Example
