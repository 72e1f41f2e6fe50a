/*
 * Holds the active tab index and passes a real change first to the vendor, then to the event's
 * listeners.
 */
#include "platform/vendors/debugconsole/DebugConsoleTabs.h"

#include "platform/vendors/debugconsole/DebugConsoleVendor.h"

namespace Platform::Vendors {

void DebugConsoleTabs::AddTabButton(UI::Button* button) {
    const int index = static_cast<int>(_buttons.size());
    _buttons.emplace_back(button);
    button->onClick.Add([this, index] { SetActiveTab(index); });
}

void DebugConsoleTabs::SetActiveTab(int index) {
    // Index 0 is active from the start, so SetActiveTab(0) on a new bar does nothing.
    if (index == _active || index < 0 || index >= TabCount()) return;
    _active = index;
    DebugConsoleVendor::Instance().RecordTab(index);
    ActiveTabChanged.Invoke(index);
}

}  // namespace Platform::Vendors
