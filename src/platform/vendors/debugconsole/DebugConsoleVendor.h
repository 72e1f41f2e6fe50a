#pragma once
// The simulated in-game debug console package (role "debug-console"). Start records
// {"call":"start"} and begins keeping the console's recent lines (the last RecentLineCount).
// Open records {"call":"open","entryCode":B} and shows the console's panel: a root object named
// CanvasName at the scene root, kept across scene loads, with a canvas of its own and two nested
// canvases (sorted over everything), the log (the recent lines, newest last) and the tab bar (DebugConsoleTabs, the tabs
// "Console" and "Info"; each tab change recorded as {"call":"tab","index":I}). A second Open
// shows the same panel again. It has no other outcome than its happy path. Main thread, but the
// lines are kept from any thread.

#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/LogType.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class DebugConsoleVendor : public SimulatedVendor {
public:
    static constexpr const char* CanvasName = "DebugConsoleCanvas";
    static constexpr std::size_t RecentLineCount = 40;
    static constexpr int OwnSortingOrder = 32000;

    static DebugConsoleVendor& Instance();

    void Start();
    void Open(bool entryCode);
    // The panel while it is shown, else nullptr.
    GameObject* Panel() const;
    std::vector<std::string> RecentLines() const;

    void RecordTab(int index);

private:
    DebugConsoleVendor();
    void OnReset() override;
    void Keep(std::string_view message, std::string_view stackTrace, LogType type);
    GameObject& BuildPanel();
    void ShowRecentLines();

    mutable std::mutex _linesLock;
    std::deque<std::string> _lines;
    bool _listening = false;
    SubscriptionToken _subscription{};
    Ref<GameObject> _panel;
};

}  // namespace Platform::Vendors
