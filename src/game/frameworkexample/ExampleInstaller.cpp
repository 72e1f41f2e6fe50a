/*
 * Registers the sub-context's pool, whose items take an int model, and a component that already
 * exists below the context's object.
 */
#include "game/frameworkexample/ExampleInstaller.h"

#include "framework/core/servicelocator/Context.h"
#include "game/frameworkexample/ExampleHostInitializableClass.h"
#include "game/frameworkexample/ExamplePoolableClassPool.h"
#include "platform/scene/GameObject.h"

namespace Velmo::Tamber::Example {

void ExampleInstaller::Install(ServiceLocator::Context& context) {
    context.RegisterPool<ExamplePoolableClass, int, ExamplePoolableClassPool>(5).WithMinimumCount(10).NonLazy();
    // The component is looked up while installing, so it must be among the children by then.
    context.Register<ExampleHostInitializableClass>().FromInstance(
        context.GetGameObject()->GetComponentInChildren<ExampleHostInitializableClass>()).NonLazy();
}

}  // namespace Velmo::Tamber::Example
