/*
 * Keeps the transform tree linked in both directions and works out world placement by walking the
 * parent links. Points and vectors climb from a transform to its root, scaled, then rotated, then
 * (points only) translated at each level; the inverses recurse to the root first and undo those
 * steps on the way down. Re-parenting relinks first, then changes scene, then updates activation
 * and sends the parent callbacks.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

namespace {

constexpr std::array<Vector3, 3> Axes{Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{0, 0, 1}};

// A zero scale has no inverse; what it flattened maps back to 0.
float InverseOrZero(float value) { return value == 0 ? 0 : 1 / value; }

// Component by component: (6, 4, 5) over scale (2, 0, 1) gives (3, 0, 5).
Vector3 DivideScale(const Vector3& v, const Vector3& scale) {
    return {v.x * InverseOrZero(scale.x), v.y * InverseOrZero(scale.y), v.z * InverseOrZero(scale.z)};
}

// The vector whose component along each axis i is lengthOf(i).
template <typename LengthOf>
Vector3 PerAxis(LengthOf lengthOf) {
    return {lengthOf(0), lengthOf(1), lengthOf(2)};
}

}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // A cycle would make every walk up the parent links endless, so this is refused before
    // anything changes.
    if (parent == this || (parent && parent->IsChildOf(this)))
        throw ArgumentException("A transform cannot become a child of itself or of its descendants.");
    // Read before relinking, which overwrites _parent; ActivationChanged needs the state from
    // before the move.
    bool wasActive = GetGameObject()->ActiveInHierarchy();
    GameObject* formerParent = _parent ? _parent->GetGameObject() : nullptr;
    if (worldPositionStays) RelinkKeepingWorldPlacement(parent);
    else Relink(parent);
    // With a null parent the object stays in the scene it is in.
    if (parent && parent->GetGameObject()->GetScene() != GetGameObject()->GetScene())
        SceneManager::Current().MoveHierarchyToScene(GetGameObject(), *parent->GetGameObject()->GetScene());
    GetGameObject()->ActivationChanged(wasActive);
    SceneManager::Current().SendTransformParentChanged(*GetGameObject(), formerParent,
                                                       parent ? parent->GetGameObject() : nullptr);
}

void Transform::RelinkKeepingWorldPlacement(Transform* parent) {
    Vector3 position = Position();
    Quaternion rotation = Rotation();
    // Captured while the old chain is still linked, since TransformVector walks the current
    // parents.
    std::array<Vector3, 3> worldAxes{TransformVector(Axes[0]), TransformVector(Axes[1]), TransformVector(Axes[2])};
    Relink(parent);
    // Must precede the scale step, which reads the new _localRotation.
    SetRotation(rotation);
    // Each new scale is the length of the old world axis, seen from the new parent, along the
    // same axis of the new local rotation.
    SetLocalScale(PerAxis([&](std::size_t i) {
        // Example without rotation: a world axis of length 1 under a parent of scale 2 is seen as
        // 0.5, so the local scale becomes 0.5. The dot product keeps the sign, so mirroring
        // survives. A parent axis scaled to 0 yields 0.
        Vector3 seen = parent ? parent->InverseTransformVector(worldAxes[i]) : worldAxes[i];
        return Vector3::Dot(_localRotation * Axes[i], seen);
    }));
    SetPosition(position);
}

// Leaves the local values alone and appends the transform as the last sibling. Detaching first
// keeps it out of two child lists at once.
void Transform::Relink(Transform* parent) {
    RenderChanges::Note();
    Detach();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range("Transform child index out of bounds.");
    return _children[static_cast<std::size_t>(index)];
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}

// The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    // Taken out first, so the index counts the remaining siblings: in [A, B, C], moving A to 2
    // leaves [B, C] and inserts at the end, giving [B, C, A].
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    RenderChanges::Note();  // sibling order is drawing order on a canvas
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(LocalPosition()) : LocalPosition(); }

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    Quaternion rotation = _localRotation;
    // Each ancestor multiplies on the left, so the root's rotation is applied last.
    for (const Transform* t = _parent; t; t = t->_parent) rotation = t->_localRotation * rotation;
    return rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    Quaternion rotation = Rotation();
    // Projects each transformed axis onto its rotated direction: unrotated scales 2 under 3 give
    // 6, and a negative scale stays negative.
    return PerAxis([&](std::size_t i) { return Vector3::Dot(rotation * Axes[i], TransformVector(Axes[i])); });
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    Vector3 p = point;
    // Example without rotation: x = 1 with scale 2 and position 5 becomes 7.
    for (const Transform* t = this; t; t = t->_parent)
        p = t->LocalPosition() + t->_localRotation * Vector3::Scale(t->_localScale, p);
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    // Undoes TransformPoint in reverse order: 7 minus 5 is 2, over scale 2 is 1.
    return DivideScale(Quaternion::Inverse(_localRotation) * (inParent - LocalPosition()), _localScale);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const { return Rotation() * direction; }

Vector3 Transform::TransformVector(const Vector3& vector) const {
    Vector3 v = vector;
    for (const Transform* t = this; t; t = t->_parent) v = t->_localRotation * Vector3::Scale(t->_localScale, v);
    return v;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    Vector3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    return DivideScale(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

// Does nothing at a root. The local values stay, so they then count relative to the world.
void Transform::Detach() {
    if (!_parent) return;
    RenderChanges::Note();
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

}  // namespace Platform
