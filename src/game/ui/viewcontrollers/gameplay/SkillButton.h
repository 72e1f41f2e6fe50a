#pragma once
// One skill button of the gameplay screen (hint or compass). Its badge tells what a press costs;
// a press runs the skill at once (first levels, or a use left), buys it with coins, pays it with a
// rewarded advertisement, or opens the skill offer or the in-level coin shop. While the skill runs
// the button is locked and, when it stands alone (compass switched off), slides off the right edge
// of the screen. After SkillReminderDelay seconds without a press or a collected item its icon
// plays the idle animation, then again once per delay. A press or collect while the reminder
// waits only moves the wait's start: it allocates nothing, as every found item comes here.
//
// Initialize is called once, by the gameplay screen. The coin-display mode and the coin switch are
// read then: later remote changes do not reach a running button. Main thread; an idle button does
// nothing per frame but the reminder's wait.

#include <memory>
#include <optional>

#include "game/ingame/skill/SkillState.h"
#include "game/ingame/skill/SkillType.h"
#include "game/remoteconfig/parameters/SkillCoinDisplay.h"
#include "game/ui/viewcontrollers/gameplay/SkillButtonBadge.h"
#include "game/ui/viewcontrollers/gameplay/SkillCountdownView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/AxisMask.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/math/Vector3.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/RestartableDelay.h"
#include "platform/task/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}
namespace ZuvodoRazidav::PersistentData {
class PersistentDataHandler;
}
namespace ZuvodoRazidav::InGame::Skill {
class SkillEffect;
}

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

class SkillButton : public Platform::Component {
public:
    using StoredState = Kivo::Core::Tools::PersistentData::Persistent<InGame::Skill::SkillState>;

    static constexpr const char* ANALYTICS_REASON_USE_WITH_REWARDED = "use_with_rewarded";
    static constexpr const char* ANALYTICS_REASON_USE_WITH_COIN = "use_with_coin";

    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> SimpleButton_;
    std::shared_ptr<InGame::Skill::SkillEffect> SkillEffect_;
    Platform::Ref<SkillButtonBadge> SkillButtonBadge_;
    // The part that is shown, hidden and slid.
    Platform::Ref<Platform::GameObject> ButtonParent_;
    // Moves in the reminder; the skill offer's flying icon lands on it.
    Platform::Ref<Platform::Transform> SkillIcon_;
    // The screen that holds the button; without it the button never slides.
    Platform::Ref<Kivo::Systems::UISystem::ViewControllerBase> ViewController_;
    // Set when the slide positions are computed: the outermost canvas above the button.
    Platform::Ref<Platform::UI::Canvas> RootCanvas_;
    Kivo::Systems::TweenSystem::TweenSettings HideTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Linear(0.25f);
    Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings BounceTweenSettings_ =
        Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
    Platform::Ref<Platform::Vendors::UIParticles::UIParticle> Particle_;
    // Optional.
    Platform::Ref<SkillCountdownView> CountdownView_;

    // Raised first on every press (the first-use tutorials listen).
    Platform::Event<> OnSkillButtonClicked;
    // Raised after the skill was bought with coins here.
    Platform::Event<> OnSkillPurchasedWithCoin;

    // The object tree of a button on root (a UI object): the button with its icon, badge and, for
    // a skill with a duration (the compass), the countdown. The caller sets SkillEffect_ and
    // ViewController_ and places root.
    static SkillButton* Build(Platform::GameObject& root, InGame::Skill::SkillType skillType);

    // Once per button; a second call logs an error and changes nothing.
    void Initialize(StoredState& persistent);
    void SetInteractable(bool interactable);
    void SetButtonVisible(bool visible);
    // The in-level coin shop, in the layout the shop bundle switch picks.
    static void ShowInGameShop();
    // The bounce with its particle (the skill offer's flying icon has landed).
    void BounceAnimation();
    void RefreshView();

    Platform::Transform* SkillIcon() const { return SkillIcon_.GetOrNull(); }
    InGame::Skill::SkillEffect* Effect() const { return SkillEffect_.get(); }
    // The stored state's unlocked flag; false before Initialize.
    bool IsUnlocked() const;
    InGame::Skill::SkillType SkillType() const { return _skillType; }

protected:
    void OnDestroy() override;

private:
    void OnButtonClick();
    // Whether the coin path took the press.
    bool TryHandleCoinButtonClick();
    void ShowSkillOffer();
    // Adds the use that was paid for and runs it while the button lives.
    static void BeginRun(const Platform::Ref<SkillButton>& button, InGame::Skill::SkillType skillType, const char* reason);
    Platform::Task<> RunSkill();
    void TriggerAnimate(bool animateOut);
    void ComputeSlidePositions();
    void StartReminderTimer();
    void StopReminderTimer();
    // Follows the found items of the active session (none without one), letting go of another.
    void FollowActiveSession();
    void OnItemCollected(int collectCount);
    void ResetIconScale();
    Platform::Task<> ReminderLoop(Platform::RestartableDelay delay, Platform::CancellationToken token);
    void OnRunFinished();

    StoredState* _persistentSkillState = nullptr;
    PersistentData::PersistentDataHandler* _dataHandler = nullptr;
    std::optional<Platform::SubscriptionToken> _clickedSubscription;
    std::optional<Platform::SubscriptionToken> _stateSubscription;
    std::optional<Platform::SubscriptionToken> _coinSubscription;
    std::optional<Platform::SubscriptionToken> _runFinishedSubscription;
    std::weak_ptr<InGame::Session::GameSession> _reminderSession;
    // Compared only, never followed: whether the active session is still the one followed.
    InGame::Session::GameSession* _reminderSessionAddress = nullptr;
    InGame::Skill::SkillType _skillType = InGame::Skill::SkillType::Hint;
    bool _suppressBadge = false;
    bool _initialized = false;
    RemoteConfig::Parameters::SkillCoinDisplay _skillCoinDisplay = RemoteConfig::Parameters::SkillCoinDisplay::Disabled;
    bool _coinSystemDisabled = false;
    Platform::Vector3 _inPosition;
    Platform::Vector3 _outPosition;
    Kivo::Systems::TweenSystem::Tweens::AxisMask _bitmask = Kivo::Systems::TweenSystem::Tweens::AxisMask::X;
    bool _hasSlidePositions = false;
    std::optional<Platform::CancellationTokenSource> _reminderCancellationTokenSource;
    // The running loop's wait, moved on by every collect and press.
    std::optional<Platform::RestartableDelay> _reminderDelay;
    std::optional<Platform::CancellationTokenSource> _hideCancellationTokenSource;
    std::optional<Platform::CancellationTokenSource> _bounceCancellationTokenSource;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
