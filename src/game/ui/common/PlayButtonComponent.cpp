/*
 * Drives the play button: what a click does, which number it shows, and the effects that accompany
 * a change. BuildTemplate assembles the parts in code, and Initialize then fixes the click action,
 * writes the first text and subscribes to language changes until OnDestroy. The animation methods
 * are started by callers and run as tasks or tweens over several frames. Those that wait or move
 * the crown are tied to cancellation tokens, so they stop with the component.
 */
#include "game/ui/common/PlayButtonComponent.h"

#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "platform/render/AnimationClip.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::Common {

namespace {
using Kivo::Systems::Localization::LocalizationAdmin;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings;
using Meta::EliteRounds::EliteRoundsEvent;

// Elite rounds that are running or not due both load the current level; only an inactive event
// that should start leads to StartEliteRounds.
std::function<void()> ChooseClickAction() {
    if (EliteRoundsEvent::IsActive()) return &InGame::Session::LevelOperations::LoadCurrentLevel;
    if (EliteRoundsEvent::NotActiveShouldStart()) return &EliteRoundsEvent::StartEliteRounds;
    return &InGame::Session::LevelOperations::LoadCurrentLevel;
}

// Without a session (the audio system not started) nothing is heard.
void PlayInGameSession(const PlayButtonComponent::Sfx& sfx) {
    if (sfx && Main::Game::AudioSession())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(sfx, Main::Game::AudioSession());
}

void PlayIfSet(const Platform::Ref<PlayButtonComponent::UIParticle>& particle) {
    if (PlayButtonComponent::UIParticle* live = particle.GetOrNull()) live->Play();
}

// 0 at both ends and 1 in the middle: the scale goes out to the amount and back.
PlayButtonComponent::Curve PulseCurve() {
    return PlayButtonComponent::Curve(
        std::make_shared<const Platform::AnimationCurve>(Platform::AnimationCurve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}})));
}

// Scale goes from 1 to 1.12 at 0.2 s and back to 1 at 0.4 s. BuildTemplate sets the text change
// delay to the same 0.2 s, so the number swaps at the peak; the two values belong together.
std::shared_ptr<Platform::AnimationClip> NumberChangeClip() {
    auto clip = std::make_shared<Platform::AnimationClip>();
    for (auto axis : {Platform::AnimationClip::Property::LocalScaleX, Platform::AnimationClip::Property::LocalScaleY})
        clip->SetCurve(axis, Platform::AnimationCurve({{0, 1, 0, 0}, {0.2f, 1.12f, 0, 0}, {0.4f, 1, 0, 0}}));
    return clip;
}

// Used both for the crown's raised start and for the length of its fall, so that the fall ends
// exactly at the resting place.
constexpr float CrownDrop = 200;

// The y curve is relative to where the crown stands when the tween starts: it goes from 0 to -200
// within half a second.
MultiPropertyTweenSettings CrownDropTween() {
    MultiPropertyTweenSettings settings = MultiPropertyTweenSettings::Default().WithDuration(0.5f);
    settings.TweenPosY = true;
    settings.PositionIsRelative = true;
    settings.PosYCurve = Kivo::Systems::TweenSystem::Tweens::Custom::ValueCurve(std::make_shared<const Platform::AnimationCurve>(
        Platform::AnimationCurve({{0, 0, 0, 0}, {1, -CrownDrop, 0, 0}})));
    return settings;
}
}  // namespace

PlayButtonComponent* PlayButtonComponent::BuildTemplate(Kivo::Core::EngineUIReplacements::SimpleButton& button) {
    Platform::GameObject& root = *button.GetGameObject();
    auto* text = root.AddComponent<Kivo::Core::Tools::CompositeRichText>();
    text->OnValidate();
    auto* play = root.AddComponent<PlayButtonComponent>();
    play->SetButton(&button);
    play->SetButtonText(text);

    // The crown shows with the arena's look; the default look keeps it hidden.
    Platform::GameObject* crown = TemplateParts::AnchoredChild(root, "Crown", {0.5f, 1}, {180, 120}, {0, -40});
    crown->AddComponent<Platform::UI::Image>()->SetColor({1, 0.8f, 0.2f, 1});
    crown->SetActive(false);
    play->SetCrown(crown->GetTransform());
    // Read after the child has been anchored, as this is the place the crown must land on. A
    // resting y of 10 gives a start of 210, and the tween brings it back to 10.
    const Platform::Vector3 resting = crown->GetTransform()->LocalPosition();
    play->SetCrownInitialPosition({resting.x, resting.y + CrownDrop});
    play->SetCrownTween(CrownDropTween());

    auto* animation = root.AddComponent<Platform::Animation>();
    animation->AddClip(NumberChangeClip(), "PlayButtonNumberChange");
    play->SetPlayButtonAnimation(animation);
    play->SetPlayButtonParticleSystem(
        TemplateParts::StretchedChild(root, "NumberChangeParticle")->AddComponent<UIParticle>());
    play->SetPlayButtonTextParticleDelay(0.1f);
    play->SetPlayButtonTextChangeDelay(0.2f);

    // The scale target is the root itself, so a pulse moves the whole button, including its text
    // and the crown.
    play->SetPlayButtonScaleTransform(root.GetTransform());
    play->SetPlayButtonScaleEase(PulseCurve(), PulseCurve());
    play->SetPlayButtonTextScaleEase(PulseCurve(), PulseCurve());
    play->SetParticle(TemplateParts::StretchedChild(root, "PulseParticle")->AddComponent<UIParticle>());

    play->SetMushroomEventDoubleIndicator(Meta::Mushroom::MushroomEventPlayButtonDoubleIndicator::Build(root));
    return play;
}

// Needs the button and its text to be set. Run it once per component, since each call adds another
// click handler and a repeated one would start the action twice per click.
void PlayButtonComponent::Initialize() {
    // The choice is made once, here; an event that starts or ends later does not change what this
    // button does.
    _clickAction = ChooseClickAction();
    // The handler holds its own copy of the action and no pointer to the component, so it does not
    // depend on the component's lifetime.
    Button_->Clicked.Add([action = _clickAction] { action(); });
    SetPlayButtonText(GetLevelText(0));
    if (auto* indicator = MushroomEventDoubleIndicator_.GetOrNull()) indicator->Initialize();
    LocalizationAdmin::OnLanguageChanged.Add(this, &PlayButtonComponent::SetButtonTextOnLanguageChange);
}

// The offset lets a caller ask for a neighbouring number: at level 12, an offset of 1 gives the
// text for 13. Without player data the count starts from level 1. During elite rounds the round
// number takes the level's place.
std::string PlayButtonComponent::GetLevelText(int offset) {
    if (EliteRoundsEvent::IsActive())
        return LocalizationAdmin::Get("round", {{"number", EliteRoundsEvent::RoundNumber() + offset}});
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int number = (data ? data->CurrentVisualLevelNumber() : 1) + offset;
    return LocalizationAdmin::Get("play", {{"number", number}});
}

void PlayButtonComponent::SetPlayButtonText(const std::string& text) { ButtonText_->SetText(text); }

// Rebuilds the text for the current number, replacing whatever PlayButtonAnimation last wrote.
void PlayButtonComponent::SetButtonTextOnLanguageChange() { SetPlayButtonText(GetLevelText(0)); }

std::string PlayButtonComponent::Text() const { return ButtonText_->GetText(); }

// The text is taken by value because it is used after the wait, when a caller's string might
// already be gone. Without an animation component or any state the scale effect is skipped, but
// the text still changes.
Platform::Task<> PlayButtonComponent::PlayButtonAnimation(std::string newText) {
    if (Platform::Animation* animation = PlayButtonAnimation_.GetOrNull(); animation && !animation->States().empty())
        animation->Play(animation->States().front().name);
    const Platform::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    // Started without being awaited, so both delays count from the same moment: with the
    // template's values the particle plays at 0.1 s and the text changes at 0.2 s.
    PlayParticleAfterDelay(destroyed).Forget();
    co_await Platform::Delay(PlayButtonTextChangeDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                             destroyed);
    // Reached only if the component still exists, because its destruction cancels the wait above.
    SetPlayButtonText(newText);
    PlayInGameSession(ButtonSfx_);
}

Platform::Task<> PlayButtonComponent::PlayParticleAfterDelay(Platform::CancellationToken token) {
    // Destroying the component ends the wait as a cancellation, which the forgotten task drops.
    co_await Platform::Delay(PlayButtonTextParticleDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                             token);
    PlayIfSet(PlayButtonParticleSystem_);
}

void PlayButtonComponent::AnimateCrown() {
    // Stops a drop that is still running; otherwise two tweens would write the crown's position at
    // once.
    DisposeCrownSource();
    _crownCts.emplace();
    // The raised start must be set before the tween begins, because the tween moves relative to
    // it.
    Crown_->SetLocalPosition({CrownInitialPosition_.x, CrownInitialPosition_.y, 0});
    MultiPropertyTweenExtensions::TweenMulti(Crown_, {}, CrownTween_).AddCancellationToken(_crownCts->Token()).Forget();
}

void PlayButtonComponent::PlayButtonScaleAnimation() {
    // Both pairs act on the one transform; on each axis the later tween's value is the one seen.
    const Platform::Vector3 one{1, 1, 1};
    // The axis mask lets x and y follow separate eases. All four tweens share one duration, and
    // with the template's curves each returns to scale 1.
    const auto pulse = [&](float amount, const Curve& ease, AxisMask axis) {
        ScaleTweenExtensions::TweenScale(PlayButtonScaleTransform_, one, {amount, amount, amount},
                                         PlayButtonScaleDuration_, ease, 0, axis)
            .Forget();
    };
    pulse(PlayButtonScaleAmount_, PlayButtonScaleEaseX_, AxisMask::X);
    pulse(PlayButtonScaleAmount_, PlayButtonScaleEaseY_, AxisMask::Y);
    pulse(PlayButtonTextScaleAmount_, PlayButtonTextScaleEaseX_, AxisMask::X);
    pulse(PlayButtonTextScaleAmount_, PlayButtonTextScaleEaseY_, AxisMask::Y);
    PlayIfSet(Particle_);
    // A missing config or audio library only leaves out the sound; the pulse and the particle have
    // already started.
    const auto& config = Main::Game::Config();
    if (config && config->AudioLibrary()) PlayInGameSession(config->AudioLibrary()->HintButtonHit());
}

// Can be called at any time, as an empty source returns at once. Cancelling comes before disposing
// so that the tween holding the token is told to stop, and the reset makes a later call harmless.
void PlayButtonComponent::DisposeCrownSource() {
    if (!_crownCts) return;
    _crownCts->Cancel();
    _crownCts->Dispose();
    _crownCts.reset();
}

void PlayButtonComponent::OnDestroy() {
    DisposeCrownSource();
    // Must match the Add in Initialize; a leftover subscription would call into a destroyed
    // component at the next language change.
    LocalizationAdmin::OnLanguageChanged.Remove(this, &PlayButtonComponent::SetButtonTextOnLanguageChange);
}

}  // namespace ZuvodoRazidav::UI::Common
