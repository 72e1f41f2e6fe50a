/*
 * Brings up the UI admin from parts built in code and prepares the root object of a screen.
 * StartBareUi gathers the loading view, the main canvas and the caller's templates and hands them
 * to UIAdmin in one call. MakeScreenRoot runs later and separately, whenever a template made by
 * BareScreen builds its screen.
 */
#include "game/BareUi.h"

#include <memory>

#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewControllerContainer.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"

namespace GameTests {

void StartBareUi(std::vector<Kivo::Systems::UISystem::ViewControllerTemplate> templates) {
    namespace UISystem = Kivo::Systems::UISystem;
    // Must come before the lookup by name below, which is meant to find the loading view
    // registered here.
    UISystem::LoadingTemplates::RegisterDefaultLoadingTemplates();
    auto uiConfig = std::make_shared<UISystem::UIAdminConfig>();
    uiConfig->LoadingTemplate = Platform::PrefabLibrary::Find(UISystem::LoadingTemplates::LoadingViewName);
    auto mainCanvas = std::make_shared<const Platform::Prefab>(
        "MainCanvas", [](Platform::GameObject& root) { root.AddComponent<Platform::UI::Canvas>(); },
        Platform::Prefab::Root::UI);
    UISystem::UIAdmin::Initialize(uiConfig, std::make_shared<UISystem::ViewControllerContainer>(std::move(templates)),
                                  mainCanvas, nullptr);
}

void MakeScreenRoot(Platform::GameObject& root) {
    // The cast is unchecked, so root must already have a RectTransform as its transform.
    Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(*static_cast<Platform::RectTransform*>(root.GetTransform()));
    root.AddComponent<Platform::UI::Canvas>();
    root.AddComponent<Platform::UI::GraphicRaycaster>();
    root.AddComponent<Platform::UI::CanvasGroup>();
}

}  // namespace GameTests
