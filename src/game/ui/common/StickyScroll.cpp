/*
 * Pins a row by taking it out of the scrolled content and placing it by hand at each scroll
 * change. InitializeComponents finds the scroll rect, makes the placeholder and subscribes.
 * AttachElement then puts the placeholder in the row's spot, and Detach swaps the two back.
 * UpdateSticky compares the placeholder's place with two limits in the viewport and either pins
 * the row or lays it over the placeholder.
 */
#include "game/ui/common/StickyScroll.h"

#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

// The anchored position and size delta mean something only together with the anchors and pivot, so
// all five are copied. The result is the same place only under the same parent.
void CopyPlacement(const Platform::RectTransform& from, Platform::RectTransform& to) {
    to.SetAnchorMin(from.AnchorMin());
    to.SetAnchorMax(from.AnchorMax());
    // The same pivot too, so the placeholder's anchored position is the row's place.
    to.SetPivot(from.Pivot());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
}

}  // namespace

void StickyScroll::InitializeComponents() {
    Platform::UI::ScrollRect* scroll = GetGameObject()->GetComponent<Platform::UI::ScrollRect>();
    if (!scroll) return;
    _scrollRect = scroll;
    _content = scroll->Content();
    _viewport = scroll->Viewport();
    // Placeholder and listener are each made only if there is none, so a second call does not
    // double them.
    if (!_placeholder.GetOrNull()) {
        Platform::GameObject* object = Platform::GameObject::CreateUI("Placeholder");
        object->GetTransform()->SetParent(_viewport.GetOrNull(), false);
        object->SetActive(false);
        _placeholder = static_cast<Platform::RectTransform*>(object->GetTransform());
    }
    if (!_valueChangedToken) _valueChangedToken = scroll->OnValueChanged.Add([this](Platform::Vector2) { UpdateSticky(); });
}

void StickyScroll::OnDestroy() {
    if (Platform::UI::ScrollRect* scroll = _scrollRect.GetOrNull()) scroll->OnValueChanged.Remove(_valueChangedToken);
}

void StickyScroll::AttachElement(Platform::RectTransform* element) {
    Platform::RectTransform* placeholder = _placeholder.GetOrNull();
    Platform::RectTransform* content = _content.GetOrNull();
    if (!element || !placeholder || !content) return;
    // There is a single placeholder, so an earlier row has to give it back first.
    Detach();
    placeholder->GetGameObject()->SetActive(true);
    placeholder->SetParent(content, false);
    // Index and placement are read while the row is still in the content; after the change of
    // parent they would refer to this object.
    placeholder->SetSiblingIndex(element->GetSiblingIndex());
    CopyPlacement(*element, *placeholder);
    const Platform::Vector2 size = element->SizeDelta();
    element->SetParent(GetTransform(), true);
    element->SetAnchorMin({0.5f, 0.5f});
    element->SetAnchorMax({0.5f, 0.5f});
    element->SetSizeDelta(size);
    _stickyElement = element;
    UpdateSticky();
}

void StickyScroll::Detach() {
    Platform::RectTransform* element = _stickyElement.GetOrNull();
    Platform::RectTransform* placeholder = _placeholder.GetOrNull();
    _stickyElement = nullptr;
    if (!element || !placeholder) return;
    element->SetParent(_content.GetOrNull(), false);
    // The row takes the placeholder's index and placement before the placeholder is parked under
    // the viewport again.
    element->SetSiblingIndex(placeholder->GetSiblingIndex());
    CopyPlacement(*placeholder, *element);
    placeholder->SetParent(_viewport.GetOrNull(), false);
    placeholder->GetGameObject()->SetActive(false);
}

void StickyScroll::UpdateSticky() {
    Platform::RectTransform* element = _stickyElement.GetOrNull();
    Platform::RectTransform* placeholder = _placeholder.GetOrNull();
    Platform::RectTransform* viewport = _viewport.GetOrNull();
    if (!element || !placeholder || !viewport) return;
    const float viewHeight = viewport->GetRect().height;
    // Measured at the rectangles' centres, so any pivot of the row works.
    const Platform::Rect place = placeholder->GetRect();
    const float y = viewport->InverseTransformPoint(placeholder->TransformPoint({0, place.y + place.height / 2, 0})).y;
    const float half = place.height / 2;
    // The limits count from the middle of the viewport. With a height of 1000 and both offsets
    // 0.1, top is 500 + 100 = 600 and bottom is 100 - 500 = -400. A row 100 high is then held with
    // its centre at 550 once it would rise past that, and at -350 at the other end.
    const float top = viewHeight / 2 + viewHeight * TopOffsetPercentage_;
    const float bottom = viewHeight * BotOffsetPercentage_ - viewHeight / 2;
    const Platform::Rect own = element->GetRect();
    const float elementHalf = own.height / 2;
    // own.y + elementHalf is the distance from the row's pivot to its centre. With the pivot at
    // the bottom edge and a height of 100 it is 0 + 50, so a centre of 550 gives a local y of 500.
    const auto centreAt = [&](float centre) {
        const Platform::Vector3 local = element->LocalPosition();
        element->SetLocalPosition({local.x, centre - (own.y + elementHalf), local.z});
    };
    if (y + half > top)
        centreAt(top - elementHalf);
    else if (y - half < bottom)
        centreAt(bottom + elementHalf);
    else
        element->SetPosition(placeholder->Position());
    // Only the height follows the list; with both anchors in the middle, an x of 0 keeps the row's
    // pivot on this object's vertical centre line.
    const Platform::Vector2 anchored = element->AnchoredPosition();
    element->SetAnchoredPosition({0, anchored.y});
}

}  // namespace ZuvodoRazidav::UI::Common
