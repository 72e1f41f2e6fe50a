#pragma once
// Skeletal deformation of a sprite: the sprite renderer's sprite on this object has a mesh and a
// rig (Sprite.h), and the bone transforms given here stand for its bones, in order. Each frame the
// mesh's vertices follow the bones: a vertex moves with each of its (up to two) bones by how far
// that bone has turned and moved from its rest pose, the moves blended by the vertex's weights.
// Positions are in this object's local space, as the bones are read (a bone's place is its
// transform's position, its angle that of its x axis).
//
// The deformed vertices are worked out on the first read of a frame and kept until the next;
// none while the sprite has no rig, a bone is missing or the bones do not match it. Reading
// allocates nothing once the buffer has grown to the sprite. Main thread.

#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Platform {

class SpriteRenderer;

class SpriteSkin : public Component {
public:
    void SetBoneTransforms(std::span<Transform* const> bones);
    std::span<const Ref<Transform>> BoneTransforms() const { return _bones; }

    // Whether this frame's deformed vertices exist.
    bool HasCurrentDeformedVertices();
    // This frame's deformed vertices, one per vertex of the sprite's mesh; empty without them.
    std::span<const Vector3> GetDeformedVertexPositionData();

private:
    // Works this frame's vertices out once; false when there are none.
    bool Deform();

    std::vector<Ref<Transform>> _bones;
    std::vector<Vector3> _deformed;
    int _frame = -1;
    bool _valid = false;
};

}  // namespace Platform
