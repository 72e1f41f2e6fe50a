#pragma once
// A pointer went down and was released over the same object (any button; see eventData.button).
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/PointerEventData.h"

namespace Platform::UI {

class IPointerClickHandler {
public:
    using EventData = PointerEventData;

    virtual void OnPointerClick(PointerEventData& eventData) = 0;

    static void Dispatch(IPointerClickHandler& handler, PointerEventData& eventData) {
        handler.OnPointerClick(eventData);
    }

protected:
    ~IPointerClickHandler() = default;
};

}  // namespace Platform::UI
