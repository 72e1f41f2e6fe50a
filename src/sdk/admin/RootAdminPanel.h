#pragma once
// The admin panel's root: the home panel and five switchable tabs (remote config, monetization,
// framework, the game's own and monitoring). A tab's button opens its panel, hiding the home panel
// and the others, and marks the button _ActiveColor (the others _InactiveColor); pressing the
// open tab's button returns to the home panel. The game tab exists only when the developer
// configuration names a CustomAdminPanel, made at its first opening and scaled by 1080 over its
// own width; the monitoring button shows only on Android, iPhone or the editor in development
// builds. The console button opens the debug console with its entry code and, at the console's
// first tab change, sorts its canvases from 1001 up. Each scene load hides the panel.

#include <optional>

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Platform {
class Scene;
}

namespace Velmo::Ostrel::Admin {

class RootAdminPanel : public Platform::Component {
public:
    static constexpr Platform::Color _ActiveColor{0.755f, 0.763f, 0.782f, 1};
    static constexpr Platform::Color _InactiveColor{0.510f, 0.506f, 0.514f, 1};
    static constexpr int ConsoleSortingOrder = 1001;

    // Template settings.
    Platform::Ref<Platform::GameObject> _adsPanel;
    Platform::Ref<Platform::GameObject> _rcPanel;
    Platform::Ref<Platform::GameObject> _mainPanel;
    Platform::Ref<Platform::GameObject> _gmHolder;
    Platform::Ref<Platform::GameObject> _gmContent;
    Platform::Ref<Platform::GameObject> _tbPanel;
    Platform::Ref<Platform::UI::Button> _adsButton;
    Platform::Ref<Platform::UI::Button> _rcButton;
    Platform::Ref<Platform::UI::Button> _gmButton;
    Platform::Ref<Platform::UI::Button> _consoleButton;
    Platform::Ref<Platform::UI::Button> _tbButton;
    Platform::Ref<Platform::GameObject> _monitorPanel;
    Platform::Ref<Platform::UI::Button> _monitorButton;

    void OnButtonClickToggleRemotePanel();
    void OnButtonClickToggleAdsPanel();
    void OnButtonClickToggleFrameworkPanel();
    void OnButtonClickCustomAdminPanelButton();
    void OnButtonClickToggleMonitoringPanel();
    void OnButtonClickConsoleButton();
    void SetMonitorPanelState(bool open);
    static void UpdateCanvasSortingOrder(Platform::GameObject& object, int order);
    // Opens the debug console as the console button does, without its sorting step.
    static void OpenDebugConsole();

    Platform::GameObject* CustomAdminPanelInstance() const { return _customAdminPanelInstance.GetOrNull(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void TogglePanel(Platform::GameObject* panel, Platform::UI::Button* button);
    void CloseTabs();
    void OnConsoleTabChanged(int index);
    static void Paint(Platform::UI::Button* button, const Platform::Color& color);

    Platform::Ref<Platform::GameObject> _customAdminPanelInstance;
    std::optional<Platform::SubscriptionToken> _sceneLoaded;
    std::optional<Platform::SubscriptionToken> _consoleTabChanged;
};

}  // namespace Velmo::Ostrel::Admin
