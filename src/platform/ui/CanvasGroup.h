#pragma once
// Settings for a whole UI subtree: its opacity, whether it takes input and whether it catches
// raycasts. Groups nest: a graphic shows the product of the alphas of the enabled groups on its
// object and its ancestors, up to and including the first group that ignores parent groups.

#include "platform/render/RenderChanges.h"
#include "platform/scene/Component.h"

namespace Platform {
class GameObject;
}

namespace Platform::UI {

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    // Clamped to 0..1: an opacity has no meaning outside it.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { RenderChanges::Set(_ignoreParentGroups, ignore); }

    // The alpha the groups on the object and above it give it: 1 under no group.
    static float InheritedAlpha(const GameObject& object);

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace Platform::UI
