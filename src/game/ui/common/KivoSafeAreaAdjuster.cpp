/*
 * Turns the screen's safe area into anchors of a rect transform. Calculate secures the original
 * anchors, reads the screen, then either puts those anchors back or cuts the banner strip off the
 * area and derives new ones. A static reference holds the adjuster that awoke last, and
 * Dev_BannerToggle works on that one alone.
 */
#include "game/ui/common/KivoSafeAreaAdjuster.h"

#include <algorithm>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

using Kivo::Core::Logging::KivoLogger;

// Being local to the function, the reference is built on first use, whatever the order in which
// other statics are set up.
Platform::Ref<KivoSafeAreaAdjuster>& KivoSafeAreaAdjuster::_instance() {
    static Platform::Ref<KivoSafeAreaAdjuster> instance;
    return instance;
}

KivoSafeAreaAdjuster* KivoSafeAreaAdjuster::Instance() { return _instance().GetOrNull(); }

void KivoSafeAreaAdjuster::Awake() {
    TakeDefaults();
    _instance() = this;
}

void KivoSafeAreaAdjuster::TakeDefaults() {
    // Falls back to the component's own transform; if that is no RectTransform the cast gives null
    // and Calculate leaves without changing a layout.
    if (!_rectTransform.GetOrNull()) _rectTransform = dynamic_cast<Platform::RectTransform*>(GetTransform());
    Platform::RectTransform* rect = _rectTransform.GetOrNull();
    // Taken once only: a second reading after Calculate has moved the anchors would store the
    // moved ones as defaults.
    if (_hasStoredDefaultPosition || !rect) return;
    _defaultAnchorMin = rect->AnchorMin();
    _defaultAnchorMax = rect->AnchorMax();
    _hasStoredDefaultPosition = true;
}

void KivoSafeAreaAdjuster::ReadScreen() {
    // No editor here, so never the simulation table: the device's own safe area.
    _safeArea = Platform::Screen::SafeArea();
    _screenSize = {static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())};
}

float KivoSafeAreaAdjuster::GetHeightRate() const {
    const float height = static_cast<float>(Platform::Screen::Height());
    return height > 0 ? std::clamp(Platform::Screen::SafeArea().height / height, 0.0f, 1.0f) : 0.0f;
}

void KivoSafeAreaAdjuster::Calculate() {
    // Covers a call that comes before Awake; once the defaults are stored it changes none of them.
    TakeDefaults();
    ReadScreen();
    Platform::RectTransform* rect = _rectTransform.GetOrNull();
    if (!rect) return;
    if (!IsBannerAreaEnabled_) {
        rect->SetAnchorMin(_defaultAnchorMin);
        rect->SetAnchorMax(_defaultAnchorMax);
        return;
    }
    // A screen without a size would make the divisions below divide by zero, so the anchors stay
    // as they are.
    if (_screenSize.x <= 0 || _screenSize.y <= 0) return;
    Platform::Rect area = _safeArea;
    // The bottom rises by as much as the height shrinks, so the top edge stays put. This line must
    // come first, as it needs the full height: y 100 and height 2000 at ratio 0.08 become 260 and
    // 1840, with the top at 2100 before and after.
    area.y += area.height * BannerHeightRatio_;
    area.height *= 1 - BannerHeightRatio_;
    rect->SetAnchorMin({area.x / _screenSize.x, area.y / _screenSize.y});
    rect->SetAnchorMax({1, 1});
    if (!IsAutoScale_) return;
    const float a = std::clamp(area.height / _screenSize.y, 0.0f, 1.0f);
    // Measured before SetSizeDelta, which changes the very size being read.
    const Platform::Rect before = rect->GetRect();
    rect->SetLocalScale({a, a, 1});
    rect->SetSizeDelta({(1 - a) * before.width, (1 - a) * before.height});
}

void KivoSafeAreaAdjuster::Dev_BannerToggle() {
    KivoLogger::Method(nullptr, std::nullopt, "KivoSafeAreaAdjuster");
    KivoSafeAreaAdjuster* adjuster = Instance();
    // The last adjuster may have gone with a UI clear.
    if (!adjuster) {
        KivoLogger::Error("KivoSafeAreaAdjuster: no live adjuster to toggle the banner area of.");
        return;
    }
    adjuster->IsBannerAreaEnabled_ = !adjuster->IsBannerAreaEnabled_;
    adjuster->Calculate();
    // Raised last, so listeners find the flag flipped and the layout already recalculated.
    OnBannerAreaChanged.Invoke(adjuster->IsBannerAreaEnabled_);
}

}  // namespace ZuvodoRazidav::UI::Common
