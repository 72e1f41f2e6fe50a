#pragma once
// The developer panel. Built so far: its messages (kept in the panel's history and written to
// the log as information, errors as errors), whether it was initialised, and its visibility, which
// stays hidden (IsVisible false; Hide and Show do nothing) while there is no panel to show; the
// panel itself, its plugins and its buttons and inputs come with the developer panel's own work.
// Main thread.

#include <string>
#include <string_view>
#include <vector>

namespace Kivo::Core::DevPanel {

class DevPanelAdmin {
public:
    struct Message {
        std::string text;
        bool isError = false;
    };

    DevPanelAdmin() = delete;

    static bool IsInitialized() { return _isInitialized; }
    static bool IsVisible() { return false; }
    static void Hide() {}
    static void Show() {}
    static void ShowMessage(std::string_view message, bool isError);
    // Every message shown, oldest first.
    static const std::vector<Message>& MessageHistory() { return _history; }
    // Back to the start of a run (tests).
    static void ResetForTests();

private:
    static inline bool _isInitialized = false;
    static inline std::vector<Message> _history;
};

}  // namespace Kivo::Core::DevPanel
