#pragma once
// Fits a screen's content into the device's safe area, optionally leaving a strip at the bottom
// for the banner ad. Nothing recalculates at start: the developer panel's banner toggle is the
// one trigger, flipping the last created adjuster's banner mode. Main thread.

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::UI::Common {

class KivoSafeAreaAdjuster : public Platform::Component {
public:
    // Editor simulations of devices; a device build never reads them.
    enum class SimulateType { None = 0, IPhoneXAndXs = 1, IPhoneXR = 2, IPhoneXsMax = 3, IPadPro11 = 4, IPadPro1293Rd = 5 };

    // Raised by the banner toggle with the new banner mode.
    static inline Platform::Event<bool> OnBannerAreaChanged;

    // The flag only; the layout follows at the next calculation.
    void SetIsBannerEnabled(bool enabled) { IsBannerAreaEnabled_ = enabled; }
    bool IsBannerEnabled() const { return IsBannerAreaEnabled_; }
    // clamp01(safe-area height / screen height).
    float GetHeightRate() const;
    void Calculate();

    // A developer-panel button. Without a live adjuster it logs an error and does nothing.
    static void Dev_BannerToggle();
    static KivoSafeAreaAdjuster* Instance();

    // --- Designer settings ---
    void SetIsAutoScale(bool autoScale) { IsAutoScale_ = autoScale; }
    void SetBannerHeightRatio(float ratio) { BannerHeightRatio_ = ratio; }

protected:
    void Awake() override;

private:
    void TakeDefaults();
    void ReadScreen();

    bool IsBannerAreaEnabled_ = false;
    bool IsAutoScale_ = false;
    float BannerHeightRatio_ = 0.08f;
    bool SimulateOnPlay_ = true;
    SimulateType SimulateType_ = SimulateType::None;

    Platform::Ref<Platform::RectTransform> _rectTransform;
    Platform::Rect _safeArea;
    Platform::Vector2 _screenSize;
    Platform::Vector2 _defaultAnchorMin;
    Platform::Vector2 _defaultAnchorMax;
    bool _hasStoredDefaultPosition = false;

    // The last created adjuster, empty once it is destroyed.
    static Platform::Ref<KivoSafeAreaAdjuster>& _instance();
};

}  // namespace ZuvodoRazidav::UI::Common
