/*
 * Answers each overlap query in two halves joined by a lambda. A ForEach...Hit function walks the
 * candidates from the registry's grid and passes on those that the filter admits and the exact
 * shape test confirms. A gatherer (FirstOf, IntoSpan or IntoList) then puts the hits in order
 * through Collider2D::ReportedBefore, so the grid may visit colliders in whatever order suits it.
 * Prepare() runs at the start of every walk, which is where pending transform changes are taken
 * up.
 */
#include "platform/physics2d/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/physics2d/ColliderRegistry.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

// The mask is applied even for AllLayers: -1 has all 32 bits set, so layers 0 to 31 pass.
ContactFilter2D MaskFilter(int layerMask) { return ContactFilter2D{true, true, LayerMask(layerMask)}; }

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Layer and trigger state are read during the query and are not stored in the grid entries, so
// changing them needs no grid rebuild.
bool Admitted(const ContactFilter2D& filter, const Collider2D* collider) {
    return filter.Admits(collider->GetGameObject()->Layer(), collider->IsTrigger());
}

}  // namespace

template <typename Visit>
void Physics2D::ForEachPointHit(Vector2 point, const ContactFilter2D& filter, Visit&& visit) {
    // Tested before Prepare(), so a rejected query does not sync any collider.
    if (!Finite(point)) return;
    Detail::ColliderRegistry::Current().Prepare().ForEachAt(point, [&](Collider2D* collider) {
        if (Admitted(filter, collider) && collider->World().ContainsPoint(point)) visit(collider);
    });
}

template <typename Visit>
void Physics2D::ForEachCircleHit(Vector2 point, float radius, const ContactFilter2D& filter, Visit&& visit) {
    if (!Finite(point) || !std::isfinite(radius)) return;
    // The search box must reach as far as OverlapsCircle does, tolerance included, or the grid
    // could leave out a collider that the exact test would accept. Radius 2 searches 2.0001 to
    // each side; radius -3 searches only the tolerance.
    float reach = std::max(radius, 0.0f) + Detail::WorldShape::EdgeTolerance;
    Vector2 min{point.x - reach, point.y - reach}, max{point.x + reach, point.y + reach};
    Detail::ColliderRegistry::Current().Prepare().ForEachIn(min, max, [&](Collider2D* collider) {
        if (Admitted(filter, collider) && collider->World().OverlapsCircle(point, radius)) visit(collider);
    });
}

template <typename ForEachHit>
Collider2D* Physics2D::FirstOf(ForEachHit&& forEachHit) {
    Collider2D* first = nullptr;
    forEachHit([&](Collider2D* hit) {
        // One pass with a single pointer replaces sorting; with no hit the result stays null.
        if (!first || Collider2D::ReportedBefore(hit, first)) first = hit;
    });
    return first;
}

template <typename ForEachHit>
int Physics2D::IntoSpan(ForEachHit&& forEachHit, std::span<Collider2D*> results) {
    std::size_t count = 0;
    // Insertion into the sorted front of results; a hit after all of a full buffer is dropped.
    forEachHit([&](Collider2D* hit) {
        // Walks back from the end to the slot where the hit belongs. With room for two and A, B
        // stored, a hit that sorts between them gets at = 1 and replaces B; one that sorts before
        // A gets at = 0, moves A to slot 1 and drops B.
        std::size_t at = count;
        while (at > 0 && Collider2D::ReportedBefore(hit, results[at - 1])) --at;
        // Also covers an empty span, where at is 0 and size() is 0, so the size() - 1 below cannot
        // wrap around.
        if (at >= results.size()) return;
        // While there is room the whole tail moves up by one; in a full buffer the last element is
        // left out of the move and overwritten.
        std::size_t end = std::min(count, results.size() - 1);
        std::copy_backward(results.begin() + static_cast<std::ptrdiff_t>(at),
                           results.begin() + static_cast<std::ptrdiff_t>(end),
                           results.begin() + static_cast<std::ptrdiff_t>(end + 1));
        results[at] = hit;
        count = std::min(count + 1, results.size());
    });
    return static_cast<int>(count);
}

template <typename ForEachHit>
int Physics2D::IntoList(ForEachHit&& forEachHit, std::vector<Collider2D*>& results) {
    results.clear();
    forEachHit([&](Collider2D* hit) { results.push_back(hit); });
    // Sorts in place, once all hits are known, so the caller's list is the only storage used.
    std::sort(results.begin(), results.end(), &Collider2D::ReportedBefore);
    return static_cast<int>(results.size());
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // The temporary filter lives until ForEachPointHit returns, which covers the whole walk, so
    // passing it by reference is fine.
    return FirstOf([&](auto&& visit) { ForEachPointHit(point, MaskFilter(layerMask), visit); });
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> results;
    // The filter and list arguments select the overload that goes through IntoList.
    OverlapPoint(point, MaskFilter(layerMask), results);
    return results;
}

int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int layerMask) {
    return IntoSpan([&](auto&& visit) { ForEachPointHit(point, MaskFilter(layerMask), visit); }, results);
}

int Physics2D::OverlapPoint(Vector2 point, const ContactFilter2D& filter, std::vector<Collider2D*>& results) {
    return IntoList([&](auto&& visit) { ForEachPointHit(point, filter, visit); }, results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return FirstOf([&](auto&& visit) { ForEachCircleHit(point, radius, MaskFilter(layerMask), visit); });
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> results;
    OverlapCircle(point, radius, MaskFilter(layerMask), results);
    return results;
}

int Physics2D::OverlapCircleNonAlloc(Vector2 point, float radius, std::span<Collider2D*> results, int layerMask) {
    return IntoSpan([&](auto&& visit) { ForEachCircleHit(point, radius, MaskFilter(layerMask), visit); }, results);
}

int Physics2D::OverlapCircle(Vector2 point, float radius, const ContactFilter2D& filter,
                             std::vector<Collider2D*>& results) {
    return IntoList([&](auto&& visit) { ForEachCircleHit(point, radius, filter, visit); }, results);
}

void Physics2D::SyncTransforms() { Detail::ColliderRegistry::Current().SyncTransforms(); }

}  // namespace Platform
