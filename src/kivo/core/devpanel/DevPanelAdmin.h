#pragma once
// The developer panel's controller. Idle until Initialize, and disabled (no trigger, no members,
// messages dropped) until Enable, which only DevPanelOstrelTrigger calls: the trigger sits on the
// SDK's admin header strip, so the panel is there exactly when admin mode shows that strip. An
// Enable before Initialize is remembered and carried out at the end of Initialize; an Enable after
// one completed is ignored (logged), so there is one trigger and one error-line handler a run.
//
// ShowMessage may be called from any thread: the enabled test runs on the caller's thread, the
// history, the event, the view and the trigger are touched on the main thread only. Everything
// else: main thread.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kivo/core/devpanel/DevInput.h"
#include "kivo/core/devpanel/DevMethod.h"
#include "kivo/core/devpanel/DevPanelConfig.h"
#include "kivo/core/devpanel/DevPanelTabMap.h"
#include "platform/math/Vector2.h"
#include "platform/object/Event.h"
#include "platform/task/Task.h"

namespace Platform::UI {
class Canvas;
}

namespace Kivo::Core::DevPanel {

class DevPanelView;
class DevPanelTriggerButton;

struct DevPanelMessage {
    // Local wall-clock time, "HH:mm:ss".
    std::string Timestamp;
    std::string Content;
    bool IsError = false;
};

class DevPanelAdmin {
public:
    using SendLogsAction = std::function<void(const std::string&)>;

    static constexpr int TopSortingOrder = 9999;

    DevPanelAdmin() = delete;

    static void Initialize(std::shared_ptr<const DevPanelConfig> config, Platform::Vector2 referenceResolution,
                           SendLogsAction sendLogsAction);
    static void Initialize(std::shared_ptr<const DevPanelConfig> config, float width, float height,
                           SendLogsAction sendLogsAction) {
        Initialize(std::move(config), Platform::Vector2{width, height}, std::move(sendLogsAction));
    }
    static void Enable();
    static void Show();
    static void Hide();
    // The view exists and is active in the hierarchy.
    static bool IsVisible();
    static bool IsInitialized() { return _initialized; }
    static bool IsEnabled() { return _enabled.load(std::memory_order_acquire); }
    // Returns at once; the message is recorded and shown on the main thread.
    static void ShowMessage(std::string_view message, bool isError);
    static void RegisterPlugin(std::function<void()> plugin);

    static const std::vector<DevPanelMessage>& Messages() { return _messages; }
    static inline Platform::Event<> OnMessagesChanged;

    // Puts the canvas on the last sorting layer, at TopSortingOrder + offset.
    static void PutCanvasOnTop(Platform::UI::Canvas& canvas, int offset);

    static const std::vector<std::shared_ptr<DevMethod>>& DevMethods() { return _devMethods; }
    static DevPanelView* View();
    static DevPanelTriggerButton* TriggerButton();

    // Back to the start of a run (tests).
    static void ResetForTests();

private:
    static void EnableSteps();
    static void BuildTriggerCanvas();
    static void FindMethodsInAssemblies();
    static void InitializeView();
    static Platform::Task<> ShowMessageOnMainThread(std::string message, bool isError);
    static void RecordMessage(const std::string& message, bool isError);

    static inline Platform::Vector2 _referenceResolution;
    static inline std::shared_ptr<const DevPanelConfig> _config;
    static inline std::vector<std::shared_ptr<DevMethod>> _devMethods;
    static inline std::optional<DevPanelTabMap<DevMethod>> _devMethodsByTab;
    static inline std::optional<DevPanelTabMap<DevInput>> _devInputsByTab;
    static inline SendLogsAction _sendLogsAction;
    static inline std::vector<DevPanelMessage> _messages;
    static inline std::vector<std::function<void()>> PluginInitializers;
    static inline bool _initialized = false;
    // Read by ShowMessage on any thread.
    static inline std::atomic<bool> _enabled = false;
    static inline bool _enableCompleted = false;
};

}  // namespace Kivo::Core::DevPanel
