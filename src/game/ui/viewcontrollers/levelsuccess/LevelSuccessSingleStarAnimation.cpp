/*
 * Lands one star: it starts the sound, runs a scale tween and an alpha tween side by side, and on
 * completion starts the star's particles and tells the caller. The settings are only read here, so
 * one value can serve several stars at once.
 */
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessSingleStarAnimation.h"

#include <memory>
#include <utility>

#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/ui/viewcontrollers/levelsuccess/AnimatedStarView.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/tweensystem/helpers/TweenGroup.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

namespace {
using Kivo::Systems::TweenSystem::Helpers::TweenGroup;

void PlayAll(const AnimatedStarView::ParticleSystems& systems) {
    for (const auto& system : systems)
        if (Platform::ParticleSystem* live = system.GetOrNull()) live->Play();
}
}  // namespace

// The sound is optional: without a config, audio library or session the star still lands.
void LevelSuccessSingleStarAnimation::Play(AnimatedStarView& star, std::function<void()> onComplete) const {
    const auto& config = Main::Game::Config();
    if (config && config->AudioLibrary() && Main::Game::AudioSession())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(
            config->AudioLibrary()->LevelSuccess_SingStarAnimation(), Main::Game::AudioSession());
    // Image throws when the star has none, which ends the call before any tween is made.
    Platform::Ref<Platform::UI::Graphic> image(star.Image());
    // With the default linear settings, both tweens are halfway at 0.125 s, at scale 1.3 and alpha
    // 0.5.
    TweenGroup group(
        TweenGroup::Type::Parallel,
        {TweenGroup::Item(Kivo::Systems::TweenSystem::Tweens::ScaleTween(
             Platform::Ref<Platform::Transform>(star.GetTransform()), StartScale_, EndScale_, ScaleTweenSettings_)),
         TweenGroup::Item(Kivo::Systems::TweenSystem::Tweens::GraphicAlphaTween(image, StartAlpha_, EndAlpha_,
                                                                                AlphaTweenSettings_))});
    group.AddCancellationToken(star.GetCancellationTokenOnDestroy());
    // The callback is added before Run, so a completion cannot come too early for it. It holds a
    // reference that can be tested, as the star may be gone by then.
    group.AddOnComplete(
        [starRef = Platform::Ref<AnimatedStarView>(&star), onComplete = std::move(onComplete)](bool completed) {
            AnimatedStarView* live = starRef.GetOrNull();
            if (!completed || !live) return;
            PlayAll(live->GetParticleSystems());
            PlayAll(live->EnabledParticleSystems());
            // An empty std::function throws when called, so a caller that passes none is skipped.
            if (onComplete) onComplete();
        });
    group.Run();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
