#pragma once
// The on/off switch of the settings screen: a handle that slides inside its track between two
// edges kept HandleEdgeOffset from the ends, over a green background (on) and a red one (off). A
// click flips the state, shows it animated and then tells the callback the new state; Initialize
// shows a state at once without calling back. Main thread.

#include <functional>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::Common {

class SettingsToggle : public Platform::Component {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;
    using TweenHandle = Kivo::Systems::TweenSystem::Main::TweenHandle;

    void Initialize(bool isOn, std::function<void(bool)> onStateChange);
    bool IsOn() const { return _isOn; }
    float HandleMinX() const { return _handleMinX; }
    float HandleMaxX() const { return _handleMaxX; }
    // A player's click.
    void OnClick();

    // --- Designer settings (before Start) ---
    Platform::Ref<SimpleButton> Button_;
    Platform::Ref<Platform::RectTransform> ToggleHandle_;
    Platform::Ref<Platform::UI::Image> GreenBackground_;
    Platform::Ref<Platform::UI::Image> RedBackground_;
    Kivo::Systems::TweenSystem::TweenSettings ToggleAnimationSettings_{0.2f, Kivo::Core::Vendor::Ease::OutQuad};
    float HandleEdgeOffset_ = 5;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The handle's two ends, from the track's and the handle's widths (once, at the first need).
    void MeasureTrack();
    void ShowState(bool animated);
    void CancelTweens();

    std::function<void(bool)> _onStateChanged;
    bool _isOn = false;
    float _handleMinX = 0;
    float _handleMaxX = 0;
    bool _measured = false;
    TweenHandle _handlePositionTween;
    TweenHandle _greenBackgroundTween;
    TweenHandle _redBackgroundTween;
};

}  // namespace ZuvodoRazidav::UI::Common
