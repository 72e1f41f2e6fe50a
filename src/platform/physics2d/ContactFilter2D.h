#pragma once
// Which colliders a query may report: by layer, when useLayerMask, and trigger colliders only when
// useTriggers. A filter made with {} reports every layer and leaves triggers out; NoFilter()
// reports everything.

#include "platform/physics2d/LayerMask.h"

namespace Platform {

struct ContactFilter2D {
    bool useTriggers = false;
    bool useLayerMask = false;
    LayerMask layerMask;

    static ContactFilter2D NoFilter() { return {true, false, LayerMask(-1)}; }

    ContactFilter2D& SetLayerMask(LayerMask mask) {
        layerMask = mask;
        useLayerMask = true;
        return *this;
    }

    bool Admits(int layer, bool isTrigger) const {
        return (useTriggers || !isTrigger) && (!useLayerMask || layerMask.Contains(layer));
    }
};

}  // namespace Platform
