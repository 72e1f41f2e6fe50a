#pragma once
// The first-use tutorial of a skill, deferred: on its level, once enough items are collected, a
// claim popup presents the skill; when it is hidden the skill is unlocked and stored at once, the
// button is shown and lifted above the dimmed tutorial background with an explanatory panel at
// its height, and after half a second the first press of the button ends the tutorial (the
// button then runs the skill as usual). Item taps and the camera are off from the unlock until
// that press.
//
// When the session ends during a run, the panel is destroyed and the overlay view is hidden
// (which puts the lifted button back into its screen, so it goes with that screen) and destroyed;
// nothing else is restored for the ending session. A session that ends before the unlock leaves
// the skill locked, so the tutorial comes again.
//
// HintTutorial and CompassTutorial differ only in the hooks below. Main thread.
//
// JSON: the base fields, the info template (named by the subclass), "_UnlockThreshold",
// "_OverlayViewTemplate".

#include <string_view>

#include "game/onboarding/InGameTutorial.h"
#include "game/ui/common/OverlayView.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "platform/object/Ref.h"
#include "platform/task/CancellationToken.h"

namespace ZuvodoRazidav::InGame::Skill {
struct SkillState;
}
namespace ZuvodoRazidav::PersistentData {
class PersistentDataHandler;
}
namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {
class GameplayViewController;
class SkillButton;
}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay

namespace ZuvodoRazidav::Onboarding {

class SkillTutorial : public InGameTutorial {
public:
    using StoredState = Kivo::Core::Tools::PersistentData::Persistent<InGame::Skill::SkillState>;
    using GameplayScreen = UI::ViewControllers::Gameplay::GameplayViewController;

    // How long the lifted button stays unpressable.
    static constexpr double ButtonLockSeconds = 0.5;

    SkillTutorial() { InitialDelay_ = 0.5f; }

    std::shared_ptr<const Platform::Prefab> InfoTemplate_;
    int UnlockThreshold_ = 3;
    std::shared_ptr<const Platform::Prefab> OverlayViewTemplate_;

    bool IsDeferred() const override { return true; }
    Platform::Task<> Run(std::shared_ptr<InGame::Session::GameSession> gameSession,
                         OnboardingBackground* background) override;

    // The overlay of the last run; none before the first or once destroyed.
    UI::Common::OverlayView* OverlayView() const { return _overlayView.GetOrNull(); }

protected:
    // What the run works on, on the visible gameplay screen.
    struct Targets {
        UI::ViewControllers::Gameplay::SkillButton* button = nullptr;
        Platform::Transform* infoTarget = nullptr;
        Platform::GameObject* lifted = nullptr;
    };

    // "HintTutorial" and "hint": the prefix and the skill of the log lines.
    virtual std::string_view LogName() const = 0;
    virtual std::string_view SkillName() const = 0;
    virtual StoredState& State(PersistentData::PersistentDataHandler& data) const = 0;
    // Shows the claim popup and completes when it has been hidden.
    virtual Platform::Task<> ShowClaimPopup(const Platform::CancellationToken& token) const = 0;
    // Shows the button now that the skill is unlocked and names what the run lifts and targets.
    virtual Targets RefreshAndFind(GameplayScreen& gameplay) const = 0;

    // The stored unlocked flag; false without stored data.
    bool IsUnlocked() const;
    // The base fields, the info template under infoMember, the threshold and the overlay template.
    void ReadSkillTutorial(const nlohmann::json& json, std::string_view infoMember);

private:
    Platform::Ref<UI::Common::OverlayView> _overlayView;
};

}  // namespace ZuvodoRazidav::Onboarding
