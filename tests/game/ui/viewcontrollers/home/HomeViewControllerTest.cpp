// The home screen on the started game: its tablet layout, its modifier registration across a UI
// clear, the play button's replacement, the reward fly-ins and the pending coins.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include <algorithm>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "game/OnATablet.h"
#include "game/ingame/session/SessionTest.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/Reward.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/PlayButtonComponent.h"
#include "game/ui/common/TemplateParts.h"
#include "game/ui/viewcontrollers/coin/CoinAnimationView.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "support/ConsoleCapture.h"

namespace GameTests {
namespace {

using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::UISystem::UIAdmin;
using Kivo::Systems::UISystem::ViewControllerAdmin;
using Platform::GameObject;
using Platform::RectTransform;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::UI::Common::PlayButtonComponent;
using ZuvodoRazidav::UI::Common::TemplateParts;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardIcon;

// Starts the game to its menu, takes the visible home screen and drives its public methods
// directly, then reads the scene after a known number of frames. Helpers build what the screen
// consumes: reward icons that hang outside it, and button and background templates that are
// recognised later by name. The tests share the home pointer, which dies with a UI clear, and a
// static count of pending coins that outlives each test and is reset in TearDown. Where timing
// matters the frame length is given explicitly, so frame counts translate directly into tween
// progress.
class HomeViewControllerTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        // Two seconds bring the start-up to the menu; before that there may be no home screen to
        // find.
        RunFrames(120);
        home = UIAdmin::GetVisible<HomeViewController>();
        // A fatal failure here makes the test framework skip the test body, so no test runs with a
        // null home.
        ASSERT_NE(home, nullptr);
    }
    // The pending count is static, so coins left by one test would otherwise be drained by the
    // next one's home screen.
    void TearDown() override {
        CoinCountView::PendingAnimationCount = 0;
        SessionTest::TearDown();
    }

    // An icon on the main canvas (outside the home screen), with a ribbon that Strip hides.
    RewardIcon* Icon(std::optional<Reward> reward) {
        GameObject* object = TemplateParts::AnchoredChild(*UIAdmin::Canvas()->GetGameObject(), "Icon", {0.5f, 0.5f},
                                                          {100, 100}, {200, 300});
        GameObject* ribbon = TemplateParts::AnchoredChild(*object, "Ribbon", {0.5f, 0}, {100, 30});
        // The icon gets its image, ribbon and hide tween by hand, as it comes from no template.
        // The linear 0.1 s tween makes the moment the ribbon is gone easy to predict.
        auto* icon = object->AddComponent<RewardIcon>();
        icon->SetIconImage(object->AddComponent<Platform::UI::Image>());
        icon->SetRibbonTransform(ribbon->GetTransform());
        icon->SetRibbonHideTweenSettings(TweenSettings::Linear(0.1f));
        // Without a reward the setter is never called, which leaves an icon that was never given
        // one. That is a case of its own in the fly-in test.
        if (reward) icon->SetReward(*reward);
        return icon;
    }
    // The cast picks the home screens out of all registered modifiers. It reads every registered
    // object, so each of them must still be alive.
    static std::vector<HomeViewController*> HomeModifiers() {
        std::vector<HomeViewController*> homes;
        for (auto* modifier : ViewControllerAdmin::ViewControllerModifiers())
            if (auto* found = dynamic_cast<HomeViewController*>(modifier)) homes.push_back(found);
        return homes;
    }
    // The builder runs whenever the template is instantiated, so one template can give several
    // separate buttons. The name passes to the created object, and the tests find it by that name.
    static std::shared_ptr<const Platform::Prefab> PlayTemplate(const std::string& name) {
        return std::make_shared<const Platform::Prefab>(
            name,
            [](GameObject& root) {
                auto* button = TemplateParts::Button(root, "Button", {0.5f, 0.5f}, {100, 100}, {}, {1, 0, 0, 1}, "", 20);
                // The text starts empty, so any label seen later was put there by the home
                // screen's own setup of the button.
                auto* text = button->GetGameObject()->AddComponent<Kivo::Core::Tools::CompositeRichText>();
                text->OnValidate();
                auto* play = root.AddComponent<PlayButtonComponent>();
                play->SetButton(button);
                play->SetButtonText(text);
            },
            Platform::Prefab::Root::UI);
    }
    // An empty object is enough, because the tests look for a background by its name alone.
    static std::shared_ptr<const Platform::Prefab> Background(const std::string& name) {
        return std::make_shared<const Platform::Prefab>(name, [](GameObject&) {}, Platform::Prefab::Root::UI);
    }
    // Searches below the home screen only, so objects placed straight on the canvas are not found.
    GameObject* Find(const std::string& name) const { return FindBelow(home->GetGameObject(), name); }
    std::string CounterText() const {
        // The home screen's counter (the shop tab beside it has one of its own).
        for (const auto* counter : Platform::FindObjectsOfType<CoinCountView>(true))
            if (counter->GetGameObject()->Name() == "CoinCounter")
                return counter->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>()->GetText();
        // Throwing fails the test with the real cause, where an empty string would look like a
        // wrong amount.
        throw std::runtime_error("no home coin counter");
    }

    // Owned by the UI. After UIAdmin::Clear it dangles and must not be used, so tests that clear
    // take the new screen from the menu instead.
    HomeViewController* home = nullptr;
};

// In a parent 1080 wide, the left offset is (1080 - width) / 2 + x and the right one x - (1080 -
// width) / 2. For x -400 and width 200 that gives 440 - 400 = 40 and -400 - 440 = -840. The full
// width at x 0 gives 0 on both sides.
TEST_F(HomeViewControllerTest, TheTabletLayoutCentresEachStackAtItsOffsetWithItsWidth) {
    struct Case {
        float x, width, top;
        float left, right;
    } cases[] = {
        {-400, 200, -300, 40, -840},
        {400, 200, 25, 840, -40},
        {0, 1080, 0, 0, 0},
    };
    GameObject* parent = GameObject::CreateUI("Parent");
    // The parent's width is fixed here because the expected offsets are measured from its edges.
    static_cast<RectTransform*>(parent->GetTransform())->SetSizeDelta({1080, 1920});
    for (const Case& c : cases) {
        GameObject* child = TemplateParts::StretchedChild(*parent, "Stack");
        auto* rect = TemplateParts::RectOf(*child);
        // A bottom offset other than zero is set first, to show that the call changes the sides
        // and the top and nothing below.
        rect->SetOffsetMin({0, 12});
        HomeViewController::SetPositionAndSize(*rect, c.x, c.width, c.top);
        EXPECT_FLOAT_EQ(rect->OffsetMin().x, c.left) << c.x;
        EXPECT_FLOAT_EQ(rect->OffsetMax().x, c.right) << c.x;
        EXPECT_FLOAT_EQ(rect->OffsetMax().y, c.top) << c.x;
        EXPECT_FLOAT_EQ(rect->OffsetMin().y, 12) << "the bottom stays";
        EXPECT_FLOAT_EQ(rect->GetRect().width, c.width);
    }
}

// Centre from the parent's centre and width of a stretched stack.
std::pair<float, float> Placement(GameObject* stack) {
    // With stretched anchors the mean of the two side offsets is the centre's shift from the
    // parent's centre: (40 - 840) / 2 = -400.
    auto* rect = static_cast<RectTransform*>(stack->GetTransform());
    return {(rect->OffsetMin().x + rect->OffsetMax().x) / 2, rect->GetRect().width};
}

// The same fixture inside the tablet wrapper, so the home screen is started and laid out as on a
// tablet.
class HomeOnATabletTest : public GameTests::OnATablet<HomeViewControllerTest> {};

// The untouched template values, 180 wide at 420 from the centre, are the baseline that the tablet
// test departs from.
TEST_F(HomeViewControllerTest, OnAPhoneTheStacksKeepTheirDesignedPlaces) {
    EXPECT_EQ(Placement(Find("LeftActivators")), (std::pair<float, float>{-420, 180}));
    EXPECT_EQ(Placement(Find("RightActivators")), (std::pair<float, float>{420, 180}));
}

TEST_F(HomeOnATabletTest, OnATabletTheStacksTakeTheTabletWidthsAndOffsets) {
    EXPECT_EQ(Placement(Find("LeftActivators")), (std::pair<float, float>{-380, 200}));
    EXPECT_EQ(Placement(Find("RightActivators")), (std::pair<float, float>{380, 200}));
    // The top offset is checked as well, since the tablet layout moves the stacks down besides
    // widening them.
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(Find("LeftActivators")->GetTransform())->OffsetMax().y, -300);
}

TEST_F(HomeViewControllerTest, OnlyTheLiveHomeScreenStaysRegisteredAcrossAUIClear) {
    ASSERT_THAT(HomeModifiers(), ::testing::ElementsAre(home));
    // From here on home is freed, so the test compares with menu->HomeView() afterwards.
    UIAdmin::Clear();
    RunFrames(2);
    EXPECT_THAT(HomeModifiers(), ::testing::IsEmpty()) << "a cleared home screen leaves the modifiers";

    auto* menu = UIAdmin::Show<MainMenuViewController>(false);
    ASSERT_NE(menu, nullptr);
    RunFrames(30);
    EXPECT_THAT(HomeModifiers(), ::testing::ElementsAre(menu->HomeView()));
    // A show walks the modifiers: with a freed screen among them this would touch freed memory.
    UIAdmin::Clear();
    RunFrames(2);
    // A second round of clear and show proves that the screen made by a show, and not just the
    // first one, unregisters itself.
    ASSERT_NE(UIAdmin::Show<MainMenuViewController>(false), nullptr);
    RunFrames(30);
    EXPECT_EQ(HomeModifiers().size(), 1u);
    EXPECT_TRUE(ErrorsOutsideContentPipeline().empty());
}

TEST_F(HomeViewControllerTest, AReplacedPlayButtonStaysInactiveInItsPlaceAndOnlyTheNewestCounts) {
    PlayButtonComponent* first = home->PlayButton();
    Platform::Transform* parent = first->GetTransform()->Parent();
    // Read before any replacement, because adding and hiding buttons can shift the order of the
    // siblings.
    const int index = first->GetTransform()->GetSiblingIndex();
    auto made = PlayTemplate("ArenaPlay");
    home->ReplacePlayButton(made);
    PlayButtonComponent* second = home->PlayButton();
    // The same template is used twice, so the check that the two buttons differ shows that a
    // replacement always builds a new one.
    home->ReplacePlayButton(made);
    PlayButtonComponent* third = home->PlayButton();

    ASSERT_NE(second, first);
    ASSERT_NE(third, second);
    // Earlier buttons are switched off and kept, so pointers to them held elsewhere stay valid.
    for (PlayButtonComponent* old : {first, second}) {
        EXPECT_TRUE(old->IsAlive());
        EXPECT_FALSE(old->GetGameObject()->ActiveSelf());
        EXPECT_EQ(old->GetTransform()->Parent(), parent);
    }
    EXPECT_TRUE(third->GetGameObject()->ActiveSelf());
    EXPECT_EQ(third->GetTransform()->Parent(), parent);
    EXPECT_EQ(third->GetTransform()->GetSiblingIndex(), index);
    // The template's own text is empty, so equal labels mean the replacement filled it in.
    EXPECT_EQ(third->Text(), first->Text()) << "the new button is set up";
    // A null template is ignored and the current button stays in use.
    home->ReplacePlayButton(nullptr);
    EXPECT_EQ(home->PlayButton(), third);
}

TEST_F(HomeViewControllerTest, TheArenaLookAndItsRestoreSwapButtonBackgroundIconAndArenaActivator) {
    auto& config = *ZuvodoRazidav::Main::Game::Config();
    // Named stand-alone templates let the restore be recognised by name.
    config.DefaultPlayButton_ = PlayTemplate("DefaultPlay");
    config.DefaultBackground_ = Background("DefaultLook");
    auto* arenaView = home->EliteRoundsActivatorView();
    auto* comingSoon = home->ComingSoonActivatorView();
    ASSERT_NE(arenaView, nullptr);
    ASSERT_NE(comingSoon, nullptr);
    auto* icon = Find("TitleIcon");
    ASSERT_NE(icon, nullptr);

    // The second pass applies the arena look over an arena look, and shows that the arena
    // activator follows the leaderboard flag while the coming-soon one stays on in both.
    for (bool leaderboard : {true, false}) {
        ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState arena;
        arena.IsActive = true;
        arena.LeaderboardIsActive = leaderboard;
        Data().EliteRoundsState.SetValue(arena);
        home->SetEliteArenaVisuals(PlayTemplate("ArenaPlay"), Background("ArenaLook"));
        EXPECT_EQ(home->PlayButton()->GetGameObject()->Name(), "ArenaPlay");
        EXPECT_NE(Find("ArenaLook"), nullptr);
        EXPECT_FALSE(icon->ActiveSelf());
        EXPECT_TRUE(comingSoon->GetGameObject()->ActiveSelf());
        EXPECT_EQ(arenaView->GetGameObject()->ActiveSelf(), leaderboard);
    }
    // The arena state is cleared before the restore, so that the restored screen hides the arena
    // activator.
    Data().EliteRoundsState.SetValue({});
    home->RestoreDefaultHomeView();
    // One frame lets the removed background really go, since destruction takes effect at the end
    // of a frame.
    RunFrames(1);
    EXPECT_EQ(home->PlayButton()->GetGameObject()->Name(), "DefaultPlay");
    EXPECT_EQ(Find("ArenaLook"), nullptr);
    EXPECT_NE(Find("DefaultLook"), nullptr);
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_FALSE(arenaView->GetGameObject()->ActiveSelf());
}

TEST_F(HomeViewControllerTest, TheRemoveAdsButtonShowsUntilAdRemovalIsBought) {
    auto* removeAds = Find("RemoveAdsButton");
    ASSERT_NE(removeAds, nullptr);
    home->ShowAfterSplashSequence(false);
    EXPECT_TRUE(removeAds->ActiveSelf());
    ZuvodoRazidav::Main::Game::OstrelUserData().SetRemoveAds();
    // The button is judged during this call, so the purchase shows only once the sequence has run
    // again.
    home->ShowAfterSplashSequence(false);
    EXPECT_FALSE(removeAds->ActiveSelf());
}

TEST_F(HomeViewControllerTest, ACoinIconShrinksAwayWhileTheCounterCountsUpFromIt) {
    const int before = Data().CoinCount.Value();
    // The passing of true also adds the coins to the pending animation count, as the last test
    // shows. The saved amount changes at once and the counter catches up later.
    Data().ChangeCoin(25, "test", true);
    RewardIcon* icon = Icon(Reward{RewardType::Coin, {}, 25});
    // This reference turns false when the icon is destroyed, whereas the raw pointer would still
    // look valid.
    Platform::Ref<RewardIcon> kept(icon);
    home->ConsumeRewardIcon(icon);
    EXPECT_EQ(Platform::FindObjectsOfType<ZuvodoRazidav::UI::ViewControllers::Coin::CoinAnimationView>(true).size(), 1u);
    // 30 frames of 1/60 s are half of the one-second shrink, so a linear scale stands near 0.5.
    RunFrames(30, 1.0 / 60);
    ASSERT_TRUE(kept);
    EXPECT_NEAR(icon->GetTransform()->LocalScale().x, 0.5f, 0.05f) << "linear over one second";
    // Together 70 frames, about 1.17 s, which is past the end of the shrink.
    RunFrames(40, 1.0 / 60);
    EXPECT_FALSE(kept) << "destroyed once shrunk";
    // Five more seconds let the flying coins arrive and the counter finish counting.
    RunFrames(300);
    EXPECT_EQ(CounterText(), std::to_string(before + 25));
}

// Any icon that is not a coin takes the fly-in path. An unknown type such as 7 is reported once
// and flies all the same, and an icon without a reward flies with no error.
TEST_F(HomeViewControllerTest, OtherIconsAreStrippedAndFlyIntoThePlayButton) {
    struct Case {
        const char* name;
        std::optional<Reward> reward;
        const char* error;
    } cases[] = {
        {"skill", Reward{RewardType::Skill, {}, 2}, nullptr},
        {"unknown type", Reward{static_cast<RewardType>(7), {}, 2}, "Unknown reward type: 7"},
        {"no reward", std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        // A capture for each case keeps one case's error from being counted in the next.
        Testing::ConsoleCapture console;
        RewardIcon* icon = Icon(c.reward);
        Platform::Ref<GameObject> object(icon->GetGameObject());
        Platform::Transform* ribbon = icon->GetTransform()->Children().front();
        // Measured before the call, as the fly-in moves the icon from its first frames.
        const float distance = (icon->GetTransform()->Position() - home->PlayButton()->GetTransform()->Position()).Magnitude();
        auto handle = home->ConsumeRewardIcon(icon);
        // 0.2 s: the ribbon's 0.1 s tween is over while the flight is still under way.
        RunFrames(12, 1.0 / 60);
        ASSERT_TRUE(object) << c.name;
        EXPECT_FLOAT_EQ(ribbon->LocalScale().x, 0) << c.name << ": stripped";
        EXPECT_LT((icon->GetTransform()->Position() - home->PlayButton()->GetTransform()->Position()).Magnitude(), distance)
            << c.name << ": on its way";
        EXPECT_LT(icon->GetTransform()->LocalScale().x, 1) << c.name;
        RunFrames(300);
        EXPECT_FALSE(object) << c.name << ": destroyed on arrival";
        EXPECT_FALSE(handle.IsActive()) << c.name;
        EXPECT_EQ(console.Matching("Unknown reward type").size(), c.error ? 1u : 0u) << c.name;
        if (c.error) {
            EXPECT_THAT(console.ErrorTexts(), ::testing::Contains(::testing::HasSubstr(c.error))) << c.name;
        }
    }
    // A missing icon is a caller's error and throws, unlike a missing reward.
    EXPECT_THROW(home->ConsumeRewardIcon(nullptr), Platform::NullReferenceException);
}

TEST_F(HomeViewControllerTest, TheHomeScreenGoingAwayStopsTheFlyInsAndLeavesTheIconsInPlace) {
    RewardIcon* coin = Icon(Reward{RewardType::Coin, {}, 5});
    RewardIcon* skill = Icon(Reward{RewardType::Skill, {}, 1});
    Platform::Ref<RewardIcon> keptCoin(coin), keptSkill(skill);
    home->ConsumeRewardIcon(coin);
    home->ConsumeRewardIcon(skill);
    // 0.1 s in, both animations have started and have most of their way to go.
    RunFrames(6, 1.0 / 60);
    // The icons hang on the main canvas and survive the clear, while the home screen that drives
    // their animations is freed.
    UIAdmin::Clear();
    RunFrames(300);
    ASSERT_TRUE(keptCoin);
    ASSERT_TRUE(keptSkill);
    // An animation that had gone on for the 5 s would have shrunk and destroyed the icon; a scale
    // still well above zero shows it stopped where it was.
    EXPECT_GT(coin->GetTransform()->LocalScale().x, 0.5f);
    EXPECT_GT(skill->GetTransform()->LocalScale().x, 0.25f);
}

TEST_F(HomeViewControllerTest, PendingCoinsAreDrainedIntoTheCounterAndNoneMeansNothing) {
    CoinCountView::PendingAnimationCount = 0;
    // The call returns a handle and whether anything was played. With nothing pending the handle
    // is the default one, so a caller must look at the flag or at IsDefault before waiting on it.
    auto [none, played] = home->PlayPendingCoinAnimation();
    EXPECT_FALSE(played);
    EXPECT_TRUE(none.IsDefault());
    EXPECT_TRUE(Platform::FindObjectsOfType<ZuvodoRazidav::UI::ViewControllers::Coin::CoinAnimationView>(true).empty());

    Testing::ConsoleCapture console;
    // Read before the change, since the saved coins rise at once and the counter should end at
    // this value plus 3.
    const int before = Data().CoinCount.Value();
    Data().ChangeCoin(3, "test", true);
    ASSERT_EQ(CoinCountView::PendingAnimationCount, 3);
    auto [handle, drained] = home->PlayPendingCoinAnimation();
    EXPECT_TRUE(drained);
    EXPECT_FALSE(handle.IsDefault());
    EXPECT_EQ(console.Matching("Draining 3 pending coin animation").size(), 1u);
    RunFrames(300);
    EXPECT_EQ(CounterText(), std::to_string(before + 3));
}

}  // namespace
}  // namespace GameTests
