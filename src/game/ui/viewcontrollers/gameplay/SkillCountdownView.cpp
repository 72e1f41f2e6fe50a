#include "game/ui/viewcontrollers/gameplay/SkillCountdownView.h"

#include <cmath>
#include <string>

#include "game/ingame/skill/SkillEffect.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/YieldAwaiter.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

using Kivo::Core::Utilities::AsyncUtilities;

void SkillCountdownView::Initialize(std::shared_ptr<InGame::Skill::SkillEffect> effect) {
    Unsubscribe();
    _skillEffect = std::move(effect);
    if (_skillEffect) _runFinishedSubscription = _skillEffect->OnRunFinished.Add(this, &SkillCountdownView::Hide);
    GetGameObject()->SetActive(false);
}

void SkillCountdownView::Show(float duration) {
    GetGameObject()->SetActive(true);
    AsyncUtilities::CancelDisposeNew(_cts);
    Countdown(duration, AsyncUtilities::SafeToken(_cts)).Forget();
}

void SkillCountdownView::Hide() {
    AsyncUtilities::CancelDisposeNull(_cts);
    GetGameObject()->SetActive(false);
}

void SkillCountdownView::ShowRemaining(float fill, int seconds) {
    if (Platform::UI::Image* image = FillImage_.GetOrNull()) image->SetFillAmount(fill);
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    if (Kivo::Core::Tools::CompositeRichText* text = TimerText_.GetOrNull()) text->SetText(std::to_string(seconds));
}

Platform::Task<> SkillCountdownView::Countdown(float duration, Platform::CancellationToken token) {
    const Platform::Ref<SkillCountdownView> self = this;
    _shownSeconds = -1;
    float elapsed = 0;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        const float remaining = duration - elapsed;
        self->ShowRemaining(remaining / duration, static_cast<int>(std::ceil(remaining)));
        try {
            co_await Platform::NextFrame(token);
        } catch (const Platform::OperationCanceledException&) {
            co_return;
        }
        // A cancellation resumes above, so the view is alive here unless destroyed without one.
        SkillCountdownView* view = self.GetOrNull();
        if (!view) co_return;
        if (!view->_skillEffect || !view->_skillEffect->IsPaused())
            elapsed += static_cast<float>(Platform::Time::DeltaTime());
    }
    if (token.IsCancellationRequested()) co_return;
    self->ShowRemaining(0, 0);
}

void SkillCountdownView::Unsubscribe() {
    if (_skillEffect && _runFinishedSubscription) _skillEffect->OnRunFinished.Remove(*_runFinishedSubscription);
    _runFinishedSubscription.reset();
}

void SkillCountdownView::OnDestroy() {
    Unsubscribe();
    AsyncUtilities::CancelDisposeNull(_cts);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
