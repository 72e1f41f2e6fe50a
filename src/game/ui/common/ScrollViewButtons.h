#pragma once
// Jump-to-top and jump-to-bottom buttons of a scroll view: they show once the player has kept
// scrolling for a while, never at the end they would jump to, and fade after a pause. Main thread.

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"

namespace ZuvodoRazidav::UI::Common {

class ScrollViewButtons : public Platform::Component {
public:
    using SimpleButton = Kivo::Core::EngineUIReplacements::SimpleButton;

    struct Fader {
        Platform::Ref<Platform::UI::CanvasGroup> CanvasGroup;
        float FadeDuration = 0.3f;
        bool IsVisible = false;
        Kivo::Systems::TweenSystem::Main::TweenHandle Tween;

        // A change to the state it has does nothing.
        void SetVisible(bool visible, bool animated);
    };

    // Set before the object wakes.
    void Setup(SimpleButton* topButton, SimpleButton* bottomButton, Platform::UI::ScrollRect* scrollRect) {
        TopButton_ = topButton;
        BottomButton_ = bottomButton;
        ScrollRect_ = scrollRect;
    }
    bool ShowButtons() const { return _showButtons; }
    const Fader& TopFader() const { return _topButtonFader; }
    const Fader& BottomFader() const { return _bottomButtonFader; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool IsSignificant() const;
    void OnScrollChanged(Platform::Vector2 value);
    void Refresh();
    void ScrollTo(float target);
    void HideAll(bool animated);

    Platform::Ref<SimpleButton> TopButton_;
    Platform::Ref<SimpleButton> BottomButton_;
    Platform::Ref<Platform::UI::ScrollRect> ScrollRect_;
    float EdgeDetectionMargin_ = 0.05f;
    float HideDuration_ = 1.5f;
    float FadeDuration_ = 0.3f;
    float ScrollDuration_ = 0.5f;
    float RequiredShowScrollDuration_ = 1;
    float VelocitySignificanceThreshold_ = 0.1f;

    Fader _topButtonFader;
    Fader _bottomButtonFader;
    Kivo::Systems::TweenSystem::Main::TweenHandle _scrollTween;
    bool _isDisabled = false;
    double _lastScrollChangeTime = 0;
    float _moveAccumulator = 0;
    float _resetAccumulator = 0;
    bool _showButtons = false;
    Platform::SubscriptionToken _valueChangedToken;
};

}  // namespace ZuvodoRazidav::UI::Common
