#pragma once
// The in-level popup of the arena's timer tutorial: shown over the gameplay screen, it lifts that
// screen's arena timer above its overlay in place (the overlay's own dim hidden), points an arrow
// at it from above and waits for the player to press it; the press hides the popup, and hiding
// puts the timer back. Without a visible gameplay screen with a timer and its button nothing can
// be pressed: the popup logs an error and hides itself. Main thread.

#include <string_view>

#include "game/ui/common/OverlayView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

class EliteRoundsTimerView;

class EliteRoundsInGameOnboardingViewController : public Kivo::Systems::UISystem::ViewController<> {
public:
    static constexpr std::string_view TemplateName = "EliteRoundsInGameOnboarding";
    static void RegisterTemplate();

    void Initialize() override {}
    void OnShow() override;
    void OnAfterShow() override;
    void OnHide() override;
    // Cleared with the UI while shown: the timer's button no longer calls a popup that is gone.
    void Dispose() override { StopListening(); }

    // Whether the popup waits for the timer's press.
    bool IsListening() const { return _listenedButton.IsAlive(); }
    Platform::RectTransform* Arrow() const { return Arrow_.GetOrNull(); }

    void SetOverlayView(UI::Common::OverlayView* overlay) { OverlayView_ = overlay; }
    void SetArrow(Platform::RectTransform* arrow) { Arrow_ = arrow; }
    // Units between the timer's top edge and the arrow's tip.
    void SetArrowGap(float gap) { ArrowGap_ = gap; }

private:
    // The visible gameplay screen's timer, when it can be pressed.
    static EliteRoundsTimerView* PressableTimer();
    void PlaceArrowAbove(const Platform::RectTransform& timer);
    void OnTimerPressed();
    void StopListening();

    Platform::Ref<UI::Common::OverlayView> OverlayView_;
    Platform::Ref<Platform::RectTransform> Arrow_;
    float ArrowGap_ = 6;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> _listenedButton;
    Platform::SubscriptionToken _clickToken;
};

}  // namespace ZuvodoRazidav::Meta::EliteRounds
