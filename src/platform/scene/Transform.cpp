#include "platform/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Platform {

void Transform::SetParent(Transform* parent) {
    if (parent == _parent) return;
    if (parent == this || (parent && parent->IsChildOf(this)))
        throw ArgumentException("A transform cannot become a child of itself or of its descendants.");
    bool wasActive = GetGameObject()->ActiveInHierarchy();
    Detach();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    GetGameObject()->ActivationChanged(wasActive);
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

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

void Transform::Detach() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
}

}  // namespace Platform
