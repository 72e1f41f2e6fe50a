#pragma once
// Introduces the item bar: with item taps and one-finger panning off (pinching stays), zooms the
// camera back to the level's starting size where it stands, dims the scene, shows the explanation
// on the background and lifts the gameplay screen's item bar above the dim through an overlay
// view; from half a second later the first click on the scene or press on the UI ends it, and
// the bar goes back to its place and order in the screen.
//
// When the session is cancelled the explanation is destroyed and the overlay hidden (the bar put
// back under its screen, so it goes with it) and destroyed; item taps and panning stay off for the
// ending session. A tap handler that was subscribed owns its completion and removes itself at the
// next click or refused press, whenever that comes.
//
// JSON: the base fields, "_ItemBarInfoTemplate" and "_OverlayViewTemplate" (registered template
// names), "_ZoomOutSettings".

#include "game/onboarding/InGameTutorial.h"
#include "game/ui/common/OverlayView.h"
#include "platform/object/Ref.h"

namespace ZuvodoRazidav::Onboarding {

class ItemBarTutorial : public InGameTutorial {
public:
    // Presses in this time after the bar is lifted do not end the tutorial.
    static constexpr float WaitBeforeTap = 0.5f;

    std::shared_ptr<const Platform::Prefab> ItemBarInfoTemplate_;
    std::shared_ptr<const Platform::Prefab> OverlayViewTemplate_;
    Kivo::Systems::TweenSystem::TweenSettings ZoomOutSettings_;

    std::string AnalyticsName() const override { return "ItemBar"; }
    Platform::Task<> Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                         OnboardingBackground* background) override;

    // The overlay of the last run; none once destroyed.
    UI::Common::OverlayView* OverlayView() const { return _overlayView.GetOrNull(); }

    static std::shared_ptr<ItemBarTutorial> FromJson(const nlohmann::json& json);

private:
    // Makes the overlay under the background (the main canvas without one) and lifts the visible
    // gameplay screen's item bar into it; none without a template.
    void ShowOverlay(OnboardingBackground* background);

    Platform::Ref<UI::Common::OverlayView> _overlayView;
};

}  // namespace ZuvodoRazidav::Onboarding
