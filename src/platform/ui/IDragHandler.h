#pragma once
// Each move of a pointer that drags the object.
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IDragHandler {
public:
    using EventData = PointerEventData;

    virtual void OnDrag(PointerEventData& eventData) = 0;

    static void Dispatch(IDragHandler& handler, PointerEventData& eventData) {
        handler.OnDrag(eventData);
    }

protected:
    ~IDragHandler() = default;
};

}  // namespace Platform::UI
