#pragma once
// A source of UI hits for the event system: given a pointer, it appends what lies under it.
// Raycasters register while they are enabled on an active object; EventSystem::RaycastAll asks
// every registered one and orders the results (RaycastComparer.h).
//
// A raycaster that overrides OnEnable or OnDisable calls this class's too, or it does not
// register (or stays registered).

#include <climits>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Platform::UI {

class PointerEventData;
struct RaycastResult;

class BaseRaycaster : public Component {
public:
    // Appends the hits under eventData.position; each result's index is the list's size at the
    // moment it is appended.
    virtual void Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) = 0;
    // The camera its hits are seen through; none for screen-space overlay hits.
    virtual Camera* EventCamera() const = 0;
    // Between the results of different raycasters the higher priority comes first; the lowest
    // int means no priority.
    virtual int SortOrderPriority() const { return INT_MIN; }
    virtual int RenderOrderPriority() const { return INT_MIN; }

    // The outermost raycaster on this object or above it: results of raycasters that share it
    // compare by depth, others do not (their depths count in different hierarchies).
    BaseRaycaster* RootRaycaster() const;

    // The registered raycasters, in the order they were enabled.
    static const std::vector<BaseRaycaster*>& AllRaycasters();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Platform::UI
