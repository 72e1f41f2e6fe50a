#pragma once
// Fits one UI panel of the SDK's screens into the device's safe area (Tools::NativeData::SafeArea):
// the panel's anchors become the safe area's share of the screen, raised above the bottom strip
// the banner keeps (unless isBannerAreaDisabled) and, with isAutoScale, the panel is scaled down by
// the share of the screen height the safe area leaves, its size offset taking off the same share.
//
// When created it applies itself with the bottom area as it is
// (Monetization::BottomArea::RelativeSafeHeight) and follows every change of it as a scene-scoped
// listener; ReapplyBannerArea applies again and adds one more registration a call. The device's
// safe area and the screen size are read at creation and at each ReapplyBannerArea (a read on the
// device goes through the Java bridge); a bottom-area change reuses them and allocates nothing. A
// destroyed adjuster withdraws every registration it made. Main thread.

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
    // Sets the flag, reads the device anew, applies with the bottom area as it is and registers
    // once more.
    void ReapplyBannerArea(bool bannerAreaDisabled);
    // The device safe area with its bottom edge raised by its height × relative.
    Platform::Rect SetSafeArea(float relative);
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
    void ReadDevice();
    void Register();

    Platform::Ref<Platform::RectTransform> _panelRectTrans;
    // Its registrations with the bottom area (the same listener each time), which outlive it
    // within a scene.
    Platform::Listener<float, float> _bottomAreaListener;
    int _registrations = 0;
    bool _isInitScreenSizeSimulate = true;
    Platform::Rect _deviceSafeArea;
    Platform::Rect _safeArea;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace Velmo::Ostrel::Tools
