/*
 * Switches the admin screen between a home view and its tabs. Opening a tab runs CloseTabs, which
 * hides the other tabs and the home view, before the chosen one is shown; closing it brings the
 * home view back. The button colours follow the same path, so the highlighted button matches the
 * open tab. The debug console stands apart: it opens without closing tabs, and the first tab
 * change inside it triggers a one-time reordering of its canvases.
 */
#include "sdk/admin/RootAdminPanel.h"

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/vendors/debugconsole/DebugConsoleTabs.h"
#include "platform/vendors/debugconsole/DebugConsoleVendor.h"
#include "sdk/core/DeveloperData.h"

namespace Velmo::Ostrel::Admin {

namespace {
using Platform::Vendors::DebugConsoleTabs;
using Platform::Vendors::DebugConsoleVendor;

// The editor is allowed whatever platform it reports, while a phone needs a debug build as well: a
// release build on Android gives false.
bool MonitoringAllowed() {
    const Platform::RuntimePlatform platform = Platform::Application::Platform();
    const bool device = platform == Platform::RuntimePlatform::Android || platform == Platform::RuntimePlatform::IPhonePlayer;
    if (Platform::Application::IsEditor()) return true;
    return device && Platform::Debug::IsDebugBuild();
}
}  // namespace

void RootAdminPanel::Awake() {
    // Hides the panel after each scene load. The handler holds this, so its token is kept for
    // OnDestroy to remove it before the object goes.
    _sceneLoaded = Platform::SceneManager::Current().SceneLoaded.Add([this](Platform::Scene&) { GetGameObject()->SetActive(false); });
    if (!Core::DeveloperData::Instance().CustomAdminPanel) {
        if (Platform::UI::Button* game = _gmButton.GetOrNull()) Platform::Destroy(game->GetGameObject());
        // With the reference cleared, CloseTabs skips the custom holder and Paint receives null,
        // which it ignores.
        _gmButton = nullptr;
    } else if (Platform::UI::Button* game = _gmButton.GetOrNull()) {
        game->onClick.Add(this, &RootAdminPanel::OnButtonClickCustomAdminPanelButton);
    }
    if (auto* b = _rcButton.GetOrNull()) b->onClick.Add(this, &RootAdminPanel::OnButtonClickToggleRemotePanel);
    if (auto* b = _adsButton.GetOrNull()) b->onClick.Add(this, &RootAdminPanel::OnButtonClickToggleAdsPanel);
    if (auto* b = _consoleButton.GetOrNull()) b->onClick.Add(this, &RootAdminPanel::OnButtonClickConsoleButton);
    if (auto* b = _tbButton.GetOrNull()) b->onClick.Add(this, &RootAdminPanel::OnButtonClickToggleFrameworkPanel);
    Platform::GameObject* monitor = _monitorPanel.GetOrNull();
    Platform::UI::Button* monitorButton = _monitorButton.GetOrNull();
    // Both are needed. With one missing, neither the monitor panel nor its button is touched.
    if (!monitor || !monitorButton) return;
    monitor->SetActive(false);
    const bool shown = MonitoringAllowed();
    monitorButton->GetGameObject()->SetActive(shown);
    if (shown) monitorButton->onClick.Add(this, &RootAdminPanel::OnButtonClickToggleMonitoringPanel);
}

void RootAdminPanel::OnDestroy() {
    if (_sceneLoaded) Platform::SceneManager::Current().SceneLoaded.Remove(*_sceneLoaded);
}

void RootAdminPanel::Paint(Platform::UI::Button* button, const Platform::Color& color) {
    if (!button) return;
    if (Platform::UI::Graphic* graphic = button->TargetGraphic()) graphic->SetColor(color);
}

// Hides the home view along with the tabs, so the caller must show something afterwards or the
// screen stays blank.
void RootAdminPanel::CloseTabs() {
    for (Platform::GameObject* panel : {_rcPanel.GetOrNull(), _adsPanel.GetOrNull(), _tbPanel.GetOrNull(), _monitorPanel.GetOrNull()})
        if (panel) panel->SetActive(false);
    if (_gmButton.GetOrNull())
        if (Platform::GameObject* game = _gmHolder.GetOrNull()) game->SetActive(false);
    if (Platform::GameObject* home = _mainPanel.GetOrNull()) home->SetActive(false);
    for (Platform::UI::Button* button : {_rcButton.GetOrNull(), _adsButton.GetOrNull(), _tbButton.GetOrNull(), _gmButton.GetOrNull(),
                                         _monitorButton.GetOrNull()})
        Paint(button, _InactiveColor);
}

// A missing panel returns before CloseTabs, which leaves the present view standing. With Ads open,
// pressing the remote button hides Ads and shows the remote tab; pressing it again hides that tab
// and shows home.
void RootAdminPanel::TogglePanel(Platform::GameObject* panel, Platform::UI::Button* button) {
    if (!panel) return;
    if (panel->ActiveSelf()) {
        panel->SetActive(false);
        if (Platform::GameObject* home = _mainPanel.GetOrNull()) home->SetActive(true);
        Paint(button, _InactiveColor);
        return;
    }
    // Must come before the activation, as it hides this panel and greys its button too.
    CloseTabs();
    panel->SetActive(true);
    Paint(button, _ActiveColor);
}

void RootAdminPanel::OnButtonClickToggleRemotePanel() { TogglePanel(_rcPanel.GetOrNull(), _rcButton.GetOrNull()); }
void RootAdminPanel::OnButtonClickToggleAdsPanel() { TogglePanel(_adsPanel.GetOrNull(), _adsButton.GetOrNull()); }
void RootAdminPanel::OnButtonClickToggleFrameworkPanel() { TogglePanel(_tbPanel.GetOrNull(), _tbButton.GetOrNull()); }

void RootAdminPanel::OnButtonClickCustomAdminPanelButton() {
    Platform::GameObject* content = _gmContent.GetOrNull();
    const auto& custom = Core::DeveloperData::Instance().CustomAdminPanel;
    // The custom panel is made on the first press and kept for later ones; if it has been
    // destroyed since, it is made again.
    if (!_customAdminPanelInstance.GetOrNull() && custom && content) {
        Platform::GameObject* made = Platform::Instantiate(custom.get(), content->GetTransform());
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(made->GetTransform())) {
            const float width = rect->GetRect().width;
            if (width > 0) {
                // Fits the content to a width of 1080 with one factor for both axes, which keeps
                // its proportions: a width of 540 gives 2, and 2160 gives 0.5. The test above
                // keeps a zero width from being divided by.
                const float scale = 1080.0f / width;
                rect->SetLocalScale({scale, scale, 1});
            }
        }
        _customAdminPanelInstance = made;
    }
    TogglePanel(_gmHolder.GetOrNull(), _gmButton.GetOrNull());
}

void RootAdminPanel::OnButtonClickToggleMonitoringPanel() {
    Platform::GameObject* monitor = _monitorPanel.GetOrNull();
    SetMonitorPanelState(!(monitor && monitor->ActiveSelf()));
}

void RootAdminPanel::SetMonitorPanelState(bool open) {
    // Runs first, because it hides the monitor and greys its button as well.
    if (open) CloseTabs();
    if (Platform::GameObject* monitor = _monitorPanel.GetOrNull()) monitor->SetActive(open);
    Paint(_monitorButton.GetOrNull(), open ? _ActiveColor : _InactiveColor);
    if (!open)
        if (Platform::GameObject* home = _mainPanel.GetOrNull()) home->SetActive(true);
}

void RootAdminPanel::OpenDebugConsole() { DebugConsoleVendor::Instance().Open(true); }

void RootAdminPanel::OnButtonClickConsoleButton() {
    // The console is opened before the search below, so that its tab controller can be found.
    OpenDebugConsole();
    // A token still held means a listener is already waiting, and a second press must not add
    // another. When no controller is found the token stays empty, so the next press tries again.
    if (_consoleTabChanged) return;
    const std::vector<DebugConsoleTabs*> controllers = Platform::FindObjectsOfType<DebugConsoleTabs>();
    if (controllers.empty()) return;
    _consoleTabChanged = controllers.front()->ActiveTabChanged.Add(this, &RootAdminPanel::OnConsoleTabChanged);
}

void RootAdminPanel::OnConsoleTabChanged(int) {
    for (DebugConsoleTabs* controller : Platform::FindObjectsOfType<DebugConsoleTabs>(true))
        if (_consoleTabChanged) controller->ActiveTabChanged.Remove(*_consoleTabChanged);
    // Ends the one-time listening and lets the next press of the console button attach it anew.
    _consoleTabChanged.reset();
    for (Platform::UI::Canvas* canvas : Platform::FindObjectsOfType<Platform::UI::Canvas>(true))
        if (canvas->GetGameObject()->Name() == DebugConsoleVendor::CanvasName) {
            UpdateCanvasSortingOrder(*canvas->GetGameObject(), ConsoleSortingOrder);
            return;
        }
}

// Walks the tree depth first and raises the order by one per level: from 100, children get 101 and
// grandchildren 102, while siblings share a number. An object without a canvas still counts as a
// level.
void RootAdminPanel::UpdateCanvasSortingOrder(Platform::GameObject& object, int order) {
    if (auto* canvas = object.GetComponent<Platform::UI::Canvas>()) canvas->SetSortingOrder(order);
    Platform::Transform* transform = object.GetTransform();
    for (int i = 0; i < transform->ChildCount(); ++i) UpdateCanvasSortingOrder(*transform->GetChild(i)->GetGameObject(), order + 1);
}

}  // namespace Velmo::Ostrel::Admin
