/*
 * Builds and runs the screen shown after a won level. The builder fills the screen's fields,
 * Initialize wires the buttons and hides the parts that enter later, and OnShow fills in the
 * level's data and starts LevelSuccessRoutine. That routine takes one of two ways: the arena
 * result at once, or a delayed entry of the content followed by the buttons. The exits that move
 * on pass through an advertisement and end in LevelOperations. Callbacks that need the screen
 * after a wait hold a Ref and test it first.
 */
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"

#include <utility>

#include "game/analytics/Tracker.h"
#include "game/config/AudioLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/HapticConfig.h"
#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/common/TextArc.h"
#include "game/ui/common/TextRevealAnimation.h"
#include "game/ui/viewcontrollers/levelsuccess/WavingFigure.h"
#include "game/ui/viewcontrollers/support/DislikeViewController.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/core/environment/KivoNativeShare.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/localization/LocalizedTextHandlerExtensions.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/Exceptions.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess {

namespace {
using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenExtensions;
using Meta::EliteRounds::EliteRoundsEvent;

// The handler is looked up on each call and a missing one throws, so callers can use the result
// without a test of their own.
PersistentData::PersistentDataHandler& StoredValues() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::NullReferenceException("The level-success screen needs the game's stored values.");
    return *data;
}

// Both the config and its economy part are tested, since either can be null. The reference points
// into the config, so callers here read it at once or within one call and do not store it.
const Config::EconomyConfig& Economy() {
    const auto& config = Main::Game::Config();
    if (!config || !config->EconomyConfig())
        throw Platform::NullReferenceException("The level-success screen needs the game's economy settings.");
    return *config->EconomyConfig();
}

// The asset's switch is "disabled": the feature is on when it resolves false.
bool IsCoinFeatureOn() { return !Economy().CoinFeatureConfig().Resolve(); }

// Together with the template below, this lets SetShown take a reference to an object or to a
// component. An unset or dead reference gives null.
Platform::GameObject* ObjectOf(const Platform::Ref<Platform::GameObject>& object) { return object.GetOrNull(); }
template <typename T>
Platform::GameObject* ObjectOf(const Platform::Ref<T>& component) {
    T* live = component.GetOrNull();
    return live ? live->GetGameObject() : nullptr;
}

// The transition is not waited for, so several calls in a row start together. A target that is
// unset or gone is skipped, which lets a template leave parts out.
template <typename T>
void SetShown(const Platform::Ref<T>& target, bool shown, bool animated = false) {
    if (Platform::GameObject* object = ObjectOf(target))
        GenericTweenComponentParentExtensions::TryTweenSetActive(object, shown, animated).Forget();
}

// The offset is added to where the transform stands now, not to a stored start: two calls with 50
// move it by 100.
void MoveUp(const Platform::Ref<Platform::Transform>& transform, float offset) {
    if (Platform::Transform* live = transform.GetOrNull()) {
        Platform::Vector3 position = live->LocalPosition();
        position.y += offset;
        live->SetLocalPosition(position);
    }
}

// Only the alpha changes here; the object stays active until the caller deactivates it.
void FadeOut(const Platform::Ref<Platform::UI::CanvasGroup>& group,
             const Kivo::Systems::TweenSystem::TweenSettings& settings) {
    if (group) CanvasGroupAlphaTweenEditorExtensions::AlphaTween(group, 0, settings).Forget();
}

// The sound is passed as a pointer to its getter, so the library is not touched until it is known
// to exist. Without a config, library or session nothing plays.
void PlaySfx(const Config::AudioLibrary::Sfx& (Config::AudioLibrary::*sound)() const) {
    const auto& config = Main::Game::Config();
    if (config && config->AudioLibrary() && Main::Game::AudioSession())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(((*config->AudioLibrary()).*sound)(),
                                                                 Main::Game::AudioSession());
}

void PlayUITap() {
    const auto& config = Main::Game::Config();
    if (config && config->Haptic()) Haptic::HapticPatternConfigExtensions::TryPlay(config->Haptic()->UITap());
}

// --- The template ---

Platform::GameObject* AddLabel(Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor,
                               Platform::Vector2 size, Platform::Vector2 position, std::string_view text,
                               int fontSize) {
    Platform::GameObject* holder = Common::TemplateParts::AnchoredChild(parent, name, anchor, size, position);
    // The text sits on a child named "Text" and the holder is returned, which is why callers that
    // style the text search below the result.
    Common::TemplateParts::Label(*holder, "Text", text, fontSize);
    return holder;
}

Kivo::Core::Tools::CompositeRichText* AddRichText(Platform::GameObject& parent, std::string_view name,
                                                  Platform::Vector2 anchor, Platform::Vector2 size,
                                                  Platform::Vector2 position, int fontSize) {
    Platform::GameObject* holder = AddLabel(parent, name, anchor, size, position, "", fontSize);
    auto* text = holder->AddComponent<Kivo::Core::Tools::CompositeRichText>();
    // Called by hand once the label's child text exists, so the component is validated against a
    // finished hierarchy.
    text->OnValidate();
    return text;
}

Platform::UI::Image* AddImage(Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor,
                              Platform::Vector2 size, Platform::Vector2 position, Platform::Color color) {
    Platform::GameObject* object = Common::TemplateParts::AnchoredChild(parent, name, anchor, size, position);
    auto* image = object->AddComponent<Platform::UI::Image>();
    image->SetColor(color);
    return image;
}

LevelSuccessViewController::SimpleButton* AddButton(Platform::GameObject& parent, std::string_view name,
                                                    Platform::Vector2 anchor, Platform::Vector2 size,
                                                    Platform::Vector2 position, Platform::Color color,
                                                    std::string_view text) {
    return Common::TemplateParts::Button(parent, name, anchor, size, position, color, text, 52);
}

// From one value to another over the tween's normalised time, at an even pace.
std::shared_ptr<const Platform::AnimationCurve> LinearCurve(float from, float to) {
    // Equal tangents at both keys, matching the rise over a time of 1, make the curve a straight
    // line. From 0.85 to 1 the slope is 0.15 and the value at half time is 0.925.
    const float slope = to - from;
    return std::make_shared<const Platform::AnimationCurve>(
        std::vector<Platform::Keyframe>{{0, from, slope, slope}, {1, to, slope, slope}});
}

// Rises from slightly small and transparent.
Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings PopIn(float duration, float fromScale) {
    auto settings = LevelSuccessViewController::MultiPropertyTweenSettings::Default().WithDuration(duration);
    settings.TweenOpacity = true;
    settings.OpacityCurve = LinearCurve(0, 1);
    settings.UniformScale = true;
    // The curve's values are the scale itself, so the tween ends at exactly 1. The content starts
    // below that at 0.85, the like button above it at 1.3.
    settings.ScaleIsRelative = false;
    settings.UniformScaleCurve = LinearCurve(fromScale, 1);
    return settings;
}

void BuildResultView(Platform::GameObject& root, LevelSuccessViewController& screen) {
    Platform::GameObject* object =
        Common::TemplateParts::AnchoredChild(root, "ResultView", {0.5f, 0.5f}, {900, 360}, {0, 80});
    auto* view = object->AddComponent<LevelSuccessResultView>();
    Platform::GameObject* panel =
        Common::TemplateParts::Panel(*object, "StarsPanel", Platform::Color{0.2f, 0.15f, 0.35f, 0.9f});
    // The stars and the time text are children of the panel, so this one group fades them all
    // together.
    view->StarsPanel_ = panel->AddComponent<Platform::UI::CanvasGroup>();
    view->StarsPanelTransform_ = panel->GetTransform();
    // The stars stand at x = -220, 0 and 220. The order in which they are added to the view is the
    // order in which they land.
    for (int i = 0; i < 3; ++i) {
        Platform::UI::Image* image = AddImage(*panel, "Star" + std::to_string(i + 1), {0.5f, 0.6f}, {160, 160},
                                              {static_cast<float>(i - 1) * 220, 0}, Platform::Color{1, 0.85f, 0.2f, 1});
        auto* star = image->GetGameObject()->AddComponent<AnimatedStarView>();
        star->SetImage(image);
        view->AnimatedStarViews_.emplace_back(star);
    }
    view->RemainingTimeText_ = AddRichText(*panel, "RemainingTime", {0.5f, 0.15f}, {600, 80}, {}, 56);
    screen.LevelSuccessResultView_ = view;
}

void BuildShareGroup(Platform::GameObject& content, LevelSuccessViewController& screen) {
    Platform::GameObject* group = Common::TemplateParts::AnchoredChild(content, "ShareGroup", {0.5f, 0.3f}, {900, 160});
    // The group holds the question and the three buttons, so OnShow can hide them and the routine
    // can fade them in with a single alpha. The question and the like and dislike buttons have
    // groups of their own for the fades after a click.
    screen.ShareGroup_ = group->AddComponent<Platform::UI::CanvasGroup>();
    Platform::GameObject* question =
        AddLabel(*group, "LikeQuestion", {0.5f, 1}, {900, 60}, {0, 60}, "Did you like it?", 44);
    screen.SharedHideElementCanvasGroup_ = question->AddComponent<Platform::UI::CanvasGroup>();
    const Platform::Color likeColor{0.35f, 0.75f, 0.4f, 1};
    screen.LikeButton_ = AddButton(*group, "LikeButton", {0.5f, 0.5f}, {200, 120}, {-240, 0}, likeColor, "Like");
    screen.LikeButtonCanvasGroup_ = screen.LikeButton_->GetGameObject()->AddComponent<Platform::UI::CanvasGroup>();
    screen.LikeButtonClickedTransform_ = screen.LikeButton_->GetTransform();
    screen.LikeButtonBorder_ =
        AddImage(*group, "LikeButtonBorder", {0.5f, 0.5f}, {220, 140}, {-240, 0}, Platform::Color{1, 1, 1, 0.4f})
            ->GetGameObject();
    // Siblings are drawn in order, so the first place puts the border behind the like button.
    screen.LikeButtonBorder_->GetTransform()->SetSiblingIndex(0);
    screen.LikeButtonParticle_ =
        Common::TemplateParts::StretchedChild(*screen.LikeButton_->GetGameObject(), "LikeParticle")
            ->AddComponent<Platform::Vendors::UIParticles::UIParticle>();
    screen.DislikeButton_ = AddButton(*group, "DislikeButton", {0.5f, 0.5f}, {200, 120}, {0, 0},
                                      Platform::Color{0.75f, 0.35f, 0.35f, 1}, "Dislike");
    screen.DislikeButtonCanvasGroup_ =
        screen.DislikeButton_->GetGameObject()->AddComponent<Platform::UI::CanvasGroup>();
    screen.ShareButton_ = AddButton(*group, "ShareButton", {0.5f, 0.5f}, {200, 120}, {240, 0},
                                    Platform::Color{0.3f, 0.5f, 0.85f, 1}, "Share");
    screen.LikeButtonMultiTween_ = PopIn(0.4f, 1.3f);
    // Initialize finds this component by searching the hierarchy, and the routine then slides the
    // group in. Another part can join the entry by carrying the same component.
    auto* enter = group->AddComponent<Common::EnterScreenViewControllerChild>();
    enter->SetRectTransform(Common::TemplateParts::RectOf(*group));
    enter->SetDirection(Common::EnterScreenViewControllerChild::Direction::Right);
}

void BuildReward(Platform::GameObject& root, LevelSuccessViewController& screen) {
    Platform::GameObject* reward = Common::TemplateParts::AnchoredChild(root, "Reward", {0.5f, 0.1f}, {1000, 200});
    screen.Reward_ = reward;
    // The counter is a child of the root, not of the reward, so it is shown and hidden separately.
    Platform::GameObject* counter =
        Common::TemplateParts::AnchoredChild(root, "CoinCounter", {0, 1}, {260, 100}, {40, -40});
    counter->AddComponent<Platform::UI::Image>()->SetColor(Platform::Color{0.15f, 0.1f, 0.05f, 0.8f});
    auto* countView = counter->AddComponent<Coin::CoinCountView>();
    countView->SetCoinText(AddRichText(*counter, "Count", {0.5f, 0.5f}, {260, 100}, {}, 52));
    screen.CoinCountView_ = countView;
    // Both coin buttons are made at the centre of this row, one on top of the other.
    // ArrangeCoinButtons spreads them once it is settled which of them show.
    Platform::GameObject* row = Common::TemplateParts::AnchoredChild(*reward, "CoinButtons", {0.5f, 0.5f}, {1000, 160});
    screen.CoinButtonContent_ = Common::TemplateParts::RectOf(*row);
    const Platform::Color coinColor{0.95f, 0.75f, 0.2f, 1};
    // The button's own label is blank; OnShow writes the amount into the rich text added to it.
    // The rewarded button works the same way, with the claim line above its amount.
    screen.CoinButton_ = AddButton(*row, "CoinButton", {0.5f, 0.5f}, {400, 150}, {}, coinColor, "");
    screen.CoinAmountText_ =
        AddRichText(*screen.CoinButton_->GetGameObject(), "Amount", {0.5f, 0.5f}, {400, 150}, {}, 56);
    screen.CoinRewardedButton_ = AddButton(*row, "CoinRewardedButton", {0.5f, 0.5f}, {400, 150}, {}, coinColor, "");
    screen.ClaimText_ =
        AddRichText(*screen.CoinRewardedButton_->GetGameObject(), "Claim", {0.5f, 0.7f}, {400, 60}, {}, 40);
    screen.BonusCoinAmountText_ =
        AddRichText(*screen.CoinRewardedButton_->GetGameObject(), "Amount", {0.5f, 0.3f}, {400, 60}, {}, 48);
}

// Parts are added from back to front, so the order of these calls decides what covers what. Each
// field set here is read later through a reference that may be empty, so a part can be dropped
// without breaking the rest.
void BuildLevelSuccess(Platform::GameObject& root, LevelSuccessViewController& screen) {
    using Common::TemplateParts;
    TemplateParts::InteractiveScreenRoot(root);
    Platform::GameObject* dimmer = TemplateParts::Panel(root, "PopUpBackGround", Platform::Color{0, 0, 0, 1});
    // The panel itself is fully opaque black; how dark it looks comes from this group's alpha,
    // which OnShow tweens from 0 to BackgroundAlpha_.
    screen.PopUpBackGround_ = dimmer->AddComponent<Platform::UI::CanvasGroup>();
    screen.Title_ = AddLabel(root, "Title", {0.5f, 0.75f}, {1000, 200}, {}, "Level complete!", 96);
    screen.BackGround_ = TemplateParts::Panel(root, "Background", Platform::Color{0.98f, 0.78f, 0.36f, 1});

    // Whatever is placed under the content enters with it, as the entry tween scales this
    // transform and fades this group.
    Platform::GameObject* content = TemplateParts::StretchedChild(root, "Content");
    screen.Content_ = content->GetTransform();
    screen.CanvasGroup_ = content->AddComponent<Platform::UI::CanvasGroup>();
    screen.MultiTween_ = PopIn(0.4f, 0.85f);
    screen.EliteArenaBorder_ =
        TemplateParts::Panel(*content, "EliteArenaBorder", Platform::Color{0.45f, 0.2f, 0.6f, 0.5f});
    screen.DefaultTitle_ = AddLabel(*content, "DefaultTitle", {0.5f, 1}, {1000, 140}, {0, -230}, "Well done!", 88);
    if (auto* title = screen.DefaultTitle_->GetComponentInChildren<Platform::UI::Text>(true))
        title->GetGameObject()->AddComponent<TextArc>()->SetArcHeight(40);
    Platform::GameObject* titleTexts =
        TemplateParts::AnchoredChild(*content, "TitleTexts", {0.5f, 1}, {1000, 100}, {0, -350});
    screen.TitleTexts_ = titleTexts;
    screen.LevelText_ = AddRichText(*titleTexts, "LevelText", {0.5f, 0.5f}, {1000, 100}, {}, 60);
    // The level number pops in letter by letter each time the titles show.
    if (auto* number = screen.LevelText_->GetGameObject()->GetComponentInChildren<Platform::UI::Text>(true))
        number->GetGameObject()->AddComponent<Plazzo::UI::Common::TextRevealAnimation>();
    // The picture is still blank here; OnShow gives it the level's end sprite.
    screen.MapImage_ = AddImage(*content, "MapImage", {0.5f, 0.62f}, {720, 720}, {}, Platform::Color{1, 1, 1, 1});
    // The tick of a finished level, a badge on the picture's lower right corner.
    screen.CheckImage_ = AddLabel(*content, "CheckImage", {0.5f, 0.62f}, {180, 180}, {345, -410}, "\u2714", 150);
    if (auto* tick = screen.CheckImage_->GetComponentInChildren<Platform::UI::Text>()) {
        tick->SetColor(Platform::Color{0.3f, 0.8f, 0.35f, 1});
        tick->SetUnderlay(Platform::TextUnderlay{{1, 1, 1, 0.9f}, {0, -5}, 0.8f});
    }
    // The waving figure stands at the picture's lower left, beside it.
    WavingFigure::Create(*content, {0.5f, 0.62f}, {-440, -360});
    BuildShareGroup(*content, screen);
    // Outside the content: the arena result and the ways on also show while it stays hidden.
    BuildResultView(root, screen);

    // The two continue buttons share one place, and ShowButton shows one of them. The home button
    // lies outside this parent, so hiding the parent leaves it visible.
    Platform::GameObject* buttons = TemplateParts::AnchoredChild(root, "ButtonParent", {0.5f, 0.1f}, {600, 160});
    screen.ButtonParent_ = buttons;
    const Platform::Color continueColor{0.3f, 0.65f, 0.95f, 1};
    screen.ContinueButton_ =
        AddButton(*buttons, "ContinueButton", {0.5f, 0.5f}, {520, 150}, {}, continueColor, "Continue");
    screen.ArenaContinueButton_ = AddButton(*buttons, "ArenaContinueButton", {0.5f, 0.5f}, {520, 150}, {},
                                            Platform::Color{0.55f, 0.3f, 0.8f, 1}, "Continue");
    screen.HomeButton_ = AddButton(root, "HomeButton", {0.5f, 0.1f}, {520, 150}, {}, continueColor, "Home");
    BuildReward(root, screen);
}
}  // namespace

// This only stores the builder under the template's name; no objects are made until it runs.
void LevelSuccessViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<LevelSuccessViewController>(std::string(TemplateName),
                                                                                          &BuildLevelSuccess);
}

// --- Set-up ---

void LevelSuccessViewController::Initialize() {
    // Both continue buttons lead to the same handler; they differ only in looks and in when they
    // show.
    for (const auto* button : {&ContinueButton_, &ArenaContinueButton_})
        if (SimpleButton* live = button->GetOrNull())
            live->Clicked.Add(this, &LevelSuccessViewController::ContinueButtonClicked);
    if (SimpleButton* home = HomeButton_.GetOrNull())
        home->Clicked.Add(this, &LevelSuccessViewController::HomeButtonClicked);
    if (SimpleButton* coin = CoinButton_.GetOrNull())
        coin->Clicked.Add(this, &LevelSuccessViewController::CoinButtonClicked);
    if (SimpleButton* bonus = CoinRewardedButton_.GetOrNull())
        bonus->Clicked.Add(this, &LevelSuccessViewController::CoinBonusButtonClicked);
    // The like handler is a coroutine, so a lambda starts it and drops its task.
    if (SimpleButton* like = LikeButton_.GetOrNull()) like->Clicked.Add([this] { LikeButtonClickedAsync().Forget(); });
    if (SimpleButton* dislike = DislikeButton_.GetOrNull())
        dislike->Clicked.Add(this, &LevelSuccessViewController::DislikeButtonClicked);
    if (SimpleButton* share = ShareButton_.GetOrNull()) share->Clicked.Add(this, &LevelSuccessViewController::Share);

    // These start hidden through the tween helper, the same mechanism SetShown uses to bring them
    // in. ButtonParent_ is not in the list: its buttons are hidden one by one instead. The coin
    // parts are hidden in OnShow.
    for (Platform::GameObject* hidden :
         {ObjectOf(Content_), BackGround_.GetOrNull(), ObjectOf(ContinueButton_), ObjectOf(ArenaContinueButton_),
          ObjectOf(HomeButton_), CheckImage_.GetOrNull(), TitleTexts_.GetOrNull()})
        if (hidden) GenericTweenComponentParentExtensions::InitializeForTweenSetActive(hidden, false);
    // Hide also switches off the stars, so none is visible before its turn.
    if (LevelSuccessResultView* result = LevelSuccessResultView_.GetOrNull()) result->Hide();

    // The level text is set once here and not again in OnShow, so it belongs to the instance and
    // not to each show.
    SetLevelText();
    _horizontalContentList = std::make_unique<Kivo::Core::Tools::Components::HorizontalContentList>(
        CoinButtonContent_.GetOrNull(), CoinButtonSpacing_, true);

    std::vector<Common::EnterScreenViewControllerChild*> enterViews;
    // The content is already inactive at this point and the share group lies inside it, so the
    // search has to include inactive objects.
    GetGameObject()->GetComponentsInChildren(true, enterViews);
    for (Common::EnterScreenViewControllerChild* view : enterViews) {
        // The start position is taken before any AnimateIn has moved the view.
        view->InitializeStartPos();
        _enterScreenViews.emplace_back(view);
    }
}

// The index has already moved past the finished level, so the finished one is the visual number
// less one.
void LevelSuccessViewController::SetLevelText() {
    CompositeRichText* text = LevelText_.GetOrNull();
    if (!text) return;
    using Kivo::Systems::Localization::LocalizedTextHandlerExtensions;
    // The elite round number is shown as stored. For an ordinary level one is taken off: a visual
    // number of 13 gives 12.
    if (EliteRoundsEvent::IsActive())
        LocalizedTextHandlerExtensions::SetLocalizedText(text, "round",
                                                         {{"number", StoredValues().EliteRoundsLevelIndex.Value()}});
    else
        LocalizedTextHandlerExtensions::SetLocalizedText(text, "play",
                                                         {{"number", StoredValues().CurrentVisualLevelNumber() - 1}});
}

void LevelSuccessViewController::OnShow() {
    const Data& data = ViewData();
    // Name and picture are copied because the like, dislike and share handlers need them long
    // after this call.
    _levelName = data.LevelName;
    _levelEndSprite = data.LevelEndSprite;

    PlaySfx(&Config::AudioLibrary::LevelSuccess);
    if (Coin::CoinCountView* counter = CoinCountView_.GetOrNull()) counter->Initialize();
    // These must be hidden before the routine starts: on the arena way it has no wait and shows
    // the same coin parts again at once.
    SetShown(CoinCountView_, false);
    SetShown(CoinButton_, false);
    SetShown(Reward_, false);
    SetShown(CoinRewardedButton_, false);

    const Config::EconomyConfig& economy = Economy();
    // The plain button shows the amount and the rewarded one the product: with 20 coins and a
    // multiplier of 3 they read 20 and 60. The click handlers resolve the same settings again, so
    // these texts are for display only.
    const int multiplier = economy.LevelSuccessCoinMultiplier().Resolve();
    const int amount = economy.LevelCoinAmount().Resolve();
    if (CompositeRichText* claim = ClaimText_.GetOrNull())
        Kivo::Systems::Localization::LocalizedTextHandlerExtensions::SetLocalizedText(claim, "x_claim",
                                                                                      {{"number", multiplier}});
    if (CompositeRichText* coins = CoinAmountText_.GetOrNull()) coins->SetText(std::to_string(amount));
    if (CompositeRichText* bonus = BonusCoinAmountText_.GetOrNull())
        bonus->SetText(std::to_string(amount * multiplier));

    // Started without waiting, so the rest of this method does not depend on the entry having
    // finished.
    LevelSuccessRoutine().Forget();

    if (Platform::UI::CanvasGroup* background = PopUpBackGround_.GetOrNull()) {
        // The alpha is reset first, so the darkening runs in full on each show.
        background->SetAlpha(0);
        CanvasGroupAlphaTweenEditorExtensions::AlphaTween(PopUpBackGround_, BackgroundAlpha_, BackgroundTween_)
            .Forget();
    }
    if (Platform::UI::Image* map = MapImage_.GetOrNull()) map->SetSprite(_levelEndSprite.get());
    // The border needs only an active event, while the result view also needs the leaderboard. An
    // event without one therefore keeps the default title and the ordinary entry, inside the arena
    // border.
    SetActive(EliteArenaBorder_, EliteRoundsEvent::IsActive());
    const bool leaderboard = EliteRoundsEvent::IsActiveAndLeaderboardActive();
    SetActive(DefaultTitle_, !leaderboard);
    // The share group stays transparent until the routine fades it in after the content has
    // arrived.
    if (Platform::UI::CanvasGroup* share = ShareGroup_.GetOrNull()) share->SetAlpha(0);
    if (IsCoinFeatureOn()) MoveUp(Content_, ContentYOffset_);
    // Decided once while the level's info is at hand; ClaimCoinsAndExit and ExitAction both rely
    // on this answer.
    _shouldReturnHome = Meta::MetaEventAdmin::ShouldReturnToMenuAfterSession(data.LevelInfo);
    if (leaderboard)
        if (LevelSuccessResultView* result = LevelSuccessResultView_.GetOrNull())
            result->Show(data.EarnedStars, static_cast<int>(data.ElapsedTime));
}

// --- The entry ---

// The content's delay is not cancellable: a screen destroyed while it waits is noticed after it
// and the routine ends there.
Platform::Task<> LevelSuccessViewController::LevelSuccessRoutine() {
    // The arena way ends here: the content, its titles and the share group are not brought in, and
    // OnShow starts the result view itself.
    if (EliteRoundsEvent::IsActiveAndLeaderboardActive()) {
        ShowArenaResult();
        co_return;
    }
    // Taken before the first wait, since members may not be touched afterwards until this
    // reference proves that the screen still exists.
    const Platform::Ref<LevelSuccessViewController> self(this);
    co_await Platform::Delay(LevelEndRoutineDelay_);
    if (!self) co_return;
    // The opening title and the dimmer give way to the content and its background in one step.
    SetShown(Title_, false);
    SetShown(Content_, true);
    SetShown(BackGround_, true);
    SetShown(PopUpBackGround_, false);
    // The content is made active above, so its pop-in can be seen. Waiting for it keeps the
    // buttons and titles back until it has landed.
    co_await MultiPropertyTweenExtensions::TweenMulti(Content_, CanvasGroup_, MultiTween_);
    if (!self) co_return;
    // The fade and the slide of the share group overlap, as neither is awaited.
    if (ShareGroup_)
        CanvasGroupAlphaTweenEditorExtensions::AlphaTween(ShareGroup_, 1, ShareGroupTweenSettings_).Forget();
    ShowButton();
    SetShown(TitleTexts_, true);
    SetShown(CheckImage_, true, true);
    // The views were collected in Initialize; any destroyed since then are passed over.
    for (const auto& view : _enterScreenViews)
        if (Common::EnterScreenViewControllerChild* live = view.GetOrNull()) live->AnimateIn(true);
    PlaySfx(&Config::AudioLibrary::LevelEndAnimation);
}

// The way on depends on the coin feature: without it the arena continue button shows alone, with
// it the two coin buttons take its place, since claiming coins also leaves the screen.
void LevelSuccessViewController::ShowArenaResult() {
    if (!IsCoinFeatureOn()) {
        SetShown(ArenaContinueButton_, true, true);
        return;
    }
    if (Platform::GameObject* reward = Reward_.GetOrNull())
        MoveUp(Platform::Ref<Platform::Transform>(reward->GetTransform()), RewardYOffset_);
    SetShown(Reward_, true, true);
    SetShown(CoinButton_, true, true);
    SetShown(CoinRewardedButton_, true, true);
    // Called after both buttons are switched on, so the row is laid out for the set that will be
    // seen.
    ArrangeCoinButtons();
    SetShown(CoinCountView_, true, true);
}

// Chooses the ways on for the ordinary entry. Without coins it is one continue button or the home
// button; with coins the plain buttons are switched off and the coin buttons lead on.
void LevelSuccessViewController::ShowButton() {
    if (!IsCoinFeatureOn()) {
        const bool arena = EliteRoundsEvent::IsActive();
        SetShown(ArenaContinueButton_, arena);
        SetShown(ContinueButton_, !arena);
        // When an elite event is about to start or has to end, the player must pass through the
        // menu. Hiding the parent then overrides whichever continue button was chosen above, and
        // only the home button is left.
        const bool mustLeaveToMenu = EliteRoundsEvent::NotActiveShouldStart() || EliteRoundsEvent::ShouldEndElite();
        SetShown(ButtonParent_, !mustLeaveToMenu);
        SetShown(HomeButton_, mustLeaveToMenu);
        return;
    }
    SetShown(HomeButton_, false);
    SetShown(ArenaContinueButton_, false);
    SetShown(ContinueButton_, false);
    SetShown(CoinButton_, true);
    // The settings can leave out the rewarded button, so the row may hold one button or two; it is
    // arranged after this choice.
    SetShown(CoinRewardedButton_, Economy().ShowLevelEndRewardedCoinButton());
    ArrangeCoinButtons();
    // The coin buttons are children of the reward, so they become visible only with this step,
    // already in place.
    SetShown(Reward_, true);
    SetShown(CoinCountView_, true, true);
}

void LevelSuccessViewController::ArrangeCoinButtons() {
    // The list exists only after Initialize has run.
    if (_horizontalContentList) _horizontalContentList->CalculateAndArrangeContent();
}

// --- The exits ---

void LevelSuccessViewController::LeaveThroughInterstitial(std::string_view reason, std::function<void()> action) {
    // Input is locked first, so a second tap during the advertisement cannot start another exit.
    // Nothing on this path lifts the lock, because the action is meant to leave the screen.
    SetForceNonInteractable();
    // The stored index already points to the next level, so one is taken off to report the
    // finished one: 13 stored means 12 is passed.
    Main::Ads::TryShowInterstitialForLevelAndViewController(std::string(SuccessScreen), std::string(reason),
                                                            StoredValues().CurrentLevelIndex() - 1, this,
                                                            std::move(action));
}

void LevelSuccessViewController::ContinueButtonClicked() {
    // The action may run after the screen is gone, so it holds a reference it can test and not a
    // bare this.
    LeaveThroughInterstitial(ContinueReason, [self = Platform::Ref<LevelSuccessViewController>(this)] {
        if (LevelSuccessViewController* live = self.GetOrNull()) live->ExitAction();
    });
}

void LevelSuccessViewController::HomeButtonClicked() {
    // This action uses nothing of the screen, so it needs no reference. It goes to the menu
    // whatever _shouldReturnHome says.
    LeaveThroughInterstitial(HomeReason, [] { InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView(); });
}

void LevelSuccessViewController::CoinButtonClicked() {
    // The amount is fixed at the click and travels with the action by value.
    LeaveThroughInterstitial(ContinueReason, [self = Platform::Ref<LevelSuccessViewController>(this),
                                              amount = Economy().LevelCoinAmount().Resolve()] {
        if (LevelSuccessViewController* live = self.GetOrNull()) live->ClaimCoinsAndExit(amount);
    });
}

void LevelSuccessViewController::CoinBonusButtonClicked() {
    // Locked as on the other exits, but here the callback can lift the lock again.
    SetForceNonInteractable();
    Main::Ads::ShowRewarded(std::string(RewardedScreen), std::string(CoinReason),
                            [self = Platform::Ref<LevelSuccessViewController>(this)](
                                const Kivo::Systems::Ostrel::Helpers::AdResult& result) {
                                LevelSuccessViewController* live = self.GetOrNull();
                                if (!live) return;
                                // Without a successful advertisement no coins are given. The
                                // buttons work again, so the player can retry or take the plain
                                // amount.
                                if (!result.IsSuccess()) {
                                    live->RevertForceNonInteractable();
                                    return;
                                }
                                const Config::EconomyConfig& economy = Economy();
                                // The same product as on the button: 20 coins with a multiplier of
                                // 3 pay 60.
                                live->ClaimCoinsAndExit(economy.LevelCoinAmount().Resolve() *
                                                        economy.LevelSuccessCoinMultiplier().Resolve());
                            });
}

// The coins are stored before any animation, so the balance does not depend on the counter's tween
// finishing.
void LevelSuccessViewController::ClaimCoinsAndExit(int coinAmount) {
    StoredValues().ChangeCoin(coinAmount, std::string(CoinReason), true);
    Coin::CoinCountView* counter = CoinCountView_.GetOrNull();
    // On the way to the menu, or without a counter, the screen leaves at once. Otherwise it stays
    // until the counter has finished counting up.
    if (_shouldReturnHome || !counter) {
        ExitAction();
        return;
    }
    SetShown(CoinCountView_, true);
    counter->IncreaseWithAnimation(coinAmount, nullptr, false)
        .AddOnComplete([self = Platform::Ref<LevelSuccessViewController>(this)] {
            if (LevelSuccessViewController* live = self.GetOrNull()) live->ExitAction();
        })
        .Forget();
}

// The stored index has already moved on, so loading the current level means playing the next one.
void LevelSuccessViewController::ExitAction() {
    if (_shouldReturnHome)
        InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
    else
        InGame::Session::LevelOperations::LoadCurrentLevel();
}

// --- Like, dislike, share ---

void LevelSuccessViewController::SetLikeButtonsInteractable(bool interactable) {
    // Both buttons change together, so a player who has tapped one cannot tap the other as well.
    // Both callers in this file pass false, which makes the choice final.
    for (const auto* button : {&LikeButton_, &DislikeButton_})
        if (SimpleButton* live = button->GetOrNull()) live->SetInteractable(interactable);
}

Platform::Task<> LevelSuccessViewController::LikeButtonClickedAsync() {
    SetLikeButtonsInteractable(false);
    PlayUITap();
    PlaySfx(&Config::AudioLibrary::LikeButton);
    if (auto* particle = LikeButtonParticle_.GetOrNull()) particle->Play();
    // The dislike button and the question fade while the like button plays its pop; the three run
    // at the same time.
    FadeOut(DislikeButtonCanvasGroup_, ButtonHideTweenSettings_);
    FadeOut(SharedHideElementCanvasGroup_, ButtonHideTweenSettings_);
    const Platform::Ref<LevelSuccessViewController> self(this);
    // No canvas group is passed, only the transform. The wait holds back the event and the
    // clean-up below until the pop has ended.
    co_await MultiPropertyTweenExtensions::TweenMulti(LikeButtonClickedTransform_, {}, LikeButtonMultiTween_);
    if (!self) co_return;
    Analytics::Tracker::LevelLikeEvent(_levelName);
    // The faded parts are now switched off, since an alpha of 0 leaves them active. The like
    // button itself stays as the sign of the choice.
    SetActive(DislikeButton_, false);
    SetActive(LikeButtonBorder_, false);
    SetActive(SharedHideElementCanvasGroup_, false);
}

void LevelSuccessViewController::DislikeButtonClicked() {
    SetLikeButtonsInteractable(false);
    PlayUITap();
    PlaySfx(&Config::AudioLibrary::DislikeButton);
    FadeOut(LikeButtonCanvasGroup_, ButtonHideTweenSettings_);
    FadeOut(SharedHideElementCanvasGroup_, ButtonHideTweenSettings_);
    // The level's name goes to the dislike screen, which opens on top of this one; unlike a like,
    // no event is sent from here.
    Kivo::Systems::UISystem::UIAdmin::Show<Support::DislikeViewController>(_levelName);
    // The like button goes too, with its border, so only the share button remains in the group.
    SetActive(DislikeButton_, false);
    SetActive(LikeButton_, false);
    SetActive(LikeButtonBorder_, false);
    SetActive(SharedHideElementCanvasGroup_, false);
}

std::string LevelSuccessViewController::ShareText() {
    const auto& config = Main::Game::Config();
    // Both references below must refer to a string that outlives them, so the fallback for a
    // missing config is static.
    static const std::string none;
    const std::string& appStore = config ? config->AppStoreLink() : none;
    const std::string& googlePlay = config ? config->GooglePlayLink() : none;
    return Kivo::Systems::Localization::LocalizationAdmin::Get("just_finished_level_more_challenges") +
           "\n\nApp Store:\n" + appStore + "\n\nGoogle Play:\n" + googlePlay;
}

void LevelSuccessViewController::Share() {
    PlayUITap();
    PlaySfx(&Config::AudioLibrary::ShareButton);
    // The texture is dereferenced below, so both the sprite and its texture are tested. The throw
    // ends the click before anything is shared or recorded.
    if (!_levelEndSprite || !_levelEndSprite->texture)
        throw Platform::NullReferenceException("The level has no end picture to share.");
    // The picture is encoded together with the watermark, whose scale and margins are fixed
    // settings of the screen, as is the size limit.
    const std::vector<std::uint8_t> picture =
        Utilities::MiscUtilities::TextureToPNG(*_levelEndSprite->texture, WatermarkTexture_.get(), ShareWatermarkScale,
                                               ShareWatermarkRightMargin, ShareWatermarkBottomMargin, ShareMaxSize);
    Kivo::Core::Environment::KivoNativeShare::ShareImageWithText(picture, ShareText());
    // Recorded after the share call returns, so a picture that fails to encode with an exception
    // leaves no event.
    Analytics::Tracker::LevelShareEvent(_levelName);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::LevelSuccess
