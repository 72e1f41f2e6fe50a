#pragma once
// Fits one UI panel into the device's safe area: the panel's anchors become the safe area's share
// of the screen, optionally raised above the bottom strip that the banner keeps and scaled down by
// the share of the screen height the safe area leaves. When added it applies itself with the
// banner's bottom area as it is (Monetization::BottomArea::RelativeSafeHeight) and then follows
// every change of it as a scene-scoped listener, which the bottom area drops at the scene's
// unload; a destroyed adjuster ignores what it still hears. Main thread.

#include "platform/math/Rect.h"
#include "platform/object/Listener.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Velmo::Ostrel::Tools {

class OstSafeAreaAdjuster : public Platform::Component {
public:
    // Editor settings.
    bool isAutoScale = false;
    bool isBannerAreaDisabled = false;
    // Anchor the panel's bottom edge at the screen's bottom.
    bool isScaleForIphone = false;

    // relativeSafeHeight: the share of the safe area's height the bottom strip takes; the banner
    // height is not used.
    void Apply(float relativeSafeHeight, float relativeBannerHeight);
    // The device safe area with its bottom edge raised by its height × relative.
    Platform::Rect SetSafeArea(float relative) const;
    // The panel's scale becomes (k, k, 1), k the height rate.
    void AdjustScale();
    // Safe-area height ÷ screen height, within 0..1.
    float GetHeightRate() const;
    // The rectangle on the same object; none on a plain transform.
    Platform::RectTransform* PanelRectTrans();

    const Platform::Rect& SafeArea() const { return _safeArea; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::RectTransform> _panelRectTrans;
    // Its registration with the bottom area, which outlives it within a scene.
    Platform::Listener<float, float> _bottomAreaListener;
    bool _isInitScreenSizeSimulate = true;
    Platform::Rect _safeArea;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace Velmo::Ostrel::Tools
