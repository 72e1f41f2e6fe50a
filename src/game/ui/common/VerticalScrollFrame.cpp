/*
 * Places a list of items by hand for each scroll position instead of leaving them to the scroll
 * rect's content. Scroll events, SetScroll and the scroll tween meet in ApplyScroll, which stores
 * _posY and repositions every item from it. Each item is then culled, stretched between anchors,
 * moved with parallax or shown by a scroll range, according to its settings. _itemActiveStates
 * runs parallel to _frameItems and remembers the last active state given to each object.
 */
#include "game/ui/common/VerticalScrollFrame.h"

#include <algorithm>
#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/render/RenderChanges.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

namespace {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;

// A factor of 0 counts as unset and means normal speed, so an item that should not move needs
// IsStatic instead.
float EffectiveParallax(float factor) { return factor == 0 ? 1.0f : factor; }

}  // namespace

float VerticalScrollFrame::FrameItem::Height() const {
    const Platform::RectTransform* rect = RectTransform.GetOrNull();
    return rect ? rect->GetRect().height : 0.0f;
}

void VerticalScrollFrame::Awake() {
    Subscribe();
    // Without a top layer of its own, the frame uses the scroll content.
    if (!TopLayer_.GetOrNull())
        if (Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull()) TopLayer_ = scroll->Content();
}

void VerticalScrollFrame::SetScrollRect(Platform::UI::ScrollRect* scrollRect) {
    ScrollRect_ = scrollRect;
    Subscribe();
}

void VerticalScrollFrame::Subscribe() {
    Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    // The old listener goes before the token is overwritten, since the token is the only handle
    // for removing it.
    if (Platform::UI::ScrollRect* old = _subscribedTo.GetOrNull(); old && old != scroll)
        old->OnValueChanged.Remove(_valueChangedToken);
    if (!scroll || _subscribedTo.GetOrNull() == scroll) return;
    _valueChangedToken = scroll->OnValueChanged.Add([this](Platform::Vector2 value) { OnScrollValueChanged(value); });
    _subscribedTo = scroll;
}

void VerticalScrollFrame::OnDestroy() {
    // Both the tween and the scroll listener hold this object's pointer, so both must be gone
    // before it is.
    _scrollToFrameTween.Cancel();
    if (Platform::UI::ScrollRect* scroll = _subscribedTo.GetOrNull()) scroll->OnValueChanged.Remove(_valueChangedToken);
}

float VerticalScrollFrame::ContentHeight() const {
    const Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    const Platform::RectTransform* content = scroll ? scroll->Content() : nullptr;
    return content ? content->GetRect().height : 0.0f;
}

float VerticalScrollFrame::FrameHeight() const {
    const Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    const Platform::RectTransform* viewport = scroll ? scroll->Viewport() : nullptr;
    return viewport ? viewport->GetRect().height : 0.0f;
}

bool VerticalScrollFrame::CheckIndex(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < _frameItems.size()) return true;
    KivoLogger::Error(fmt::format("Index {0} is out of range.", index), GetGameObject());
    return false;
}

int VerticalScrollFrame::AddItem(FrameItem item) {
    Platform::RectTransform* rect = item.RectTransform.GetOrNull();
    // Read before the item is moved into the list below.
    const bool hasRange = item.VisibilityRange.HasValue();
    _itemActiveStates.push_back(rect && rect->GetGameObject()->ActiveSelf());
    _frameItems.push_back(std::move(item));
    if (hasRange && rect) {
        // An item with a visibility range starts hidden, and its recorded state must say so, or
        // the first pass inside the range would see no change and never show it. Placement and
        // content size wait for a later update such as ForceUpdate.
        GenericTweenComponentParentExtensions::InitializeForTweenSetActive(rect->GetGameObject(), false);
        _itemActiveStates.back() = false;
    }
    return static_cast<int>(_frameItems.size()) - 1;
}

void VerticalScrollFrame::SetItemPos(int index, float posY) {
    if (!CheckIndex(index)) return;
    FrameItem& item = _frameItems[static_cast<std::size_t>(index)];
    // A static item keeps its PosY, but is still culled and checked against its range below.
    if (!item.IsStatic) item.PosY = posY;
    PositionItem(static_cast<std::size_t>(index));
}

void VerticalScrollFrame::SetEndMargin(float margin) {
    _endMargin = margin;
    UpdateContentSize();
}

void VerticalScrollFrame::ForceUpdate() {
    // Size comes before placement, because an anchored item with an end margin is measured from
    // the content's height.
    UpdateContentSize();
    PositionItems();
}

void VerticalScrollFrame::UpdateContentSize() {
    Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull();
    Platform::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content) return;
    float height = 0;
    for (const FrameItem& item : _frameItems)
        if (!item.IsFluid) height = std::max(height, item.End());
    const Platform::Vector2 size = content->SizeDelta();
    content->SetSizeDelta({size.x, height + _endMargin});
}

void VerticalScrollFrame::SetScroll(float posY) {
    const float max = MaxScroll();
    // Content that has nothing to scroll gives a normalized position of 0 instead of a division by
    // zero.
    ApplyScroll(posY, max > 0 ? posY / max : 0.0f);
}

void VerticalScrollFrame::OnScrollValueChanged(Platform::Vector2 value) {
    if (!_isListeningScrollRect) return;
    // In reverse the rect's value 1 is the start of the list: a value of 0.75 with a maximum
    // scroll of 1000 becomes 0.25, or position 250.
    const float n = Reverse_ ? 1 - value.y : value.y;
    ApplyScroll(n * MaxScroll(), n);
}

// The position is stored before the items are placed, since placement reads _posY. Only _posY is
// capped at the maximum; the normalized value reaches the scroll rect as given.
void VerticalScrollFrame::ApplyScroll(float posY, float normalized) {
    // No lower clamp: the elastic overshoot at the start of the list passes through.
    _posY = std::min(posY, MaxScroll());
    if (Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull())
        scroll->SetVerticalNormalizedPosition(Reverse_ ? 1 - normalized : normalized);
    PositionItems();
}

void VerticalScrollFrame::SetItemActive(std::size_t index, bool active) {
    // Compares with the recorded state, not the object's own, so a change made to the object
    // elsewhere goes unnoticed here.
    if (_itemActiveStates[index] == active) return;
    _itemActiveStates[index] = active;
    if (Platform::RectTransform* rect = _frameItems[index].RectTransform.GetOrNull())
        rect->GetGameObject()->SetActive(active);
}

// Stretches an item from its begin to its end position, optionally cut to the visible window. With
// begin 100, end 900, scroll 300 and a frame of 500, the cut span is 300 to 800: length 500 at
// anchored position 0. An empty or negative span returns false, and the caller hides the item.
bool VerticalScrollFrame::PlaceAnchored(const FrameItem& item, Platform::RectTransform& rect, float s, float d,
                                        float frameHeight) {
    const ItemAnchors& anchors = item.Anchors.Value();
    float begin = anchors.BeginPos;
    float end = anchors.EndMargin.HasValue() ? ContentHeight() - anchors.EndMargin.Value() : anchors.EndPos;
    if (anchors.KeepInFrame) {
        begin = std::max(begin, s);
        end = std::min(end, s + frameHeight);
    }
    const Platform::Vector2 anchored = rect.AnchoredPosition();
    rect.SetAnchoredPosition({anchored.x, d * begin - d * s});
    const float length = end - begin;
    if (length <= 0) return false;
    const Platform::Vector2 size = rect.SizeDelta();
    rect.SetSizeDelta({size.x, length});
    return true;
}

void VerticalScrollFrame::PositionItems() {
    Pass pass{FrameHeight()};
    for (std::size_t i = 0; i < _frameItems.size(); ++i) PositionItem(i, pass);
}

void VerticalScrollFrame::PositionItem(std::size_t index) {
    Pass pass{FrameHeight()};
    PositionItem(index, pass);
}

// Items under one parent share its rect within a pass, which saves measuring it for each. The
// change counter guards the shared rect: once it moves, the parent is measured again. A parent
// that is not a RectTransform leaves the item to measure itself.
float VerticalScrollFrame::ItemHeight(const Platform::RectTransform& rect, Pass& pass) {
    const Platform::Transform* parent = rect.Parent();
    const std::uint64_t changes = Platform::RenderChanges::Count();
    if (!parent || parent != pass.parent || changes != pass.parentChanges) {
        const auto* parentRect = dynamic_cast<const Platform::RectTransform*>(parent);
        if (!parentRect) return rect.GetRect().height;
        pass.parent = parent;
        pass.parentChanges = changes;
        pass.parentRect = parentRect->GetRect();
    }
    return rect.GetRectWithin(pass.parentRect).height;
}

void VerticalScrollFrame::PositionItem(std::size_t index, Pass& pass) {
    const FrameItem& item = _frameItems[index];
    Platform::RectTransform* rect = item.RectTransform.GetOrNull();
    if (!rect) return;
    const float s = _posY;
    const float d = Reverse_ ? -1.0f : 1.0f;
    // Items with a range or anchors decide their active state further down, so culling must leave
    // them alone.
    if (!item.DisableCulling && !item.VisibilityRange.HasValue() && !item.Anchors.HasValue()) {
        const float parallax = EffectiveParallax(item.ParallaxFactor);
        // Parallax shifts where the item appears: at scroll 400 and factor 0.5 it sits 200 further
        // along the list than its PosY says.
        const float offset = parallax == 1 ? 0.0f : (1 - parallax) * s;
        const float h = ItemHeight(*rect, pass);
        // Kept active within one own height of the window on either side.
        const bool active = item.PosY + offset + h >= s - h && item.PosY + offset <= s + pass.frameHeight + h;
        SetItemActive(index, active);
        // A culled item is not moved; it gets its position in the pass that brings it back.
        if (!active) return;
    }
    if (item.Anchors.HasValue()) {
        const bool visible = PlaceAnchored(item, *rect, s, d, pass.frameHeight);
        SetItemActive(index, visible);
        if (!visible) return;
    } else if (!item.IsStatic) {
        const Platform::Vector2 anchored = rect->AnchoredPosition();
        rect->SetAnchoredPosition({anchored.x, d * item.PosY - d * s * EffectiveParallax(item.ParallaxFactor)});
    }
    if (item.VisibilityRange.HasValue()) {
        // The range is tested against the scroll position, not the item's place. The new state is
        // recorded before the tween starts, so later passes do not start it again.
        const bool shown = item.VisibilityRange.Value().Contains(s);
        if (_itemActiveStates[index] == shown) return;
        _itemActiveStates[index] = shown;
        GenericTweenComponentParentExtensions::TryTweenSetActive(rect->GetGameObject(), shown);
    }
}

void VerticalScrollFrame::SetIsInteractable(bool isInteractable) {
    if (Platform::UI::ScrollRect* scroll = ScrollRect_.GetOrNull()) scroll->SetEnabled(isInteractable);
    // Turned off together with the rect, so its events cannot pull the position away from a
    // running scroll tween.
    _isListeningScrollRect = isInteractable;
}

void VerticalScrollFrame::AnimateScrollToFrame(float begin, float height, float margin) {
    KivoLogger::Method(fmt::format("AnimateScrollToFrame: begin={0}, height={1}", begin, height), GetGameObject());
    const float s = _posY;
    const float frame = FrameHeight();
    const float start = begin - margin;
    const float end = begin + height;
    if (start >= s && end <= s + frame) return;
    // Scrolls no further than needed: back to the start with its margin, or forward until the end
    // meets the window's far edge. From scroll 0 with a frame of 600, begin 900 and height 200
    // give a target of 500, if the maximum allows it.
    const float target = std::min(std::max(start < s ? start : end - frame, 0.0f), MaxScroll());
    SetIsInteractable(false);
    _scrollToFrameTween.Cancel();
    const float from = s;
    Kivo::Systems::TweenSystem::Tweens::Tween01 tween(ScrollAnimationTweenSettings_, [this, from, target](float t) {
        // Clamping the progress keeps an overshooting ease from running past the target.
        SetScroll(from + (target - from) * std::clamp(t, 0.0f, 1.0f));
    });
    _scrollToFrameTween = Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(tween);
    // The tween is cancelled when the frame goes, so the callbacks never outlive it.
    _scrollToFrameTween.AddOnComplete([this] { SetIsInteractable(true); });
}

float VerticalScrollFrame::GetFrameItemChildPosY(int frameItemIndex, const Platform::RectTransform& child,
                                                 Platform::Vector2 normalizedAnchor) const {
    if (!CheckIndex(frameItemIndex)) return 0;
    const FrameItem& item = _frameItems[static_cast<std::size_t>(frameItemIndex)];
    const Platform::RectTransform* rect = item.RectTransform.GetOrNull();
    // Only a direct child is accepted, as its rect is taken relative to its parent, which must be
    // the item. A failure is logged and returns 0, which can also be a valid position.
    if (!rect || child.Parent() != rect) {
        KivoLogger::Error("Child " + child.GetGameObject()->Name() + " is not a child of FrameItem " +
                              (rect ? rect->GetGameObject()->Name() : std::string("(none)")),
                          GetGameObject());
        return 0;
    }
    const Platform::Rect relative = Kivo::Core::Utilities::Engine::RectTransformUtilities::GetRelativeRectIgnoreScale(child);
    // The item is passed directly, so the index of -1 is never looked up.
    return GetFrameItemChildPosYByRect(relative, normalizedAnchor, -1, &item);
}

float VerticalScrollFrame::GetFrameItemChildPosYByRect(const Platform::Rect& rect, Platform::Vector2 normalizedAnchor,
                                                       int frameItemIndex, const FrameItem* item) const {
    if (!item) {
        if (!CheckIndex(frameItemIndex)) return 0;
        item = &_frameItems[static_cast<std::size_t>(frameItemIndex)];
    }
    // Only the anchor's y counts. A rect at y 20 with height 100 and anchor 0.5 gives 70; in an
    // item at 1000 with height 300 that is position 1070, or 1230 in reverse, where it is measured
    // from the item's other end.
    const float y = rect.y + rect.height * normalizedAnchor.y;
    return Reverse_ ? item->PosY + item->Height() - y : item->PosY + y;
}

void VerticalScrollFrame::MoveToTopLayer(Platform::Transform* transform, bool worldPositionStays) {
    if (transform) transform->SetParent(TopLayer_.GetOrNull(), worldPositionStays);
}

}  // namespace ZuvodoRazidav::UI::Common
