/*
 * Computes where each card of a row belongs and moves the cards there, at once or over a tween.
 * Both ways start with ComputePlaces, which fills the shared placement list; the animated way then
 * shifts the places after a selected card, and Apply blends from start to target on each tween
 * step. Since that list and the two widths serve the running animation, an older one is cancelled
 * before they are rebuilt.
 */
#include "game/ingame/itembar/ItemBarLayoutController.h"

#include <algorithm>

#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/ingame/itembar/ItemCard.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"

namespace ZuvodoRazidav::InGame::ItemBar {

namespace {

using Kivo::Core::Utilities::AsyncUtilities;

float Width(const Platform::RectTransform& rect) { return rect.GetRect().width; }

// Only the width changes; the height part of the size delta is written back as it was.
void SetWidth(Platform::RectTransform& rect, float width) { rect.SetSizeDelta({width, rect.SizeDelta().y}); }

}  // namespace

ItemBarLayoutController::ItemBarLayoutController(Platform::RectTransform* content, float itemSpacing, float paddingLeft,
                                                 float paddingRight)
    : _content(content), _itemSpacing(itemSpacing), _paddingLeft(paddingLeft), _paddingRight(paddingRight) {}

// The tween's callback holds a bare pointer to this controller, so a running arrangement must be
// cancelled before the object goes.
ItemBarLayoutController::~ItemBarLayoutController() { Dispose(); }

float ItemBarLayoutController::ComputePlaces() {
    _placements.clear();
    Platform::RectTransform* content = _content.GetOrNull();
    if (!content) return 0;
    float x = _paddingLeft;
    for (Platform::Transform* transform : content->Children()) {
        auto* child = dynamic_cast<Platform::RectTransform*>(transform);
        if (!child || !child->IsAlive()) continue;
        const float width = Width(*child);
        // x is the card's left edge, while an anchored position refers to the pivot, hence the
        // added share of the width. With padding 10, spacing 20 and two cards 200 wide pivoted on
        // the left, the targets are 10 and 230.
        _placements.push_back({child, child->AnchoredPosition().x, x + width * child->Pivot().x});
        x += width + _itemSpacing;
    }
    // Takes back the spacing added after the last card: in that example x goes from 450 to 430,
    // and a right padding of 10 gives 440. An empty row is just the two paddings wide.
    if (!_placements.empty()) x -= _itemSpacing;
    return x + _paddingRight;
}

void ItemBarLayoutController::ArrangeContent() {
    Platform::RectTransform* content = _content.GetOrNull();
    if (!content) return;
    const float width = ComputePlaces();
    for (const Placement& placement : _placements)
        placement.child->SetAnchoredPosition({placement.target, placement.child->AnchoredPosition().y});
    SetWidth(*content, width);
    _placements.clear();
}

Platform::Task<> ItemBarLayoutController::ArrangeContentAnimated(Kivo::Systems::TweenSystem::TweenSettings settings,
                                                                 ItemCard* selected, bool animateToSelected) {
    // Has to come before ComputePlaces, which clears the placements the previous run's Apply
    // reads.
    AsyncUtilities::CancelDisposeNew(_cancellationTokenSource);
    const Platform::CancellationToken token = _cancellationTokenSource->Token();
    Platform::RectTransform* content = _content.GetOrNull();
    if (!content) co_return;
    const float baseWidth = ComputePlaces();
    Platform::RectTransform* selectedRect = selected && selected->IsAlive() ? selected->RectTransform() : nullptr;
    const auto selectedAt = std::find_if(_placements.begin(), _placements.end(), [selectedRect](const Placement& p) {
        return selectedRect && p.child.GetOrNull() == selectedRect;
    });
    float extra = 0;
    if (selectedAt != _placements.end()) {
        // When the card is about to grow, its final scale is used, so its neighbours head for
        // their end places at once; otherwise the scale it has now counts.
        const float scale =
            animateToSelected ? ItemBarConfig::Current().ItemCardMaxScale() : selectedRect->LocalScale().x;
        // A rectangle's width leaves out local scale, so the growth is added by hand: scale 1.2 on
        // a 200 wide card gives 40.
        extra = (scale - 1) * Width(*selectedRect);
        for (auto after = selectedAt + 1; after != _placements.end(); ++after) after->target += extra;
    }
    // Starting from the present width, like the cards from their present positions, lets a new run
    // take over from an interrupted one without a jump.
    _startWidth = Width(*content);
    _targetWidth = baseWidth + extra;
    Kivo::Systems::TweenSystem::Tweens::Tween01 tween(settings, [this](float t) { Apply(t); });
    co_await Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(tween).AddCancellationToken(token);
}

void ItemBarLayoutController::Apply(float t) {
    // An easing curve that overshoots is cut off here, so cards and content never pass their
    // targets.
    t = std::clamp(t, 0.0f, 1.0f);
    for (const Placement& placement : _placements)
        if (Platform::RectTransform* child = placement.child.GetOrNull())
            child->SetAnchoredPosition(
                {placement.start + (placement.target - placement.start) * t, child->AnchoredPosition().y});
    if (Platform::RectTransform* content = _content.GetOrNull())
        SetWidth(*content, _startWidth + (_targetWidth - _startWidth) * t);
}

void ItemBarLayoutController::Dispose() { AsyncUtilities::CancelDisposeNull(_cancellationTokenSource); }

}  // namespace ZuvodoRazidav::InGame::ItemBar
