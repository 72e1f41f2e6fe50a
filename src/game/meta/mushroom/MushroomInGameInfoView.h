#pragma once
// The mushroom event's counter panel on the gameplay screen: how many of the level's three
// mushrooms have been found ("{0}/{1}"). It waits off-screen beyond the right edge, slides in at
// each find and slides out DisplayDuration seconds (scaled time) after the last show or restart;
// a find bounces the icon, plays the season's find effect and, at exactly three, shows the
// complete mark with its particle. While the event does not run the panel stays inactive. Main
// thread.

#include <array>
#include <memory>
#include <vector>

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomInGameInfoView : public Platform::Component {
public:
    using UIParticle = Platform::Vendors::UIParticles::UIParticle;
    using MultiPropertyTweenSettings = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings;

    Platform::Ref<Platform::RectTransform> RectTransform_;
    Kivo::Core::Types::AnimationCurveWrapper Ease_;
    float SlideDuration_ = 0.3f;
    // Seconds the panel stays in after the last event that showed it.
    float DisplayDuration_ = 3;
    MultiPropertyTweenSettings BounceTweenSettings_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> MushroomCountText_;
    Platform::Ref<Platform::RectTransform> MushroomIcon_;
    std::vector<Platform::Ref<UIParticle>> MushroomParticles_;
    Platform::Ref<Platform::GameObject> MushroomCompleteIcon_;
    MultiPropertyTweenSettings CompleteIconTweenSettings_;
    Platform::Ref<UIParticle> CompleteIconParticle_;

    // Each time the gameplay screen shows: inactive unless the event runs; else the level's finds
    // so far (a resumed level keeps them), the season's icon, and the panel placed off-screen.
    void InitializeMushroom(const InGame::Session::GameSession* session);
    // One more mushroom found.
    void RefreshMushroomCount();

    // Slides in, with the auto-hide wait started again (only the wait when already shown).
    void Show();
    void Hide();
    bool IsShown() const { return _isVisible; }
    // Starts the auto-hide wait again: Hide once it ends while the panel exists.
    void RestartHideDelay();
    // Drops a pending auto-hide (a new cancellation source replaces the old one).
    void PauseAutoHide();
    void ResumeAutoHide() { RestartHideDelay(); }

    // The mushrooms of the session's level found so far, from its stored record.
    static int CountCollectedMushrooms(const InGame::Session::GameSession* session);
    // Measures the slide: in-position where the panel is, out-position just beyond the right edge.
    void Initialize();
    // The find effect of the stored season's look; none without effects.
    UIParticle* MushroomParticle() const;
    Platform::RectTransform* MushroomIconTarget() const { return MushroomIcon_.GetOrNull(); }

    int FoundCount() const { return _mushroomVisualCount; }
    Platform::Vector3 InPosition() const { return _inPosition; }
    Platform::Vector3 OutPosition() const { return _outPosition; }

protected:
    void OnDestroy() override;

private:
    void ShowCount();
    void Slide(const Platform::Vector3& from, const Platform::Vector3& to);

    Platform::Ref<Platform::UI::Canvas> _rootCanvas;
    Platform::Vector3 _inPosition;
    Platform::Vector3 _outPosition;
    Kivo::Systems::TweenSystem::Main::TweenHandle _slide;
    Kivo::Core::Utilities::AsyncUtilities::Source _hideDelayCts;
    bool _isVisible = false;
    int _mushroomVisualCount = 0;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
