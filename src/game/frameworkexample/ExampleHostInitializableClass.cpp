/*
 * Drives the event chain and a pool of plain objects from the keyboard. The interface and the pool
 * are named as fields in the descriptor and must be set before Update sees their keys. Spawned
 * objects are remembered in a list, which is where a despawn takes its object from.
 */
#include "game/frameworkexample/ExampleHostInitializableClass.h"

#include <exception>
#include <memory>
#include <string>

#include "framework/core/servicelocator/ContextExtensions.h"
#include "framework/core/tools/ArrayExtensions.h"
#include "game/frameworkexample/ExampleEvents.h"
#include "game/frameworkexample/ExampleInitializableClass.h"
#include "game/frameworkexample/ExampleModule.h"
#include "game/frameworkexample/ExamplePoolableClassPool.h"
#include "game/frameworkexample/IExampleInterface.h"
#include "platform/app/Debug.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"

namespace Velmo::Tamber::Example {

ServiceLocator::TypeDescriptor ExampleHostInitializableClass::Descriptor() {
    return ServiceLocator::TypeDescriptor::For<ExampleHostInitializableClass>(std::string(ExampleModule::Name))
        .Field(&ExampleHostInitializableClass::_interface)
        .Field(&ExampleHostInitializableClass::_poolableClassPool);
}

void ExampleHostInitializableClass::Initialize() {
    // A resolve that throws a std::exception is logged and initialisation still completes;
    // anything else thrown passes through. The resolved object is not kept.
    try {
        ServiceLocator::ContextExtensions::Resolve<ExampleInitializableClass>(this);
    } catch (const std::exception& error) {
        Platform::Debug::Log(std::string("Failed to resolve: ") + error.what());
    }
}

void ExampleHostInitializableClass::Update() {
    using Platform::Input;
    using Platform::KeyCode;
    if (Input::GetKeyUp(KeyCode::Return)) {
        ServiceLocator::ContextExtensions::SendEvent<ExampleFirstEventClass>(this, std::make_shared<ExampleFirstEventClass>());
        _interface->Log("ExampleHostInitializableClass");
    }
    // The bounds run from 0 to the largest 32-bit int, so the model is not negative. The returned
    // pointer is kept so that C can hand the same object back to the pool.
    if (Input::GetKeyUp(KeyCode::X))
        _poolInstances.push_back(_poolableClassPool->Spawn(Platform::Random::Range(0, 2147483647)));
    if (Input::GetKeyUp(KeyCode::C) && !_poolInstances.empty())
        _poolableClassPool->Despawn(Tools::ArrayExtensions::PopRandom(_poolInstances));
}

}  // namespace Velmo::Tamber::Example
