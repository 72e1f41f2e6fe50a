/*
 * Builds a skill's button and carries a press through to the run of its effect. A press uses a
 * stored use if there is one, and otherwise leads to coins, an offer, a shop or a rewarded
 * advertisement; a paid use is first added to the stored count and then run like any other. The
 * badge is redrawn from the stored values whenever the skill state or the coins change, except
 * while a paid run suppresses it. Alongside this a reminder loop animates the icon when the player
 * has neither pressed the button nor found an item for a while. SkillEffect_ has to be set before
 * Initialize, which subscribes to everything that OnDestroy later removes.
 */
#include "game/ui/viewcontrollers/gameplay/SkillButton.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/skill/SkillEffect.h"
#include "game/ingame/skill/SkillTypeExtensions.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/gameplay/SkillButtonBadge.h"
#include "game/ui/viewcontrollers/gameplay/SkillCountdownView.h"
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"
#include "game/ui/viewcontrollers/shop/InGameShopViewController.h"
#include "game/ui/viewcontrollers/shop/InGameVariantShopViewController.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/Exceptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/RestartableDelay.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {

using Kivo::Core::Logging::KivoAssert;
using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using RemoteConfig::Parameters::SkillCoinDisplay;
using UI::Common::TemplateParts;

// Throws when the configuration is not there, so the callers use the reference unchecked. It is
// fetched anew on each call and not kept.
const Config::EconomyConfig& Economy() {
    const auto& config = Main::Game::Config();
    if (!config || !config->EconomyConfig())
        throw Platform::InvalidOperationException("The skill buttons need the game's economy configuration.");
    return *config->EconomyConfig();
}

PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("The skill buttons need the game's stored values.");
    return *data;
}

bool RewardedDisabled(InGame::Skill::SkillType skillType) {
    switch (skillType) {
        case InGame::Skill::SkillType::Hint: return Economy().HintRewardedButtonDisabled().Resolve();
        case InGame::Skill::SkillType::Compass: return Economy().CompassRewardedButtonDisabled().Resolve();
    }
    // Reached only by a value outside the two cases; a new skill type needs its own case here
    // before its button can draw a badge.
    throw Platform::ArgumentOutOfRangeException("skillType");
}

// A badge sign: a small coloured square at the top-right corner with a short label.
Platform::GameObject* Sign(Platform::GameObject& badge, std::string_view name, Platform::Color color, std::string_view text) {
    Platform::GameObject* sign = TemplateParts::StretchedChild(badge, name);
    sign->AddComponent<Platform::UI::Image>()->SetColor(color);
    TemplateParts::Label(*sign, "Label", text, 26);
    return sign;
}

Kivo::Core::Tools::CompositeRichText* TextOn(Platform::GameObject& object) {
    auto* text = object.AddComponent<Kivo::Core::Tools::CompositeRichText>();
    text->OnValidate();
    return text;
}

void BuildBadge(Platform::GameObject& button, SkillButtonBadge& badge) {
    Platform::GameObject& root = *badge.GetGameObject();
    Platform::GameObject* count = Sign(root, "SkillCountContainer", {0.85f, 0.2f, 0.2f, 1}, "");
    badge.SkillCountContainer_ = count;
    // Relies on the label being the first child of the sign; a child added before it in Sign would
    // receive the text component instead.
    badge.SkillCountText_ = TextOn(*count->GetTransform()->GetChild(0)->GetGameObject());
    badge.RewardedBadge_ = Sign(root, "RewardedBadge", {0.55f, 0.25f, 0.8f, 1}, "AD");
    badge.AddBadge_ = Sign(root, "AddBadge", {0.2f, 0.7f, 0.3f, 1}, "+");
    Platform::GameObject* coin = Sign(root, "CoinBadge", {0.95f, 0.75f, 0.1f, 1}, "");
    badge.CoinBadge_ = coin;
    badge.CoinBadgePriceText_ = TextOn(*coin->GetTransform()->GetChild(0)->GetGameObject());
    // The free sign lies across the button's bottom.
    Platform::GameObject* free = TemplateParts::AnchoredChild(button, "FreeBadge", {0.5f, 0}, {120, 40});
    free->AddComponent<Platform::UI::Image>()->SetColor({0.2f, 0.7f, 0.3f, 1});
    TemplateParts::Label(*free, "Label", "FREE", 24);
    badge.FreeBadge_ = free;
    // Comes after all the badge's references are filled, so that a new button starts without a
    // sign until RefreshView picks one.
    badge.ClearBadges();
}

void BuildCountdown(Platform::GameObject& button, SkillButton& skillButton) {
    Platform::GameObject* object = TemplateParts::StretchedChild(button, "Countdown");
    auto* view = object->AddComponent<SkillCountdownView>();
    Platform::GameObject* fill = TemplateParts::StretchedChild(*object, "Fill");
    auto* image = fill->AddComponent<Platform::UI::Image>();
    image->SetColor({0, 0, 0, 0.5f});
    image->SetType(Platform::UI::Image::Type::Filled);
    image->SetFillMethod(Platform::UI::Image::FillMethod::Radial360);
    view->FillImage_ = image;
    view->TimerText_ = TextOn(*TemplateParts::Label(*object, "Timer", "", 44));
    object->SetActive(false);
    skillButton.CountdownView_ = view;
}

// A quick swell of the whole button to 1.2 and back, on absolute values, so that a bounce started
// over a running one still ends at rest.
Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings BounceSettings() {
    return Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::UniformScaleAlong(
        0.3f, {{.time = 0, .value = 1}, {.time = 0.5f, .value = 1.2f}, {.time = 1, .value = 1}});
}

// A burst of sparks from the button's centre, played with the bounce.
Platform::Vendors::UIParticles::UIParticle* BuildParticle(Platform::GameObject& root) {
    Platform::GameObject* object = TemplateParts::AnchoredChild(root, "Particle", {0.5f, 0.5f}, {0, 0});
    Platform::GameObject* system = Platform::GameObject::Create("Sparks");
    // Passing false keeps the local transform, so the sparks sit at the centre of the particle
    // object and not at the world's origin.
    system->GetTransform()->SetParent(object->GetTransform(), false);
    auto* sparks = system->AddComponent<Platform::ParticleSystem>();
    sparks->SetPlayOnAwake(false);
    sparks->SetLoop(false);
    sparks->SetDuration(0.5f);
    sparks->SetStartLifetime(0.4f);
    sparks->SetStartSpeed(260);
    sparks->SetStartSize(18);
    sparks->SetStartColor({1, 0.9f, 0.4f, 1});
    // With a rate of 0 and no looping, the burst of 14 is the only source of sparks, so each play
    // gives one puff.
    sparks->SetRateOverTime(0);
    sparks->SetBurstCount(14);
    // Enabling it on creation started it already.
    sparks->Stop();
    return object->AddComponent<Platform::Vendors::UIParticles::UIParticle>();
}

}  // namespace

// Three nested objects carry the three movements: the root swells in a bounce, ButtonParent slides
// sideways and the icon plays the reminder. Kept apart like this, the tweens never write to the
// same transform. The particle hangs from the root, outside ButtonParent, so hiding the button
// does not switch it off. SkillEffect_ and ViewController_ are left for the caller to set.
SkillButton* SkillButton::Build(Platform::GameObject& root, InGame::Skill::SkillType skillType) {
    TemplateParts::RectOf(root)->SetSizeDelta({170, 170});
    auto* skillButton = root.AddComponent<SkillButton>();
    skillButton->BounceTweenSettings_ = BounceSettings();
    Platform::GameObject* parent = TemplateParts::StretchedChild(root, "ButtonParent");
    skillButton->ButtonParent_ = parent;
    Platform::GameObject* buttonObject = TemplateParts::StretchedChild(*parent, "Button");
    auto* background = buttonObject->AddComponent<Platform::UI::Image>();
    background->SetColor({0.12f, 0.16f, 0.3f, 0.9f});
    auto* button = buttonObject->AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    button->SetTargetGraphic(background);
    skillButton->SimpleButton_ = button;
    const bool hint = skillType == InGame::Skill::SkillType::Hint;
    Platform::GameObject* icon = TemplateParts::AnchoredChild(*buttonObject, "SkillIcon", {0.5f, 0.5f}, {110, 110});
    icon->AddComponent<Platform::UI::Image>()->SetColor(hint ? Platform::Color{1, 0.85f, 0.3f, 1} : Platform::Color{0.4f, 0.8f, 1, 1});
    TemplateParts::Label(*icon, "Label", hint ? "?" : "N", 60);
    skillButton->SkillIcon_ = icon->GetTransform();
    // A skill that runs for a while (the compass) shows its remaining time.
    if (!hint) BuildCountdown(*buttonObject, *skillButton);
    Platform::GameObject* badgeObject = TemplateParts::AnchoredChild(*buttonObject, "Badge", {1, 1}, {64, 64}, {8, 8});
    auto* badge = badgeObject->AddComponent<SkillButtonBadge>();
    BuildBadge(*buttonObject, *badge);
    skillButton->SkillButtonBadge_ = badge;
    skillButton->Particle_ = BuildParticle(root);
    return skillButton;
}

void SkillButton::Initialize(StoredState& persistent) {
    if (_initialized) {
        KivoLogger::Error("SkillButton.Initialize called twice on " + GetGameObject()->Name() +
                              "; event subscriptions would stack.",
                          GetGameObject());
        return;
    }
    // Tested before _initialized is set, so a call that fails here can be repeated once the effect
    // is in place.
    if (!SkillEffect_) throw Platform::NullReferenceException("The skill button " + GetGameObject()->Name() + " has no skill effect.");
    _initialized = true;
    // Only the address is kept, so the stored state has to outlive the button's use of it.
    _persistentSkillState = &persistent;
    _clickedSubscription = SimpleButton_->Clicked.Add(this, &SkillButton::OnButtonClick);

    _skillType = persistent.Value().SkillType;
    _stateSubscription = persistent.ValueChanged.Add([this](const InGame::Skill::SkillState&) { RefreshView(); });

    const Config::EconomyConfig& economy = Economy();
    // Both coin settings are resolved once and stay fixed for this button's life, whereas the
    // price and the rewarded setting are read again on each refresh or press.
    _skillCoinDisplay = economy.SkillCoinDisplay().Resolve();
    _coinSystemDisabled = economy.CoinFeatureConfig().Resolve();

    _dataHandler = &Data();
    _coinSubscription = _dataHandler->CoinCount.ValueChanged.Add([this](int) { RefreshView(); });
    _runFinishedSubscription = SkillEffect_->OnRunFinished.Add(this, &SkillButton::OnRunFinished);

    if (SkillCountdownView* countdown = CountdownView_.GetOrNull()) countdown->Initialize(SkillEffect_);

    RefreshView();
    StartReminderTimer();
    // Takes the current local position as the place of rest, so it must run before the first
    // slide.
    ComputeSlidePositions();
}

void SkillButton::SetInteractable(bool interactable) { SimpleButton_->SetInteractable(interactable); }

// Switches the inner parent and not the button's own object, so this component and its
// subscriptions stay in place while nothing is shown.
void SkillButton::SetButtonVisible(bool visible) { ButtonParent_->SetActive(visible); }

void SkillButton::BounceAnimation() {
    // Ends a bounce that is still running, so that two tweens do not scale the same root.
    AsyncUtilities::CancelDisposeNew(_bounceCancellationTokenSource);
    MultiPropertyTweenExtensions::TweenMulti(Platform::Ref<Platform::Transform>(GetTransform()), nullptr,
                                             BounceTweenSettings_)
        .AddCancellationToken(AsyncUtilities::SafeToken(_bounceCancellationTokenSource));
    if (Platform::Vendors::UIParticles::UIParticle* particle = Particle_.GetOrNull()) particle->Play();
}

void SkillButton::RefreshView() {
    SkillButtonBadge* badge = SkillButtonBadge_.GetOrNull();
    if (!_persistentSkillState || !badge) return;
    // Set from the payment until the effect reports its end. Without it the use that BeginRun adds
    // would show up as a count on the badge for a moment.
    if (_suppressBadge) {
        badge->ClearBadges();
        return;
    }
    const InGame::Skill::SkillState& state = _persistentSkillState->Value();
    PersistentData::PersistentDataHandler& data = Data();
    const bool isFree = data.IsInitialLevelState();
    const int price = Economy().GetSkillCost(_skillType);
    // The coin sign needs an empty stock, a coin system that is on and a level that is not free.
    // Under AffordableOnly the coins must also cover the price: at a price of 50 the sign is
    // missing with 49 coins and appears with 50. The coin subscription brings it up as soon as the
    // balance is enough.
    bool showCoinBadge = _skillCoinDisplay != SkillCoinDisplay::Disabled && state.Count == 0 && !_coinSystemDisabled && !isFree;
    if (showCoinBadge && _skillCoinDisplay == SkillCoinDisplay::AffordableOnly) showCoinBadge = data.CoinCount.Value() >= price;
    badge->SetText(state.Count, isFree, RewardedDisabled(_skillType), showCoinBadge, price);
}

// Also false before Initialize, when there is no state to ask.
bool SkillButton::IsUnlocked() const { return _persistentSkillState && _persistentSkillState->Value().IsUnlocked; }

void SkillButton::OnButtonClick() {
    OnSkillButtonClicked.Invoke();
    // A press counts as activity, so the wait for the next reminder starts over whatever the press
    // leads to.
    StartReminderTimer();
    PersistentData::PersistentDataHandler& data = Data();
    // The order of the branches is the order of cost: a free or stored use goes first, then coins,
    // and the offer or the advertisement last. With a stock of 1 the coins are not touched,
    // however many there are.
    if (data.IsInitialLevelState() || _persistentSkillState->Value().Count >= 1) {
        RunSkill().Forget();
        RefreshView();
        return;
    }
    if (TryHandleCoinButtonClick()) return;
    // The offer is shown in place of the advertisement only while the coin system is on. With
    // coins off the press goes on to the advertisement, whatever the rewarded setting says.
    if (!_coinSystemDisabled && RewardedDisabled(_skillType)) {
        ShowSkillOffer();
        return;
    }
    const Platform::Ref<SkillButton> self = this;
    const InGame::Skill::SkillType skillType = _skillType;
    Main::Ads::ShowRewarded(InGame::Skill::SkillTypeExtensions::Name(skillType), ANALYTICS_REASON_USE_WITH_REWARDED,
                            [self, skillType](const Kivo::Systems::Ostrel::Helpers::AdResult& result) {
                                // Without a success nothing is added or run, and the button stays
                                // as it was.
                                if (result.IsSuccess()) BeginRun(self, skillType, ANALYTICS_REASON_USE_WITH_REWARDED);
                            });
}

// Returns true when the press has been dealt with here, by a purchase, an offer or a shop. False
// sends OnButtonClick on to its remaining choices.
bool SkillButton::TryHandleCoinButtonClick() {
    if (_skillCoinDisplay == SkillCoinDisplay::Disabled || _coinSystemDisabled) return false;
    const Config::EconomyConfig& economy = Economy();
    const int price = economy.GetSkillCost(_skillType);
    const char* skillName = InGame::Skill::SkillTypeExtensions::Name(_skillType);
    if (KivoAssert::IsTrue(price >= 1, fmt::format("GetSkillCost returned {0} for {1}; expected > 0", price, skillName)))
        return false;
    PersistentData::PersistentDataHandler& data = Data();
    if (data.CoinCount.Value() >= price) {
        // Has to come before ChangeCoin, because the coin subscription redraws the badge. With 80
        // coins and a price of 50 the balance drops to 30, one use is added and that use is run.
        _suppressBadge = true;
        const std::vector<Velmo::Ostrel::GameData::EventParam> extra{{"skill_type", skillName}};
        data.ChangeCoin(-price, ANALYTICS_REASON_USE_WITH_COIN, false, &extra);
        BeginRun(this, _skillType, ANALYTICS_REASON_USE_WITH_COIN);
        OnSkillPurchasedWithCoin.Invoke();
        return true;
    }
    switch (_skillCoinDisplay) {
        // Too few coins under this setting also means no coin sign on the badge, so the press
        // falls through to the offer or the advertisement.
        case SkillCoinDisplay::AffordableOnly: return false;
        case SkillCoinDisplay::AlwaysShowOffer: ShowSkillOffer(); return true;
        case SkillCoinDisplay::AlwaysShowShop: ShowInGameShop(); return true;
        default:
            KivoLogger::Error(fmt::format("Unhandled {0}: {1}", "SkillCoinDisplay", static_cast<int>(_skillCoinDisplay)));
            return false;
    }
}

void SkillButton::ShowInGameShop() {
    if (Economy().ShopBundleDisabled().Resolve()) UIAdmin::Show<Shop::InGameShopViewController>();
    else UIAdmin::Show<Shop::InGameVariantShopViewController>();
}

void SkillButton::ShowSkillOffer() { UIAdmin::Show<SkillOfferViewController>(_skillType); }

// The use is granted also when the button is gone by the time a rewarded advertisement ends; the
// run then ends at once.
void SkillButton::BeginRun(const Platform::Ref<SkillButton>& button, InGame::Skill::SkillType skillType, const char* reason) {
    // Raised before the count changes, so that the refresh caused by the change already finds it
    // set.
    if (SkillButton* live = button.GetOrNull()) live->_suppressBadge = true;
    Data().ChangeSkill(skillType, 1, reason);
    // The reference is asked again and not reused, since listeners to the stored state run in
    // between.
    if (SkillButton* live = button.GetOrNull()) live->RunSkill().Forget();
}

// Locks what the effect asks for, plays the button out, waits for the effect and then undoes the
// locks. The button and the session may both disappear during the wait, so the first is followed
// by a Ref and the second by a weak pointer. The effect is held by a shared pointer, which keeps
// it alive to the end of the run.
Platform::Task<> SkillButton::RunSkill() {
    const Platform::Ref<SkillButton> self = this;
    const std::shared_ptr<InGame::Skill::SkillEffect> effect = SkillEffect_;
    if (!ButtonParent_.IsAlive() || !effect) {
        // No effect runs in this case, so OnRunFinished will not come to bring the badge back.
        _suppressBadge = false;
        co_return;
    }
    InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
    const std::weak_ptr<InGame::Session::GameSession> weakSession =
        session ? session->shared_from_this() : std::shared_ptr<InGame::Session::GameSession>();
    const bool concurrent = effect->CanRunConcurrent();
    // Worked out once before the run, so that the code after it hands back only what this run took
    // away. A skill that leaves the camera alone never switches the camera controller on.
    const bool lockInput = effect->DisableInteraction() && session && session->InputController();
    const bool lockCamera = effect->DisableCameraControl() && session && session->CameraController();
    if (!concurrent) SetInteractable(false);
    if (lockInput) session->InputController()->SetIsActive(false);
    if (lockCamera) session->CameraController()->SetIsActive(false);
    TriggerAnimate(true);

    try {
        co_await effect->Run(session);
    } catch (const Platform::OperationCanceledException&) {
        // Logged by the effect; the button is restored below all the same.
    }

    // After the wait members are reached through this pointer and not through the implicit one,
    // which may be dangling by now.
    SkillButton* button = self.GetOrNull();
    if (!button || !button->ButtonParent_.IsAlive()) co_return;
    // A session that is ending gets no input back.
    if (const std::shared_ptr<InGame::Session::GameSession> live = weakSession.lock();
        live && !live->CancellationToken().IsCancellationRequested()) {
        if (lockCamera) live->CameraController()->SetIsActive(true);
        if (lockInput) live->InputController()->SetIsActive(true);
    }
    if (!concurrent) button->SetInteractable(true);
    button->TriggerAnimate(false);
}

// Plays the button out at the start of a run and back in at its end. It slides only when the
// compass is disabled by the configuration and the slide positions are known; otherwise it just
// switches whether the button takes presses.
void SkillButton::TriggerAnimate(bool animateOut) {
    Platform::GameObject* parent = ButtonParent_.GetOrNull();
    if (!parent) return;
    // Stops a slide that is still under way, so the new one does not compete with it for the same
    // position.
    AsyncUtilities::CancelDisposeNew(_hideCancellationTokenSource);
    if (animateOut)
        if (SkillCountdownView* countdown = CountdownView_.GetOrNull()) countdown->Show(SkillEffect_->Duration());
    if (!Economy().CompassDisabled().Resolve() || !_hasSlidePositions) {
        SetInteractable(!animateOut);
        return;
    }
    SetInteractable(false);
    const Platform::Ref<SkillButton> self = this;
    // Both ends are stored positions and not the current one, so repeated runs cannot let the
    // button wander from its place.
    LocalPositionTweenExtensions::TweenPosition(parent->GetTransform(), animateOut ? _inPosition : _outPosition,
                                                animateOut ? _outPosition : _inPosition, HideTweenSettings_, _bitmask)
        .AddCancellationToken(AsyncUtilities::SafeToken(_hideCancellationTokenSource))
        .AddOnComplete([self] {
            // The completion may come after the button has been destroyed, hence the reference and
            // the checks on the parts that SetInteractable needs.
            SkillButton* button = self.GetOrNull();
            if (button && button->ButtonParent_.IsAlive() && button->SimpleButton_.IsAlive()) button->SetInteractable(true);
        });
}

void SkillButton::ComputeSlidePositions() {
    Platform::GameObject* parent = ButtonParent_.GetOrNull();
    // Leaving early keeps _hasSlidePositions false, and TriggerAnimate then does without the
    // slide.
    if (!ViewController_.IsAlive() || !parent) return;
    Platform::UI::Canvas* canvas = GetGameObject()->GetComponentInParent<Platform::UI::Canvas>(true);
    if (!canvas) return;
    Platform::UI::Canvas* root = canvas->RootCanvas();
    RootCanvas_ = root;
    Platform::Transform* transform = parent->GetTransform();
    const auto* rect = dynamic_cast<const Platform::RectTransform*>(transform);
    const float cornerX = rect ? rect->GetWorldCorners()[0].x : transform->Position().x;
    // A scale of 0 or less is replaced by 1, since the shift below divides by it.
    const float scale = root->ScaleFactor() > 0 ? root->ScaleFactor() : 1.0f;
    _inPosition = transform->LocalPosition();
    _outPosition = _inPosition;
    // Moves the button right until its first corner reaches the edge of the screen, converted from
    // pixels to canvas units. With a width of 1080, a corner at 900 and a scale of 1.5 the shift
    // is 180 / 1.5 = 120.
    _outPosition.x += (root->PixelRect().width - cornerX) / scale;
    // Only x differs between the two positions, so the tween is limited to that axis.
    _bitmask = Kivo::Systems::TweenSystem::Tweens::AxisMask::X;
    _hasSlidePositions = true;
}

void SkillButton::StartReminderTimer() {
    // Checked on every start, since the button can outlive a session and must then listen to the
    // next one for found items.
    FollowActiveSession();
    ResetIconScale();
    // A loop that is waiting only counts from now again: every found item comes here, so the
    // restart queues, cancels and allocates nothing. While the icon plays, the loop starts anew.
    if (_reminderCancellationTokenSource && _reminderDelay && _reminderDelay->IsWaiting()) {
        _reminderDelay->Restart();
        return;
    }
    // Cancels the old loop before the delay is replaced, so that two loops never animate the icon
    // together. Without a configuration the delay falls back to 15.
    AsyncUtilities::CancelDisposeNew(_reminderCancellationTokenSource);
    const auto& config = Main::Game::Config();
    _reminderDelay.emplace(config ? config->SkillReminderDelay() : 15, Platform::DelayType::DeltaTime,
                           Platform::Loop::Phase::Update);
    ReminderLoop(*_reminderDelay, AsyncUtilities::SafeToken(_reminderCancellationTokenSource)).Forget();
}

void SkillButton::StopReminderTimer() {
    AsyncUtilities::CancelDisposeNull(_reminderCancellationTokenSource);
    _reminderDelay.reset();
    // An expired session took its event with it, so there is nothing to remove in that case.
    if (const std::shared_ptr<InGame::Session::GameSession> session = _reminderSession.lock())
        session->OnItemCollected.Remove(this, &SkillButton::OnItemCollected);
    _reminderSession.reset();
    _reminderSessionAddress = nullptr;
}

// Keeps the subscription on one session at a time, the active one. The old session is left before
// the new one is joined, so a found item restarts the timer once and finds in a former session do
// not count.
void SkillButton::FollowActiveSession() {
    InGame::Session::GameSession* active = InGame::Session::GameSessionAdmin::ActiveGameSession();
    // Checked without locking (every find comes here); a new session at the address of an ended
    // one is told apart by the ended one's expiry.
    if (active && active == _reminderSessionAddress && !_reminderSession.expired()) return;
    if (const std::shared_ptr<InGame::Session::GameSession> followed = _reminderSession.lock())
        followed->OnItemCollected.Remove(this, &SkillButton::OnItemCollected);
    _reminderSession.reset();
    // Kept for comparison only and never followed; access to the session goes through the weak
    // pointer.
    _reminderSessionAddress = active;
    if (!active) return;
    _reminderSession = active->shared_from_this();
    active->OnItemCollected.Add(this, &SkillButton::OnItemCollected);
}

void SkillButton::OnItemCollected(int) { StartReminderTimer(); }

void SkillButton::ResetIconScale() {
    // A reminder cut off halfway would otherwise leave the icon at whatever size it had reached.
    if (Platform::Transform* icon = SkillIcon_.GetOrNull()) icon->SetLocalScale({1, 1, 1});
}

// Waits, plays the icon's tween and waits again until it is cancelled or the icon is gone. The
// icon reference and the settings are copied before the first wait, so the loop touches no member
// of the button afterwards.
Platform::Task<> SkillButton::ReminderLoop(Platform::RestartableDelay delay, Platform::CancellationToken token) {
    const Platform::Ref<Platform::Transform> icon = SkillIcon_;
    const auto& config = Main::Game::Config();
    const auto tween = config ? config->SkillButtonIdleAnimationTween()
                              : Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
    try {
        while (true) {
            co_await delay.Wait(token);
            if (token.IsCancellationRequested() || !icon.IsAlive()) break;
            co_await MultiPropertyTweenExtensions::TweenMulti(icon, nullptr, tween).AddCancellationToken(token);
        }
    } catch (const Platform::OperationCanceledException&) {
    }
    // Reached by the normal end and by a cancellation alike, so the icon is back at full size
    // however the loop ends.
    if (Platform::Transform* live = icon.GetOrNull()) live->SetLocalScale({1, 1, 1});
}

void SkillButton::OnRunFinished() {
    // Cleared before the refresh, which would otherwise only empty the badge again.
    _suppressBadge = false;
    RefreshView();
}

void SkillButton::OnDestroy() {
    // The stored values may have been replaced (tests restart the game); the old ones are gone then.
    if (_dataHandler && _dataHandler == Main::Game::PersistentDataHandler()) {
        // The skill state belongs to the stored values, so its address may be used only when the
        // check above has shown them to be the same ones.
        if (_stateSubscription) _persistentSkillState->ValueChanged.Remove(*_stateSubscription);
        if (_coinSubscription) _dataHandler->CoinCount.ValueChanged.Remove(*_coinSubscription);
    }
    // The effect is shared and may live on after the button, so its event must not keep a callback
    // into it.
    if (SkillEffect_ && _runFinishedSubscription) SkillEffect_->OnRunFinished.Remove(*_runFinishedSubscription);
    if (_clickedSubscription)
        if (auto* button = SimpleButton_.GetOrNull()) button->Clicked.Remove(*_clickedSubscription);
    // Cancels the reminder loop and leaves the session's event; the two calls after it end a slide
    // or a bounce still in progress.
    StopReminderTimer();
    AsyncUtilities::CancelDisposeNull(_hideCancellationTokenSource);
    AsyncUtilities::CancelDisposeNull(_bounceCancellationTokenSource);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
