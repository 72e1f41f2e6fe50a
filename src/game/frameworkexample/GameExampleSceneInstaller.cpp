/*
 * Registers a child context built from the template given to SetSettingsContext, parented to the
 * installer's own transform.
 */
#include "game/frameworkexample/GameExampleSceneInstaller.h"

#include "framework/core/servicelocator/Context.h"

namespace ZuvodoRazidav {

void GameExampleSceneInstaller::Install(Velmo::Tamber::ServiceLocator::Context& context) {
    context.RegisterContext().FromTemplate(_settingsContext.Prefab()).WithParent(GetTransform());
}

}  // namespace ZuvodoRazidav
