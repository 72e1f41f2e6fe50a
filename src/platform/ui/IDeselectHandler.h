#pragma once
// The object stopped being the selected object.
// Implemented by components; ExecuteEvents calls it on every active and enabled one.

#include "platform/ui/BaseEventData.h"

namespace Platform::UI {

class IDeselectHandler {
public:
    using EventData = BaseEventData;

    virtual void OnDeselect(BaseEventData& eventData) = 0;

    static void Dispatch(IDeselectHandler& handler, BaseEventData& eventData) {
        handler.OnDeselect(eventData);
    }

protected:
    ~IDeselectHandler() = default;
};

}  // namespace Platform::UI
