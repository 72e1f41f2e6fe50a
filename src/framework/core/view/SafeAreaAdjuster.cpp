/*
 * Places the component's rectangle by turning a safe area in pixels into anchors between 0 and 1.
 * Calculate picks the area and the screen size it belongs to, from the simulated device tables or
 * from ViewerProperties, then hands over to Apply. Apply subscribes itself once to BottomArea, so
 * later bottom-area changes reuse the stored pair without picking again.
 */
#include "framework/core/view/SafeAreaAdjuster.h"

#include <algorithm>

#include "framework/core/ostrel/BottomArea.h"
#include "framework/core/view/ViewerProperties.h"
#include "platform/app/Application.h"
#include "platform/render/Screen.h"

namespace Velmo::Tamber::View {

namespace {

Platform::Vector2Int CurrentScreen() { return {Platform::Screen::Width(), Platform::Screen::Height()}; }

}  // namespace

// Rows are indexed by SimulateType's values, so the three arrays must keep the enum's order.
// Rectangles are x, y, width and height in pixels, with y counted from the bottom edge.
const SafeAreaAdjuster::Tables& SafeAreaAdjuster::SimulatedDevices() {
    static const Tables tables = [] {
        const Platform::Vector2Int screen = CurrentScreen();
        const auto w = static_cast<float>(screen.x);
        const auto h = static_cast<float>(screen.y);
        return Tables{
            {{{0, 0}, {1125, 2436}, {828, 1792}, {1242, 2688}, {1668, 2388}, {2048, 2732}}},
            {{{0, 0, w, h}, {0, 102, 1125, 2202}, {0, 68, 828, 1636}, {0, 102, 1242, 2454}, {0, 40, 1668, 2348},
              {0, 40, 2048, 2692}}},
            {{{0, 0, w, h}, {132, 63, 2172, 1062}, {88, 42, 1616, 786}, {132, 63, 2424, 1179}, {0, 40, 2388, 1628},
              {0, 40, 2732, 2008}}},
        };
    }();
    return tables;
}

void SafeAreaAdjuster::Awake() {
    // Built before Calculate, because the first Apply already registers this listener.
    _applyListener = Platform::Listener<float, float>("SafeAreaAdjuster.Apply", this, &SafeAreaAdjuster::Apply);
    Calculate();
}

void SafeAreaAdjuster::OnDestroy() { Ostrel::BottomArea::RemovePersistentListener(_applyListener); }

bool SafeAreaAdjuster::Simulate(Platform::Vector2Int screen) {
    const Tables& tables = SimulatedDevices();
    simulateType = SimulateType::None;
    for (int row = 1; row < SimulateTypeCount; ++row) {
        const Platform::Vector2Int size = tables.resolutions[row];
        if ((size.x == screen.x && size.y == screen.y) || (size.x == screen.y && size.y == screen.x)) {
            simulateType = static_cast<SimulateType>(row);
            break;
        }
    }
    if (simulateType == SimulateType::None) return false;
    const auto row = static_cast<std::size_t>(simulateType);
    const Platform::Vector2Int size = tables.resolutions[row];
    // A 2436 x 1125 screen matches row 1 turned round, so the landscape rectangle is taken and
    // _screenSize becomes 2436 x 1125.
    const bool landscape = screen.x == size.y && screen.y == size.x;
    _safeArea = landscape ? tables.landscape[row] : tables.portrait[row];
    _screenSize = landscape ? Platform::Vector2Int{size.y, size.x} : size;
    return true;
}

void SafeAreaAdjuster::Calculate() {
    if (!_rect) _rect = Platform::Ref<Platform::RectTransform>(dynamic_cast<Platform::RectTransform*>(GetTransform()));
    // Simulate writes the area and size only on a match; an unknown screen size falls through to
    // the real values.
    const bool simulated = Platform::Application::IsEditor() && simulateOnPlay && Simulate(CurrentScreen());
    if (!simulated) {
        _safeArea = ViewerProperties::SafeArea();
        // The platform has one display: the editor's system resolution is the screen's.
        _screenSize = CurrentScreen();
    }
    Apply(Ostrel::BottomArea::RelativeSafeHeight(), 0);
}

void SafeAreaAdjuster::Apply(float relativeSafeHeight, float) {
    // Calculate can run many times, but the flag lets only the first call register the listener.
    if (!_isSubscribed) {
        _isSubscribed = true;
        Ostrel::BottomArea::AddPersistentListener(_applyListener);
    }
    Platform::RectTransform* rect = _rect.GetOrNull();
    if (!rect) return;
    Platform::Rect area = _safeArea;
    if (isBannerAreaEnabled) {
        // The bottom edge rises while the top stays: y 102 and height 2202 with 0.1 give y 322.2
        // and height 1981.8, still ending at 2304.
        const float lift = area.height * relativeSafeHeight;
        area.y += lift;
        area.height -= lift;
    }
    const auto width = static_cast<float>(_screenSize.x);
    const auto height = static_cast<float>(_screenSize.y);
    if (width <= 0 || height <= 0) return;
    rect->SetAnchorMin(Platform::Vector2(area.x / width, isScaleForIphone ? 0.0f : area.y / height));
    rect->SetAnchorMax(Platform::Vector2((area.x + area.width) / width, (area.y + area.height) / height));
    if (!isAutoScale) return;
    const Platform::Vector2 size = rect->GetRect().Size();
    // Uses the stored area, not the lifted copy, so the banner leaves the scale unchanged: 2202 of
    // 2436 gives about 0.9.
    const float scale = std::clamp(_safeArea.height / height, 0.0f, 1.0f);
    rect->SetLocalScale(Platform::Vector3(scale, scale, 1));
    rect->SetSizeDelta(Platform::Vector2(size.x * (1 - scale), size.y * (1 - scale)));
}

}  // namespace Velmo::Tamber::View
