#pragma once
// One hit of a raycaster: the object under the pointer, the raycaster that found it and what the
// event system orders hits by (RaycastComparer.h).

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/BaseRaycaster.h"

namespace Platform::UI {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    // Along the ray from the event camera; 0 for overlay hits. Smaller comes first.
    float distance = 0;
    // Its place in the list when it was appended.
    int index = 0;
    // Draw order within its canvas (larger is drawn later, on top).
    int depth = 0;
    // Sorting layer id and sorting order of the canvas (or renderer) it belongs to.
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;
    int displayIndex = 0;

    // A hit whose object and raycaster still live.
    bool IsValid() const { return gameObject.IsAlive() && module.IsAlive(); }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace Platform::UI
