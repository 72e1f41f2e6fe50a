/*
 * Turns a prefab into a live tree: every overload ends in Build, which creates the root, parents
 * it, runs the builder and then applies a final placement step. The overloads differ in the parent
 * used while building and in that last step.
 */
#include "platform/scene/Prefab.h"

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

// Makes the root, runs the builder with the root under buildParent and then calls place; the
// half-built tree goes again when any step throws.
template <typename Place>
GameObject* Build(const Prefab* prefab, Transform* buildParent, Place place) {
    if (!prefab) throw NullReferenceException("The object to instantiate is null.");
    GameObject* root = prefab->RootKind() == Prefab::Root::UI ? GameObject::CreateUI(prefab->Name())
                                                          : GameObject::Create(prefab->Name());
    try {
        // Parented before the builder runs, so components it adds see the parent's active state
        // when they attach.
        root->GetTransform()->SetParent(buildParent, false);
        if (prefab->GetBuilder()) prefab->GetBuilder()(*root);
        place(*root->GetTransform());
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    return root;
}

// A null prefab passes here so that Build reports it.
void RequireLiveParent(const Prefab* prefab, const Transform* parent) {
    if (prefab && parent && !parent->IsAlive())
        throw MissingReferenceException("The parent of '" + prefab->Name() + "' has been destroyed.");
}

}  // namespace

GameObject* Instantiate(const Prefab* prefab, Transform* parent) { return Instantiate(prefab, parent, false); }

GameObject* Instantiate(const Prefab* prefab, Transform* parent, bool worldPositionStays) {
    RequireLiveParent(prefab, parent);
    if (!worldPositionStays) return Build(prefab, parent, [](Transform&) {});
    // Components the builder adds attach while the root has no parent; the move comes after.
    return Build(prefab, nullptr, [parent](Transform& root) { root.SetParent(parent, true); });
}

GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation) {
    return Build(prefab, nullptr, [&](Transform& root) {
        // Replaces any position and rotation the builder gave the root.
        root.SetPosition(position);
        root.SetRotation(rotation);
    });
}

}  // namespace Platform
