/*
 * Turns the device's safe area and the bottom strip's share into anchors, and optionally a scale,
 * for one panel. Awake and ReapplyBannerArea set a flag that makes the next Apply read the device;
 * later calls from the bottom-area listener work on the cached values. Registrations are counted
 * so that OnDestroy can undo each of them.
 */
#include "sdk/core/tools/OstSafeAreaAdjuster.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/monetization/BottomArea.h"

namespace Velmo::Ostrel::Tools {

void OstSafeAreaAdjuster::Awake() {
    // The listener holds a Ref instead of a bare this, so a call that arrives after the adjuster
    // is gone does nothing.
    _bottomAreaListener = Platform::Listener<float, float>(
        "OstSafeAreaAdjuster.Apply", [self = Platform::Ref<OstSafeAreaAdjuster>(this)](float safe, float banner) {
            if (OstSafeAreaAdjuster* alive = self.GetOrNull()) alive->Apply(safe, banner);
        });
    _isInitScreenSizeSimulate = true;
    Apply(Monetization::BottomArea::RelativeSafeHeight(), 0);
    Register();
}

void OstSafeAreaAdjuster::OnDestroy() {
    // One removal for each AddListener, since every registration used the same listener.
    for (; _registrations > 0; --_registrations) Monetization::BottomArea::RemoveListener(_bottomAreaListener);
}

void OstSafeAreaAdjuster::Register() {
    Monetization::BottomArea::AddListener(_bottomAreaListener);
    ++_registrations;
}

void OstSafeAreaAdjuster::ReapplyBannerArea(bool bannerAreaDisabled) {
    isBannerAreaDisabled = bannerAreaDisabled;
    _isInitScreenSizeSimulate = true;
    Apply(Monetization::BottomArea::RelativeSafeHeight(), 0);
    Register();
}

Platform::RectTransform* OstSafeAreaAdjuster::PanelRectTrans() {
    // The cast is tried again on later calls as long as it has found nothing.
    if (!_panelRectTrans) _panelRectTrans = dynamic_cast<Platform::RectTransform*>(GetTransform());
    return _panelRectTrans.GetOrNull();
}

void OstSafeAreaAdjuster::ReadDevice() {
    _deviceSafeArea = NativeData::SafeArea();
    _screenWidth = Platform::Screen::Width();
    _screenHeight = Platform::Screen::Height();
    _isInitScreenSizeSimulate = false;
}

// Starts from the device area, not from _safeArea, so repeated changes don't add up. With y 100,
// height 2000 and relative 0.1, the bottom rises by 200: y becomes 300 and height 1800, while the
// top edge stays at 2100.
Platform::Rect OstSafeAreaAdjuster::SetSafeArea(float relative) {
    if (_isInitScreenSizeSimulate) ReadDevice();
    Platform::Rect area = _deviceSafeArea;
    const float raised = area.height * relative;
    area.y += raised;
    area.height -= raised;
    return area;
}

float OstSafeAreaAdjuster::GetHeightRate() const {
    // Before a screen size is known the rate is 1, which leaves the scale unchanged and avoids a
    // division by zero.
    if (_screenHeight <= 0) return 1;
    return std::clamp(_safeArea.height / static_cast<float>(_screenHeight), 0.0f, 1.0f);
}

void OstSafeAreaAdjuster::AdjustScale() {
    const float k = GetHeightRate();
    if (Platform::RectTransform* panel = PanelRectTrans()) panel->SetLocalScale({k, k, 1});
}

void OstSafeAreaAdjuster::Apply(float relativeSafeHeight, float /*relativeBannerHeight*/) {
    if (_isInitScreenSizeSimulate) {
        ReadDevice();
        // With the banner area disabled this is the area used; otherwise SetSafeArea replaces it
        // below.
        _safeArea = _deviceSafeArea;
    }
    if (!isBannerAreaDisabled) _safeArea = SetSafeArea(relativeSafeHeight);
    Platform::RectTransform* panel = PanelRectTrans();
    if (!panel || _screenWidth <= 0 || _screenHeight <= 0) return;
    // Anchors are fractions of the screen: on a height of 2400, an area from 300 to 2100 gives
    // 0.125 and 0.875.
    const auto w = static_cast<float>(_screenWidth), h = static_cast<float>(_screenHeight);
    panel->SetAnchorMin({_safeArea.x / w, isScaleForIphone ? 0.0f : _safeArea.y / h});
    panel->SetAnchorMax({(_safeArea.x + _safeArea.width) / w, (_safeArea.y + _safeArea.height) / h});
    if (!isAutoScale) return;
    // Measured after the anchors are set, because they determine the rectangle, and before the
    // size delta changes it.
    const Platform::Vector2 size = panel->GetRect().Size();
    AdjustScale();
    const float k = GetHeightRate();
    panel->SetSizeDelta({size.x - k * size.x, size.y - k * size.y});
}

}  // namespace Velmo::Ostrel::Tools
