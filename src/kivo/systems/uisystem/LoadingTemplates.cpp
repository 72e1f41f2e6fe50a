/*
 * Builds the two default loading views in code and registers the builders by name. Both go through
 * BuildView, which lays down what Loading looks for in a template: a CanvasGroup on the root,
 * whose alpha it fades, and a RawImage in a child. The views differ only in starting alpha and
 * picture colour.
 */
#include "kivo/systems/uisystem/LoadingTemplates.h"

#include <string>

#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RawImage.h"

namespace Kivo::Systems::UISystem {

using Core::Utilities::Engine::RectTransformUtilities;

namespace {

constexpr Platform::Color NearBlack{0, 0, 5.0f / 255.0f, 1};

// Used for the root and for the picture. An object whose transform is not a RectTransform has no
// anchors to stretch, so it is refused with an exception.
void StretchOverParent(Platform::GameObject& object) {
    auto* rect = dynamic_cast<Platform::RectTransform*>(object.GetTransform());
    if (rect == nullptr)
        throw Platform::InvalidOperationException("A loading view is built on a UI object (a RectTransform root).");
    RectTransformUtilities::Stretch(*rect);
}

// A canvas of its own sorts the view above the screens; its raycaster makes the raw image catch
// the presses meant for the screens below.
void BuildView(Platform::GameObject& root, float alpha, const Platform::Color& pictureColor) {
    StretchOverParent(root);
    auto* canvas = root.AddComponent<Platform::UI::Canvas>();
    canvas->SetOverrideSorting(true);
    // UIAdmin numbers its screens from 0: with three open, the highest order it gives is 3, far
    // below the 5000 used here.
    canvas->SetSortingOrder(LoadingTemplates::SortingOrder);
    root.AddComponent<Platform::UI::GraphicRaycaster>();
    root.AddComponent<Platform::UI::CanvasGroup>()->SetAlpha(alpha);

    Platform::GameObject* picture = Platform::GameObject::CreateUI("Picture");
    // The picture gets its parent before it is stretched, since the stretch is meant to fill that
    // parent.
    picture->GetTransform()->SetParent(root.GetTransform(), false);
    StretchOverParent(*picture);
    picture->AddComponent<Platform::UI::RawImage>()->SetColor(pictureColor);
}

}  // namespace

void LoadingTemplates::RegisterDefaultLoadingTemplates() {
    Platform::PrefabLibrary::Register(std::string(LoadingViewName), &BuildLoadingView, Platform::Prefab::Root::UI);
    Platform::PrefabLibrary::Register(std::string(LevelLoadingViewName), &BuildLevelLoadingView,
                                      Platform::Prefab::Root::UI);
}

void LoadingTemplates::BuildLoadingView(Platform::GameObject& root) {
    BuildView(root, 1, Platform::UI::Graphic::White);
}

void LoadingTemplates::BuildLevelLoadingView(Platform::GameObject& root) { BuildView(root, 0, NearBlack); }

}  // namespace Kivo::Systems::UISystem
