/*
 * Runs a skill's first-use tutorial from the claim popup to the first press of its button;
 * subclass hooks supply the popup, the stored state and the parts of the screen to work on. Run is
 * a coroutine, and what it builds for the press lives in a shared GuidedStep held also by the
 * press handler and the cancellation callback. Whichever of the two comes first takes the step
 * apart and settles the task that Run awaits. The unlock comes before the screen is searched,
 * because the button is shown only for an unlocked skill.
 */
#include "game/onboarding/SkillTutorial.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/skill/SkillState.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/main/Game.h"
#include "game/onboarding/OnboardingBackground.h"
#include "game/onboarding/TutorialInfoView.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/gameplay/SkillButton.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Systems::UISystem::UIAdmin;
using UI::Common::OverlayView;
using UI::ViewControllers::Gameplay::SkillButton;

namespace {

// A run cannot record the unlock without stored data, so its absence is an error here, while
// IsUnlocked just answers false.
PersistentData::PersistentDataHandler& Data(std::string_view logName) {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException(fmt::format("{0}: there is no stored data.", logName));
    return *data;
}

// A session may lack either controller; the missing one is skipped.
void SetControlsActive(InGame::Session::GameSession& session, bool active) {
    if (auto* input = session.InputController()) input->SetIsActive(active);
    if (auto* camera = session.CameraController()) camera->SetIsActive(active);
}

// The object may already have gone with its parent, so a dead reference is passed over.
void DestroyObject(const Platform::Ref<Platform::GameObject>& object) {
    if (object.IsAlive()) Platform::Destroy(object.Get());
}

// What the guided step made, shared by the press handler and the session's clean-up: neither
// refers into the run's frame, so either may run after the run has ended.
struct GuidedStep {
    // References rather than pointers, since the screen or background can be destroyed while the
    // step waits; each use checks again.
    Platform::Ref<SkillButton> button;
    Platform::Ref<Platform::GameObject> info;
    Platform::Ref<OverlayView> overlay;
    Platform::Ref<OnboardingBackground> background;
    // Empty until the button lock has ended, so a session ending earlier finds no handler to
    // remove.
    std::optional<Platform::SubscriptionToken> press;
    Platform::TaskCompletionSource<> pressed;

    void RemovePressHandler() {
        if (press)
            if (SkillButton* b = button.GetOrNull()) b->OnSkillButtonClicked.Remove(*press);
        // Cleared even when the button is gone, so a second call does nothing.
        press.reset();
    }
    // The handler goes first, so another press cannot repeat the step. The result is set last
    // because it resumes Run at once, and by then the panel, dim and overlay must have been dealt
    // with.
    void OnPress() {
        RemovePressHandler();
        DestroyObject(info);
        if (OnboardingBackground* b = background.GetOrNull()) b->SetIsVisible(false).Forget();
        // Hidden but not destroyed, unlike in OnCancelled.
        if (OverlayView* o = overlay.GetOrNull()) o->Hide();
        pressed.TrySetResult();
    }
    // The session ended: the lifted button goes back into its screen before the overlay goes, so
    // it is destroyed with that screen.
    void OnCancelled(const Platform::CancellationToken& token) {
        RemovePressHandler();
        DestroyObject(info);
        OverlayView::HideAndDestroy(overlay);
        // If Run is waiting for the press, its await throws and the controls stay off for the
        // ending session. If it is still in the lock delay, the token itself ends that delay.
        pressed.TrySetCanceled(token);
    }
};

// The panel is given its parent before the view sets its height, as that is a world position. A
// template without the view on its root stays where it was built.
Platform::Ref<Platform::GameObject> ShowInfo(const Platform::Prefab* prefab, Platform::Transform* parent,
                                             const Platform::Transform& target) {
    Platform::GameObject* info = Platform::Instantiate(prefab, parent, false);
    UIAdmin::ToOverlayLayer(info, false);
    if (auto* view = info->GetComponent<TutorialInfoView>()) view->Show(target);
    return info;
}

// The object stays where it stands on screen, now above the dim.
OverlayView* Lift(const Platform::Prefab* prefab, Platform::Transform* parent, Platform::GameObject* lifted) {
    auto* overlay = Platform::InstantiateComponent<OverlayView>(prefab, parent);
    // Run can check only that a template is set; whether it holds the view shows up here.
    if (!overlay) throw Platform::InvalidOperationException("The overlay template has no overlay view.");
    auto children = std::make_shared<std::vector<OverlayView::Child>>(
        std::vector<OverlayView::Child>{OverlayView::Child(lifted, false, true, false, false)});
    overlay->Show({std::move(children), true});
    return overlay;
}

}  // namespace

bool SkillTutorial::IsUnlocked() const {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data && State(*data).Value().IsUnlocked;
}

void SkillTutorial::ReadSkillTutorial(const nlohmann::json& json, std::string_view infoMember) {
    namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
    ReadBase(json);
    ReadTemplate(json, infoMember, InfoTemplate_);
    if (const nlohmann::json* value = RecordReader::FindMember(json, "UnlockThreshold_"); value && !value->is_null())
        RecordReader::ReadValue(*value, UnlockThreshold_);
    ReadTemplate(json, "_OverlayViewTemplate", OverlayViewTemplate_);
}

Platform::Task<> SkillTutorial::Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                                    OnboardingBackground* backgroundObject) {
    using Platform::Loop::Phase;
    if (!gameSession) throw Platform::ArgumentNullException("gameSession");
    // Checked before the popup, so a tutorial with a missing template fails without unlocking
    // anything.
    if (!InfoTemplate_ || !OverlayViewTemplate_)
        throw Platform::InvalidOperationException(fmt::format("{0}: its info or overlay template is not set.", LogName()));
    // The background can be destroyed during any of the waits below, so it is kept as a reference
    // and not as the raw pointer.
    const Platform::Ref<OnboardingBackground> background = backgroundObject;
    const Platform::CancellationToken token = gameSession->CancellationToken();
    co_await Platform::Delay(InitialDelay_, Platform::DelayType::DeltaTime, Phase::Update, token);
    co_await ShowClaimPopup(token);

    // The data is looked up after the waits, not held across them. A failure further down ends the
    // tutorial but leaves the skill unlocked.
    InGame::Skill::SkillStateExtensions::UnlockSkill(State(Data(LogName())));
    KivoLogger::Info(fmt::format("{0}: Unlocked {1} skill.", LogName(), SkillName()));

    GameplayScreen* gameplay = UIAdmin::GetVisible<GameplayScreen>();
    if (!gameplay) throw Platform::InvalidOperationException(fmt::format("{0}: no gameplay screen is visible.", LogName()));
    const Targets targets = RefreshAndFind(*gameplay);
    // All three are checked before the controls are switched off, so a missing button does not
    // leave the level without input.
    if (!targets.button || !targets.infoTarget || !targets.lifted)
        throw Platform::NullReferenceException(fmt::format("{0}: the gameplay screen has no {1} button.", LogName(), SkillName()));

    SetControlsActive(*gameSession, false);
    Platform::Transform* parent = nullptr;
    if (OnboardingBackground* shown = background.GetOrNull()) {
        shown->SetIsVisible(true).Forget();
        shown->SetMaxSortingOrder();
        parent = shown->GetTransform();
    } else if (Platform::UI::Canvas* canvas = UIAdmin::Canvas()) {
        // Without a background the main canvas takes the panel and the overlay; with neither, the
        // parent stays null.
        parent = canvas->GetTransform();
    }
    // Locked before it is lifted, so a tap left over from the popup cannot press it.
    targets.button->SetInteractable(false);

    auto step = std::make_shared<GuidedStep>();
    step->button = targets.button;
    step->background = background;
    // With a background the panel goes under its content parent, while the overlay goes under the
    // background's own transform.
    step->info = ShowInfo(InfoTemplate_.get(), background.IsAlive() ? background->ContentParent() : parent,
                          *targets.infoTarget);
    step->overlay = Lift(OverlayViewTemplate_.get(), parent, targets.lifted);
    _overlayView = step->overlay;
    // Registered once the step is filled, so the callback finds all that it has to remove.
    Platform::CancellationTokenRegistration cleanup = token.Register([step, token] { step->OnCancelled(token); });

    co_await Platform::Delay(ButtonLockSeconds, Platform::DelayType::DeltaTime, Phase::Update, token);
    // Resolved again, since the button may have been destroyed during the delay.
    SkillButton* button = step->button.GetOrNull();
    if (!button) throw Platform::ObjectDisposedException(fmt::format("{0}: the {1} button is gone.", LogName(), SkillName()));
    button->SetInteractable(true);
    KivoLogger::Info(fmt::format("{0}: Waiting for {1} button click...", LogName(), SkillName()));
    // Awaited directly: the press resumes this run inside the button's own press, before the
    // button runs the skill, so the skill's own input locks come after ours are lifted.
    step->press = button->OnSkillButtonClicked.Add([step] { step->OnPress(); });
    co_await step->pressed.Task();
    // The step is finished, so a later end of the session must not run OnCancelled on it.
    cleanup.Dispose();
    SetControlsActive(*gameSession, true);
}

}  // namespace ZuvodoRazidav::Onboarding
