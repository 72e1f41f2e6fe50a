#pragma once
// The place of a scene object: its parent and children in order, and its placement (position,
// rotation, scale) relative to the parent. World placement is worked out from the hierarchy on
// each call, so it is always current.
//
// Code that keeps a transform across frames (a tween's target, say) holds a Ref<Transform> and
// reaches it through the Ref every time: once the object is destroyed the Ref throws
// MissingReferenceException instead of touching a dead transform. A live transform never has a
// destroyed parent, since destroying an object destroys its children with it.

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/render/RenderChanges.h"
#include "platform/scene/Component.h"

namespace Platform {

class Transform : public Component {
public:
    Transform* Parent() const { return _parent; }
    // Re-parents the object; nullptr makes it a root of its scene. With worldPositionStays the
    // world position, rotation and scale stay as they were (scale as far as the new parent's
    // rotation and scale allow); without it the local values stay. A transform cannot become a
    // child of itself or of one of its descendants (throws ArgumentException).
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;  // throws std::out_of_range
    const std::vector<Transform*>& Children() const { return _children; }
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;

    // The place among the parent's children, from 0 (drawn first); 0 at a scene's root, where
    // the order is not kept. Setting takes the transform out and puts it back at the index,
    // clamped to the children there are; at the root it does nothing.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Relative to the parent (to the world at the root).
    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(const Vector3& position) { RenderChanges::Set(_localPosition, position); }
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation) { RenderChanges::Set(_localRotation, rotation.Normalized()); }
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale) { RenderChanges::Set(_localScale, scale); }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    // In the world.
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale along this transform's own axes. Exact unless a rotated child sits under a
    // non-uniformly scaled parent, where the world shape is skewed and no scale describes it.
    Vector3 LossyScale() const;

    // A point of this transform's space in the world, and back. A zero scale maps back to 0.
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // A direction of this transform's space in the world: rotated only, never scaled.
    Vector3 TransformDirection(const Vector3& direction) const;

private:
    friend class GameObject;
    void Detach();
    void Relink(Transform* parent);
    void RelinkKeepingWorldPlacement(Transform* parent);
    // Scale and rotation, without translation, through the whole chain up to the world.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
};

}  // namespace Platform
