/*
 * Builds and positions the UI objects of a template: AddBox chains AddChild, Place and an offset,
 * and the positioning calls reach the RectTransform through Rect, which throws for an object that
 * has none.
 */
#include "platform/ui/TemplateLayout.h"

#include "platform/object/Exceptions.h"

namespace Platform::UI {

RectTransform& TemplateLayout::Rect(GameObject& object) {
    auto* rect = dynamic_cast<RectTransform*>(object.GetTransform());
    if (!rect) throw InvalidOperationException("A template's UI layout is made of UI objects; '" + object.Name() + "' is not one.");
    return *rect;
}

GameObject& TemplateLayout::AddChild(GameObject& parent, const std::string& name) {
    GameObject* child = GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent.GetTransform(), false);
    return *child;
}

void TemplateLayout::Stretch(GameObject& object, float top) {
    RectTransform& rect = Rect(object);
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetOffsetMin({0, 0});
    // The upper offset counts upwards, so a top of 40 leaves a gap of 40 below the parent's upper
    // edge.
    rect.SetOffsetMax({0, 0.0f - top});
}

void TemplateLayout::Place(GameObject& object, Vector2 anchor, Vector2 size) {
    RectTransform& rect = Rect(object);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    // Sharing the anchor's value makes matching points meet: (1, 1) sets the object's top right
    // corner on the parent's.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
}

GameObject& TemplateLayout::AddBox(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 offset,
                                   Vector2 size) {
    GameObject& box = AddChild(parent, name);
    Place(box, anchor, size);
    Rect(box).SetAnchoredPosition(offset);
    return box;
}

}  // namespace Platform::UI
