/*
 * Handles the pointer events of a button with two forms, visible and draggable or a locked
 * transparent strip. Pointer-down records the time and the grab offset, dragging moves the object,
 * and pointer-up chooses between switching form, toggling the panel and doing neither, then stores
 * the position. _dragLock and _invisible change together in MakeDraggable and MakeInvisible. Only
 * the position is stored, so a new button begins in the visible form.
 */
#include "sdk/admin/AdminPanelButton.h"

#include "platform/lang/FloatText.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/PointerEventData.h"
#include "sdk/core/internal/UIElements.h"

namespace Velmo::Ostrel::Admin {

namespace {
constexpr double LongPressSeconds = 1.0;

// Null when the object has a plain transform, so each caller checks the result before it touches
// the layout.
Platform::RectTransform* RectOf(const Platform::Component& component) {
    return dynamic_cast<Platform::RectTransform*>(component.GetGameObject()->GetTransform());
}
}  // namespace

std::optional<Platform::Vector2> AdminPanelButton::LoadPosition() {
    // A missing key reads as "0,0" and so yields a position; nullopt is left for text that is
    // there but malformed, such as "12" or "1,2,3".
    const std::string text = Platform::PlayerPrefs::GetString(POSITION_KEY, "0,0");
    const std::size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) return std::nullopt;
    const std::optional<float> x = Platform::FloatText::TryParse(std::string_view(text).substr(0, comma));
    const std::optional<float> y = Platform::FloatText::TryParse(std::string_view(text).substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Platform::Vector2{*x, *y};
}

void AdminPanelButton::SavePosition(Platform::Vector2 position) {
    Platform::PlayerPrefs::SetString(POSITION_KEY,
                                     Platform::FloatText::ToString(position.x) + "," + Platform::FloatText::ToString(position.y));
}

void AdminPanelButton::Start() {
    if (const std::optional<Platform::Vector2> stored = LoadPosition())
        if (Platform::RectTransform* rect = RectOf(*this)) rect->SetAnchoredPosition(*stored);
}

Platform::Vector2 AdminPanelButton::WorldPoint() const {
    const Platform::Vector3 position = GetGameObject()->GetTransform()->Position();
    return {position.x, position.y};
}

void AdminPanelButton::OnPointerDown(Platform::UI::PointerEventData& eventData) {
    // Set before the lock check, because a long press must be timed in the strip form too: it is
    // the way back to the visible one.
    _downInitTime = Platform::Time::RealtimeSinceStartup();
    if (_dragLock) return;
    _startingPoint = WorldPoint();
    _holdingPointDiff = _startingPoint - eventData.position;
}

void AdminPanelButton::OnBeginDrag(Platform::UI::PointerEventData&) { _isDragging = true; }

void AdminPanelButton::OnDrag(Platform::UI::PointerEventData& eventData) {
    if (_dragLock) return;
    // The offset keeps the grabbed spot under the pointer: a button at (300, 500) grabbed at (310,
    // 490) has the offset (-10, 10), so a pointer at (400, 600) puts it at (390, 610).
    const Platform::Vector2 to = eventData.position + _holdingPointDiff;
    GetGameObject()->GetTransform()->SetPosition({to.x, to.y, 0});
}

void AdminPanelButton::OnPointerUp(Platform::UI::PointerEventData&) {
    const double held = Platform::Time::RealtimeSinceStartup() - _downInitTime;
    if (!_isDragging && held > LongPressSeconds) {
        if (_invisible)
            MakeDraggable();
        else
            MakeInvisible();
    } else {
        const Platform::Vector2 moved = WorldPoint() - _startingPoint;
        // The lock is tested first because a locked press leaves _startingPoint stale. The limit
        // is on the squared distance, so it allows a move of 0.00001 units.
        if (_dragLock || moved.x * moved.x + moved.y * moved.y < 1e-10f) {
            Platform::GameObject& panel = Core::Internal::UIElements::AdminPanel();
            panel.SetActive(!panel.ActiveSelf());
        }
    }
    // Cleared only after the test above; left set, it would make the next long press count as a
    // drag.
    _isDragging = false;
    // Runs after a change of form as well, and both forms reset the anchored position, so a switch
    // stores (0, 0).
    if (Platform::RectTransform* rect = RectOf(*this)) SavePosition(rect->AnchoredPosition());
}

void AdminPanelButton::MakeDraggable() {
    if (Platform::UI::Image* image = _image.GetOrNull()) {
        image->SetColor({1, 1, 1, 0.75f});
        image->SetSprite(_draggableSprite);
    }
    if (Platform::RectTransform* rect = RectOf(*this)) {
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({120, 120});
        rect->SetAnchoredPosition({0, 0});
    }
    _dragLock = false;
    _invisible = false;
}

void AdminPanelButton::MakeInvisible() {
    if (Platform::UI::Image* image = _image.GetOrNull()) {
        image->SetColor({1, 1, 1, 0});
        image->SetSprite(nullptr);
    }
    if (Platform::RectTransform* rect = RectOf(*this)) {
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 1});
        // The anchors span the parent's width, so a width delta of 0 means full width, while 40 is
        // the real height.
        rect->SetSizeDelta({0, 40});
        rect->SetAnchoredPosition({0, 0});
    }
    _dragLock = true;
    _invisible = true;
}

}  // namespace Velmo::Ostrel::Admin
