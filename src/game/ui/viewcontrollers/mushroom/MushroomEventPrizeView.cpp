/*
 * Shows one step of the collection's ladder as a cell with its number, its reward and a locked or
 * claimed look. MakeTemplate builds the parts and stores them in the cell, and Awake wires the
 * button and records the lock's resting size. Initialize then fills in what stays fixed for the
 * step, while SetState can be called again whenever its progress changes. The locked flag that
 * SetState leaves behind decides whether a tap gets the lock's animation, vibration and sound.
 */
#include "game/ui/viewcontrollers/mushroom/MushroomEventPrizeView.h"

#include <string>

#include "game/config/ButtonFeedbackConfig.h"
#include "game/config/GameConfig.h"
#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/main/Game.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventLooks.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

using Meta::Mushroom::MushroomEventRewardItem;
using Meta::Mushroom::MushroomRewardType;

void MushroomEventPrizeView::Awake() {
    if (auto* button = Button_.GetOrNull()) button->Clicked.Add([this] { OnClick(); });
    // The resting size that OnClick returns the lock to. Only x is read, so the lock is taken to
    // be scaled evenly.
    if (Platform::GameObject* lock = LockIcon_.GetOrNull()) _lockImageScale = lock->GetTransform()->LocalScale().x;
    // The template leaves this icon active, so it is hidden here until SetState shows it.
    SetActive(ClaimedIcon_, false);
}

// A part that is unset or already destroyed is skipped, so a cell may lack some of its texts.
void MushroomEventPrizeView::SetText(const Platform::Ref<Kivo::Core::Tools::CompositeRichText>& text,
                                     const std::string& value) {
    if (auto* alive = text.GetOrNull()) alive->SetText(value);
}

void MushroomEventPrizeView::Play(const Platform::Ref<ParticleEffect>& effect) {
    if (ParticleEffect* alive = effect.GetOrNull()) alive->Play();
}

// The index counts from zero and the label from one, so index 0 shows "1". The number goes to two
// texts because the claimed look has its own badge. A double step shows the sprite passed in;
// other steps ask the library, which may give none.
void MushroomEventPrizeView::Initialize(const MushroomEventRewardItem& item, int rewardIndex,
                                        const Platform::Sprite* doubleRewardSprite, bool isGrandPrize) {
    SetActive(GrandPrizeBg_, isGrandPrize);
    const std::string number = std::to_string(rewardIndex + 1);
    SetText(IndexText_, number);
    SetText(ClaimedIndexText_, number);
    const bool isDouble = item.RewardType == MushroomRewardType::Double;
    SetActive(BonusIcon_, isDouble);
    SetText(CountText_, MushroomEventLooks::CellReward(item));
    if (Platform::UI::Image* image = RewardImage_.GetOrNull())
        image->SetSprite(isDouble ? doubleRewardSprite : MushroomEventLooks::RewardSprite(item.Reward(), true).get());
}

// Sets the whole look from the two flags, so calls may come in any order. A claimed step loses
// lock and glow and gains the check icon and level badge, even if isNext is true; an unclaimed
// next step shows lock and glow; a later one just the lock. Particles and sound play only when
// animated.
void MushroomEventPrizeView::SetState(bool isClaimed, bool isNext, bool isAnimated) {
    if (isAnimated) {
        Play(LockParticle_);
        if (UnlockStateSfxData_.Exists()) UnlockStateSfxData_.PlayInSession();
        Play(ClaimedParticle_);
    }
    SetActive(LockIcon_, !isClaimed);
    SetActive(Glow_, !isClaimed && isNext);
    // The one part whose change can be tweened; the others switch at once.
    if (Platform::GameObject* claimed = ClaimedIcon_.GetOrNull())
        Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions::TryTweenSetActive(claimed, isClaimed,
                                                                                                       isAnimated);
    SetActive(ClaimedLevelIcon_, isClaimed);
    _isLocked = !isClaimed;
}

// Answers a tap on a locked step only. A claimed one does nothing, nor does a cell whose lock
// tween or its target is gone.
void MushroomEventPrizeView::OnClick() {
    if (!_isLocked || !LockTween_) return;
    Platform::Transform* lock = LockTween_->Transform.GetOrNull();
    if (!lock) return;
    // Back to the resting size first: a quick second tap may catch the lock in mid-tween, and
    // starting from there would let the size drift with each tap.
    lock->SetLocalScale({_lockImageScale, _lockImageScale, 0});
    // Tied to the cell's lifetime, so the tween is cancelled when the cell is destroyed.
    Kivo::Systems::TweenSystem::TweenExtensions::RunTyped(LockTween_->CreateTween())
        .AddCancellationToken(GetCancellationTokenOnDestroy());
    const auto& config = Main::Game::Config();
    if (config && config->ButtonFeedbackConfig())
        Haptic::HapticPatternConfigExtensions::TryPlay(
            config->ButtonFeedbackConfig()->GetHaptic(Config::ButtonFeedbackConfig::ButtonType::Basic));
    if (LockStateSfxData_.Exists()) LockStateSfxData_.PlayInSession();
}

// The prefab is made on the first call and shared by all later ones, so its builder captures
// nothing and must set up each new cell completely.
std::shared_ptr<const Platform::Prefab> MushroomEventPrizeView::MakeTemplate() {
    static const auto cell = std::make_shared<const Platform::Prefab>(
        "MushroomEventPrizeView",
        [](Platform::GameObject& root) {
            using Common::TemplateParts;
            // Awake reads the parts: they are all in place when the cell first becomes active.
            root.SetActive(false);
            TemplateParts::RectOf(root)->SetSizeDelta({700, 220});
            auto* cell = root.AddComponent<MushroomEventPrizeView>();
            auto* button = root.AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
            root.AddComponent<Platform::UI::Image>()->SetColor({0.95f, 0.9f, 0.8f, 1});
            cell->Button_ = button;
            // Makes an empty text in a box of its own. The label is added before OnValidate runs,
            // so that the rich text finds it.
            auto text = [](Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor,
                           Platform::Vector2 size, Platform::Vector2 position, int fontSize) {
                Platform::GameObject* box = TemplateParts::AnchoredChild(parent, name, anchor, size, position);
                TemplateParts::Label(*box, "Text", "", fontSize);
                auto* rich = box->AddComponent<Kivo::Core::Tools::CompositeRichText>();
                rich->OnValidate();
                return rich;
            };
            Platform::GameObject* grand = TemplateParts::Panel(root, "GrandPrizeBg", {1, 0.8f, 0.25f, 1});
            grand->SetActive(false);
            cell->GrandPrizeBg_ = grand;
            Platform::GameObject* glow = TemplateParts::Panel(root, "Glow", {1, 1, 0.6f, 0.5f});
            glow->SetActive(false);
            cell->Glow_ = glow;
            Platform::GameObject* picture = TemplateParts::AnchoredChild(root, "Reward", {0.5f, 0.5f}, {160, 160}, {0, 10});
            cell->RewardImage_ = picture->AddComponent<Platform::UI::Image>();
            cell->CountText_ = text(root, "Count", {0.5f, 0}, {300, 50}, {0, 10}, 40);
            cell->IndexText_ = text(root, "Index", {0, 0.5f}, {120, 100}, {30, 0}, 56);
            Platform::GameObject* lock = TemplateParts::AnchoredChild(root, "Lock", {1, 0.5f}, {90, 110}, {-40, 0});
            lock->AddComponent<Platform::UI::Image>()->SetColor({0.4f, 0.4f, 0.45f, 1});
            cell->LockIcon_ = lock;
            auto tween = std::make_shared<Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenField>();
            // The tween drives the same transform whose scale Awake records and OnClick resets.
            tween->Transform = lock->GetTransform();
            tween->Settings = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default().WithDuration(0.3f);
            cell->LockTween_ = tween;
            // Shares the lock's anchor and offset, since SetState shows one or the other.
            Platform::GameObject* claimed = TemplateParts::AnchoredChild(root, "Claimed", {1, 0.5f}, {110, 110}, {-40, 0});
            claimed->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.75f, 0.3f, 1});
            cell->ClaimedIcon_ = claimed;
            Platform::GameObject* level = TemplateParts::AnchoredChild(root, "ClaimedLevel", {0, 0.5f}, {120, 100}, {30, 0});
            level->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.75f, 0.3f, 1});
            level->SetActive(false);
            cell->ClaimedLevelIcon_ = level;
            // A child of the badge, so it appears and disappears with it. The badge has the place
            // and size of the plain index text, and so takes over its spot once the step is
            // claimed.
            cell->ClaimedIndexText_ = text(*level, "ClaimedIndex", {0.5f, 0.5f}, {120, 100}, {0, 0}, 56);
            Platform::GameObject* bonus = TemplateParts::AnchoredChild(root, "Bonus", {0, 1}, {120, 60}, {20, -20});
            TemplateParts::Label(*bonus, "Text", "x2", 40);
            // Off until Initialize finds a double step.
            bonus->SetActive(false);
            cell->BonusIcon_ = bonus;
            root.SetActive(true);
        },
        Platform::Prefab::Root::UI);
    return cell;
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
