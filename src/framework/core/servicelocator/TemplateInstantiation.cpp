/*
 * Creates a template's instance and applies the recorded placement to it.
 */
#include "framework/core/servicelocator/TemplateInstantiation.h"

namespace Velmo::Tamber::ServiceLocator {

Platform::GameObject* TemplatePlacement::Instantiate(const Platform::Prefab& prefab) const {
    Platform::Transform* under = parent.IsSet() ? parent.Get() : nullptr;
    // A pose counts only as a pair: with just a position or just a rotation set, the instance is
    // placed as if neither were.
    if (position && rotation) {
        if (!under) return Platform::Instantiate(&prefab, *position, *rotation);
        Platform::GameObject* root = Platform::Instantiate(&prefab, under);
        root->GetTransform()->SetPosition(*position);
        root->GetTransform()->SetRotation(*rotation);
        return root;
    }
    return Platform::Instantiate(&prefab, under);
}

}  // namespace Velmo::Tamber::ServiceLocator
