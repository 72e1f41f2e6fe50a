#pragma once
// Point and circle overlap queries over the colliders that are enabled on active objects (see
// Collider2D.h for when they take up their transforms). A point on a collider's outline overlaps
// it. Results come nearest the viewer first (lowest transform z), colliders at the same depth in
// the order they were enabled; a single-result query gives the first of them.
//
// The layer-mask forms find triggers too; the filter forms follow the filter. The NonAlloc and
// filter forms allocate nothing once the result list has the room; the filter forms replace the
// list's content and return the number of hits. A point or radius that is not finite finds
// nothing; a negative radius acts as 0. Main thread only.

#include <span>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/ContactFilter2D.h"

namespace Platform {

class Physics2D {
public:
    static constexpr int AllLayers = -1;

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = AllLayers);
    // Writes the first hits, in result order, up to the room results has, and returns how many.
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask = AllLayers);
    static int OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results);

    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = AllLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = AllLayers);
    static int OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results,
                                     int layerMask = AllLayers);
    static int OverlapCircle(Vector2 point, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results);

    // Every collider takes up its transform now, so queries see moves made earlier in this frame.
    static void SyncTransforms();

private:
    // Each hit of the query, in no particular order.
    template <typename Visit>
    static void ForEachPointHit(Vector2 point, const ContactFilter2D& filter, Visit&& visit);
    template <typename Visit>
    static void ForEachCircleHit(Vector2 point, float radius, const ContactFilter2D& filter, Visit&& visit);
    // The hits that forEachHit(visit) reports, gathered in result order.
    template <typename ForEachHit>
    static Collider2D* FirstOf(ForEachHit&& forEachHit);
    template <typename ForEachHit>
    static int IntoSpan(ForEachHit&& forEachHit, std::span<Collider2D*> results);
    template <typename ForEachHit>
    static int IntoList(ForEachHit&& forEachHit, std::vector<Collider2D*>& results);
};

}  // namespace Platform
