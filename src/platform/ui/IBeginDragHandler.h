#pragma once
// A pressed pointer started to move: a drag begins on the object.
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IBeginDragHandler {
public:
    using EventData = PointerEventData;

    virtual void OnBeginDrag(PointerEventData& eventData) = 0;

    static void Dispatch(IBeginDragHandler& handler, PointerEventData& eventData) {
        handler.OnBeginDrag(eventData);
    }

protected:
    ~IBeginDragHandler() = default;
};

}  // namespace Platform::UI
