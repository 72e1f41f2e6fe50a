/*
 * Builds the in-level screen in code and drives it from set-up to teardown. RegisterTemplate loads
 * the skill assets and registers Build, which creates the widgets and stores references to them in
 * the controller. Initialize then attaches the handlers and records slide starting points, OnShow
 * fills the widgets from saved data and the session, and OnAfterShow may start the arena timer.
 * Later steps rest on earlier ones: slides need their recorded starts, and the coin feedback needs
 * the positions measured in OnShow. Two flows outlast a call: the bar toggle, held by
 * _isTogglingItemBar until the bar reports back, and the coin feedback, held by a cancellation
 * source.
 */
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"

#include "game/config/EconomyConfig.h"
#include "game/development/autocollect/AutoCollectButton.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/itembar/FakeItemObject.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/skill/compass/CompassEffect.h"
#include "game/ingame/skill/hint/HintEffect.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/CompassView.h"
#include "game/ui/viewcontrollers/gameplay/HintView.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/core/utilities/engine/GetComponentUtilities.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/tweensystem/helpers/TweensAwaiter.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "kivo/systems/tweensystem/tweens/custom/MultiPropertyTweenSettings.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/math/AnimationCurve.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/vendors/uiparticles/UIParticle.h"
#include "platform/ui/LayoutRebuilder.h"
#include "sdk/core/tools/OstSafeAreaAdjuster.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {
using Common::EnterScreenViewControllerChild;
using Common::TemplateParts;
using InGame::ItemBar::FakeItemObject;
using Kivo::Core::Utilities::AsyncUtilities;
using Kivo::Systems::TweenSystem::Helpers::TweensAwaiter;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions;
using Kivo::Systems::UISystem::UIAdmin;

// The economy's switch resolves true while the coin system is off.
bool IsCoinSystemEnabled() {
    // A missing config or economy section counts as coins enabled: the inner test is then false
    // and the negation gives true. Only a switch that was found and resolves true turns the coins
    // off.
    const auto& config = Main::Game::Config();
    return !(config && config->EconomyConfig() && config->EconomyConfig()->CoinFeatureConfig().Resolve());
}

// Null when no session is active, so callers test the result before use. It is looked up at each
// call and not stored, because the active session can change while this screen lives.
InGame::InGameCamera::CameraController* ActiveCamera() {
    InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
    return session ? session->CameraController() : nullptr;
}

// Both tweens together: one handle that completes when both have.
TweenHandle Together(const TweenHandle& a, const TweenHandle& b) {
    // The longer tween decides when the handle completes. For the coin counter's entry, a 0.2 fade
    // beside a 0.3 slide, the awaiting code goes on after 0.3.
    TweensAwaiter awaiter;
    awaiter.Add(a).Add(b);
    return awaiter.FinishAddingAndGetHandle();
}

// --- The template ---

// The band the level camera keeps free: the item bar's own rectangle, so it travels with the bar.
Platform::RectTransform* BottomBand(Platform::GameObject& bar) {
    // The band is a stretched child of the bar, so it has no position of its own to maintain: when
    // the bar slides, the camera's free strip moves with it.
    return TemplateParts::RectOf(*TemplateParts::StretchedChild(bar, "BottomMargin"));
}

// Only attaches and configures the component. The start position is recorded in Initialize and the
// first movement comes in OnShow, so an object may still be placed after this call, but before
// Initialize.
EnterScreenViewControllerChild* SlidesFrom(Platform::GameObject& object, EnterScreenViewControllerChild::Direction direction,
                                           float delay) {
    auto* enter = object.AddComponent<EnterScreenViewControllerChild>();
    enter->SetRectTransform(TemplateParts::RectOf(object));
    enter->SetDirection(direction);
    enter->SetDelay(delay);
    return enter;
}

// A panel of the given colour with a text in its middle, the text's composite returned.
Kivo::Core::Tools::CompositeRichText* TextPanel(Platform::GameObject& panel, Platform::Color color, std::string_view text,
                                                int fontSize) {
    // The Image goes on the panel itself and the text on a child. Build relies on that: it later
    // fetches the timer panel's Image as the target graphic of its button.
    panel.AddComponent<Platform::UI::Image>()->SetColor(color);
    TemplateParts::Label(panel, "Text", text, fontSize);
    auto* composite = panel.AddComponent<Kivo::Core::Tools::CompositeRichText>();
    // Called by hand because the parts are assembled in code. It comes after the label has been
    // created, so the composite can find the text below it.
    composite->OnValidate();
    return composite;
}
// A skill button on the right edge, y above the bottom, sliding out to the right.
SkillButton* SkillButtonAt(Platform::GameObject& area, GameplayViewController& controller, std::string_view name, float y,
                           InGame::Skill::SkillType skillType, std::shared_ptr<InGame::Skill::SkillEffect> effect) {
    // Anchored to the area's bottom right corner, 40 units in from the edge. The slide component
    // is not added here; Build does that once both buttons exist.
    Platform::GameObject* root = TemplateParts::AnchoredChild(area, name, {1, 0}, {190, 190}, {-40, y});
    SkillButton* button = SkillButton::Build(*root, skillType);
    // The effect is shared, not owned by this button: the same object is handed to the button of
    // each screen built from the template, so whatever state it holds carries over from one screen
    // to the next.
    button->SkillEffect_ = std::move(effect);
    button->ViewController_ = &controller;
    return button;
}

// The shipped skill asset; when it cannot be read (the error is logged), one with the class
// defaults and the view template, so the level still plays.
template <typename Effect>
std::shared_ptr<InGame::Skill::SkillEffect> LoadSkill(std::string_view asset, std::string_view name,
                                                      std::shared_ptr<const Platform::Prefab> Effect::*view,
                                                      std::string_view viewTemplate) {
    // The member pointer lets one function serve both skills, whose view fields have different
    // names. It is used only on the fallback; a loaded asset is returned as it is, with the view
    // it came with.
    if (std::shared_ptr<Effect> loaded = Platform::SettingsAssets::Load<Effect>(asset)) return loaded;
    auto fallback = std::make_shared<Effect>(std::string(name));
    (*fallback).*view = Platform::PrefabLibrary::Find(viewTemplate);
    return fallback;
}
}  // namespace

// Runs for each screen made from the template, with the root still bare. It creates objects and
// fills the controller's references but subscribes no controller handlers; Initialize does that
// and reads what is stored here, so a reference left unset here means the matching feature is
// skipped there.
void GameplayViewController::Build(Platform::GameObject& root, GameplayViewController& controller,
                                   const std::shared_ptr<InGame::Skill::SkillEffect>& hint,
                                   const std::shared_ptr<InGame::Skill::SkillEffect>& compass) {
    using Direction = EnterScreenViewControllerChild::Direction;
    TemplateParts::InteractiveScreenRoot(root);
    controller.FakeItemTemplate_ = Platform::PrefabLibrary::Find(FakeItemObject::TemplateName);

    // The bar along the bottom with its toggle over the bar's toggle icon (above the bar's top
    // right corner), so the toggle stays in reach while the bar is away.
    auto* bar = Platform::InstantiateComponent<InGame::ItemBar::ItemBar>(
        Platform::PrefabLibrary::Find(InGame::ItemBar::ItemBar::TemplateName).get(), root.GetTransform());
    // The bar is instantiated under the root and not under the safe area, so the safe area
    // adjustment added in Initialize does not apply to it.
    controller._itemBar = bar;
    controller._bottomMargin = BottomBand(*bar->GetGameObject());
    // Parented to the bar and raised 90 units above its top right corner. It therefore travels
    // with the bar and needs no slide component of its own.
    controller.ItemBarToggleButton_ = TemplateParts::Button(*bar->GetGameObject(), "ItemBarToggleButton", {1, 1}, {120, 100},
                                                            {0, 90}, {0.1f, 0.1f, 0.15f, 0.35f}, "", 24);

    // Parent of the buttons, counters, timer and banner strip that follow. Their anchors and
    // offsets are relative to this rectangle, so one adjustment of it shifts them together.
    Platform::GameObject* safeArea = TemplateParts::StretchedChild(root, "SafeArea");
    controller.SafeArea_ = safeArea;
    Platform::GameObject& area = *safeArea;
    const Platform::Vector2 topLeft{0, 1}, topRight{1, 1}, top{0.5f, 1};

    auto* home = TemplateParts::Button(area, "HomeButton", topLeft, {140, 140}, {40, -40}, {0.2f, 0.2f, 0.3f, 0.8f}, "Home", 30);
    SlidesFrom(*home->GetGameObject(), Direction::Left, 0);
    controller.HomeButton_ = home;
    auto* settings = TemplateParts::Button(area, "SettingsButton", topRight, {140, 140}, {-40, -40},
                                           {0.2f, 0.2f, 0.3f, 0.8f}, "Settings", 26);
    SlidesFrom(*settings->GetGameObject(), Direction::Right, 0);
    controller.SettingsButton_ = settings;

    auto* autoCollect = TemplateParts::Button(area, "AutoCollectButton", {1, 0.5f}, {140, 140}, {-40, 0},
                                              {0.05f, 0.56f, 0.96f, 0.8f}, "Auto", 30);
    autoCollect->GetGameObject()->AddComponent<Development::AutoCollect::AutoCollectButton>();
    controller.AutoCollectButton_ = autoCollect->GetGameObject();

    // Beyond the left edge except during a coin feedback.
    Platform::GameObject* coins = TemplateParts::AnchoredChild(area, "CoinCounter", topLeft, {320, 110}, {40, -200});
    // The feedback fades the counter through this group. Initialize looks it up by type, and
    // RunCoinSkillFeedback returns at once when there is none.
    coins->AddComponent<Platform::UI::CanvasGroup>();
    auto* coinText = TextPanel(*coins, TemplateParts::LabelPlate, "0", 60);
    auto* coinView = coins->AddComponent<Coin::CoinCountView>();
    coinView->SetCoinText(coinText);
    controller.CoinCountView_ = coinView;

    Platform::GameObject* timer = TemplateParts::AnchoredChild(area, "EliteRoundsTimer", top, {300, 110}, {0, -40});
    auto* timerView = timer->AddComponent<Meta::EliteRounds::EliteRoundsTimerView>();
    timerView->SetTimeText(TextPanel(*timer, {0.45f, 0.2f, 0.5f, 0.85f}, "0:00", 60));
    // Its panel takes the press the timer tutorial waits for.
    auto* timerButton = timer->AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    // Needs the Image that TextPanel put on the timer a few lines up. Moving the button set-up
    // before that call would leave nothing for GetComponent to find.
    timerButton->SetTargetGraphic(timer->GetComponent<Platform::UI::Image>());
    timerView->SetButton(timerButton);
    Platform::GameObject* starInfo = TemplateParts::AnchoredChild(*timer, "InfoPanel", {0.5f, 0}, {300, 240}, {0, -250});
    starInfo->AddComponent<Platform::UI::Image>()->SetColor({0.2f, 0.1f, 0.25f, 0.9f});
    // Captures by reference, which is fine as it is used only within this call. The lines are 70
    // high and 75 apart (-15, -90, -165), leaving 5 units between them in the 240 high panel.
    // Their order comes from y alone: C++ does not fix the order in which the three arguments
    // below are evaluated, so the order of creation must not matter.
    const auto starLine = [&](std::string_view name, float y) {
        auto* line = TemplateParts::AnchoredChild(*starInfo, name, {0.5f, 1}, {280, 70}, {0, y});
        return TextPanel(*line, {0, 0, 0, 0}, "00:00", 48);
    };
    timerView->SetStarTexts(starLine("OneStar", -165), starLine("TwoStars", -90), starLine("ThreeStars", -15));
    timerView->SetInfoPanel(starInfo);
    controller.EliteRoundsTimer_ = timerView;

    // The mushroom counter slides in from the right edge: the icon (the flights' target) beside
    // the count, the complete mark over the icon.
    Platform::GameObject* mushrooms =
        TemplateParts::AnchoredChild(area, "MushroomInGameInfo", topRight, {260, 120}, {-40, -360});
    auto* mushroomView = mushrooms->AddComponent<Meta::Mushroom::MushroomInGameInfoView>();
    // The view gets its parts through public fields, and they are set here one by one. A new part
    // in the view needs its own assignment in this block.
    mushroomView->RectTransform_ = TemplateParts::RectOf(*mushrooms);
    Platform::GameObject* mushroomIcon = TemplateParts::AnchoredChild(*mushrooms, "MushroomIcon", {0, 0.5f}, {100, 100}, {0, 0});
    mushroomIcon->AddComponent<Platform::UI::Image>();
    mushroomView->MushroomIcon_ = TemplateParts::RectOf(*mushroomIcon);
    Platform::GameObject* mushroomMark = TemplateParts::AnchoredChild(*mushroomIcon, "CompleteIcon", {1, 0}, {48, 48}, {0, 0});
    mushroomMark->AddComponent<Platform::UI::Image>()->SetColor({0.3f, 0.85f, 0.35f, 1});
    // Starts hidden, as no mushroom set is complete when the screen is built. The particle added
    // below is a child of the mark and so is inactive along with it.
    mushroomMark->SetActive(false);
    mushroomView->MushroomCompleteIcon_ = mushroomMark;
    // The mark pops in from nothing past its size; the icon swells at each find.
    mushroomView->CompleteIconTweenSettings_ = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::UniformScaleAlong(0.35f, {{.time = 0, .value = 0}, {.time = 0.6f, .value = 1.25f}, {.time = 1, .value = 1}});
    // Starts and ends at scale 1 with a peak of 1.2 halfway, so a finished bounce leaves the icon
    // at its own size. The mark's curve above differs in starting at 0, since the mark appears
    // from nothing.
    mushroomView->BounceTweenSettings_ = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::UniformScaleAlong(0.3f, {{.time = 0, .value = 1}, {.time = 0.5f, .value = 1.2f}, {.time = 1, .value = 1}});
    using UIParticle = Platform::Vendors::UIParticles::UIParticle;
    mushroomView->CompleteIconParticle_ = TemplateParts::StretchedChild(*mushroomMark, "Particle")->AddComponent<UIParticle>();
    // One find effect per season look.
    for (const char* look : {"SpringParticle", "AutumnParticle"})
        mushroomView->MushroomParticles_.emplace_back(TemplateParts::StretchedChild(*mushroomIcon, look)->AddComponent<UIParticle>());
    // Beside the icon, clear of it and of its mark.
    Platform::GameObject* mushroomCount = TemplateParts::AnchoredChild(*mushrooms, "Count", {1, 0.5f}, {150, 100}, {0, 0});
    mushroomView->MushroomCountText_ = TextPanel(*mushroomCount, {0.55f, 0.25f, 0.2f, 0.85f}, "0/3", 56);
    controller.MushroomInGameInfoView_ = mushroomView;

    // The skill buttons stand above the bar's toggle and slide away with the bar.
    controller.HintButton_ = SkillButtonAt(area, controller, "HintButton", 340, InGame::Skill::SkillType::Hint, hint);
    // 560 against the hint button's 340 is a step of 220; with buttons 190 high that leaves a gap
    // of 30. Changing the size in SkillButtonAt calls for new values here.
    controller.CompassButton_ =
        SkillButtonAt(area, controller, "CompassButton", 560, InGame::Skill::SkillType::Compass, compass);
    controller.HintButtonTransform_ = controller.HintButton_->GetTransform();
    // GameplayButtons_ holds the slide components that the bar toggle plays in and out. Home and
    // settings slide in on show as well but are left out of this list, so they stay in place when
    // the bar goes away.
    for (SkillButton* button : {controller.HintButton_.GetOrNull(), controller.CompassButton_.GetOrNull()})
        controller.GameplayButtons_.emplace_back(SlidesFrom(*button->GetGameObject(), Direction::Right, 0.05f));

    // Kept for the banner; the banner's own code sizes what shows there.
    Platform::GameObject* banner = TemplateParts::AnchoredChild(area, "BannerArea", {0.5f, 0}, {0, 0});
    // Spreading the anchors from 0 to 1 in x makes the width follow the safe area, while the size
    // of 0 given above adds nothing to it. Both anchors keep y at 0, so the strip sits on the
    // bottom edge without height.
    TemplateParts::RectOf(*banner)->SetAnchorMin({0, 0});
    TemplateParts::RectOf(*banner)->SetAnchorMax({1, 0});
    controller.BannerArea_ = banner;
}

void GameplayViewController::RegisterTemplate() {
    using InGame::Skill::Compass::CompassEffect;
    using InGame::Skill::Hint::HintEffect;
    // One asset of each skill serves every screen built from the template, so every level session
    // of the process: their run state outlives a session.
    std::shared_ptr<InGame::Skill::SkillEffect> hint =
        LoadSkill<HintEffect>(HintEffectAsset, "HintEffect", &HintEffect::HintView_, HintView::TemplateName);
    // The pointers are copied into the builder below, so both effects live at least as long as the
    // registered template, whatever becomes of the screens.
    std::shared_ptr<InGame::Skill::SkillEffect> compass =
        LoadSkill<CompassEffect>(CompassEffectAsset, "CompassEffect", &CompassEffect::CompassView_, CompassView::TemplateName);
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<GameplayViewController>(
        std::string(TemplateName),
        [hint, compass](Platform::GameObject& root, GameplayViewController& controller) { Build(root, controller, hint, compass); });
}

GameplayViewController::~GameplayViewController() = default;

// The field is held as a plain Component because the header only forward-declares ItemBar; the
// cast needs the full type and so belongs in this file. It is valid because Build is the only
// place that sets the field, and it stores an ItemBar. Returns null once the bar is gone.
InGame::ItemBar::ItemBar* GameplayViewController::ItemBar() const {
    return static_cast<InGame::ItemBar::ItemBar*>(_itemBar.GetOrNull());
}

// --- Set-up ---

void GameplayViewController::Initialize() {
    if (SimpleButton* home = HomeButton_.GetOrNull()) home->Clicked.Add(this, &GameplayViewController::OnHomeClicked);
    if (SimpleButton* settings = SettingsButton_.GetOrNull())
        settings->Clicked.Add(this, &GameplayViewController::OnSettingsClicked);
    if (SimpleButton* toggle = ItemBarToggleButton_.GetOrNull())
        toggle->Clicked.Add(this, &GameplayViewController::OnItemBarToggleClicked);
    // Must exist before OnShow, which initializes the buttons through it. It is given both
    // references as they are, unset ones included.
    _skillButtonController = std::make_unique<SkillButtonController>(
        std::vector<Platform::Ref<SkillButton>>{HintButton_, CompassButton_});
    if (Coin::CoinCountView* coins = CoinCountView_.GetOrNull()) {
        // Both lookups are cached for the feedback. If the transform is not a RectTransform the
        // cast gives null, and then OnShow skips the measuring and the feedback ends before it
        // starts.
        _coinCountRectTransform = dynamic_cast<Platform::RectTransform*>(coins->GetTransform());
        _coinCountCanvasGroup = coins->GetGameObject()->GetComponent<Platform::UI::CanvasGroup>();
        coins->Initialize();
    }
    // The tokens are kept so that Dispose can remove exactly these two handlers. A missing button
    // leaves its token empty, which Dispose checks for.
    if (SkillButton* hint = HintButton_.GetOrNull())
        _hintPurchaseSubscription = hint->OnSkillPurchasedWithCoin.Add(this, &GameplayViewController::OnSkillPurchasedWithCoin);
    if (SkillButton* compass = CompassButton_.GetOrNull())
        _compassPurchaseSubscription =
            compass->OnSkillPurchasedWithCoin.Add(this, &GameplayViewController::OnSkillPurchasedWithCoin);
    if (Platform::GameObject* safeArea = SafeArea_.GetOrNull()) safeArea->AddComponent<Velmo::Ostrel::Tools::OstSafeAreaAdjuster>();
    // It changes the level in play: behind the panel's gate only.
    if (Platform::GameObject* autoCollect = AutoCollectButton_.GetOrNull())
        autoCollect->SetActive(Kivo::Core::DevPanel::DevPanelAdmin::IsEnabled());
    SetActive(EliteRoundsTimer_, false);
    _enterScreenViews.clear();
    // The true argument takes in inactive children too, so a child switched on later also has its
    // start recorded. The list is cleared first, so a repeated call does not enter children twice.
    // Each start must be taken here, while the children are still at rest, before OnShow animates
    // them.
    for (auto* view : GetGameObject()->GetComponentsInChildren<EnterScreenViewControllerChild>(true)) {
        _enterScreenViews.emplace_back(view);
        view->InitializeStartPos();
    }
}

void GameplayViewController::OnShow() {
    // The buttons get their saved state first, and only then does the controller below initialize
    // them as a group. Without persistent data the buttons are left without state, but the rest of
    // the screen is still set up.
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler()) {
        if (SkillButton* hint = HintButton_.GetOrNull()) hint->Initialize(data->HintState);
        if (SkillButton* compass = CompassButton_.GetOrNull()) compass->Initialize(data->CompassState);
    }
    if (_skillButtonController) _skillButtonController->InitializeButtons();
    // Brings pending layout up to date now and not at the end of the frame, since the steps below
    // work with sizes and positions in this same frame.
    Platform::UI::Canvas::ForceUpdateCanvases();
    InGame::Session::GameSession* session = ViewData().GameSession;
    if (InGame::ItemBar::ItemBar* bar = ItemBar(); bar && session) bar->Initialize(session->PersistentLevelSaveData());
    if (Meta::Mushroom::MushroomInGameInfoView* mushrooms = MushroomInGameInfoView_.GetOrNull())
        mushrooms->InitializeMushroom(session);
    if (IsCoinSystemEnabled() && _coinCountRectTransform) {
        // The order of these three steps matters. The rebuild settles the counter's size, the
        // capture takes the current place as the on-screen position, and only then is the counter
        // moved out. Capturing after the move would record the off-screen place as the visible
        // one.
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(_coinCountRectTransform.GetOrNull());
        CaptureCoinSlidePositions();
        _coinCountRectTransform->SetLocalPosition(_coinOutPosition);
    }
    // Runs last, when the bar, buttons and counters have their content. The coin counter is not
    // among these children: it has no slide component and moves only through its own feedback.
    for (const auto& view : _enterScreenViews)
        if (EnterScreenViewControllerChild* child = view.GetOrNull()) child->AnimateIn(true);
}

void GameplayViewController::OnAfterShow() {
    // The timer was switched off in Initialize, so returning here simply leaves it hidden. The
    // same holds when the session is missing.
    if (!Meta::EliteRounds::EliteRoundsEvent::IsActiveAndLeaderboardActive()) return;
    Meta::EliteRounds::EliteRoundsTimerView* timer = EliteRoundsTimer_.GetOrNull();
    const InGame::Session::GameSession* session = ViewData().GameSession;
    if (!timer || !session) return;
    // Switched on before it is initialized, so the view is already active when it receives the
    // time tracker, the level's name and the number of collectables.
    timer->GetGameObject()->SetActive(true);
    timer->Initialize(session->ElapsedTimeTracker(), session->LevelData()->Name(), session->CollectableCount());
}

// Just beyond the left edge: left by the distance of the counter's right edge from the screen's.
void GameplayViewController::CaptureCoinSlidePositions() {
    const Platform::RectTransform& counter = *_coinCountRectTransform;
    _coinInPosition = counter.LocalPosition();
    auto corners = Kivo::Core::Utilities::Engine::RectTransformUtilities::GetOrientedWorldCorners(counter);
    // Index 2 is the top right in the engine's corner order: bottom left, top left, top right,
    // bottom right. The value is copied out because the corner buffer is released on the next
    // line.
    const float topRightX = corners[2].x;
    corners.Dispose();
    const Platform::UI::Canvas* canvas =
        Kivo::Core::Utilities::Engine::GetComponentUtilities::GetOutermostParent<Platform::UI::Canvas>(*counter.GetGameObject());
    // The corner is in scaled canvas pixels and the local position in canvas units, so the
    // distance is divided by the outermost canvas's scale. Without a canvas the two are taken as
    // equal.
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // With a local x of -500, a right edge at 720 and a scale of 2, the result is -500 - 720 / 2 =
    // -860, which puts the right edge exactly on the screen's left edge. Only x changes, matching
    // the X mask of the tweens.
    _coinOutPosition = {_coinInPosition.x - topRightX / scale, _coinInPosition.y, _coinInPosition.z};
}

void GameplayViewController::Dispose() {
    if (_skillButtonController) _skillButtonController->Dispose();
    // A handler is removed only if its button still exists and a token was stored. Resetting the
    // tokens afterwards makes a second Dispose skip the removal.
    if (SkillButton* hint = HintButton_.GetOrNull(); hint && _hintPurchaseSubscription)
        hint->OnSkillPurchasedWithCoin.Remove(*_hintPurchaseSubscription);
    if (SkillButton* compass = CompassButton_.GetOrNull(); compass && _compassPurchaseSubscription)
        compass->OnSkillPurchasedWithCoin.Remove(*_compassPurchaseSubscription);
    _hintPurchaseSubscription.reset();
    _compassPurchaseSubscription.reset();
    if (Meta::EliteRounds::EliteRoundsTimerView* timer = EliteRoundsTimer_.GetOrNull()) timer->Dispose();
    AsyncUtilities::CancelDisposeNull(_coinSkillFeedbackCts);
}

void GameplayViewController::OnDestroy() {
    // Repeats the cancel from Dispose, so a running feedback is stopped whichever of the two is
    // reached first.
    AsyncUtilities::CancelDisposeNull(_coinSkillFeedbackCts);
}

// --- The level's calls ---

void GameplayViewController::OnItemCollect(const InGame::Item::ItemInstance& itemInstance, std::function<void()> callback) {
    InGame::ItemBar::ItemBar* bar = ItemBar();
    // A missing bar, card or template all take the same way out: the callback runs before this
    // method returns. Callers must therefore be ready for it to run synchronously.
    InGame::ItemBar::ItemCard* card = bar ? bar->GetCardForItem(itemInstance.ItemData()) : nullptr;
    if (!card || !FakeItemTemplate_) {
        if (callback) callback();
        return;
    }
    // The scroll is requested before the flight starts, because the copy flies to the card and the
    // card may be outside the visible part of the bar.
    bar->ScrollToItem(itemInstance.ItemData());
    // Parented to the shared UI canvas and not to this screen, so the copy is not a child of the
    // bar and does not move or clip with it.
    auto* copy = Platform::InstantiateComponent<FakeItemObject>(FakeItemTemplate_.get(), UIAdmin::Canvas()->GetTransform());
    const auto& placement = itemInstance.LevelItemData();
    copy->Initialize(itemInstance.ItemData()->Sprite().get(), itemInstance.SceneObject(), card, placement.Rotation(),
                     placement.IsFlipped(),
                     [barRef = Platform::Ref<InGame::ItemBar::ItemBar>(bar), itemData = itemInstance.ItemData(),
                      callback = std::move(callback)] {
                         // The bar is held weakly, so a bar destroyed during the flight is skipped
                         // while the callback still runs and the collect is not lost. The bar is
                         // told first, so its card is up to date when the callback checks for the
                         // level's end.
                         if (InGame::ItemBar::ItemBar* landed = barRef.GetOrNull()) landed->OnItemCollected(itemData);
                         if (callback) callback();
                     });
}

void GameplayViewController::OnMushroomCollected() {
    if (Meta::Mushroom::MushroomInGameInfoView* mushrooms = MushroomInGameInfoView_.GetOrNull()) mushrooms->RefreshMushroomCount();
}

void GameplayViewController::RefreshHintButton() {
    if (_skillButtonController) _skillButtonController->RefreshVisibility(InGame::Skill::SkillType::Hint);
}

void GameplayViewController::RefreshCompassButton() {
    if (_skillButtonController) _skillButtonController->RefreshVisibility(InGame::Skill::SkillType::Compass);
}

// --- Buttons ---

void GameplayViewController::OnHomeClicked() {
    InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
    // Turns off input on this screen once the unload has been requested, so that a second press
    // does not request it again.
    SetInteractable_Temp(false);
}

void GameplayViewController::OnSettingsClicked() { UIAdmin::Show<Settings::SettingsViewController>(); }

void GameplayViewController::OnItemBarToggleClicked() {
    InGame::ItemBar::ItemBar* bar = ItemBar();
    // The flag covers the whole slide, not just this call: it is cleared in OnItemBarToggled. From
    // here on, each path must reach ToggleVisibility, or the toggle would stay blocked.
    if (_isTogglingItemBar || !bar) return;
    _isTogglingItemBar = true;
    if (SimpleButton* toggle = ItemBarToggleButton_.GetOrNull()) toggle->SetInteractable(false);
    InGame::InGameCamera::CameraController* camera = ActiveCamera();
    // IsHidden is read before ToggleVisibility, so it describes the state being left: hidden means
    // the bar is about to come back. The camera is paused in both directions; on the way back its
    // margin is not animated but recalculated at the end.
    if (bar->IsHidden()) {
        if (camera) camera->SetIsActive(false);
        for (const auto& button : GameplayButtons_)
            if (EnterScreenViewControllerChild* child = button.GetOrNull()) child->AnimateIn(true, 0.0f);
    } else {
        // Read before anything moves, because the band belongs to the bar and its place changes
        // with the slide. With a margin of 440 and a travel of 400 the camera is animated to 40.
        // Without a camera the 0 is never used.
        const float margin = camera ? camera->BottomMarginInPixels() : 0;
        for (const auto& button : GameplayButtons_)
            if (EnterScreenViewControllerChild* child = button.GetOrNull()) child->AnimateOut(true, 0.0f);
        if (camera) {
            camera->SetIsActive(false);
            camera->SetBottomMarginAnimated(margin - bar->GetToggleHeightDelta(), PositionAdjustmentThreshold);
        }
    }
    // The callback holds the screen weakly: if it is destroyed during the slide, nothing is called
    // on it.
    bar->ToggleVisibility([self = Platform::Ref<GameplayViewController>(this)] {
        if (GameplayViewController* screen = self.GetOrNull()) screen->OnItemBarToggled();
    });
}

void GameplayViewController::OnItemBarToggled() {
    // The camera is looked up again, as the session may have ended during the slide. The margins
    // are recalculated from the bar's final place before the camera is switched back on, so it
    // does not resume with old bounds.
    if (InGame::InGameCamera::CameraController* camera = ActiveCamera()) {
        camera->ReCalculateMargins();
        camera->SetIsActive(true);
    }
    // The button and the flag are released even without a camera, so the toggle works again in any
    // case.
    if (SimpleButton* toggle = ItemBarToggleButton_.GetOrNull()) toggle->SetInteractable(true);
    _isTogglingItemBar = false;
}

// --- The coin feedback ---

void GameplayViewController::OnSkillPurchasedWithCoin() {
    // Refreshed before the slide starts, so the counter comes into view already showing the amount
    // left after the purchase.
    if (Coin::CoinCountView* coins = CoinCountView_.GetOrNull()) coins->Refresh();
    // Cancels the feedback still running, if there is one, before the next starts. Otherwise two
    // tasks would move the same counter at once. The new run gets the token of the new source
    // only.
    AsyncUtilities::CancelDisposeNew(_coinSkillFeedbackCts);
    RunCoinSkillFeedback(_coinCountRectTransform, _coinCountCanvasGroup, _coinInPosition, _coinOutPosition,
                         CoinSkillFeedbackDuration_, CoinSkillFeedbackShowTween_, CoinSkillFeedbackHideTween_,
                         CoinSkillFeedbackAlphaShowTween_, CoinSkillFeedbackAlphaHideTween_,
                         AsyncUtilities::SafeToken(_coinSkillFeedbackCts))
        .Forget();
}

Platform::Task<> GameplayViewController::RunCoinSkillFeedback(Platform::Ref<Platform::RectTransform> counter,
                                                              Platform::Ref<Platform::UI::CanvasGroup> group,
                                                              Platform::Vector3 in, Platform::Vector3 out, float duration,
                                                              TweenSettings show, TweenSettings hide, TweenSettings alphaShow,
                                                              TweenSettings alphaHide, Platform::CancellationToken token) {
    // This is a static coroutine whose parameters are all copies or weak references, so it does
    // not touch the screen object after a suspension. With either target gone there is nothing to
    // show.
    if (!counter || !group) co_return;
    // Set outright, because a cancelled run can have left the counter anywhere between the two
    // places and at any alpha.
    counter->SetLocalPosition(out);
    group->SetAlpha(0);
    try {
        // Each of the three waits carries the token, so a cancel takes effect in the slide in, the
        // stay or the slide out. With the default settings a full run lasts 0.3 + 2 + 0.3 = 2.6
        // seconds.
        co_await Together(CanvasGroupAlphaTweenEditorExtensions::AlphaTween(group, 0, 1, alphaShow).AddCancellationToken(token),
                          LocalPositionTweenExtensions::TweenPosition(counter, out, in, show, AxisMask::X)
                              .AddCancellationToken(token));
        co_await Platform::Delay(duration, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
        co_await Together(CanvasGroupAlphaTweenEditorExtensions::AlphaTween(group, 1, 0, alphaHide).AddCancellationToken(token),
                          LocalPositionTweenExtensions::TweenPosition(counter, in, out, hide, AxisMask::X)
                              .AddCancellationToken(token));
    } catch (const Platform::OperationCanceledException&) {
        // A new purchase or the screen's end: the counter stays where it got to.
    }
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
