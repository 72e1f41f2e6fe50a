#pragma once
// Fits its object's rectangle into the device's safe area (the SDK's, through the bridge) by
// anchors as fractions of the screen; optionally lifts the bottom edge by the banner's bottom area
// (its relative safe height), keeps the bottom at the screen's bottom, or scales the content to the
// safe area's height. Computes when created and when asked; after the first application a
// persistent bottom-area listener applies again on every change of the bottom area, until the
// component is destroyed. In the editor it can simulate a few known devices' safe areas.

#include <array>

#include "platform/math/Rect.h"
#include "platform/math/Vector2Int.h"
#include "platform/object/Listener.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Velmo::Tamber::View {

class SafeAreaAdjuster : public Platform::Component {
public:
    enum class SimulateType { None = 0, IPhoneXAndXs = 1, IPhoneXR = 2, IPhoneXsMax = 3, IPadPro11 = 4, IPadPro1293Rd = 5 };
    static constexpr int SimulateTypeCount = 6;

    bool isBannerAreaEnabled = false;
    bool isAutoScale = false;
    bool isScaleForIphone = false;
    bool simulateOnPlay = true;
    SimulateType simulateType = SimulateType::None;

    void Calculate();

    Platform::Rect SafeArea() const { return _safeArea; }
    Platform::Vector2Int ScreenSize() const { return _screenSize; }
    bool IsSubscribed() const { return _isSubscribed; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Tables {
        std::array<Platform::Vector2Int, SimulateTypeCount> resolutions;
        std::array<Platform::Rect, SimulateTypeCount> portrait;
        std::array<Platform::Rect, SimulateTypeCount> landscape;
    };
    static const Tables& SimulatedDevices();

    bool Simulate(Platform::Vector2Int screen);
    void Apply(float relativeSafeHeight, float relativeBannerHeight);

    Platform::Ref<Platform::RectTransform> _rect;
    Platform::Rect _safeArea;
    Platform::Vector2Int _screenSize;
    bool _isSubscribed = false;
    Platform::Listener<float, float> _applyListener;
};

}  // namespace Velmo::Tamber::View
