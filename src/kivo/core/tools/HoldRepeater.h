#pragma once
// Press-and-hold auto-repeat: a press of the primary pointer button raises Triggered at once,
// again after InitialDelay, and then after intervals that shrink by Acceleration each time down
// to MinInterval, all in unscaled time. Each Update takes the frame's unscaled time off the time
// left and raises at most one repeat; the overshoot is carried into the next interval. Releasing
// the primary button or disabling the component ends the hold; other buttons are ignored. Drags
// are taken (so a scrolling parent does not take them) and ignored. Main thread.

#include "platform/object/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Kivo::Core::Tools {

class HoldRepeater : public Platform::Component,
                     public Platform::UI::IPointerDownHandler,
                     public Platform::UI::IPointerUpHandler,
                     public Platform::UI::IDragHandler {
public:
    static constexpr float InitialDelay = 0.4f;
    static constexpr float StartInterval = 0.25f;
    static constexpr float MinInterval = 0.04f;
    static constexpr float Acceleration = 0.8f;

    Platform::Event<> Triggered;

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;
    void OnDrag(Platform::UI::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool _isHeld = false;
    float _timeLeft = 0;
    float _currentInterval = 0;
};

}  // namespace Kivo::Core::Tools
