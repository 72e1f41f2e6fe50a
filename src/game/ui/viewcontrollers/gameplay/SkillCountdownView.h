#pragma once
// The remaining time of a running skill on its button: a fill that empties and the seconds left,
// rounded up. Time stands still while the skill is paused. The effect's end hides it. Main thread;
// a frame of the countdown allocates nothing (the text changes once a second).

#include <memory>
#include <optional>

#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::InGame::Skill {
class SkillEffect;
}

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class SkillCountdownView : public Platform::Component {
public:
    Platform::Ref<Platform::UI::Image> FillImage_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> TimerText_;

    // Keeps the effect, hides the view whenever the effect's run finishes, and deactivates it.
    void Initialize(std::shared_ptr<InGame::Skill::SkillEffect> effect);
    // Shows the view and counts duration seconds down, replacing a running countdown.
    void Show(float duration);
    // Stops the countdown where it is and deactivates the view.
    void Hide();

protected:
    void OnDestroy() override;

private:
    Platform::Task<> Countdown(float duration, Platform::CancellationToken token);
    // The text changes only with the whole seconds.
    void ShowRemaining(float fill, int seconds);
    void Unsubscribe();

    std::shared_ptr<InGame::Skill::SkillEffect> _skillEffect;
    std::optional<Platform::SubscriptionToken> _runFinishedSubscription;
    std::optional<Platform::CancellationTokenSource> _cts;
    int _shownSeconds = -1;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
