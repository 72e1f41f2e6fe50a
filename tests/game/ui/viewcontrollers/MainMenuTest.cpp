/*
 * Checks the main menu in a game that has really been started: its tabs, the entry of the tab bar
 * and title icon, the backgrounds, the coin counter and the play button. Each test first sets
 * stored data or config, then has the menu made anew, because tabs, background and arena mode are
 * settled while the menu is set up. Time passes only through frames the test runs, so positions
 * are checked at chosen moments of a delay or slide. Tests about tab choice take a menu that is
 * not yet initialized, so its templates can still be changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/LogFileLines.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/ConnectionErrorViewController.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "game/ui/viewcontrollers/mainmenu/PlaceholderTabViewController.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "game/ui/viewcontrollers/shop/ShopViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/CanvasGroup.h"
#include "support/ConsoleCapture.h"

namespace GameTests {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Kivo::Systems::UISystem::UIAdmin;
using Kivo::Systems::UISystem::ViewControllerTemplate;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Journey::JourneyEventConfig;
using ZuvodoRazidav::UI::Common::EnterScreenViewControllerChild;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;
// An empty tag that makes the placeholder tab below a type of its own, distinct from placeholders
// made with other tags.
struct VariantShopTag {};
using VariantShop = ZuvodoRazidav::UI::ViewControllers::MainMenu::PlaceholderTabViewController<VariantShopTag>;

// The object named name below root, inactive ones included.
Platform::GameObject* Find(Platform::GameObject* root, const std::string& name) {
    if (root->Name() == name) return root;
    for (Platform::Transform* child : root->GetTransform()->Children())
        if (Platform::GameObject* found = Find(child->GetGameObject(), name)) return found;
    return nullptr;
}

// A prefab with nothing in it. The tests only ask which background is shown, and they tell that by
// its name.
std::shared_ptr<const Platform::Prefab> Background(const std::string& name) {
    return std::make_shared<const Platform::Prefab>(
        name, [](Platform::GameObject&) {}, Platform::Prefab::Root::UI);
}

// A journey whose only theme unlocks at level index 0.
std::shared_ptr<JourneyEventConfig> Journey(bool disabled, bool withThemes, const std::string& background = "Theme") {
    auto journey = std::make_shared<JourneyEventConfig>();
    journey->IsDisabled_ = disabled;
    if (withThemes) {
        auto theme = std::make_shared<ZuvodoRazidav::UI::ViewControllers::Journey::JourneyThemeConfig>();
        theme->ThemeTemplate_ = Background(background);
        journey->ThemeItems_.push_back({0, theme});
    }
    return journey;
}

// The game started up to its menu as the program starts it; the menu is then shown again by the
// tests as start-up (true) or as the return from a level (false) shows it.
using ::testing::SizeIs;
using ZuvodoRazidav::UI::ViewControllers::ConnectionErrorViewController;

class MainMenuTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }

    // Clears what is showing first, so a new menu is built from the current data and config.
    // Pointers into an earlier menu must be fetched again after this call.
    MainMenuViewController* ShowMenu(bool afterSplash) {
        UIAdmin::Clear();
        auto* menu = UIAdmin::Show<MainMenuViewController>(afterSplash);
        EXPECT_NE(menu, nullptr);
        return menu;
    }
    // A menu made from the game's template and not yet set up, for its tab choices.
    static MainMenuViewController* UnbuiltMenu() {
        // Initialize is left to the caller, who can set other tab templates before it. The menu is
        // put on the canvas directly and not shown through UIAdmin, so the test has to destroy it
        // itself when it needs it gone.
        UIAdmin::Clear();
        std::optional<ViewControllerTemplate> made = ViewControllerTemplate::Find(MainMenuViewController::TemplateName);
        EXPECT_TRUE(made.has_value());
        return dynamic_cast<MainMenuViewController*>(made->Instantiate(UIAdmin::Canvas()->GetTransform()));
    }
    // Read from the same object whose InPosition and OutPosition the tests compare it with.
    static float BarY(MainMenuViewController* menu) {
        return menu->TabBarEnterView()->GetGameObject()->GetTransform()->LocalPosition().y;
    }
    // A missing part is recorded as a failure with its name and gives null.
    static Platform::Transform* Part(MainMenuViewController* menu, const std::string& name) {
        Platform::GameObject* found = Find(menu->GetGameObject(), name);
        EXPECT_NE(found, nullptr) << name;
        return found ? found->GetTransform() : nullptr;
    }
    // Steps of 0.1 s, so Tick(5) is half a second. Use RunFrames directly where a finer step
    // matters.
    void Tick(int frames = 1) { RunFrames(frames, 0.1); }
};

TEST_F(MainMenuTest, StartUpShowsTheHomeTabAndSlidesTheBarInAfterItsOwnDelay) {
    auto* menu = UIAdmin::GetVisible<MainMenuViewController>();
    ASSERT_NE(menu, nullptr);
    // Stops on a wrong count, as the tab at index 1 is read below.
    ASSERT_EQ(menu->Tabs().size(), 3u);
    EXPECT_EQ(menu->CurrentTabIndex(), 1);
    ASSERT_NE(menu->HomeView(), nullptr);
    EXPECT_EQ(menu->Tabs()[1], menu->HomeView());
    EXPECT_EQ(menu->HomeView()->PlayButton()->Text(), "Level 1");
    EXPECT_THAT(ErrorsOutsideContentPipeline(), IsEmpty());

    // Shown anew because the start-up in SetUp has already run frames; this way the delay is
    // counted from here.
    menu = ShowMenu(true);
    EnterScreenViewControllerChild* bar = menu->TabBarEnterView();
    EXPECT_EQ(BarY(menu), bar->OutPosition().y);
    EXPECT_LT(bar->OutPosition().y, bar->InPosition().y) << "below the screen";
    // Checked at 0.15 s, clear of the delay's end: at exactly 0.2 s the start-up's frames decide
    // the rounding of the clock, and with it whether the slide has begun.
    Tick(1);
    RunFrames(1, 0.05);
    EXPECT_EQ(BarY(menu), bar->OutPosition().y) << "the bar's own delay of 0.2 s";
    // Together with the 0.15 s before, 0.65 s have passed, enough for the 0.2 s delay and the
    // whole slide.
    Tick(5);
    EXPECT_EQ(BarY(menu), bar->InPosition().y);
}

TEST_F(MainMenuTest, WithTheArenaRunningTheBarWaitsLongerAndTheIconStaysHidden) {
    ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState arena;
    arena.IsActive = true;
    Data().EliteRoundsState.SetValue(arena);
    // The stored index counts from 0, so the button reads Round 3 further down.
    Data().EliteRoundsLevelIndex.SetValue(2);
    // Past the order's end: no new levels that would end the arena.
    Data().CurrentLevel.SetValue(1000);
    // A journey with a theme is set up on purpose: the arena's background has to win over it.
    Game::Config()->JourneyEventConfig_ = Journey(false, true);

    MainMenuViewController* menu = ShowMenu(true);
    EnterScreenViewControllerChild* bar = menu->TabBarEnterView();
    Tick(5);
    EXPECT_EQ(BarY(menu), bar->OutPosition().y) << "0.5 s with the arena";
    // After 0.5 s the bar had not moved; at 0.9 s it has to be in place.
    Tick(4);
    EXPECT_EQ(BarY(menu), bar->InPosition().y);

    HomeViewController* home = menu->HomeView();
    EXPECT_FALSE(Part(menu, "TitleIcon")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(home->PlayButton()->Text(), "Round 3");
    ASSERT_FALSE(Part(menu, "BackgroundParent")->Children().empty());
    EXPECT_EQ(Part(menu, "BackgroundParent")->Children().front()->GetGameObject()->Name(), "EliteRounds/Background")
        << "the arena's own look, no journey theme";
    const Platform::Vector3 icon = Part(menu, "TitleIcon")->LocalPosition();
    // Outside the arena this call moves the icon to its target within a second, so an unchanged
    // position after the same time shows that it was skipped.
    menu->PlayHomeAnimation();
    Tick(10);
    EXPECT_EQ(Part(menu, "TitleIcon")->LocalPosition(), icon) << "no entry in the arena";

    Tick(20);  // the post-level hand-over holds the menu through its delays
    // The stored arena has no queue: its level is the arena list's entry at the round index.
    Testing::ConsoleCapture console;
    // The console is captured from before the press, so that a message logged at once by the press
    // is caught too.
    home->PlayButton()->Button()->Press();
    bool loading = false;
    // Looks after each frame and stops at the first sign of loading, because the loading state can
    // be over again before a fixed wait ends. The limit of 100 frames, 10 s, keeps a failed start
    // from hanging the test.
    for (int i = 0; i < 100 && !loading; ++i) {
        Tick();
        loading = ZuvodoRazidav::InGame::Session::LevelOperations::IsLoadingLevel();
    }
    EXPECT_TRUE(loading) << "the arena's level loads";
    EXPECT_TRUE(console.Matching("Could not load LevelData for level: ").empty());
}

TEST_F(MainMenuTest, TheIconWaitsAtItsStartUntilTheHomeAnimationBringsItToItsTarget) {
    MainMenuViewController* menu = ShowMenu(true);
    Platform::Transform* icon = Part(menu, "TitleIcon");
    const Platform::Vector3 start = Part(menu, "IconStartPoint")->LocalPosition();
    const Platform::Vector3 target = Part(menu, "IconTargetPoint")->LocalPosition();
    // If both points had the same height, the checks of the movement below would prove nothing.
    ASSERT_NE(start.y, target.y);
    EXPECT_EQ(icon->LocalPosition(), start);
    // A full second without the home animation: time alone must not set the icon moving.
    Tick(10);
    EXPECT_EQ(icon->LocalPosition(), start);

    menu->PlayHomeAnimation();
    // After 0.4 s the icon has to be strictly between the two points, which shows a movement and
    // not a jump. It comes down from the start, and by 1 s it stands exactly on the target.
    Tick(4);
    EXPECT_LT(icon->LocalPosition().y, start.y);
    EXPECT_GT(icon->LocalPosition().y, target.y);
    Tick(6);
    EXPECT_EQ(icon->LocalPosition(), target);
    EXPECT_THAT(ErrorsOutsideContentPipeline(), IsEmpty());
}

TEST_F(MainMenuTest, TheReturnFromALevelPlacesEverythingWithoutSlideOrFade) {
    // No frame is run before the checks that follow, so everything has to be in place as soon as
    // the menu is shown.
    MainMenuViewController* menu = ShowMenu(false);
    EnterScreenViewControllerChild* bar = menu->TabBarEnterView();
    EXPECT_EQ(BarY(menu), bar->InPosition().y);
    Platform::Transform* icon = Part(menu, "TitleIcon");
    EXPECT_EQ(icon->LocalPosition(), Part(menu, "IconTargetPoint")->LocalPosition());
    EXPECT_EQ(icon->LocalScale(), Platform::Vector3(1, 1, 1));
    for (const auto& view : menu->HomeView()->EnterScreenViews())
        EXPECT_EQ(view->GetGameObject()->GetTransform()->LocalPosition(), view->InPosition())
            << view->GetGameObject()->Name();
    auto* edges = Part(menu, "EdgeButtons")->GetGameObject()->GetComponent<Platform::UI::CanvasGroup>();
    EXPECT_EQ(edges->Alpha(), 1);
    // Half a second later the bar must still be there, which rules out a slide that starts late.
    Tick(5);
    EXPECT_EQ(BarY(menu), bar->InPosition().y);

    // After the splash the edge buttons fade in while they slide.
    menu = ShowMenu(true);
    // The menu is a new one, so its canvas group has to be looked up again.
    edges = Part(menu, "EdgeButtons")->GetGameObject()->GetComponent<Platform::UI::CanvasGroup>();
    EXPECT_EQ(edges->Alpha(), 0);
    Tick(12);
    EXPECT_EQ(edges->Alpha(), 1);
}

TEST_F(MainMenuTest, TheTabsFollowTheShopAndJourneySwitchesOfTheMoment) {
    struct Case {
        const char* name;
        std::shared_ptr<JourneyEventConfig> journey;
        bool shopBundleDisabled;
        const char* tab0;
        const char* tab2;
    };
    // The third tab is the journey only when the settings exist, are not switched off and have
    // themes; if one of these fails, the leaderboard takes its place. The first tab depends on the
    // shop bundle switch alone. Each of the first four rows varies the journey with the bundle
    // off, and the last turns the bundle on.
    const std::vector<Case> cases{
        {"no journey settings", nullptr, true, "ShopTab", "LeaderboardTab"},
        {"journey with themes", Journey(false, true), true, "ShopTab", "JourneyTab"},
        {"journey without themes", Journey(false, false), true, "ShopTab", "LeaderboardTab"},
        {"journey switched off", Journey(true, true), true, "ShopTab", "LeaderboardTab"},
        {"shop bundle on", nullptr, false, "VariantShop", "LeaderboardTab"},
    };
    for (const Case& c : cases) {
        Game::Config()->JourneyEventConfig_ = c.journey;
        Game::Config()->EconomyConfig()->ShopBundleDisabled_ = c.shopBundleDisabled;
        MainMenuViewController* menu = UnbuiltMenu();
        // Given before Initialize, which is where the tabs are chosen and made. Its name is what
        // tells this shop from the normal one in the last case.
        menu->SetVariantShopTabTemplate(VariantShop::MakeTemplate("VariantShop", "Shop", {1, 0, 1, 1}));
        menu->Initialize();
        ASSERT_EQ(menu->Tabs().size(), 3u) << c.name;
        EXPECT_THAT(menu->Tabs()[0]->GetGameObject()->Name(), HasSubstr(c.tab0)) << c.name;
        // A name alone could belong to a placeholder, so the type is checked as well where the
        // normal shop is expected.
        if (c.shopBundleDisabled)
            EXPECT_NE(dynamic_cast<ZuvodoRazidav::UI::ViewControllers::Shop::ShopViewController*>(menu->Tabs()[0]), nullptr)
                << c.name << ": the shop screen";
        EXPECT_THAT(menu->Tabs()[2]->GetGameObject()->Name(), HasSubstr(c.tab2)) << c.name;
        // The icons have to agree with the tab that was made: exactly one of the pair is on.
        const bool journey = std::string(c.tab2) == "JourneyTab";
        EXPECT_EQ(Part(menu, "JourneyIcon")->GetGameObject()->ActiveSelf(), journey) << c.name;
        EXPECT_EQ(Part(menu, "LeaderboardIcon")->GetGameObject()->ActiveSelf(), !journey) << c.name;
        // The bar shows only the active tab's label; the unused one is off for good.
        EXPECT_FALSE(Part(menu, journey ? "LeaderboardLabel" : "JourneyLabel")->GetGameObject()->ActiveSelf()) << c.name;
        EXPECT_TRUE(menu->TabBarEnterView()->IsInitialized()) << c.name;
        // Removes this case's menu and lets a frame pass, so that the next case does not find two
        // menus on the canvas.
        Platform::Destroy(menu->GetGameObject());
        Tick();
        UIAdmin::Clear();
    }
}

TEST_F(MainMenuTest, TooFewTabsAreLoggedAndTheMenuStillSetsUp) {
    MainMenuViewController* menu = UnbuiltMenu();
    std::vector<ViewControllerTemplate> two = menu->TabTemplates();
    // Keeps the first two templates and drops the rest, one short of what the menu expects.
    two.erase(two.begin() + 2, two.end());
    menu->SetTabTemplates(two);
    menu->Initialize();
    EXPECT_EQ(ErrorsContaining("MainMenuViewController expects at least 3 tabs but has 2."), 1u);
    EXPECT_EQ(menu->Tabs().size(), 2u);
    // The bar's entry is left out along with the icon choice, but Initialize still returns and the
    // two tabs exist.
    EXPECT_FALSE(menu->TabBarEnterView()->IsInitialized());
    EXPECT_TRUE(Part(menu, "JourneyIcon")->GetGameObject()->ActiveSelf()) << "the icons stay as they are";
}

TEST_F(MainMenuTest, TheJourneyThemeBecomesTheHomeBackgroundAndReplacementsKeepOnlyTheNewest) {
    Game::Config()->JourneyEventConfig_ = Journey(false, true, "JourneyBackground");
    MainMenuViewController* menu = ShowMenu(false);
    Platform::Transform* backgrounds = Part(menu, "BackgroundParent");
    ASSERT_EQ(backgrounds->Children().size(), 1u);
    EXPECT_THAT(backgrounds->Children().front()->GetGameObject()->Name(), HasSubstr("JourneyBackground"));
    // The menu's own decoration gives way when a theme supplies the background.
    EXPECT_FALSE(Part(menu, "Decoration")->GetGameObject()->ActiveSelf());
    EXPECT_EQ(menu->Tabs()[2]->GetGameObject()->Name().find("JourneyTab") != std::string::npos, true);

    // Two replacements without a frame between them: the first must not survive beside the second,
    // nor the journey's background beside either. The Tick lets the old ones go before the
    // children are counted.
    menu->ReplaceHomeBackground(Background("First"));
    menu->ReplaceHomeBackground(Background("Second"));
    Tick();
    ASSERT_EQ(backgrounds->Children().size(), 1u);
    EXPECT_THAT(backgrounds->Children().front()->GetGameObject()->Name(), HasSubstr("Second"));

    // A theme chosen while the menu shows: the background, then the bar slides in at once.
    menu->ApplyJourneyTheme(Background("Chosen"));
    EnterScreenViewControllerChild* bar = menu->TabBarEnterView();
    // The bar is put back to its start outside the screen at once, before a frame runs. One frame
    // later it is already moving, and after 0.4 s in all it has arrived.
    EXPECT_EQ(BarY(menu), bar->OutPosition().y);
    Tick(1);
    EXPECT_GT(BarY(menu), bar->OutPosition().y) << "no delay";
    Tick(3);
    EXPECT_EQ(BarY(menu), bar->InPosition().y);
    EXPECT_THAT(backgrounds->Children().front()->GetGameObject()->Name(), HasSubstr("Chosen"));
}

TEST_F(MainMenuTest, TheCoinCounterShowsStoredCoinsLessPendingOnesAndGoesWithTheCoinFeature) {
    Data().CoinCount.SetValue(250);
    // Coins still on their way in an animation are held back from the number shown: 250 - 50 =
    // 200. The count is shared by the whole class, not kept per menu.
    ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView::PendingAnimationCount = 50;
    MainMenuViewController* menu = ShowMenu(false);
    auto* counter = Part(menu, "CoinCounter")->GetGameObject();
    auto* text = counter->GetComponent<Kivo::Core::Tools::CompositeRichText>();
    EXPECT_TRUE(counter->ActiveSelf());
    EXPECT_EQ(text->GetText(), "200");
    // The same counter has to follow the stored value without the menu being shown again: 300 - 50
    // = 250.
    Data().CoinCount.SetValue(300);
    EXPECT_EQ(text->GetText(), "250");
    // Put back to zero because a static value would carry over into later tests.
    ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView::PendingAnimationCount = 0;

    Game::Config()->EconomyConfig()->CoinSystemDisabled_ = true;
    // The switch is checked on a newly shown menu, whose counter then has to be off.
    menu = ShowMenu(false);
    EXPECT_FALSE(Part(menu, "CoinCounter")->GetGameObject()->ActiveSelf());
}

TEST_F(MainMenuTest, ThePlayTextFollowsTheLevelAndTheLanguage) {
    // Levels are stored from 0 and shown from 1, so index 5 reads Level 6. The offset of -1 passed
    // below gives the level before it.
    Data().CurrentLevel.SetValue(5);
    MainMenuViewController* menu = ShowMenu(false);
    ZuvodoRazidav::UI::Common::PlayButtonComponent* play = menu->HomeView()->PlayButton();
    EXPECT_EQ(play->Text(), "Level 6");
    EXPECT_EQ(ZuvodoRazidav::UI::Common::PlayButtonComponent::GetLevelText(-1), "Level 5");
    Kivo::Systems::Localization::LocalizationAdmin::SetLanguage(Platform::SystemLanguage::Turkish);
    // The button shown before the change has to retranslate itself; the menu is not made again
    // here.
    EXPECT_EQ(play->Text(), "Seviye 6");

    Tick(20);  // the post-level hand-over holds the menu through its delays
    play->Button()->Press();
    // Level 6 is a bundle level and no content server runs: the load ends in the connection error.
    for (int i = 0; i < 100 && !UIAdmin::IsVisible<ConnectionErrorViewController>(); ++i) Tick();
    EXPECT_TRUE(UIAdmin::IsVisible<ConnectionErrorViewController>());

    // Past the last level of the order the button starts the arena instead, chosen when it is set up.
    Data().CurrentLevel.SetValue(11);
    menu = ShowMenu(false);
    EXPECT_EQ(menu->HomeView()->PlayButton()->Text(), "Seviye 12");
    Tick(20);
    // The arena leaves its trace in the log file, so the lines are searched for there, with a
    // frame run through the function passed in while waiting.
    menu->HomeView()->PlayButton()->Button()->Press();
    EXPECT_FALSE(LogFileLines("EliteRoundsEvent->StartEliteRounds", [this] { Tick(); }).empty());
}

TEST_F(MainMenuTest, TheSettingsButtonShowsTheSettingsPopup) {
    MainMenuViewController* menu = ShowMenu(false);
    Part(menu, "SettingsButton")->GetGameObject()->GetComponent<Kivo::Core::EngineUIReplacements::SimpleButton>()->Press();
    // Showing the popup takes time, so it is asked for only after 60 frames.
    RunFrames(60);
    EXPECT_TRUE(UIAdmin::IsVisible<ZuvodoRazidav::UI::ViewControllers::Settings::SettingsViewController>());
}

TEST_F(MainMenuTest, ChangingTheTabPlaysTheButtonFeedbackVibration) {
    MainMenuViewController* menu = ShowMenu(false);
    // Counted after the menu is shown, so that vibrations from the start-up are left out and
    // exactly one more can be expected from the tab change.
    const std::size_t before = VendorCalls("haptics").size();
    menu->Bar()->SetActiveButton(0);
    std::vector<nlohmann::json> calls = VendorCalls("haptics");
    // Also guards the access to the last call below, which needs a list that is not empty.
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_THAT(calls.back().dump(), HasSubstr("emphasis")) << "the Android pattern of the Basic preset";
}

}  // namespace
}  // namespace GameTests
