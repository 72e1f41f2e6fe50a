/*
 * Runs two independent tasks for each show: one waits out the fake search, plays the sound and
 * hides the screen, the other cycles the dots on the label. They share nothing but the visibility
 * token, so the hide at the end of the first is also what stops the second. The template builder
 * supplies the label that the dot task writes to.
 */
#include "game/ui/viewcontrollers/cityrush/CityRushMatchmakingViewController.h"

#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::CityRush {

namespace {
Platform::DelayAwaiter Wait(float seconds, const Platform::CancellationToken& token) {
    return Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
}
}  // namespace

void CityRushMatchmakingViewController::OnShow() {
    RunFakeMatchmaking(VisibilityCancellationToken()).Forget();
    AnimateDots(VisibilityCancellationToken()).Forget();
}

std::string CityRushMatchmakingViewController::Text() const {
    const Kivo::Core::Tools::CompositeRichText* text = Text_.GetOrNull();
    return text ? text->GetText() : std::string();
}

// A screen hidden early cancels the wait, and the early return then skips both the sound and a
// second HideSelf.
Platform::Task<> CityRushMatchmakingViewController::RunFakeMatchmaking(Platform::CancellationToken token) {
    try {
        co_await Wait(FakeMatchmakingDuration_, token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    MatchFoundSfx_.PlayInSession();
    HideSelf();
}

Platform::Task<> CityRushMatchmakingViewController::AnimateDots(Platform::CancellationToken token) {
    Kivo::Core::Tools::CompositeRichText* text = Text_.GetOrNull();
    if (!text) co_return;
    // The label's text is captured before any dots are added, and each step writes prefix plus one
    // state. Appending to the current text would make the dots pile up.
    const std::string prefix = text->GetText();
    // Without dot states there is nothing to cycle: the label keeps its own text.
    if (DotStates_.empty()) co_return;
    std::size_t k = 0;
    try {
        while (!token.IsCancellationRequested()) {
            text->SetText(prefix + DotStates_[k]);
            // Wraps at the end of the list: with three states k runs 0, 1, 2, 0. The modulo relies
            // on the check above that the list is not empty.
            k = (k + 1) % DotStates_.size();
            co_await Wait(DotCycleInterval_, token);
            // The label can be destroyed during the wait, which would leave the raw text pointer
            // dangling, so the Ref is checked before the loop writes again.
            if (!Text_.IsAlive()) co_return;
        }
    } catch (const Platform::OperationCanceledException&) {
    }
    // The next show starts from the label's own text again.
    if (Kivo::Core::Tools::CompositeRichText* alive = Text_.GetOrNull()) alive->SetText(prefix);
}

void CityRushMatchmakingViewController::RegisterTemplate() {
    using Common::TemplateParts;
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CityRushMatchmakingViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, CityRushMatchmakingViewController& screen) {
            TemplateParts::ScreenRoot(root);
            Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "MatchmakingPanel", {0.5f, 0.5f}, {900, 400});
            panel->AddComponent<Platform::UI::Image>()->SetColor({0.16f, 0.3f, 0.22f, 1});
            Platform::GameObject* label = TemplateParts::LocalizedLabel(*panel, "Text", "city_rush_matchmaking", 60);
            auto* text = label->AddComponent<Kivo::Core::Tools::CompositeRichText>();
            text->OnValidate();
            screen.Text_ = text;
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::CityRush
