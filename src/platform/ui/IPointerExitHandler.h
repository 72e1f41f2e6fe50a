#pragma once
// A pointer left the object (and its children).
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IPointerExitHandler {
public:
    using EventData = PointerEventData;

    virtual void OnPointerExit(PointerEventData& eventData) = 0;

    static void Dispatch(IPointerExitHandler& handler, PointerEventData& eventData) {
        handler.OnPointerExit(eventData);
    }

protected:
    ~IPointerExitHandler() = default;
};

}  // namespace Platform::UI
