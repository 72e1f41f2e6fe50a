#include "platform/ui/BaseRaycaster.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform::UI {

namespace {
std::vector<BaseRaycaster*>& Registered() {
    // Never destroyed: an engine kept in a static ends at exit, after the statics made since it,
    // and its objects leave this list then.
    static auto* raycasters = new std::vector<BaseRaycaster*>();
    return *raycasters;
}
}  // namespace

const std::vector<BaseRaycaster*>& BaseRaycaster::AllRaycasters() { return Registered(); }

void BaseRaycaster::OnEnable() { Registered().push_back(this); }

void BaseRaycaster::OnDisable() { std::erase(Registered(), this); }

BaseRaycaster* BaseRaycaster::RootRaycaster() const {
    BaseRaycaster* root = const_cast<BaseRaycaster*>(this);
    const Transform* transform = GetTransform();
    for (const Transform* t = transform ? transform->Parent() : nullptr; t; t = t->Parent())
        if (auto* raycaster = t->GetGameObject()->GetComponent<BaseRaycaster>()) root = raycaster;
    return root;
}

}  // namespace Platform::UI
