#pragma once
// The pointer that dragged the object was released.
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IEndDragHandler {
public:
    using EventData = PointerEventData;

    virtual void OnEndDrag(PointerEventData& eventData) = 0;

    static void Dispatch(IEndDragHandler& handler, PointerEventData& eventData) {
        handler.OnEndDrag(eventData);
    }

protected:
    ~IEndDragHandler() = default;
};

}  // namespace Platform::UI
