#pragma once
// An object template: a name and a builder that fills a fresh root object with its components
// and children. Instantiate makes a new copy of the tree each time it is called.

#include <functional>
#include <string>
#include <utility>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Platform {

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
// The same under parent; with worldPositionStays the tree is built at the scene root and then
// moved under the parent keeping its world placement (so the builder's placement of the root is
// a world placement), without it the builder's placement is relative to the parent.
GameObject* Instantiate(const Prefab* prefab, Transform* parent, bool worldPositionStays);
// A new tree at the scene root whose root is then placed at the world position and rotation.
GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation);

// Instantiates the template of a component: the whole tree is made and the T on its root is
// returned. A root without a T is destroyed again and reported with NullReferenceException.
template <typename T>
T* InstantiateComponent(const Prefab* prefab, Transform* parent = nullptr, bool worldPositionStays = false) {
    GameObject* root = Instantiate(prefab, parent, worldPositionStays);
    if (T* component = root->GetComponent<T>()) return component;
    DestroyImmediate(root);
    throw NullReferenceException("The template '" + prefab->Name() + "' has no " + TypeNameOf<T>() + " on its root.");
}

}  // namespace Platform
