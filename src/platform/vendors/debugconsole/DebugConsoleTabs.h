#pragma once
// The tab bar of the simulated debug console's panel: one button per tab; pressing one makes it
// the active tab and raises ActiveTabChanged with its index (nothing when it is active already).
// Each change is recorded by the vendor as {"call":"tab","index":I}. Main thread.

#include <vector>

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Platform::Vendors {

class DebugConsoleTabs : public Component {
public:
    Event<int> ActiveTabChanged;

    int ActiveTab() const { return _active; }
    void SetActiveTab(int index);
    void AddTabButton(UI::Button* button);
    int TabCount() const { return static_cast<int>(_buttons.size()); }

private:
    std::vector<Ref<UI::Button>> _buttons;
    int _active = 0;
};

}  // namespace Platform::Vendors
