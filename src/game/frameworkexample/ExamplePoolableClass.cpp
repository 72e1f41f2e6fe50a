/*
 * Carries an int that is set on construction and can be replaced from outside, as the member is
 * public; the other hooks only log.
 */
#include "game/frameworkexample/ExamplePoolableClass.h"

#include <fmt/format.h>

#include "game/frameworkexample/ExampleModule.h"
#include "platform/app/Debug.h"

namespace Velmo::Tamber::Example {

// In the initialiser the outer name is the member and the inner one the parameter; the body logs
// the parameter, which is equal at this point.
ExamplePoolableClass::ExamplePoolableClass(int value) : value(value) {
    Platform::Debug::Log(fmt::format("poolable object value set to {0}", value));
}

ServiceLocator::TypeDescriptor ExamplePoolableClass::Descriptor() {
    return ServiceLocator::TypeDescriptor::For<ExamplePoolableClass>(std::string(ExampleModule::Name));
}

void ExamplePoolableClass::Initialize() { Platform::Debug::Log("created poolable object"); }

void ExamplePoolableClass::OnSpawn() { Platform::Debug::Log("spawned poolable object"); }

void ExamplePoolableClass::OnDespawn() { Platform::Debug::Log("despawned poolable object"); }

}  // namespace Velmo::Tamber::Example
