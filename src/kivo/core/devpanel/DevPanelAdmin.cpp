/*
 * Builds the developer panel in stages and routes messages to it. Initialize stores the settings;
 * Enable builds the trigger button, collects the marked methods and inputs and runs the plugins.
 * An Enable that comes too early is remembered and carried out by Initialize. The panel view is
 * built later, by the first Show or the first error message, from the tab maps collected earlier.
 * Messages switch to the main thread before they touch the list or the view. All of this state is
 * static, so the process has one panel.
 */
#include "kivo/core/devpanel/DevPanelAdmin.h"

#include <fmt/format.h>

#include <exception>

#include "kivo/core/devpanel/DevPanelLogHandler.h"
#include "kivo/core/devpanel/DevPanelLogger.h"
#include "kivo/core/devpanel/DevPanelMembers.h"
#include "kivo/core/devpanel/DevPanelTriggerButton.h"
#include "kivo/core/devpanel/DevPanelView.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/lists/StringUtilities.h"
#include "platform/lang/DateTime.h"
#include "platform/object/Ref.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/ui/CanvasScaler.h"

namespace Kivo::Core::DevPanel {

using Logging::KivoLogger;

namespace {

const Logging::DomainLogger& Logger() { return DevPanelLogger::Logger(); }

// A function-local static is constructed on first use, so the reference does not depend on the
// initialization order of other globals.
Platform::Ref<DevPanelView>& ViewRef() {
    static Platform::Ref<DevPanelView> view;
    return view;
}

Platform::Ref<DevPanelTriggerButton>& TriggerRef() {
    static Platform::Ref<DevPanelTriggerButton> trigger;
    return trigger;
}

// Searches linearly so that tabs keep the order in which they first appear: members 1, 2, 3 with
// tabs A, B, A give A with 1 and 3, then B with 2.
template <typename T>
void AddToTab(DevPanelTabMap<T>& map, const std::string& tab, std::shared_ptr<T> member) {
    for (auto& [name, members] : map)
        if (name == tab) {
            members.push_back(std::move(member));
            return;
        }
    map.push_back({tab, {std::move(member)}});
}

}  // namespace

DevPanelView* DevPanelAdmin::View() { return ViewRef().GetOrNull(); }
DevPanelTriggerButton* DevPanelAdmin::TriggerButton() { return TriggerRef().GetOrNull(); }

// _enabled being set before this call means Enable() came first and could only leave a request. It
// is carried out last, because EnableSteps needs the config and resolution stored here.
void DevPanelAdmin::Initialize(std::shared_ptr<const DevPanelConfig> config, Platform::Vector2 referenceResolution,
                               SendLogsAction sendLogsAction) {
    KivoLogger::Method();
    _config = std::move(config);
    _referenceResolution = referenceResolution;
    _sendLogsAction = std::move(sendLogsAction);
    const bool pending = _enabled.load(std::memory_order_acquire);
    _initialized = true;
    if (pending) Enable();
}

void DevPanelAdmin::Enable() {
    Logger().Method();
    if (_enableCompleted) {
        // The trigger wakes once a run; a further call would build a second trigger and handler.
        Logger().Warning("DevPanel is already enabled, ignoring the call");
        return;
    }
    if (!_initialized) {
        KivoLogger::Info("DevPanelAdmin is not initialized, will be automatically enabled upon initialization");
        _enabled.store(true, std::memory_order_release);
        return;
    }
    try {
        EnableSteps();
    } catch (const std::exception& e) {
        Logger().Error(std::string("DevPanel initialization failed: ") + e.what());
        // After an exception that came before _enableCompleted was set, Enable() only records a
        // request again, and the next Initialize makes a new attempt.
        _initialized = false;
    }
}

void DevPanelAdmin::EnableSteps() {
    // These checks come before anything is built, so a missing setting leaves no half-made
    // trigger. They return without throwing, so _initialized stays true and Enable() can be called
    // again.
    if (!_config) {
        Logger().Error("DevPanelConfig is null, dev panel is not initialized");
        return;
    }
    if (!_config->ViewTemplate()) {
        Logger().Error("DevPanel ViewTemplate is missing, dev panel will not be available");
        return;
    }
    if (!_config->DevPanelTriggerButtonTemplate()) {
        Logger().Error("DevPanel TriggerButtonTemplate is missing, dev panel will not be available");
        return;
    }
    BuildTriggerCanvas();
    FindMethodsInAssemblies();
    for (const std::shared_ptr<DevMethod>& method : _devMethods) {
        if (!method->Attribute.RunOnActivate) continue;
        Logger().Info("Running dev method on activate: " + method->Attribute.ButtonName);
        // Invoke handles a std::exception itself, so one failing method does not stop the panel
        // from being enabled.
        method->Invoke();
    }
    KivoLogger::AddLogHandler(std::make_shared<DevPanelLogHandler>());
    // Both flags are set before the plugins run: a plugin that calls Enable() gets the warning
    // above instead of a second trigger.
    _enabled.store(true, std::memory_order_release);
    _enableCompleted = true;
    // By index: a plugin may register another, which then runs too.
    for (std::size_t i = 0; i < PluginInitializers.size(); ++i) {
        // Copied out because a plugin that registers another can make the vector reallocate, which
        // would destroy the function while it runs.
        std::function<void()> plugin = PluginInitializers[i];
        if (plugin) plugin();
    }
    Logger().Info("DevPanel enabled");
}

void DevPanelAdmin::BuildTriggerCanvas() {
    Platform::GameObject* root = Platform::GameObject::CreateUI("DevPanelTrigger");
    // Keeps the trigger across scene loads; Enable() would not build it again.
    Platform::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Platform::UI::Canvas>();
    canvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceOverlay);
    // One below the panel view's offset of 0, so on the same sorting layer the open panel covers
    // the trigger.
    PutCanvasOnTop(*canvas, -1);
    auto* scaler = root->AddComponent<Platform::UI::CanvasScaler>();
    scaler->SetUiScaleMode(Platform::UI::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution(_referenceResolution);
    auto* trigger =
        Platform::InstantiateComponent<DevPanelTriggerButton>(_config->DevPanelTriggerButtonTemplate().get(), root->GetTransform());
    trigger->GetGameObject()->SetName("DevPanelTriggerButton");
    TriggerRef() = trigger;
    trigger->Initialize();
}

// Sets the layer first and then the order, since the sorting order only decides between canvases
// of the same layer.
void DevPanelAdmin::PutCanvasOnTop(Platform::UI::Canvas& canvas, int offset) {
    const std::vector<Platform::SortingLayer> layers = Platform::SortingLayer::Layers();
    if (!layers.empty()) {
        const Platform::SortingLayer& top = layers.back();
        canvas.SetSortingLayerID(top.Id());
        Logger().Info(fmt::format("DevPanel canvas configured with highest sorting layer: {0} (ID: {1})", top.Name(), top.Id()));
    } else {
        canvas.SetSortingLayerID(0);
        Logger().Warning("No sorting layers found, using default layer");
    }
    canvas.SetSortingOrder(TopSortingOrder + offset);
    Logger().Info(fmt::format("DevPanel canvas configured with sortingOrder: {0}", canvas.SortingOrder()));
}

// Collects first and then replaces _devMethods and both tab maps, so a repeated call does not add
// duplicates. The list and the map share each DevMethod, which is a copy of the registered one.
void DevPanelAdmin::FindMethodsInAssemblies() {
    Logger().Method();
    const DevPanelMembers::Module* main = DevPanelMembers::FindModule(DevPanelMembers::MainModuleName);
    if (!main) {
        Logger().Error("The game's module " + std::string(DevPanelMembers::MainModuleName) + " is not loaded");
        // The tab maps are not filled on this path; if they were never set, InitializeView passes
        // empty ones.
        _devMethods.clear();
        return;
    }
    std::vector<const DevPanelMembers::Module*> modules{main};
    // Goes one level deep: references of references are not followed, and one without a module is
    // skipped. The main module stays first, so its members lead in the tabs they share with
    // others.
    for (const std::string& reference : main->References)
        if (const DevPanelMembers::Module* module = DevPanelMembers::FindModule(reference)) modules.push_back(module);
    std::vector<std::shared_ptr<DevMethod>> methods;
    std::vector<std::shared_ptr<DevInput>> inputs;
    for (const DevPanelMembers::Module* module : modules) {
        for (const DevPanelMembers::Type& type : module->Types) {
            for (const DevMethod& method : type.Methods) {
                Logger().Info("Found method with DevPanelButtonAttribute: " + method.Name() + " in " + type.Name);
                methods.push_back(std::make_shared<DevMethod>(method));
            }
            for (const DevInput& input : type.Properties) {
                Logger().Info("Found property with DevPanelInputButtonAttribute: " + input.Name() + " in " + type.Name);
                inputs.push_back(std::make_shared<DevInput>(input));
            }
        }
    }
    _devMethods = std::move(methods);
    // emplace replaces an existing map with an empty one before the members are sorted in.
    _devMethodsByTab.emplace();
    _devInputsByTab.emplace();
    for (const std::shared_ptr<DevMethod>& method : _devMethods) AddToTab(*_devMethodsByTab, method->Attribute.Tab, method);
    for (const std::shared_ptr<DevInput>& input : inputs) AddToTab(*_devInputsByTab, input->Attribute.Tab, input);
}

void DevPanelAdmin::Show() {
    if (!IsEnabled()) return;
    Logger().Method();
    if (!View()) InitializeView();
    // Read again because InitializeView returns without a view when the template is missing.
    DevPanelView* view = View();
    if (!view) return;
    view->SetIsVisible(true);
    if (DevPanelTriggerButton* trigger = TriggerButton()) trigger->SetErrorIndicatorIsVisible(false);
}

// Only deactivates the view, so the next Show reuses it with its state instead of building
// another.
void DevPanelAdmin::Hide() {
    DevPanelView* view = View();
    if (!_initialized || !view) return;
    Logger().Method();
    view->GetGameObject()->SetActive(false);
}

bool DevPanelAdmin::IsVisible() {
    DevPanelView* view = View();
    return view && view->GetGameObject()->ActiveInHierarchy();
}

void DevPanelAdmin::InitializeView() {
    Logger().Method();
    if (!_config || !_config->ViewTemplate()) {
        Logger().Error("Cannot activate dev panel: ViewTemplate is null");
        return;
    }
    auto* view = Platform::InstantiateComponent<DevPanelView>(_config->ViewTemplate().get());
    view->GetGameObject()->SetName("DevPanelView");
    // Stored before Initialize runs, so a View() call made during it already gets this view and
    // does not lead to a second one.
    ViewRef() = view;
    if (auto* canvas = view->GetGameObject()->GetComponent<Platform::UI::Canvas>()) PutCanvasOnTop(*canvas, 0);
    // The view gets copies of the tab maps, taken now; a later FindMethodsInAssemblies does not
    // change the maps passed here.
    view->Initialize(_config, _devMethodsByTab.value_or(DevPanelTabMap<DevMethod>{}),
                     _devInputsByTab.value_or(DevPanelTabMap<DevInput>{}), _sendLogsAction);
    // Building does not open the panel; Show makes it visible afterwards.
    view->SetIsVisible(false);
}

void DevPanelAdmin::ShowMessage(std::string_view message, bool isError) {
    if (!IsEnabled()) return;
    try {
        // The text is copied into a string because the task can outlive the caller's string_view.
        ShowMessageOnMainThread(std::string(message), isError).Forget();
    } catch (const std::exception&) {
        // No engine to show it on: a message is never worth a failure of its caller.
    }
}

Platform::Task<> DevPanelAdmin::ShowMessageOnMainThread(std::string message, bool isError) {
    // Everything below runs on the main thread, so the flag and the message list need no lock.
    co_await Platform::SwitchToMainThread();
    // An error logged while a message is shown comes back here as a message: it is recorded,
    // but does not show (and so cannot build a failing view) again.
    static bool showing = false;
    if (showing) {
        _messages.push_back({Platform::DateTime::Now().ToString("HH:mm:ss"), message, isError});
        co_return;
    }
    showing = true;
    try {
        RecordMessage(message, isError);
    } catch (const std::exception& e) {
        // Logged while the flag is still set, so if this error comes back as a message it is only
        // recorded and cannot start the same failure again.
        Logger().Error(std::string("Failed to show dev panel message: ") + e.what());
    }
    showing = false;
}

// Stores the message before touching the view, so the text is kept even when building or updating
// the view throws.
void DevPanelAdmin::RecordMessage(const std::string& message, bool isError) {
    _messages.push_back({Platform::DateTime::Now().ToString("HH:mm:ss"), message, isError});
    OnMessagesChanged.Invoke();
    // An error is worth building the view for; a plain message without a view is only recorded and
    // logged.
    if (isError && !View()) InitializeView();
    std::string shown = message;
    // Only the shown text is coloured; the list keeps the plain text with its isError flag.
    if (isError)
        shown = Utilities::TypeUtilities::StringUtilities::ToHtmlColored(message, {1, 0, 0, 1});
    else
        Logger().Info("Message: " + message);
    if (DevPanelView* view = View()) view->ShowMessage(shown);
    // The indicator follows the latest message: an error lights it and a plain message after it
    // puts it out.
    if (DevPanelTriggerButton* trigger = TriggerButton()) trigger->SetErrorIndicatorIsVisible(isError);
}

// Only queues the plugin. EnableSteps walks the list once, so a plugin has to be registered before
// that walk ends to be run by it.
void DevPanelAdmin::RegisterPlugin(std::function<void()> plugin) {
    Logger().Method();
    PluginInitializers.push_back(std::move(plugin));
}

// Drops the references to the view and the trigger without destroying their objects. Clearing
// _enableCompleted is what lets a later Enable() build everything anew.
void DevPanelAdmin::ResetForTests() {
    _referenceResolution = {};
    _config.reset();
    ViewRef() = nullptr;
    TriggerRef() = nullptr;
    _devMethods.clear();
    _devMethodsByTab.reset();
    _devInputsByTab.reset();
    _sendLogsAction = nullptr;
    _messages.clear();
    PluginInitializers.clear();
    OnMessagesChanged.Clear();
    _initialized = false;
    _enabled.store(false, std::memory_order_release);
    _enableCompleted = false;
}

}  // namespace Kivo::Core::DevPanel
