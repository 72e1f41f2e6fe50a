#pragma once
// A pointer came over the object (or one of its children).
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IPointerEnterHandler {
public:
    using EventData = PointerEventData;

    virtual void OnPointerEnter(PointerEventData& eventData) = 0;

    static void Dispatch(IPointerEnterHandler& handler, PointerEventData& eventData) {
        handler.OnPointerEnter(eventData);
    }

protected:
    ~IPointerEnterHandler() = default;
};

}  // namespace Platform::UI
