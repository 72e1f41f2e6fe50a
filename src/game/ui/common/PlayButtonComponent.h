#pragma once
// The home screen's big play button: it starts the next level (or, while the arena runs, the
// arena's round; or the arena itself once every level is finished) and shows the level or round
// number as localized text that follows language changes. Others trigger its three animations:
// the number change after a level, the crown's drop when the arena begins and a squash pulse when
// a reward icon lands on it. Main thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/meta/mushroom/MushroomEventPlayButtonDoubleIndicator.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "platform/math/Vector2.h"
#include "platform/object/Ref.h"
#include "platform/render/Animation.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace Kivo::Systems::AudioSystem::Data {
class SfxAudioClipData;
}

namespace ZuvodoRazidav::UI::Common {

class PlayButtonComponent : public Platform::Component {
public:
    using Curve = Kivo::Core::Types::AnimationCurveWrapper;
    using UIParticle = Platform::Vendors::UIParticles::UIParticle;
    using Sfx = std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>;

    // Makes a button of the default look into a play button: its text, the crown, the number
    // change's animation and bursts, the pulse's curves and the seasonal event's x2 mark. The
    // home screen's template calls it and initializes the result with the screen.
    static PlayButtonComponent* BuildTemplate(Kivo::Core::EngineUIReplacements::SimpleButton& button);

    // Chooses the click action once (the arena's level while the arena runs; else the arena's
    // start when it should start, else the next level), writes GetLevelText(0), starts the x2
    // mark and follows language changes. Once per instance (the home screen calls it).
    void Initialize();
    // "round" with "number" = the arena round + offset while the arena runs, else "play" with
    // "number" = the visual level number + offset.
    static std::string GetLevelText(int offset);
    void SetPlayButtonText(const std::string& text);
    void SetButtonTextOnLanguageChange();

    // The number change: the animation at once, the burst after its delay, the new text (and the
    // sound) after theirs, in scaled time. Destroying the component cancels the waits.
    Platform::Task<> PlayButtonAnimation(std::string newText);
    // The crown's drop, from its start position each time (a running drop is cancelled).
    void AnimateCrown();
    // The squash pulse on the scale transform (not awaited), its burst and the hint-hit sound.
    void PlayButtonScaleAnimation();

    Kivo::Core::EngineUIReplacements::SimpleButton* Button() const { return Button_.GetOrNull(); }
    std::string Text() const;

    // --- Designer settings ---
    void SetButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { Button_ = button; }
    void SetButtonText(Kivo::Core::Tools::CompositeRichText* text) { ButtonText_ = text; }
    void SetCrown(Platform::Transform* crown) { Crown_ = crown; }
    void SetCrownInitialPosition(Platform::Vector2 position) { CrownInitialPosition_ = position; }
    void SetCrownTween(Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings settings) {
        CrownTween_ = std::move(settings);
    }
    void SetPlayButtonScaleTransform(Platform::Transform* transform) { PlayButtonScaleTransform_ = transform; }
    void SetPlayButtonAnimation(Platform::Animation* animation) { PlayButtonAnimation_ = animation; }
    void SetPlayButtonParticleSystem(UIParticle* particle) { PlayButtonParticleSystem_ = particle; }
    void SetPlayButtonTextParticleDelay(float seconds) { PlayButtonTextParticleDelay_ = seconds; }
    void SetPlayButtonTextChangeDelay(float seconds) { PlayButtonTextChangeDelay_ = seconds; }
    void SetMushroomEventDoubleIndicator(Meta::Mushroom::MushroomEventPlayButtonDoubleIndicator* indicator) {
        MushroomEventDoubleIndicator_ = indicator;
    }
    void SetPlayButtonScaleDuration(float seconds) { PlayButtonScaleDuration_ = seconds; }
    void SetPlayButtonScaleAmount(float amount) { PlayButtonScaleAmount_ = amount; }
    void SetPlayButtonScaleEase(Curve x, Curve y) {
        PlayButtonScaleEaseX_ = std::move(x);
        PlayButtonScaleEaseY_ = std::move(y);
    }
    void SetPlayButtonTextScaleAmount(float amount) { PlayButtonTextScaleAmount_ = amount; }
    void SetPlayButtonTextScaleEase(Curve x, Curve y) {
        PlayButtonTextScaleEaseX_ = std::move(x);
        PlayButtonTextScaleEaseY_ = std::move(y);
    }
    void SetParticle(UIParticle* particle) { Particle_ = particle; }
    void SetButtonSfx(Sfx sfx) { ButtonSfx_ = std::move(sfx); }

    float PlayButtonTextParticleDelay() const { return PlayButtonTextParticleDelay_; }
    float PlayButtonTextChangeDelay() const { return PlayButtonTextChangeDelay_; }
    float PlayButtonScaleDuration() const { return PlayButtonScaleDuration_; }
    float PlayButtonScaleAmount() const { return PlayButtonScaleAmount_; }
    float PlayButtonTextScaleAmount() const { return PlayButtonTextScaleAmount_; }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> PlayParticleAfterDelay(Platform::CancellationToken token);
    void DisposeCrownSource();

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> ButtonText_;
    Platform::Ref<Platform::Transform> Crown_;
    Platform::Vector2 CrownInitialPosition_;
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings CrownTween_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
    Platform::Ref<Platform::Transform> PlayButtonScaleTransform_;
    Platform::Ref<Platform::Animation> PlayButtonAnimation_;
    Platform::Ref<UIParticle> PlayButtonParticleSystem_;
    float PlayButtonTextParticleDelay_ = 0;
    float PlayButtonTextChangeDelay_ = 0;
    Platform::Ref<Meta::Mushroom::MushroomEventPlayButtonDoubleIndicator> MushroomEventDoubleIndicator_;
    float PlayButtonScaleDuration_ = 0.3f;
    float PlayButtonScaleAmount_ = 0.95f;
    Curve PlayButtonScaleEaseX_;
    Curve PlayButtonScaleEaseY_;
    float PlayButtonTextScaleAmount_ = 0.95f;
    Curve PlayButtonTextScaleEaseX_;
    Curve PlayButtonTextScaleEaseY_;
    Platform::Ref<UIParticle> Particle_;
    Sfx ButtonSfx_;

    std::function<void()> _clickAction;
    std::optional<Platform::CancellationTokenSource> _crownCts;
};

}  // namespace ZuvodoRazidav::UI::Common
