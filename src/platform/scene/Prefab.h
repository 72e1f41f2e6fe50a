#pragma once
// An object template: a name and a builder that fills a fresh root object with its components
// and children. Instantiate makes a new copy of the tree each time it is called.

#include <functional>
#include <string>
#include <utility>

namespace Platform {

class GameObject;
class Transform;

class Prefab {
public:
    using Builder = std::function<void(GameObject& root)>;

    // What the root's transform is: a plain one, or a RectTransform (a UI element).
    enum class Root { Object, UI };

    Prefab(std::string name, Builder builder, Root root = Root::Object)
        : _name(std::move(name)), _builder(std::move(builder)), _root(root) {}

    const std::string& Name() const { return _name; }
    const Builder& GetBuilder() const { return _builder; }
    Root RootKind() const { return _root; }

private:
    std::string _name;
    Builder _builder;
    Root _root;
};

// Makes a new root object named after the prefab as a child of parent (a scene root when parent
// is nullptr) and runs the builder on it; the new root keeps its local placement, so the tree sits
// relative to the parent. The new root is returned.
// Throws NullReferenceException for a missing prefab and MissingReferenceException for a destroyed
// parent. When the builder throws, the half-built tree is destroyed and the error passed on.
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);

}  // namespace Platform
