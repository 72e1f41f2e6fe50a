/*
 * Builds the main menu's tab screen in code and decides at each initialisation what its first and
 * third tabs are. RegisterTemplate stores BuildMainMenu as the builder; that builder hands the
 * menu its tab templates, the spare candidates for two of the tabs, and the bar with its icons and
 * labels. Initialize then picks among the candidates before the base class builds the tabs, so a
 * choice made later would have no effect on them. OnShow starts the music and the entry
 * animations, and OnAfterShow starts the post-level orchestration. The home screen is looked up in
 * the hierarchy and cached for the calls that theme it.
 */
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/config/AudioLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ui/viewcontrollers/leaderboard/LeaderboardViewController.h"
#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/main/Game.h"
#include "game/main/postlevel/PostLevelOrchestrator.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/ui/viewcontrollers/journey/JourneyViewController.h"
#include "game/ui/common/KivoSafeAreaAdjuster.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/shop/ShopTemplates.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/uisystem/components/MarginScaleButton.h"
#include "kivo/systems/uisystem/tabcontroller/ActiveTabBarButton.h"
#include "kivo/systems/uisystem/tabcontroller/TabBar.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/Animation.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::UI::ViewControllers::MainMenu {

namespace {
using Common::TemplateParts;
using Kivo::Systems::UISystem::ViewControllerTemplate;
using Kivo::Systems::UISystem::TabController::TabBar;

// Whether the shop tab should be the variant. A missing game or economy config counts as off, so
// the menu then keeps the ordinary shop; the switch itself is stored inverted, as "disabled".
bool IsShopBundleEnabled() {
    const auto& config = Main::Game::Config();
    return config && config->EconomyConfig() && !config->EconomyConfig()->ShopBundleDisabled().Resolve();
}

// --- The template ---

struct TabButton {
    // Both pointers are borrowed: the objects belong to the bar's hierarchy. The label is kept as
    // a whole object because ChooseJourneyTab switches it off as a whole.
    Platform::RectTransform* icon;
    Platform::GameObject* label;
};

// The icon's scale from one value to another over a quarter second.
std::shared_ptr<Platform::AnimationClip> IconClip(float from, float to) {
    auto clip = std::make_shared<Platform::AnimationClip>();
    // Width and height get the same two keys, so the picture keeps its proportions.
    for (auto axis : {Platform::AnimationClip::Property::LocalScaleX, Platform::AnimationClip::Property::LocalScaleY})
        clip->SetCurve(axis, Platform::AnimationCurve({{0, from, 0, 0}, {0.25f, to, 0, 0}}));
    return clip;
}

// Makes one button as two siblings under the bar, an icon and a label, and returns both for the
// bar's lists. Each button is built at the same bottom-centre spot; no horizontal position is set
// here.
TabButton MakeTabButton(Platform::GameObject& bar, const std::string& name, const std::string& text) {
    Platform::GameObject* icon = TemplateParts::AnchoredChild(bar, name + "Icon", {0.5f, 0}, {120, 120});
    icon->AddComponent<Platform::UI::Image>()->SetColor({1, 0.85f, 0.4f, 1});
    auto* press = icon->AddComponent<Kivo::Systems::UISystem::Components::MarginScaleButton>();
    press->SetIsManual(true);
    press->OnValidate();
    // The bar plays the first state when the icon stops being the active one, the second when it
    // becomes it.
    auto* animation = TemplateParts::StretchedChild(*icon, "Picture")->AddComponent<Platform::Animation>();
    // The order of the two clips carries their meaning, so swapping them would enlarge the icon on
    // leaving. Their ends meet, 1.1 to 1 and 1 to 1.1, so a switch after a finished clip does not
    // jump.
    animation->AddClip(IconClip(1.1f, 1), "ScaleDown");
    animation->AddClip(IconClip(1, 1.1f), "ScaleUp");
    Platform::GameObject* label = TemplateParts::AnchoredChild(bar, name + "Label", {0.5f, 0}, {300, 60}, {0, 10});
    auto* labelText = label->AddComponent<Platform::UI::Text>();
    labelText->SetFont(&Platform::Font::Default());
    labelText->SetFontSize(40);
    labelText->SetAlignment(Platform::TextAnchor::MiddleCenter);
    labelText->SetColor({1, 1, 1, 1});
    labelText->SetText(text);
    return {TemplateParts::RectOf(*icon), label};
}

// Makes four buttons for three tabs, because the leaderboard and the journey compete for the last
// one. The bar starts with the leaderboard there, and the menu gets both pairs so that
// ChooseJourneyTab can settle it.
void BuildTabBar(Platform::GameObject& root, MainMenuViewController& menu) {
    Platform::GameObject* barObject = TemplateParts::AnchoredChild(root, "TabBar", {0.5f, 0}, {1080, 240});
    barObject->AddComponent<Platform::UI::Image>()->SetColor({0.12f, 0.2f, 0.3f, 1});
    auto* bar = barObject->AddComponent<TabBar>();
    bar->SetTabBarBackground(TemplateParts::RectOf(*TemplateParts::AnchoredChild(*barObject, "Background", {0.5f, 0}, {1080, 200})));
    Platform::GameObject* highlight = TemplateParts::AnchoredChild(*barObject, "Highlight", {0.5f, 0}, {420, 140}, {0, 20});
    highlight->AddComponent<Platform::UI::Image>()->SetColor({0.25f, 0.5f, 0.7f, 1});
    auto* active = highlight->AddComponent<Kivo::Systems::UISystem::TabController::ActiveTabBarButton>();
    active->SetTopPart(TemplateParts::RectOf(*TemplateParts::AnchoredChild(*highlight, "Top", {0.5f, 0}, {200, 140})));
    active->SetBottomPart(TemplateParts::RectOf(*TemplateParts::AnchoredChild(*highlight, "Bottom", {0.5f, 0}, {420, 100})));
    // Called by hand once both parts are set, so that it finds them in place.
    active->OnValidate();
    bar->SetActiveTabBarButton(active);
    bar->SetInactiveHeight(100);
    bar->SetInactivePosY(120);
    bar->SetActiveHeight(160);
    bar->SetActivePosY(120);
    bar->SetMaxContentWidth(1080);

    const TabButton shop = MakeTabButton(*barObject, "Shop", "Shop");
    const TabButton home = MakeTabButton(*barObject, "Home", "Home");
    const TabButton leaderboard = MakeTabButton(*barObject, "Leaderboard", "Leaderboard");
    const TabButton journey = MakeTabButton(*barObject, "Journey", "Journey");
    // Position in these lists is the tab index: 0 shop, 1 home, 2 leaderboard. They must keep the
    // order of the templates given in BuildMainMenu, or a button would open another tab's screen.
    bar->SetTabIcons({shop.icon, home.icon, leaderboard.icon});
    bar->SetTabTexts({shop.label, home.label, leaderboard.label});
    menu.SetTabBar(bar);
    menu.SetLeaderboardTab(leaderboard.icon, leaderboard.label);
    menu.SetJourneyTab(journey.icon, journey.label);

    auto* enter = barObject->AddComponent<Common::EnterScreenViewControllerChild>();
    enter->SetRectTransform(TemplateParts::RectOf(*barObject));
    enter->SetDirection(Common::EnterScreenViewControllerChild::Direction::Bottom);
    // The bar's own delay. OnShow replaces it with ArenaTabBarDelay during the arena, and
    // PlayTabBarAnimation with zero.
    enter->SetDelay(0.2f);
    menu.SetTabBarEnterView(enter);
}

void BuildMainMenu(Platform::GameObject& root, MainMenuViewController& menu) {
    TemplateParts::InteractiveScreenRoot(root);
    // Local positions under the root count from its lower-left corner: the container's x is how
    // far the tabs have slid.
    TemplateParts::RectOf(root)->SetPivot({0, 0});
    Platform::GameObject* container = TemplateParts::StretchedChild(root, "Tabs");
    // The developer panel's banner toggle lifts the tabs above the banner strip.
    container->AddComponent<Common::KivoSafeAreaAdjuster>();
    menu.SetTabContainer(TemplateParts::RectOf(*container));
    // The order fixes the tab indices that ShopTabIndex, JourneyTabIndex_ and the active index
    // below refer to.
    menu.SetTabTemplates({Shop::ShopTemplates::ShopTab(),
                          Home::HomeViewController::MakeTemplate(),
                          Leaderboard::LeaderboardViewController::MakeTemplate()});
    menu.SetVariantShopTabTemplate(Shop::ShopTemplates::VariantShopTab());
    menu.SetJourneyTabTemplate(Journey::JourneyViewController::MakeTemplate());
    // Reads back the third template, so it must come after SetTabTemplates. The leaderboard is
    // thus both the default in that place and a candidate for it.
    menu.SetLeaderboardTabTemplate(menu.TabTemplates()[2]);
    // Index 1 is the home tab, so the menu opens there.
    menu.SetActiveTabIndex(1);
    BuildTabBar(root, menu);
}
}  // namespace

void MainMenuViewController::RegisterTemplate() {
    ViewControllerTemplate::Register<MainMenuViewController>(std::string(TemplateName), &BuildMainMenu);
}

void MainMenuViewController::Initialize() {
    // A working copy: the changes below reach the menu only through SetTabTemplates.
    std::vector<ViewControllerTemplate> templates = TabTemplates();
    if (IsShopBundleEnabled() && VariantShopTabTemplate_ && !templates.empty())
        templates[ShopTabIndex] = *VariantShopTabTemplate_;
    // With the default index 2 at least three templates are needed. Two would log "at least 3 tabs
    // but has 2", and the bar's start position would stay unprepared, which OnShow checks for.
    if (JourneyTabIndex_ < static_cast<int>(templates.size())) {
        ChooseJourneyTab(templates);
        TabBarEnterView_->InitializeStartPos();
    } else {
        Kivo::Core::Logging::KivoLogger::Error(fmt::format("MainMenuViewController expects at least {0} tabs but has {1}.",
                                                           JourneyTabIndex_ + 1, templates.size()));
    }
    // Must precede the base Initialize, which works from the templates set here.
    SetTabTemplates(std::move(templates));
    TabViewController::Initialize();
}

// Settles which of the two candidates holds the shared tab: its template goes into the list, its
// icon and label go to the bar, and the loser's icon and label are switched off. The caller has
// already checked that the index lies within the list.
void MainMenuViewController::ChooseJourneyTab(std::vector<ViewControllerTemplate>& templates) {
    // The theme items are asked only while the journey is switched on.
    const bool journeyWanted = !Meta::Journey::JourneyEvent::IsDisabled() && Meta::Journey::JourneyEvent::HasThemeItems();
    const auto& chosen = journeyWanted ? JourneyTabTemplate_ : LeaderboardTabTemplate_;
    if (chosen) templates[static_cast<std::size_t>(JourneyTabIndex_)] = *chosen;
    const auto& usedIcon = journeyWanted ? JourneyTabIcon_ : LeaderboardTabIcon_;
    const auto& unusedIcon = journeyWanted ? LeaderboardTabIcon_ : JourneyTabIcon_;
    if (unusedIcon.IsSet()) unusedIcon->GetGameObject()->SetActive(false);
    Bar()->SetTabIconAt(JourneyTabIndex_, usedIcon.GetOrNull());
    SetActive(journeyWanted ? LeaderboardTabText_ : JourneyTabText_, false);
    Bar()->SetTabTextAt(JourneyTabIndex_, (journeyWanted ? JourneyTabText_ : LeaderboardTabText_).GetOrNull());
}

void MainMenuViewController::OnShow() {
    TabViewController::OnShow();
    const auto& config = Main::Game::Config();
    const auto& session = Main::Game::AudioSession();
    if (config && config->AudioLibrary() && session)
        if (const auto& music = config->AudioLibrary()->MainMenuBackgroundMusic()) session->NewMusic(music, true);
    const bool arenaActive = Meta::EliteRounds::EliteRoundsEvent::IsActive();
    // True only at the end of start-up. On the return from a level it is false, and the bar's
    // slide-in below is skipped.
    const bool afterSplash = ViewData();
    if (Home::HomeViewController* home = FindHome()) home->ShowAfterSplashSequence(afterSplash);
    // An enter view left unprepared (too few tabs) has no positions to slide between.
    if (afterSplash && TabBarEnterView_.IsSet() && TabBarEnterView_->IsInitialized())
        TabBarEnterView_->AnimateIn(true, arenaActive ? std::optional<float>(ArenaTabBarDelay) : std::nullopt);
}

void MainMenuViewController::OnAfterShow() { MetaActions().Forget(); }

Platform::Task<> MainMenuViewController::MetaActions() { co_await Main::PostLevel::PostLevelOrchestrator::Trigger(); }

// The callback copies the feedback type and holds no pointer to the menu, so it can outlive it. A
// later SetFeedbackType does not change callbacks already handed out, while the config and audio
// session are looked up at each press.
std::function<void()> MainMenuViewController::ButtonFeedback() const {
    return [type = FeedbackType_] {
        const auto& config = Main::Game::Config();
        if (!config || !config->ButtonFeedbackConfig()) return;
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(config->ButtonFeedbackConfig()->GetSfx(type),
                                                                 Main::Game::AudioSession());
        Haptic::HapticPatternConfigExtensions::TryPlay(config->ButtonFeedbackConfig()->GetHaptic(type));
    };
}

// Searches inactive children too, since the home tab may not be the one showing, and refreshes the
// cached reference on each call.
Home::HomeViewController* MainMenuViewController::FindHome() {
    _homeViewController = GetGameObject()->GetComponentInChildren<Home::HomeViewController>(true);
    return _homeViewController.GetOrNull();
}

void MainMenuViewController::PlayHomeAnimation() {
    if (Home::HomeViewController* home = FindHome()) home->PlayHomeAnimation().Forget();
}

void MainMenuViewController::PlayTabBarAnimation() { TabBarEnterView_->AnimateIn(true, 0.0f); }

// Uses the home screen cached by FindHome, so the menu must have been shown, or its home animation
// played, beforehand. ReplaceHomeBackground has the same precondition.
void MainMenuViewController::ApplyJourneyTheme(const std::shared_ptr<const Platform::Prefab>& themeTemplate) {
    _homeViewController->ApplyJourneyTheme(themeTemplate);
    PlayTabBarAnimation();
}

void MainMenuViewController::ReplaceHomeBackground(const std::shared_ptr<const Platform::Prefab>& backgroundTemplate) {
    _homeViewController->ReplaceBackground(backgroundTemplate);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::MainMenu
