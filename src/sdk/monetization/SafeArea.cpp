/*
 * Sizes the banner strip and picks the penalty skin on it. Init copies two switches that
 * ChangeSkin reads later; both start as false, so ChangeSkin before Init hides the skin whatever
 * the level. SetSize first works out the slot from the screen's width, then lets BottomAreaSizing
 * convert it and size the rectangle.
 */
#include "sdk/monetization/SafeArea.h"

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/BottomAreaSizing.h"

namespace Velmo::Ostrel::Monetization {

Platform::RectTransform* SafeArea::Rect() {
    // Looked up at first use and kept; a transform of another type gives null, and SetSize then
    // changes nothing.
    if (!_rectTransform) _rectTransform = dynamic_cast<Platform::RectTransform*>(GetTransform());
    return _rectTransform.GetOrNull();
}

void SafeArea::Init() {
    const BannerBackgroundConfig& background = BannerConfig::BannerBackground();
    _softPenaltyActive = background.softPenalty;
    _hardPenaltyActive = background.hardPenalty;
}

void SafeArea::ChangeSkin(Penalty penalty) {
    PenaltySkin* skin = _penaltySkin.GetOrNull();
    if (!skin) return;
    const bool hard = (penalty == Penalty::Red || penalty == Penalty::Black) && _hardPenaltyActive;
    const bool soft = (penalty == Penalty::Red || penalty == Penalty::Black || penalty == Penalty::Yellow) &&
                      _softPenaltyActive;
    // Hard goes first because Red and Black can meet both conditions.
    if (hard)
        skin->ActivateHardBanner();
    else if (soft)
        skin->ActivateSoftBanner();
    else
        skin->DeactivateAll();
}

void SafeArea::SetSize(Platform::Vector2Int size) {
    Platform::RectTransform* rect = Rect();
    if (!rect) return;
    const float scale = BottomAreaSizing::ResetScale(*rect);
    // A 320 x 50 banner on a screen 1080 wide gives 1080 / 320 * 50 = 168.75; the casts keep the
    // fraction.
    float slot = 0;
    // A banner without a width has no slot either.
    if (size.x > 0)
        slot = static_cast<float>(Platform::Screen::Width()) / static_cast<float>(size.x) * static_cast<float>(size.y);
    relativeHeight = BottomAreaSizing::Size(*rect, BottomAreaSizing::CanvasHeight(slot, scale), scale);
}

void SafeArea::SetActive(bool active) { GetGameObject()->SetActive(active); }

}  // namespace Velmo::Ostrel::Monetization
