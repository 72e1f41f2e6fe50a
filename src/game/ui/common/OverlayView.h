#pragma once
// Lifts chosen scene objects (a button, the item bar, a timer) out of their own screens into an
// overlay above a dim background, keeps them clickable there although their screen is not the
// top one, and puts them back where they were when the overlay hides. Tutorials and onboarding
// popups make one from a template as a child of their own screen and call Show and Hide.
//
// Show lifts each child in order: a template is instantiated under the overlay (and replaces its
// record in the caller's array), an object is re-parented under the overlay, keeping its world
// position, or keeping its local one and moving by its former parent's offset from the overlay;
// every raycaster under it is switched on and borrowed from the screen stack's interactability.
// Hide puts back, in show order, every child without RemoveAfterHide that still exists (an
// instance is destroyed) under its former parent at its former sibling index, and returns the
// raycasters of children that came from screens. OnAfterHide does the same for the children with
// RemoveAfterHide. A show replaces the one before without restoring it. Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/BaseRaycaster.h"

namespace Platform {
class Prefab;
}

namespace ZuvodoRazidav::UI::Common {

class OverlayView : public Platform::Component {
public:
    // One object to lift (SceneObject) or template to instantiate (Template, with IsTemplate).
    struct Child {
        Platform::GameObject* SceneObject = nullptr;
        const Platform::Prefab* Template = nullptr;
        bool RemoveAfterHide = false;
        bool KeepPos = false;
        bool KeepLocalScale = false;
        bool IsTemplate = false;
        bool Instantiated = false;

        Child() = default;
        Child(Platform::GameObject* object, bool removeAfterHide, bool keepPos, bool keepLocalScale,
              bool isTemplate = false)
            : SceneObject(object), RemoveAfterHide(removeAfterHide), KeepPos(keepPos),
              KeepLocalScale(keepLocalScale), IsTemplate(isTemplate) {}
        Child(const Platform::Prefab* templateObject, bool removeAfterHide, bool keepPos, bool keepLocalScale)
            : Template(templateObject), RemoveAfterHide(removeAfterHide), KeepPos(keepPos),
              KeepLocalScale(keepLocalScale), IsTemplate(true) {}
        // The record of an instance made from source.
        Child(Platform::GameObject* instance, const Child& source, bool instantiated)
            : SceneObject(instance), RemoveAfterHide(source.RemoveAfterHide), KeepPos(source.KeepPos),
              KeepLocalScale(source.KeepLocalScale), IsTemplate(source.IsTemplate), Instantiated(instantiated) {}
        // A bare object: put back only after hiding, every other flag off.
        Child(Platform::GameObject* object) : SceneObject(object), RemoveAfterHide(true) {}  // NOLINT

        operator Platform::GameObject*() const { return SceneObject; }  // NOLINT
        bool operator==(const Child&) const = default;
    };

    struct ChildHash {
        std::size_t operator()(const Child& child) const;
    };

    struct Data {
        // Shared with the caller, as Show replaces template records in it.
        std::shared_ptr<std::vector<Child>> Children;
        bool HidePopupBackground = false;
    };

    struct ChildInfo {
        Child child;
        Platform::Ref<Platform::GameObject> object;
        Platform::Ref<Platform::Transform> ParentTransform;  // empty for a root object
        int SiblingIndex = 0;
        bool IsPartOfViewController = false;
    };

    // The dim background object, set by the template.
    void SetBackground(Platform::GameObject* background) { _Background = background; }

    void Show(Data data);
    void Hide();
    // Hides it, so the lifted objects go back under their parents (and leave with them), then
    // destroys it; nothing for a dead overlay.
    static void HideAndDestroy(const Platform::Ref<OverlayView>& overlay);
    void OnAfterHide();

private:
    struct Borrowed {
        Platform::Ref<Platform::UI::BaseRaycaster> raycaster;
        std::size_t child;  // index in _childInfos
    };

    // Makes the instance of a template child and replaces its record; false when it is none.
    void Instantiate(Child& child);
    void Lift(const Child& child);
    void Borrow(Platform::GameObject& object, std::size_t child);
    void Restore(bool afterHide);
    void PutBack(const ChildInfo& info);
    static void Reparent(Platform::Transform& transform, Platform::Transform* parent, const Child& child);

    Platform::Ref<Platform::GameObject> _Background;
    std::vector<ChildInfo> _childInfos;
    std::unordered_map<Child, Platform::Vector3, ChildHash> _diffs;
    std::vector<Borrowed> _raycasters;
    std::vector<Platform::UI::BaseRaycaster*> _found;
    Data _viewData;
};

}  // namespace ZuvodoRazidav::UI::Common
