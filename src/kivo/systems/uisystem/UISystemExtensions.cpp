/*
 * Finds the view controller that holds an object and reports its visibility, logging an error when
 * there is none.
 */
#include "kivo/systems/uisystem/UISystemExtensions.h"

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::UISystem {

bool UISystemExtensions::IsViewControllerVisible(const Platform::GameObject* gameObject) {
    if (!gameObject) throw Platform::ArgumentNullException("gameObject");
    // The true argument includes inactive objects; without it, a screen hidden by deactivation
    // would be reported as having no controller.
    if (const auto* controller = gameObject->GetComponentInParent<ViewControllerBase>(true))
        return controller->IsVisible();
    Core::Logging::KivoLogger::Error("'" + gameObject->Name() + "' does not have a ViewController component.",
                                     gameObject);
    return false;
}

}  // namespace Kivo::Systems::UISystem
