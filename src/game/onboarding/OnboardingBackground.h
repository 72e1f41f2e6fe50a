#pragma once
// The shared tutorial background: a full-screen dim on the UI that fades in and out, can move onto
// the level items' sorting layer, carries the tutorials' instruction panels (ContentParent, which
// fades with it) and holds the mask view that cuts a hole around one item.
//
// When it wakes it reads its canvas group's alpha as the alpha of a shown overlay, hides the
// group, remembers its canvas's sorting order and moves itself to the UI overlay layer. A show or
// hide that matches the current state does nothing; otherwise it fades the dim itself only while
// no hole is active, and completes when the overlay's fade ends (cancelled when it is destroyed).
// Main thread.

#include <optional>

#include "game/onboarding/OnboardingMaskView.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace Platform {
class Transform;
}

namespace ZuvodoRazidav::Onboarding {

class OnboardingBackground : public Platform::Component {
public:
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    Platform::Ref<Platform::UI::CanvasGroup> _Image;
    TweenSettings _TweenSettings = TweenSettings::Default();
    Platform::Ref<OnboardingMaskView> _MaskView;

    // alpha replaces the template's alpha for this show.
    Platform::Task<> SetIsVisible(bool isVisible, bool toItemLayer = false, std::optional<float> alpha = {});
    void MoveToItemLayer();
    void MoveToDefaultLayer();
    void SetMaxSortingOrder();

    Platform::Transform* ContentParent() const;
    OnboardingMaskView* MaskView() const { return _MaskView.GetOrNull(); }
    bool IsVisible() const { return _isVisible; }

protected:
    void Awake() override;

private:
    float _enabledAlpha = 1;
    bool _isVisible = false;
    Platform::Ref<Platform::UI::Canvas> _canvas;
    int _maxSortingOrder = 0;
};

}  // namespace ZuvodoRazidav::Onboarding
