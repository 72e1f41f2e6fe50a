/*
 * Logs its constructor arguments without keeping them, then takes what it does keep from its
 * context in Initialize. Log before Initialize would print the starting value 0.
 */
#include "game/frameworkexample/ExampleInitializableClass.h"

#include <fmt/format.h>

#include "framework/core/servicelocator/ContextExtensions.h"
#include "game/frameworkexample/ExampleHostClass.h"
#include "game/frameworkexample/ExampleModule.h"
#include "platform/app/Debug.h"

namespace Velmo::Tamber::Example {

ExampleInitializableClass::ExampleInitializableClass(std::string a, int b) {
    Platform::Debug::Log(fmt::format("new class initialized with arguments: {0} {1}", a, b));
}

ServiceLocator::TypeDescriptor ExampleInitializableClass::Descriptor() {
    return ServiceLocator::TypeDescriptor::For<ExampleInitializableClass>(std::string(ExampleModule::Name));
}

void ExampleInitializableClass::Initialize() {
    _hostClass = ServiceLocator::ContextExtensions::Resolve<ExampleHostClass>(this);
    // The number is copied, so Log needs no further lookup. With 1.2323 registered, Log("lazy")
    // writes "example log: 1.2323  lazy".
    _value = *ServiceLocator::ContextExtensions::Resolve<float>(this);
}

void ExampleInitializableClass::Log(std::string_view text) {
    Platform::Debug::Log(fmt::format("example log: {0}  {1}", _value, text));
}

}  // namespace Velmo::Tamber::Example
