/*
 * Builds the host object of a developer window and runs its draw pass. The host carries the
 * canvas, scaler and raycaster, while the window component added to it draws through OnGUI. Each
 * pass wraps DrawContent in the theme's skin, background and layout groups, so a derived window
 * supplies content alone.
 */
#include "kivo/core/devpanel/imgui/DevImguiWindow.h"

#include <algorithm>

#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/render/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"

namespace Kivo::Core::DevPanel::Imgui {

using Platform::Imgui::Gui;
using Platform::Imgui::GuiLayout;

Platform::GameObject* DevImguiWindow::CreateHost(std::string name) {
    Platform::GameObject* object = Platform::GameObject::CreateUI(std::move(name));
    Platform::DontDestroyOnLoad(object);
    auto* canvas = object->AddComponent<Platform::UI::Canvas>();
    canvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SortingOrder);
    auto* scaler = object->AddComponent<Platform::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    scaler->SetMatchWidthOrHeight(0.5f);
    object->AddComponent<Platform::UI::GraphicRaycaster>();

    Platform::GameObject* blocker = Platform::GameObject::CreateUI("Blocker");
    blocker->GetTransform()->SetParent(object->GetTransform(), false);
    auto* rect = static_cast<Platform::RectTransform*>(blocker->GetTransform());
    // Anchors at opposite corners with no size delta keep the blocker as large as its parent.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    blocker->AddComponent<Platform::UI::Image>()->SetColor({0, 0, 0, 0});
    return object;
}

// Switches the whole host object, so the blocker, its child, goes with the window and catches no
// touches while hidden.
void DevImguiWindow::SetVisible(bool visible) { GetGameObject()->SetActive(visible); }

void DevImguiWindow::OnGUI() {
    if (!_theme) _theme = std::make_unique<DevImguiTheme>();
    // Kept so the skin in force before can be put back at the end; GUI drawn after this window
    // would otherwise take on its theme.
    Platform::Imgui::GuiSkin& previous = Gui::Skin();
    Gui::SetSkin(_theme->Skin());
    // A safe area starting at 0 gives 40, one starting at 90 gives 90; on a screen 1920 high the
    // latter leaves an area 1830 high.
    const float top = std::max(Platform::Screen::SafeArea().y, MinimumTop);
    const float width = static_cast<float>(Platform::Screen::Width());
    const float height = static_cast<float>(Platform::Screen::Height());
    Gui::DrawTexture({0, 0, width, height}, *_theme->Background());
    GuiLayout::BeginArea({0, top, width, height - top});
    GuiLayout::BeginVertical(_theme->Box());
    DrawContent();
    GuiLayout::EndVertical();
    GuiLayout::EndArea();
    Gui::SetSkin(&previous);
}

void DevImguiWindow::OnDestroy() {
    // Empty when the window was never drawn and no theme was set.
    if (_theme) _theme->Dispose();
}

}  // namespace Kivo::Core::DevPanel::Imgui
