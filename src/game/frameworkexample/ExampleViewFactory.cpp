/*
 * Leaves spawning to the base factory and destroys views itself.
 */
#include "game/frameworkexample/ExampleViewFactory.h"

#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav {

ExampleView* ExampleViewFactory::Spawn(Platform::Transform* parent) {
    return ObjectFactory<ExampleView>::Spawn(parent);
}

void ExampleViewFactory::Despawn(ExampleView* view) {
    // A null view is ignored; otherwise the whole game object goes, not just the view component.
    if (view) Platform::Destroy(view->GetGameObject());
}

}  // namespace ZuvodoRazidav
