/*
 * Turns key releases into an event, spawns and despawns. The descriptor names the pool, the
 * sub-context's component and the lazy service as fields; the list of spawned instances is not
 * among them, as Update alone fills and empties it. The pool and the lazy service must be set
 * before Update first sees S released.
 */
#include "game/frameworkexample/ExampleHostClass.h"

#include <memory>

#include "framework/core/servicelocator/ContextExtensions.h"
#include "framework/core/tools/ArrayExtensions.h"
#include "game/frameworkexample/ExampleEvents.h"
#include "game/frameworkexample/ExampleHostInitializableClass.h"
#include "game/frameworkexample/ExampleHostPoolableClassPool.h"
#include "game/frameworkexample/ExampleInitializableClass.h"
#include "game/frameworkexample/ExampleModule.h"
#include "game/frameworkexample/IExampleInterface.h"
#include "platform/input/Input.h"

namespace Velmo::Tamber::Example {

ServiceLocator::TypeDescriptor ExampleHostClass::Descriptor() {
    return ServiceLocator::TypeDescriptor::For<ExampleHostClass>(std::string(ExampleModule::Name))
        .Field(&ExampleHostClass::_hostPoolableClassPool)
        .Field(&ExampleHostClass::_hostInitializableClass)
        .Field(&ExampleHostClass::_lazyInitializableClass)
        .AdminMethod(&ExampleHostClass::Update, "Example/Update");
}

void ExampleHostClass::Initialize() { ServiceLocator::ContextExtensions::Resolve<IExampleInterface>(this); }

void ExampleHostClass::Update() {
    using Platform::Input;
    using Platform::KeyCode;
    // The three key checks are independent: if S and D are released in one frame both act, and D
    // may pick the instance S has just added.
    if (Input::GetKeyUp(KeyCode::Escape))
        ServiceLocator::ContextExtensions::SendEvent<ExampleFirstEventClass>(this, std::make_shared<ExampleFirstEventClass>());
    if (Input::GetKeyUp(KeyCode::S)) {
        _poolInstances.push_back(_hostPoolableClassPool->Spawn(GetTransform()));
        _lazyInitializableClass.Value()->Log("lazy");
    }
    // The empty check comes first because a random pick needs at least one item.
    if (Input::GetKeyUp(KeyCode::D) && !_poolInstances.empty())
        _hostPoolableClassPool->Despawn(Tools::ArrayExtensions::PopRandom(_poolInstances));
}

}  // namespace Velmo::Tamber::Example
