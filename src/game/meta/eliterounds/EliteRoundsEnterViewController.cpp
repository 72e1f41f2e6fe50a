/*
 * Shows the entry popup and runs its timed exit. The caller passes in two actions: EnterAnimation
 * calls the first at the press, plays sound and scaling, waits AnimationDelay_ seconds, then calls
 * the second and hides the popup. The template's builder supplies the panel to scale and the
 * button to press.
 */
#include "game/meta/eliterounds/EliteRoundsEnterViewController.h"

#include <string>

#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenExtensions.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

void EliteRoundsEnterViewController::Initialize() {
    // The click handler cannot await, so the task runs on by itself after the press.
    if (auto* enter = EnterButton_.GetOrNull()) enter->Clicked.Add([this] { EnterAnimation().Forget(); });
}

void EliteRoundsEnterViewController::OnShow() {
    // EnterAnimation hides the button, so a popup shown again needs it back.
    SetActive(EnterButton_, true);
    if (const auto& session = Main::Game::AudioSession()) session->StopMusic();
}

// Everything up to the delay runs within the press; the rest runs later, when the popup may have
// been destroyed in the meantime.
Platform::Task<> EliteRoundsEnterViewController::EnterAnimation() {
    // Copied, not referenced, so that both actions stay usable across the wait.
    const Data data = ViewData();
    // Ties the tween and the delay to the popup's life. If it is destroyed during the wait, the
    // delay is cancelled and the hide action does not run.
    const Platform::CancellationToken lifetime = GetCancellationTokenOnDestroy();
    if (data.OnShowAction) data.OnShowAction();
    const auto& config = Main::Game::Config();
    const auto& session = Main::Game::AudioSession();
    if (config && config->AudioLibrary() && session)
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(config->AudioLibrary()->EliteArenaEnter(), session);
    // Keeps a second press during the wait from running both actions again.
    SetActive(EnterButton_, false);
    if (Animation_.IsSet())
        Kivo::Systems::TweenSystem::Tweens::ScaleTweenExtensions::TweenScale(
            Animation_, Platform::Vector3{0.8f, 0.8f, 1}, {1.15f, 1.15f, 1},
            Kivo::Systems::TweenSystem::TweenSettings::Linear(AnimationDelay_, 0))
            .AddCancellationToken(lifetime)
            .Forget();
    // Uses the same AnimationDelay_ as the tween's settings, so one field adjusts both.
    // Cancellation leaves the method here.
    co_await Platform::Delay(AnimationDelay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, lifetime);
    // Called while the popup is still up, so the home screen is changed before the popup goes.
    if (data.OnHideAction) data.OnHideAction();
    HideSelf();
}

void EliteRoundsEnterViewController::RegisterTemplate() {
    using UI::Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<EliteRoundsEnterViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, EliteRoundsEnterViewController& popup) {
            TemplateParts::InteractiveScreenRoot(root);
            TemplateParts::Panel(root, "Dim", {0.05f, 0.02f, 0.1f, 0.75f});
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 900});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.35f, 0.18f, 0.42f, 1});
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {820, 200}, {0, -60}),
                                          "Label", "elite_arena_title", 72);
            TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Text", {0.5f, 0.5f}, {820, 300}, {0, 40}),
                                          "Label", "elite_arena_enter_text", 44);
            // The whole panel is scaled, with its title, text and button; the dim behind it is a
            // sibling and keeps its size.
            popup.Animation_ = panel->GetTransform();
            popup.EnterButton_ = TemplateParts::LocalizedButton(*panel, "EnterButton", {0.5f, 0}, {460, 150}, {0, 70},
                                                                Platform::Color{0.9f, 0.6f, 0.15f, 1}, "elite_arena_enter", 60);
        });
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
