/*
 * Bends a sprite's mesh to follow its bone transforms, at most once a frame. Both public reads go
 * through Deform, which caches success or failure under the frame number, so bones moved after the
 * first read show up in the next frame. It measures each bone in this object's local space, moves
 * the vertex by it and blends the results by weight.
 */
#include "platform/render/SpriteSkin.h"

#include <cmath>
#include <numbers>

#include "platform/loop/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace Platform {

namespace {

constexpr float Radians = std::numbers::pi_v<float> / 180;

// Where a vertex goes with one bone: turned about the bone's rest place by how far the bone turned
// and carried along with it.
Vector2 MovedBy(const Vector2& vertex, const SpriteBone& rest, const Vector2& place, float angleDegrees) {
    const float turn = (angleDegrees - rest.rotation) * Radians;
    const float c = std::cos(turn), s = std::sin(turn);
    const Vector2 d = vertex - rest.position;
    // A vertex at (2, 0) on a bone resting at (1, 0), which now stands at (1, 1) turned by 90
    // degrees, goes to (1, 2).
    return {place.x + d.x * c - d.y * s, place.y + d.x * s + d.y * c};
}

}  // namespace

void SpriteSkin::SetBoneTransforms(std::span<Transform* const> bones) {
    _bones.assign(bones.begin(), bones.end());
    // Drops the cached frame, so the next read uses the new bones even within the same frame.
    _frame = -1;
}

bool SpriteSkin::HasCurrentDeformedVertices() { return Deform(); }

std::span<const Vector3> SpriteSkin::GetDeformedVertexPositionData() {
    if (!Deform()) return {};
    return _deformed;
}

bool SpriteSkin::Deform() {
    if (_frame == Time::FrameCount()) return _valid;
    _frame = Time::FrameCount();
    // Cleared up front so that each early return below is remembered as this frame's answer.
    _valid = false;
    const auto* renderer = GetGameObject()->GetComponent<SpriteRenderer>();
    const Sprite* sprite = renderer ? renderer->GetSprite().get() : nullptr;
    if (!sprite || sprite->bones.empty() || sprite->bones.size() != _bones.size() ||
        sprite->boneWeights.size() != sprite->meshVertices.size())
        return false;
    const Transform* own = GetTransform();
    for (const Ref<Transform>& bone : _bones)
        if (!bone.IsAlive()) return false;
    _deformed.resize(sprite->meshVertices.size());
    for (std::size_t i = 0; i < sprite->meshVertices.size(); ++i) {
        const SpriteBoneWeight& w = sprite->boneWeights[i];
        const int count = int(sprite->bones.size());
        if (w.bone0 < 0 || w.bone0 >= count || w.bone1 < 0 || w.bone1 >= count) return false;
        auto moved = [&](int index) {
            const Transform* bone = _bones[std::size_t(index)].GetOrNull();
            const Vector3 place = own->InverseTransformPoint(bone->Position());
            // Subtracting the bone's place leaves a pure direction; its length does not matter to
            // atan2.
            const Vector3 axis = own->InverseTransformPoint(bone->TransformPoint({1, 0, 0})) - place;
            const float angle = std::atan2(axis.y, axis.x) / Radians;
            return MovedBy(sprite->meshVertices[i], sprite->bones[std::size_t(index)], {place.x, place.y}, angle);
        };
        const Vector2 a = moved(w.bone0);
        // With no second weight the second bone's move is skipped, though its index must still be
        // in range.
        const Vector2 b = w.weight1 > 0 ? moved(w.bone1) : a;
        _deformed[i] = {a.x * w.weight0 + b.x * w.weight1, a.y * w.weight0 + b.y * w.weight1, 0};
    }
    // Set only once every vertex is done, since a bad bone index can return with the buffer half
    // written.
    _valid = true;
    return true;
}

}  // namespace Platform
