#pragma once
// The place of a scene object in the hierarchy: its parent and its children in order.

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {

class Transform : public Component {
public:
    Transform* Parent() const { return _parent; }
    // Re-parents the object; nullptr makes it a root of its scene. A transform cannot become a
    // child of itself or of one of its descendants (throws ArgumentException).
    void SetParent(Transform* parent);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;  // throws std::out_of_range
    const std::vector<Transform*>& Children() const { return _children; }
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class GameObject;
    void Detach();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
};

}  // namespace Platform
