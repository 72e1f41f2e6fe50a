#include "platform/scene/Prefab.h"

#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Platform {

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
    if (!prefab) throw NullReferenceException("The object to instantiate is null.");
    if (parent && !parent->IsAlive())
        throw MissingReferenceException("The parent of '" + prefab->Name() + "' has been destroyed.");
    GameObject* root = prefab->RootKind() == Prefab::Root::UI ? GameObject::CreateUI(prefab->Name())
                                                          : GameObject::Create(prefab->Name());
    try {
        root->GetTransform()->SetParent(parent, false);
        if (prefab->GetBuilder()) prefab->GetBuilder()(*root);
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    return root;
}

}  // namespace Platform
