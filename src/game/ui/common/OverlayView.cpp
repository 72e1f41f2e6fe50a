/*
 * Moves objects under the overlay and keeps a record of where each came from, so that they can be
 * returned later. Show builds three linked stores: the child records, the position offsets, and
 * the borrowed raycasters, which point into the records by index. Hide and OnAfterHide each return
 * one half of the children, chosen by RemoveAfterHide. The records outlive Hide because
 * OnAfterHide still needs them, and the next Show clears them.
 */
#include "game/ui/common/OverlayView.h"

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/ui/BaseRaycaster.h"

namespace ZuvodoRazidav::UI::Common {

using Kivo::Systems::UISystem::UIAdmin;

// Covers all seven fields that the defaulted equality compares, so a field added to Child belongs
// here too.
std::size_t OverlayView::ChildHash::operator()(const Child& child) const {
    std::size_t hash = std::hash<const void*>()(child.SceneObject);
    auto combine = [&](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    combine(std::hash<const void*>()(child.Template));
    // Each flag gets its own bit: RemoveAfterHide with IsTemplate gives 1 + 8 = 9.
    combine(static_cast<std::size_t>(child.RemoveAfterHide) | static_cast<std::size_t>(child.KeepPos) << 1 |
            static_cast<std::size_t>(child.KeepLocalScale) << 2 | static_cast<std::size_t>(child.IsTemplate) << 3 |
            static_cast<std::size_t>(child.Instantiated) << 4);
    return hash;
}

void OverlayView::Show(Data data) {
    _viewData = std::move(data);
    if (Platform::GameObject* background = _Background.GetOrNull())
        background->SetActive(!_viewData.HidePopupBackground);
    _childInfos.clear();
    _raycasters.clear();
    _diffs.clear();
    if (!_viewData.Children) return;
    // Taken by reference, because Instantiate overwrites the entry in the shared array and Lift
    // must see the new instance.
    for (Child& child : *_viewData.Children) {
        if (child.IsTemplate) Instantiate(child);
        Lift(child);
    }
}

void OverlayView::Instantiate(Child& child) {
    using Kivo::Core::Logging::KivoAssert;
    if (KivoAssert::IsTrue(child.Template != nullptr, "A child that is not a template cannot be instantiated."))
        return;
    Platform::GameObject* instance = Platform::Instantiate(child.Template, GetTransform(), child.KeepPos);
    child = Child(instance, child, true);
}

void OverlayView::Lift(const Child& child) {
    Platform::GameObject* object = child.SceneObject;
    if (!object) return;
    Platform::Transform* transform = object->GetTransform();
    Platform::Transform* parent = transform->Parent();
    // Parent, sibling index and screen membership are read before the move, since afterwards they
    // would describe the overlay. The screen search starts at the former parent and includes
    // inactive objects; a root object belongs to no screen.
    ChildInfo info{child, object, parent, transform->GetSiblingIndex(),
                   parent && parent->GetGameObject()->GetComponentInParent<Kivo::Systems::UISystem::ViewControllerBase>(
                                 true) != nullptr};
    _childInfos.push_back(info);

    Reparent(*transform, GetTransform(), child);
    if (!child.KeepPos && !child.IsTemplate && parent) {
        // Without KeepPos the object carries its local position over, and the offset makes up for
        // the different parent. With the parent at x 300, the overlay at 100, a local x of 50 and
        // equal scales, it lands at 150 and moves by 200 to its old 350.
        const Platform::Vector3 offset = parent->Position() - GetTransform()->Position();
        transform->SetPosition(transform->Position() + offset);
        _diffs[child] = offset;
    }
    Borrow(*object, _childInfos.size() - 1);
}

// Borrowed entries store an index rather than a pointer, because _childInfos may reallocate as
// more children are lifted. Inactive raycasters are included, and _found is only a reused buffer.
void OverlayView::Borrow(Platform::GameObject& object, std::size_t child) {
    _found.clear();
    object.GetComponentsInChildren<Platform::UI::BaseRaycaster>(true, _found);
    for (Platform::UI::BaseRaycaster* raycaster : _found) {
        raycaster->SetEnabled(true);
        UIAdmin::BorrowInteractability(raycaster);
        _raycasters.push_back({raycaster, child});
    }
}

void OverlayView::Reparent(Platform::Transform& transform, Platform::Transform* parent, const Child& child) {
    const Platform::Vector3 scale = transform.LocalScale();
    transform.SetParent(parent, child.KeepPos);
    // Re-parenting with the world position kept can change the local scale, so the value read
    // beforehand is written back.
    if (child.KeepLocalScale) transform.SetLocalScale(scale);
}

void OverlayView::Hide() {
    Restore(false);
    // This loop also covers children that wait for OnAfterHide, so those from screens stop taking
    // input while still under the overlay.
    for (const Borrowed& borrowed : _raycasters) {
        Platform::UI::BaseRaycaster* raycaster = borrowed.raycaster.GetOrNull();
        if (!raycaster || !_childInfos[borrowed.child].IsPartOfViewController) continue;
        raycaster->SetEnabled(false);
        UIAdmin::ReturnBorrowedInteractability(raycaster);
    }
    _raycasters.clear();
    GetGameObject()->SetActive(false);
}

void OverlayView::HideAndDestroy(const Platform::Ref<OverlayView>& overlay) {
    OverlayView* live = overlay.GetOrNull();
    if (!live) return;
    live->Hide();
    Platform::Destroy(live->GetGameObject());
}

void OverlayView::OnAfterHide() { Restore(true); }

// Records are not removed here, so each half should be restored once per Show; a second pass would
// subtract the position offset again.
void OverlayView::Restore(bool afterHide) {
    for (const ChildInfo& info : _childInfos)
        if (info.child.RemoveAfterHide == afterHide && info.object.IsAlive()) PutBack(info);
}

void OverlayView::PutBack(const ChildInfo& info) {
    Platform::GameObject* object = info.object.GetOrNull();
    if (info.child.Instantiated) {
        Platform::Destroy(object);
        return;
    }
    // A former parent destroyed meanwhile makes it a root object.
    Platform::Transform* parent = info.ParentTransform.GetOrNull();
    Platform::Transform* transform = object->GetTransform();
    Reparent(*transform, parent, info.child);
    // The index is set after the parent, because it counts among the siblings of the current
    // parent.
    transform->SetSiblingIndex(info.SiblingIndex);
    // Only children that Lift shifted have an offset. Subtracting the stored value restores the
    // original local position even if the parent has moved since.
    if (!info.child.KeepPos)
        if (auto diff = _diffs.find(info.child); diff != _diffs.end())
            transform->SetPosition(transform->Position() - diff->second);
}

}  // namespace ZuvodoRazidav::UI::Common
