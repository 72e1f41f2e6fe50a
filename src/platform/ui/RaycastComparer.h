#pragma once
// The order of UI hits, topmost first. Between results of different raycasters: the one seen
// through the deeper camera (when both have a camera and their depths differ), then the higher
// sort order priority, then the higher render order priority. Then for every pair: the higher
// sorting layer (by its place in the layer list), the higher sorting order, the larger depth
// (only between raycasters under the same root raycaster), the smaller distance, the smaller
// index.

#include <vector>

#include "platform/ui/RaycastResult.h"

namespace Platform::UI {

class RaycastComparer {
public:
    // Negative when a comes before b, positive when after, 0 when neither.
    static int Compare(const RaycastResult& a, const RaycastResult& b);

    // Sorts in place, stably. The rules mix raycaster and result keys, which is not a strict weak
    // order over every set of results (see InsertionSort.h).
    static void Sort(std::vector<RaycastResult>& results);
};

}  // namespace Platform::UI
