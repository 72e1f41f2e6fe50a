/*
 * Collects log messages and shows them in a panel built in code. Messages arrive through Keep on
 * the logging thread and wait in _lines, guarded by _linesLock; the panel's text is rewritten from
 * a copy of them in ShowRecentLines. That happens on Open and on a tab change, so a message that
 * arrives while the panel is up appears at the next of these. The panel is built by the first Open
 * and reused by later ones until OnReset forgets it.
 */
#include "platform/vendors/debugconsole/DebugConsoleVendor.h"

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/render/Font.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vendors/debugconsole/DebugConsoleTabs.h"

namespace Platform::Vendors {

namespace {

constexpr const char* LogName = "DebugConsoleLog";
constexpr const char* TabBarName = "DebugConsoleTabBar";
constexpr const char* LogTextName = "LogText";

// The cast result is dereferenced unchecked, so the object must have a RectTransform for its
// transform, as the ones made with CreateUI here do.
RectTransform& RectOf(GameObject& object) { return *dynamic_cast<RectTransform*>(object.GetTransform()); }

GameObject& UiChild(GameObject& parent, const std::string& name) {
    GameObject* child = GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return *child;
}

// Stretched over its parent between the fractions of its height.
void Band(GameObject& object, float bottom, float top) {
    RectTransform& rect = RectOf(object);
    // With both offsets at zero the edges lie exactly on the anchors: Band(log, 0, 0.9) takes the
    // lower nine tenths of the parent and Band(bar, 0.9, 1) the top tenth, with no overlap.
    rect.SetAnchorMin({0, bottom});
    rect.SetAnchorMax({1, top});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

UI::Canvas& NestedCanvas(GameObject& object) {
    auto* canvas = object.AddComponent<UI::Canvas>();
    object.AddComponent<UI::GraphicRaycaster>();
    return *canvas;
}

UI::Text& Label(GameObject& object, std::string text, int size, TextAnchor alignment) {
    auto* label = object.AddComponent<UI::Text>();
    label->SetFont(&Font::Default());
    label->SetFontSize(size);
    label->SetColor({0.9f, 0.95f, 0.9f, 1});
    label->SetAlignment(alignment);
    // The caption covers its tab's face, so it must not be a raycast target itself; the press
    // belongs to the button beneath.
    label->SetRaycastTarget(false);
    label->SetText(std::move(text));
    return *label;
}

}  // namespace

DebugConsoleVendor::DebugConsoleVendor() : SimulatedVendor("debug-console") {}

DebugConsoleVendor& DebugConsoleVendor::Instance() {
    static DebugConsoleVendor vendor;
    return vendor;
}

void DebugConsoleVendor::Start() {
    Record("start");
    std::lock_guard lock(_linesLock);
    // A repeated Start is still recorded, but it must not subscribe again, or one message would be
    // kept twice.
    if (_listening) return;
    _listening = true;
    _subscription = Application::LogMessageReceivedThreaded.Add(
        [this](std::string_view message, std::string_view stackTrace, LogType type) { Keep(message, stackTrace, type); });
}

// Runs on whichever thread logs, so it touches only _lines and leaves the panel alone. The stack
// trace and type are dropped. With 40 lines held, the 41st pushes out the oldest.
void DebugConsoleVendor::Keep(std::string_view message, std::string_view, LogType) {
    std::lock_guard lock(_linesLock);
    _lines.emplace_back(message);
    while (_lines.size() > RecentLineCount) _lines.pop_front();
}

std::vector<std::string> DebugConsoleVendor::RecentLines() const {
    std::lock_guard lock(_linesLock);
    // A copy, so the caller can walk the lines without the lock while other threads go on logging.
    return {_lines.begin(), _lines.end()};
}

void DebugConsoleVendor::OnReset() {
    std::lock_guard lock(_linesLock);
    // The token means something only while listening. After a reset the next Start subscribes anew
    // and the next Open builds a new panel.
    if (_listening) Application::LogMessageReceivedThreaded.Remove(_subscription);
    _listening = false;
    _lines.clear();
    _panel = nullptr;
}

void DebugConsoleVendor::Open(bool entryCode) {
    Record("open", {{"entryCode", entryCode}});
    GameObject* panel = _panel.GetOrNull();
    if (!panel) {
        panel = &BuildPanel();
        _panel = panel;
    }
    panel->SetActive(true);
    // The text is refreshed on a reused panel too, since messages may have arrived since it was
    // last filled.
    ShowRecentLines();
}

GameObject* DebugConsoleVendor::Panel() const {
    GameObject* panel = _panel.GetOrNull();
    return panel && panel->ActiveInHierarchy() ? panel : nullptr;
}

void DebugConsoleVendor::RecordTab(int index) {
    Record("tab", {{"index", index}});
    ShowRecentLines();
}

void DebugConsoleVendor::ShowRecentLines() {
    GameObject* panel = _panel.GetOrNull();
    if (!panel) return;
    std::string text;
    // Lines "a" and "b" become "a\nb", with no newline at the end; empty lines at the front add
    // nothing, because the text is still empty then.
    for (const std::string& line : RecentLines()) text += (text.empty() ? "" : "\n") + line;
    // The label is found by its object's name, which keeps the tab captions, also Text components,
    // from being overwritten.
    for (UI::Text* label : panel->GetComponentsInChildren<UI::Text>(true))
        if (label->GetGameObject()->Name() == LogTextName) label->SetText(text);
}

GameObject& DebugConsoleVendor::BuildPanel() {
    GameObject& root = *GameObject::CreateUI(CanvasName);
    DontDestroyOnLoad(&root);
    UI::Canvas& canvas = NestedCanvas(root);
    canvas.SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    // Over everything when it opens.
    canvas.SetSortingOrder(OwnSortingOrder);
    root.AddComponent<UI::Image>()->SetColor({0.02f, 0.03f, 0.02f, 0.92f});

    GameObject& log = UiChild(root, LogName);
    Band(log, 0, 0.9f);
    NestedCanvas(log);
    GameObject& logText = UiChild(log, LogTextName);
    Band(logText, 0, 1);
    // Replaces the zero offsets Band has just set, so the order matters; the text gets a margin of
    // 20 on all sides.
    RectOf(logText).SetOffsetMin({20, 20});
    RectOf(logText).SetOffsetMax({-20, -20});
    // Anchored at the bottom, where the newest line ends up.
    Label(logText, "", 26, TextAnchor::LowerLeft);

    GameObject& bar = UiChild(root, TabBarName);
    Band(bar, 0.9f, 1);
    NestedCanvas(bar);
    auto* tabs = bar.AddComponent<DebugConsoleTabs>();
    const char* names[] = {"Console", "Info"};
    for (int i = 0; i < 2; ++i) {
        GameObject& tab = UiChild(bar, std::string(names[i]) + "Tab");
        RectTransform& rect = RectOf(tab);
        // Tab 0 spans 0 to 0.5 of the bar's width and tab 1 spans 0.5 to 1; the factor 0.5 goes
        // with the two names, so another tab needs both changed.
        rect.SetAnchorMin({0.5f * static_cast<float>(i), 0});
        rect.SetAnchorMax({0.5f * static_cast<float>(i + 1), 1});
        rect.SetOffsetMin({4, 4});
        rect.SetOffsetMax({-4, -4});
        auto* face = tab.AddComponent<UI::Image>();
        face->SetColor({0.2f, 0.3f, 0.2f, 1});
        auto* button = tab.AddComponent<UI::Button>();
        button->SetTargetGraphic(face);
        GameObject& caption = UiChild(tab, "Label");
        Band(caption, 0, 1);
        Label(caption, names[i], 40, TextAnchor::MiddleCenter);
        // The order of these calls sets the index that is reported: Console is 0, Info is 1.
        tabs->AddTabButton(button);
    }
    return root;
}

}  // namespace Platform::Vendors
