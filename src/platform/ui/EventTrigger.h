#pragma once
// Calls code when a pointer goes down on, up from or clicks its object: a list of entries, each an event
// kind and a callback taking the pointer. The list is replaced as a whole (SetTriggers) or grown
// (AddTrigger); entries run in list order. It sits beside the object's own controls, which still
// get the same events. Main thread.

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Platform::UI {

class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    enum class EventTriggerType { PointerDown = 2, PointerUp = 3, PointerClick = 4 };

    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerDown;
        std::function<void(PointerEventData&)> callback;
    };

    const std::vector<Entry>& Triggers() const { return _triggers; }
    void SetTriggers(std::vector<Entry> triggers) { _triggers = std::move(triggers); }
    void AddTrigger(Entry entry) { _triggers.push_back(std::move(entry)); }

    void OnPointerDown(PointerEventData& eventData) override { Run(EventTriggerType::PointerDown, eventData); }
    void OnPointerUp(PointerEventData& eventData) override { Run(EventTriggerType::PointerUp, eventData); }
    void OnPointerClick(PointerEventData& eventData) override { Run(EventTriggerType::PointerClick, eventData); }

private:
    void Run(EventTriggerType type, PointerEventData& eventData) {
        // A callback may replace the list: run a copy.
        const std::vector<Entry> triggers = _triggers;
        for (const Entry& entry : triggers)
            if (entry.eventID == type && entry.callback) entry.callback(eventData);
    }

    std::vector<Entry> _triggers;
};

}  // namespace Platform::UI
