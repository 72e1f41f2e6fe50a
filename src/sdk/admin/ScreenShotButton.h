#pragma once
// The screenshot tool's button, at the bottom right of the SDK canvas: a tap (a press of at most
// 0.5 s of realtime that leaves it where it was) plays a three-pulse countdown and captures the
// screen (ScreenShotCapturer, language "def"); a hold of 1 s of game time switches the
// transparent-background mode ("OST.RemoveBg.Active"), shown green when on, white when off; a
// drag only moves it. While one finger holds it another is ignored, though any release clears
// the pressed mark.

#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"
#include "platform/ui/IBeginDragHandler.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace Velmo::Ostrel::Admin {

class ScreenShotButton : public Platform::Component,
                         public Platform::UI::IPointerDownHandler,
                         public Platform::UI::IPointerUpHandler,
                         public Platform::UI::IBeginDragHandler,
                         public Platform::UI::IDragHandler {
public:
    static constexpr double PRESS_AND_HOLD_DUR = 1.0;
    static constexpr float SCALE_FACTOR = 1.3f;
    static constexpr double TapSeconds = 0.5;
    static constexpr std::string_view CaptureLanguage = "def";

    void OnPointerDown(Platform::UI::PointerEventData& eventData) override;
    void OnPointerUp(Platform::UI::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::UI::PointerEventData& eventData) override;
    void OnDrag(Platform::UI::PointerEventData& eventData) override;

    void SetButtonColor();
    static void RemoveBackgroundSwitch();

protected:
    void Start() override;

private:
    Platform::Vector2 Position() const;
    Platform::Routine AnimateButton();
    Platform::Routine HoldAndPerformOperation();
    static Platform::Routine CaptureScreenshotsWithAnimation(Platform::Ref<ScreenShotButton> button);
    Platform::Routine AnimateButtonForScreenshot();

    Platform::Vector2 _holdingPointDiff{};
    Platform::Vector2 _startingPoint{};
    double _downInitTime = 0;
    bool _isDragging = false;
    bool _buttonClicked = false;
    int _pointerId = -1;
    Platform::RoutineHandle _animationRoutine;
    Platform::RoutineHandle _holdRoutine;
};

}  // namespace Velmo::Ostrel::Admin
