/*
 * Builds and runs the popup that offers one use of a skill. Build creates the object tree and
 * fills the popup's public references; Initialize attaches the button handlers and picks the
 * button layout; OnShow fills in the texts for the skill in the view data. Both ways of paying end
 * in GrantUse, which stores the use, starts the icon flight and hides the popup. The flight
 * outlives the popup, so it works on local copies and checked references after its first wait.
 * Config, stored values and the active session are looked up anew on each use and not kept.
 */
#include "game/ui/viewcontrollers/gameplay/SkillOfferViewController.h"

#include <fmt/format.h>

#include "game/config/AudioLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/HapticConfig.h"
#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/coin/RewardedCoinHelper.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/gameplay/SkillButton.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/ostrel/helpers/AdResult.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTween.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {

using InGame::Skill::SkillType;
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;
using Kivo::Systems::UISystem::UIAdmin;
using SimpleButtonRef = Kivo::Core::EngineUIReplacements::SimpleButton*;

// Null when the game has no config or the config has no economy part, so callers test the result.
// The raw pointer carries no ownership and is used only within the calling function.
const Config::EconomyConfig* Economy() {
    const auto& config = Main::Game::Config();
    return config ? config->EconomyConfig().get() : nullptr;
}

// For the paths that change coins or skills, where going on without storage would lose the change:
// a missing handler throws. ClaimsLeftToday only displays a number and so falls back to 0 instead.
PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("The skill offer needs the game's stored values.");
    return *data;
}

// A missing economy counts as switched off, which leads to the default layout and no claim button.
bool RewardedCoinsOff() {
    const Config::EconomyConfig* economy = Economy();
    return !economy || economy->RewardedCoinButtonDisabled().Resolve();
}

int ClaimsLeftToday() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data ? data->RewardedCoinDailyLimit.Value() : 0;
}

// Goes into the reason strings of coin and skill changes, such as "compass_offer_spend_coin". A
// skill other than the compass counts as the hint, the same rule that OfferedIcon, TargetButton
// and PlayIconFlight follow; a new skill needs a case in each of them.
const char* Prefix(SkillType skill) { return skill == SkillType::Compass ? "compass" : "hint"; }

// Shown or hidden through the object's tween component when it has one.
void TweenSetActive(const Platform::Ref<Platform::GameObject>& object, bool active, bool animated) {
    // An object that is unset or already destroyed is skipped, so a template may leave parts out.
    if (Platform::GameObject* live = object.GetOrNull())
        GenericTweenComponentParentExtensions::TryTweenSetActive(live, active, animated);
}

void SetText(const Platform::Ref<Kivo::Core::Tools::CompositeRichText>& text, const std::string& value) {
    if (auto* live = text.GetOrNull()) live->SetText(value);
}

// In the game's audio session, when the library has the sound (nothing is heard without a session).
void PlaySound(const Config::AudioLibrary::Sfx& (Config::AudioLibrary::*sound)() const) {
    // Takes a pointer to the library's accessor, not the sound itself, so the checks for config,
    // library, sound and session sit in one place for both sounds of the flight.
    const auto& config = Main::Game::Config();
    const Config::AudioLibrary* library = config ? config->AudioLibrary().get() : nullptr;
    if (library && (library->*sound)() && Main::Game::AudioSession())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession((library->*sound)(), Main::Game::AudioSession());
}

// Belongs to the session active at the moment of the call; without a session it is a default
// token. A caller that waits has to take it before waiting, or it could get the token of a later
// session.
Platform::CancellationToken SessionToken() {
    const InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
    return session ? session->CancellationToken() : Platform::CancellationToken{};
}

// The visible gameplay screen's button of the skill; none without that screen.
SkillButton* TargetButton(SkillType skill) {
    // Answers for the moment of the call only, since the visible screen can change while the icon
    // bounces. PlayIconFlight therefore asks after the bounce.
    const GameplayViewController* screen = UIAdmin::GetVisible<GameplayViewController>();
    if (!screen) return nullptr;
    return skill == SkillType::Compass ? screen->CompassButton() : screen->HintButton();
}

// The mean of the two side ratios, so the copy lands at the icon's size; 1 for a copy without size.
float TargetScale(const Platform::RectTransform& icon, const Platform::RectTransform& copy) {
    // Example: an icon of 100 by 120 and a copy of 200 by 200 give (0.5 + 0.6) * 0.5 = 0.55.
    const Platform::Rect target = icon.GetRect(), own = copy.GetRect();
    // Written as a negated comparison so that a NaN side is caught as well as a zero or negative
    // one; each would spoil the division below.
    if (!(own.width > 0) || !(own.height > 0)) return 1;
    return (target.width / own.width + target.height / own.height) * 0.5f;
}

using Common::TemplateParts;

constexpr Platform::Color HintColor{0.95f, 0.8f, 0.25f, 1};
constexpr Platform::Color CompassColor{0.35f, 0.7f, 0.95f, 1};
constexpr Platform::Color CoinColor{0.95f, 0.75f, 0.2f, 1};
constexpr Platform::Color AdColor{0.3f, 0.75f, 0.35f, 1};

// A skill's icon: a coloured square with its mark.
void BuildIcon(Platform::GameObject& icon, Platform::Color color, std::string_view mark) {
    // The same size that BuildSkillPart gives the icon in the popup, so the flying copy starts out
    // looking like the icon it leaves.
    TemplateParts::RectOf(icon)->SetSizeDelta({200, 200});
    auto* image = icon.AddComponent<Platform::UI::Image>();
    image->SetColor(color);
    // The icon is only a picture and must not catch clicks meant for what lies under it.
    image->SetRaycastTarget(false);
    TemplateParts::Label(icon, "Mark", mark, 110);
}

std::shared_ptr<const Platform::Prefab> IconPrefab(std::string name, Platform::Color color, std::string mark) {
    // The builder captures the colour and mark by value because the prefab keeps it and runs it
    // after this function has returned.
    return std::make_shared<const Platform::Prefab>(
        std::move(name), [color, mark](Platform::GameObject& root) { BuildIcon(root, color, mark); },
        Platform::Prefab::Root::UI);
}

std::shared_ptr<const Platform::Prefab> ClaimParticlePrefab() {
    // One prefab for all popups, made on the first call; later calls return the same pointer.
    static const auto particle = std::make_shared<const Platform::Prefab>(
        "SkillOfferClaimParticle",
        [](Platform::GameObject& root) {
            auto* system = root.AddComponent<Platform::ParticleSystem>();
            // The start is left to ReplayParticle, which calls Play after its delay; playing on
            // awake would run ahead of it.
            system->SetPlayOnAwake(false);
            system->SetLoop(false);
            system->SetRateOverTime(0);
            system->SetStartLifetime(0.6f);
            system->SetStartSpeed(500);
            system->SetStartSize(36);
            system->SetStartColor({1, 0.95f, 0.6f, 1});
            root.AddComponent<Platform::Vendors::UIParticles::UIParticle>()->SetParticles({system});
        },
        Platform::Prefab::Root::UI);
    return particle;
}

// The copy swells to 1.35 and back before it flies.
Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings IconBounce() {
    // The curve ends at 1, the scale at which the arc tween of PlayIconFlight begins, so the copy
    // does not jump in size between the two tweens.
    return Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::UniformScaleAlong(
        0.45f, {{.time = 0, .value = 1}, {.time = 0.4f, .value = 1.35f}, {.time = 1, .value = 1}});
}

// The title, icon and text of one skill.
void BuildSkillPart(Platform::GameObject& panel, std::string_view skill, Platform::Color color, std::string_view mark,
                    Platform::Ref<Platform::GameObject>& title, Platform::Ref<Platform::GameObject>& icon,
                    Platform::Ref<Platform::GameObject>& text) {
    // The name serves for both object names and text keys: "hint" gives "hintTitle", "hintIcon"
    // and "hintText", and the keys "skill_offer_hint_title" and "skill_offer_hint_text". Renaming
    // a skill here therefore needs matching localized texts.
    const std::string name(skill);
    // The three parts are handed back through the reference parameters so that OnShow can switch
    // them on or off by skill. Both skills' parts occupy the same places in the panel.
    title = TemplateParts::AnchoredChild(panel, name + "Title", {0.5f, 1}, {800, 140}, {0, -40});
    TemplateParts::LocalizedLabel(*title.Get(), "Label", "skill_offer_" + name + "_title", 64);
    icon = TemplateParts::AnchoredChild(panel, name + "Icon", {0.5f, 0.72f}, {200, 200});
    BuildIcon(*icon.Get(), color, mark);
    text = TemplateParts::AnchoredChild(panel, name + "Text", {0.5f, 0.56f}, {800, 120});
    TemplateParts::LocalizedLabel(*text.Get(), "Label", "skill_offer_" + name + "_text", 44);
}

// A coin-priced button whose label is the price.
SimpleButtonRef PriceButton(Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor,
                            Platform::Ref<Kivo::Core::Tools::CompositeRichText>& price) {
    // The button's own label stays empty; the price is a separate text, returned through the
    // parameter, which OnShow fills in.
    auto* button = TemplateParts::Button(parent, name, anchor, {560, 130}, {}, CoinColor, "", 52);
    price = TemplateParts::RichText(*button->GetGameObject(), "Price", {0.5f, 0.5f}, {560, 130}, {}, 56);
    return button;
}

// Makes the objects and stores them in the popup's references. It attaches no handlers and decides
// no visibility, which is left to Initialize and OnShow, so a part added here usually needs a line
// there too.
void Build(Platform::GameObject& root, SkillOfferViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 1200});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.16f, 0.2f, 0.32f, 1});
    popup.CloseButton_ = TemplateParts::CloseButton(*panel);
    BuildSkillPart(*panel, "hint", HintColor, "?", popup.HintTitle_, popup.HintIcon_, popup.HintText_);
    BuildSkillPart(*panel, "compass", CompassColor, "N", popup.CompassTitle_, popup.CompassIcon_, popup.CompassText_);
    // The flying copies come from prefabs of their own and not from the icons in the panel,
    // because the panel is hidden while the copy is still in the air.
    popup.HintIconTemplate_ = Kivo::Core::Types::Template<Platform::RectTransform>(IconPrefab("HintOfferIcon", HintColor, "?"));
    popup.CompassIconTemplate_ =
        Kivo::Core::Types::Template<Platform::RectTransform>(IconPrefab("CompassOfferIcon", CompassColor, "N"));
    popup.ClaimParticle_ = Kivo::Core::Tools::ParticlePool::UIParticleTemplate(ClaimParticlePrefab());
    // Seconds between the start of the flight and the burst, passed to ReplayParticle as its
    // delay.
    popup.ClaimParticleStartDelay_ = 0.35f;
    popup.BounceTweenSettings_ = IconBounce();
    popup.ArcTweenSettings_ = Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings::Default().WithDuration(0.6f);
    popup.CoinCountView_ = TemplateParts::CoinCounter(root, {0, 1}, {40, -40});

    Platform::GameObject* defaults = TemplateParts::AnchoredChild(*panel, "DefaultButtonLayout", {0.5f, 0}, {860, 330}, {0, 40});
    // The two layouts have the same place and size, and Initialize shows exactly one of them: this
    // one when rewarded coins are off, the other when they are on.
    popup.DefaultButtonLayout_ = defaults;
    popup.CoinsButton_ = PriceButton(*defaults, "CoinsButton", {0.5f, 1}, popup.SkillCostText_);
    popup.RewardedButton_ = TemplateParts::LocalizedButton(*defaults, "RewardedButton", {0.5f, 0}, {560, 130}, {}, AdColor,
                                                           "skill_offer_watch_ad", 48);

    Platform::GameObject* rewarded = TemplateParts::AnchoredChild(*panel, "RewardedButtonLayout", {0.5f, 0}, {860, 330}, {0, 40});
    popup.RewardedButtonLayout_ = rewarded;
    // A second coin button for the second layout. It runs the same UseForCoins as CoinsButton_ and
    // has its own price text, so OnShow writes the price twice.
    popup.CoinPurchaseButton_ = PriceButton(*rewarded, "CoinPurchaseButton", {0.5f, 1}, popup.SkillCostText2_);
    Platform::GameObject* claim = TemplateParts::AnchoredChild(*rewarded, "CoinRewardedButtonParent", {0.5f, 0}, {860, 150});
    // The parent holds both the claim button and its counter, so hiding this one object removes
    // the two together.
    popup.CoinRewardedButtonParent_ = claim;
    auto* claimButton = TemplateParts::Button(*claim, "CoinRewardedButton", {0.5f, 0.5f}, {560, 130}, {}, AdColor, "", 48);
    popup.CoinRewardedButton_ = claimButton;
    popup.RewardedCoinCountText_ =
        TemplateParts::RichText(*claimButton->GetGameObject(), "CoinAmount", {0.5f, 0.5f}, {560, 130}, {}, 52);
    popup.RewardedCountText_ = TemplateParts::RichText(*claim, "ClaimsLeft", {1, 0.5f}, {120, 120}, {-20, 0}, 48);

    Platform::GameObject* iap = TemplateParts::AnchoredChild(*panel, "IapButton", {0.5f, 0.42f}, {560, 90});
    iap->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.3f, 0.45f, 1});
    TemplateParts::LocalizedLabel(*iap, "Label", "skill_offer_more_coins", 40);
    popup.IapButton_ = iap;
}

}  // namespace

void SkillOfferViewController::RegisterTemplate() {
    // Binds the template name to Build for this type, so it has to run before the popup is asked
    // for by that name.
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<SkillOfferViewController>(std::string(TemplateName), &Build);
}

int SkillOfferViewController::Price() const {
    // Read anew on each call: OnShow uses it for the labels and UseForCoins for the charge.
    // Without an economy config the result is 0.
    const Config::EconomyConfig* economy = Economy();
    return economy ? economy->GetSkillCost(ViewData()) : 0;
}

void SkillOfferViewController::Initialize() {
    if (Coin::CoinCountView* coins = CoinCountView_.GetOrNull()) {
        // Hidden at once, without a tween, so that the animated appearance in OnShow starts from a
        // hidden counter.
        GenericTweenComponentParentExtensions::TryTweenSetActive(coins->GetGameObject(), false, false);
        coins->Initialize();
    }
    // These two also start hidden; whether they appear depends on the switch and the day's claims,
    // which OnShow reads.
    SetActive(CoinRewardedButtonParent_, false);
    SetActive(IapButton_, false);
    // Each reference is tested on its own, so a template without one of the buttons still gets the
    // handlers of the others.
    if (auto* b = RewardedButton_.GetOrNull()) b->Clicked.Add(this, &SkillOfferViewController::UseForAdvertisement);
    if (auto* b = CoinsButton_.GetOrNull()) b->Clicked.Add(this, &SkillOfferViewController::UseForCoins);
    if (auto* b = CoinPurchaseButton_.GetOrNull()) b->Clicked.Add(this, &SkillOfferViewController::UseForCoins);
    if (auto* b = CloseButton_.GetOrNull()) b->Clicked.Add([this] { HideSelf(); });  // the button goes with the popup
    if (auto* b = CoinRewardedButton_.GetOrNull()) b->Clicked.Add(this, &SkillOfferViewController::CoinsForAdvertisement);
    _particlePool = {};
    // The layout is settled here, before the popup is shown. OnShow reads the same switch again
    // for the claim button and the shop button but leaves the layouts alone.
    const bool rewardedCoinsOff = RewardedCoinsOff();
    SetActive(DefaultButtonLayout_, rewardedCoinsOff);
    SetActive(RewardedButtonLayout_, !rewardedCoinsOff);
    SetText(RewardedCountText_, std::to_string(ClaimsLeftToday()));
}

void SkillOfferViewController::OnShow() {
    // Two separate tests instead of one and its opposite: a skill that is neither would leave both
    // sets of title, icon and text hidden.
    const bool compass = ViewData() == SkillType::Compass;
    const bool hint = ViewData() == SkillType::Hint;
    SetActive(HintTitle_, hint);
    SetActive(HintIcon_, hint);
    SetActive(HintText_, hint);
    SetActive(CompassTitle_, compass);
    SetActive(CompassIcon_, compass);
    SetActive(CompassText_, compass);
    if (Coin::CoinCountView* coins = CoinCountView_.GetOrNull())
        GenericTweenComponentParentExtensions::TryTweenSetActive(coins->GetGameObject(), true, true);
    const bool rewardedCoinsOff = RewardedCoinsOff();
    // The claim button needs the switch on and a claim left. Passing the flag twice below means
    // that showing is animated and hiding is immediate: two claims left give (true, true), none
    // give (false, false).
    const bool claim = !rewardedCoinsOff && ClaimsLeftToday() > 0;
    TweenSetActive(CoinRewardedButtonParent_, claim, claim);
    TweenSetActive(IapButton_, rewardedCoinsOff, rewardedCoinsOff);
    const Config::EconomyConfig* economy = Economy();
    SetText(RewardedCoinCountText_, std::to_string(economy ? economy->RewardedCoinAmount().Resolve() : 0));
    // Worked out once for both labels, so the two layouts cannot show different prices.
    const std::string price = std::to_string(Price());
    SetText(SkillCostText_, price);
    SetText(SkillCostText2_, price);
}

void SkillOfferViewController::OnHide() {
    // No tweens on the way out: the objects are put straight back to hidden, ready to be tweened
    // in by the next OnShow.
    if (Coin::CoinCountView* coins = CoinCountView_.GetOrNull())
        GenericTweenComponentParentExtensions::TryTweenSetActive(coins->GetGameObject(), false, false);
    TweenSetActive(IapButton_, false, false);
}

void SkillOfferViewController::UpdateRewardedButton() {
    // Takes the count from storage and not from the caller, so it may be called at any time after
    // a claim. It can only hide the button; bringing it back is up to OnShow.
    const int left = ClaimsLeftToday();
    SetText(RewardedCountText_, std::to_string(left));
    if (left <= 0) SetActive(CoinRewardedButtonParent_, false);
}

Platform::GameObject* SkillOfferViewController::OfferedIcon() const {
    // Null when the icon was never set or is gone; GrantUse then starts the flight from the
    // popup's own position.
    return (ViewData() == SkillType::Compass ? CompassIcon_ : HintIcon_).GetOrNull();
}

// The order matters: the use is stored first, so it does not depend on the animation; the start
// position is read while the popup is still in place; the flight begins before HideSelf because it
// needs the popup's templates and particle pool.
void SkillOfferViewController::GrantUse(const char* reasonSuffix) {
    const SkillType skill = ViewData();
    // The reason is made of both parts: the hint with "rewarded" gives "hint_offer_rewarded".
    Data().ChangeSkill(skill, 1, fmt::format("{0}_offer_{1}", Prefix(skill), reasonSuffix));
    const Platform::GameObject* icon = OfferedIcon();
    const Platform::Vector3 start = icon ? icon->GetTransform()->Position() : GetTransform()->Position();
    PlayIconFlight(start, skill).Forget();
    HideSelf();
}

void SkillOfferViewController::UseForAdvertisement() {
    // The result arrives later, when the popup may have been destroyed, so the callback holds a
    // checked reference and not this. An advertisement without success changes nothing, and the
    // popup stays open for another choice.
    const Platform::Ref<SkillOfferViewController> self(this);
    Main::Ads::ShowRewarded(std::string(ScreenName), std::string(ReasonClaimWithRewarded),
                            [self](const Kivo::Systems::Ostrel::Helpers::AdResult& result) {
                                if (SkillOfferViewController* popup = self.GetOrNull(); popup && result.IsSuccess())
                                    popup->GrantUse("rewarded");
                            });
}

void SkillOfferViewController::UseForCoins() {
    // Read once, so the amount compared is the amount charged.
    const int price = Price();
    PersistentData::PersistentDataHandler& data = Data();
    // Having exactly the price is enough. With a price of 100, 80 coins open the shop and nothing
    // is charged, while 100 coins are spent down to 0.
    if (data.CoinCount.Value() < price) {
        SkillButton::ShowInGameShop();
        return;
    }
    // Paid before the use is granted. The change is signed, hence the minus, and the reason reads
    // "hint_offer_spend_coin" for the hint.
    data.ChangeCoin(-price, fmt::format("{0}_offer_spend_coin", Prefix(ViewData())), false);
    GrantUse("claim_with_coin");
}

void SkillOfferViewController::CoinsForAdvertisement() {
    // As with the other advertisement, the callback may come after the popup is gone and tests for
    // that. It refreshes the claims left, which hides the button after the last one.
    const Platform::Ref<SkillOfferViewController> self(this);
    Coin::RewardedCoinHelper::ClaimCoinWithRewarded(std::string(ScreenName), CoinCountView_.GetOrNull(), nullptr, [self] {
        if (SkillOfferViewController* popup = self.GetOrNull()) popup->UpdateRewardedButton();
    });
}

Platform::Task<> SkillOfferViewController::ReplayParticle(Kivo::Core::Tools::ParticlePool::ParticleInstance particle,
                                                          float delay, Platform::CancellationToken token) {
    // The method is static and takes its arguments by value, so nothing here reaches back into the
    // popup, which is usually hidden by the time the delay ends.
    co_await Platform::Delay(delay, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    particle.Play();
}

Platform::Task<> SkillOfferViewController::PlayIconFlight(Platform::Vector3 startPosition, SkillType skill) {
    using namespace Kivo::Systems::TweenSystem;
    // The popup may be gone (a UI clear) once the flight has waited: nothing of it is used after.
    const Tweens::Custom::ArcTweenSettings arcSettings = ArcTweenSettings_;
    Platform::UI::Canvas* canvas = UIAdmin::Canvas();
    if (!canvas) throw Platform::InvalidOperationException("The skill offer's icon flies over the main canvas.");
    // Particle and copy hang from the main canvas and not from the popup, so hiding the popup does
    // not take them along.
    Platform::Transform* canvasTransform = canvas->GetTransform();
    // The particle is optional: without a template the icon flies alone.
    if (ClaimParticle_.TemplateComponent()) {
        const auto particle = _particlePool.Get(ClaimParticle_);
        if (Platform::GameObject* root = particle.Root()) {
            // Parent first, then position: attaching with false keeps the local values, so a world
            // position set earlier would be shifted by the new parent.
            root->GetTransform()->SetParent(canvasTransform, false);
            root->GetTransform()->SetPosition(startPosition);
        }
        // Not awaited, so the burst runs alongside the bounce and does not hold up the flight.
        ReplayParticle(particle, ClaimParticleStartDelay_, SessionToken()).Forget();
    }
    auto& iconTemplate = skill == SkillType::Compass ? CompassIconTemplate_ : HintIconTemplate_;
    // Kept as a checked reference, since a clear of the UI can destroy the copy during either
    // tween.
    const Platform::Ref<Platform::RectTransform> copy(iconTemplate.NewInstance(canvasTransform));
    copy->SetPosition(startPosition);
    // Taken once, before any wait, so both tweens follow the session in which the use was granted.
    const Platform::CancellationToken token = SessionToken();
    PlaySound(&Config::AudioLibrary::HintOfferBounce);
    // Declared outside the try block because the landing code after it still needs the button.
    Platform::Ref<SkillButton> target;
    try {
        co_await Tweens::Custom::MultiPropertyTweenExtensions::TweenMulti(Platform::Ref<Platform::Transform>(copy.Get()),
                                                                          nullptr, BounceTweenSettings_)
            .AddCancellationToken(token);
        target = TargetButton(skill);
        // The cast gives null for an icon that is not a RectTransform, which is then treated like
        // a missing button: there is no rectangle to aim at or to scale to.
        auto* icon = target ? dynamic_cast<Platform::RectTransform*>(target->SkillIcon()) : nullptr;
        // Tested before the missing icon, because the branch below dereferences the copy to
        // destroy it.
        if (!copy) co_return;
        if (!icon) {
            Platform::Destroy(copy->GetGameObject());
            co_return;
        }
        // Flies from the start position to where the icon is at this moment, going from scale 1 to
        // the scale that matches the icon's size. A button that moves during the flight is not
        // followed.
        auto arc = Tweens::Custom::ArcTween::Create(Platform::Ref<Platform::Transform>(copy.Get()), startPosition,
                                                    icon->Position(), 1, TargetScale(*icon, *copy), arcSettings);
        co_await Kivo::Systems::TweenSystem::Main::TweenAdmin::AddTween(arc).AddCancellationToken(token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;  // the session ended: the copy stays until the UI is cleared
    }
    // Reached only when the arc has run to its end; a cancelled session or a missing button has
    // returned by now, so there is no landing sound or haptic for them.
    PlaySound(&Config::AudioLibrary::HintOfferArcLand);
    if (const auto& config = Main::Game::Config(); config && config->Haptic())
        Haptic::HapticPatternConfigExtensions::TryPlay(config->Haptic()->HintOfferArcLand());
    if (copy) Platform::Destroy(copy->GetGameObject());
    // The button may have gone during the arc, so it is looked up again through its reference.
    if (SkillButton* button = target.GetOrNull()) button->BounceAnimation();
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
