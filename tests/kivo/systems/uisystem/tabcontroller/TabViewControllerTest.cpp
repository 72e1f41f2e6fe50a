/*
 * Checks the tab screen as a whole: taps and direct calls go in, and the container's position, the
 * tabs' visibility, the bar's layout and the logged errors are read back. Most tests call
 * ShowMenu, which shows a menu of three tabs on a 300 by 600 screen unless the layout is changed
 * beforehand, and start at tab 1. A switch updates the current index and the bar at once, while
 * the content may slide for 0.3 s; a Tick is 0.25 s, so one tick lands inside a slide and two are
 * past it. Positions follow from the widths, with a tab's index times -300 as the container's
 * resting place.
 */
#include "kivo/systems/uisystem/tabcontroller/TabViewController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "TabTestSupport.h"
#include "kivo/core/tools/OrientationChangeHandler.h"

namespace UITesting {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST_F(TabTest, TheFirstShowJumpsToTheActiveTabWithTheMiddleButtonWiderAndHigher) {
    std::vector<ViewControllerBase*> tops;
    // Subscribed before the menu is shown, because the tab is reported while the show runs.
    UIAdmin::TopViewControllerDidChange.Add([&](ViewControllerBase* top) { tops.push_back(top); });
    MenuViewController* menu = ShowMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->CurrentTabIndex(), 1);
    EXPECT_EQ(ContainerX(*menu), -300);
    EXPECT_EQ(Visible(*menu), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(menu->ScreenName(), "TabB");
    EXPECT_THAT(tops, Contains(menu->Tabs()[1])) << "the visible tab is reported";
    for (int i = 0; i < 3; ++i) {
        auto* tab = static_cast<Platform::RectTransform*>(menu->Tabs()[static_cast<std::size_t>(i)]->GetTransform());
        // Tab i spans the container's width from i to i + 1, so tab 1 starts at 300 and the
        // container at -300 brings it to the screen's left edge.
        EXPECT_EQ(tab->AnchorMin(), Platform::Vector2(float(i), 0));
        EXPECT_EQ(tab->AnchorMax(), Platform::Vector2(float(i + 1), 1));
        EXPECT_EQ(ViewControllerAdmin::Get<TabAViewController>(false), menu->Tabs()[0]) << "registered";
    }

    TabBar* bar = menu->Bar();
    EXPECT_EQ(bar->ActiveButtonIndex(), 1);
    // The active slot is as wide as the highlight's bottom part, 120; the two others share the
    // rest of the bar, (300 - 120) / 2 = 90 each.
    EXPECT_EQ(bar->ActiveButtonWidth(), 120);
    EXPECT_EQ(bar->InactiveButtonAreaWidth(), 90);
    Platform::GameObject* barObject = bar->GetGameObject();
    std::vector<float> xs, scales;
    std::vector<bool> labels;
    for (Platform::Transform* child : barObject->GetTransform()->Children()) {
        auto* rect = static_cast<Platform::RectTransform*>(child);
        if (child->GetGameObject()->Name() == "Icon") {
            xs.push_back(rect->AnchoredPosition().x);
            scales.push_back(rect->LocalScale().y);
            EXPECT_EQ(rect->AnchoredPosition().y, 100);
        }
        if (child->GetGameObject()->Name() == "Label") labels.push_back(child->GetGameObject()->ActiveSelf());
    }
    // Counted from the bar's centre, because the icons are anchored there. The slots run from -150
    // to -60, to 60 and to 150, and their middles are -105, 0 and 105.
    EXPECT_EQ(xs, (std::vector<float>{-105, 0, 105}));
    EXPECT_EQ(scales, (std::vector<float>{1, 2, 1})) << "heights 50, 100, 50 of icons 50 high";
    EXPECT_EQ(labels, (std::vector<bool>{false, true, false}));
    // The jump at the first show is not a switch by the player, so it gives no button feedback.
    EXPECT_EQ(menu->feedbacks, 0);
    EXPECT_THAT(ConsoleErrors(), IsEmpty());
}

TEST_F(TabTest, TappingTheActiveButtonSelectsItWithoutMovingAnything) {
    MenuViewController* menu = ShowMenu();
    std::vector<int> selected;
    // Subscribed after the show, so the list holds only what the tap causes.
    menu->Bar()->TabSelected.Add([&](int index) { selected.push_back(index); });
    auto tap = At(150, 50);
    menu->Bar()->OnPointerClick(tap);
    EXPECT_THAT(selected, ElementsAre(1));
    // The sound belongs to the tap and plays even when the tab stays the same; the button feedback
    // needs a change of the active button.
    EXPECT_EQ(menu->sounds, 1);
    EXPECT_EQ(menu->feedbacks, 0);
    // Gives a slide, had one been started, the time to show itself.
    Tick();
    EXPECT_EQ(ContainerX(*menu), -300);
    EXPECT_EQ(Visible(*menu), (std::vector<bool>{false, true, false}));
}

TEST_F(TabTest, TappingAnotherButtonRelaysTheBarAtOnceAndSlidesTheContentWithEveryTabVisible) {
    MenuViewController* menu = ShowMenu();
    // The last slot runs from 210 to 300. All checks up to the Tick see the state right after the
    // tap: the index and the bar have already changed, and the content has yet to arrive.
    auto tap = At(260, 50);
    menu->Bar()->OnPointerClick(tap);
    EXPECT_EQ(menu->Bar()->ActiveButtonIndex(), 2);
    EXPECT_EQ(menu->feedbacks, 1);
    EXPECT_EQ(menu->sounds, 1);
    EXPECT_EQ(menu->CurrentTabIndex(), 2);
    EXPECT_EQ(Visible(*menu), (std::vector<bool>{true, true, true}));
    Tick();  // 0.25 s of 0.3
    EXPECT_LT(ContainerX(*menu), -300);
    EXPECT_GT(ContainerX(*menu), -600);
    EXPECT_EQ(Visible(*menu), (std::vector<bool>{true, true, true}));
    Tick();
    EXPECT_EQ(ContainerX(*menu), -600);
    // The other tabs are hidden only once the slide has ended; hiding them earlier would leave
    // gaps beside the moving content.
    EXPECT_EQ(Visible(*menu), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(menu->ScreenName(), "TabC");
}

TEST_F(TabTest, ASwitchDuringASlideStartsFromWhereTheContainerIs) {
    MenuViewController* menu = ShowMenu();
    menu->SetTab(2, true, false);
    Tick();
    // Some place between -300 and -600. The second switch must begin here; a start from either
    // tab's resting place would make the content jump.
    const float between = ContainerX(*menu);
    menu->SetTab(0, true, false);
    EXPECT_EQ(ContainerX(*menu), between);
    Tick(2);
    EXPECT_EQ(ContainerX(*menu), 0);
    EXPECT_EQ(Visible(*menu), (std::vector<bool>{true, false, false}));
    // Three tabs end at index 2. The rejected index must leave the current one as it was.
    EXPECT_THROW(menu->SetTab(3, false, false), std::out_of_range);
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
}

TEST_F(TabTest, TheBarHitsTapsByTheSlotsItLaysOut) {
    MenuViewController* menu = ShowMenu();
    struct Case {
        float x, y;
        bool hit;
        int index;
    };
    // The slots run from 0 to 90, to 210 and to 300, and up to a height of 150. A miss still
    // writes the index, giving the active button's 1, so callers must go by the returned bool.
    for (const Case& c : std::vector<Case>{{1, 10, true, 0},       // the left edge of the outer slot
                                           {89, 100, true, 0},     // 150 - 150 + 89
                                           {91, 100, true, 1},     // into the active slot
                                           {209, 149, true, 1},    // its right end
                                           {211, 150, true, 2},    // the top: 50 + 100
                                           {299, 0, true, 2},      // the right edge
                                           {150, 151, false, 1},   // above the bar
                                           {-1, 50, false, 1},     // beyond the outer slots
                                           {301, 50, false, 1}}) {
        // A value that no case expects, so an index left unwritten is noticed.
        int index = -7;
        EXPECT_EQ(menu->Bar()->TryGetButtonAtPointerPos({c.x, c.y}, index), c.hit) << c.x << ", " << c.y;
        EXPECT_EQ(index, c.index) << c.x << ", " << c.y;
    }
    std::vector<int> selected;
    menu->Bar()->TabSelected.Add([&](int index) { selected.push_back(index); });
    // The bar's own object is 200 high but its background only 150, so 160 lies on the object and
    // above the slots: the click must select nothing.
    auto above = At(150, 160);
    menu->Bar()->OnPointerClick(above);
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(TabTest, ANarrowBackgroundNarrowsTheInactiveSlotsAndAWideOneStopsAtTheMaximum) {
    struct Case {
        float background;
        float inactive;
    };
    // An inactive slot gets (200 - 120) / 2 = 40 and (600 - 120) / 2 = 240. For 900 the same sum
    // gives 390, which is held at 240.
    for (const Case& c : std::vector<Case>{{200, 40}, {600, 240}, {900, 240}}) {
        // ShowMenu builds its template from the layout at the time of the call, so the width is
        // set first. The admin is reset because each round initializes it anew.
        layout.barWidth = c.background;
        UIAdmin::ResetForTests();
        MenuViewController* menu = ShowMenu();
        EXPECT_EQ(menu->Bar()->InactiveButtonAreaWidth(), c.inactive) << c.background;
    }
}

// One tab used to divide by the missing other tabs when sizing their slots.
TEST_F(TabTest, ABarOfOneTabGivesTheWholeBarToItsButton) {
    layout.tabs = 1;
    // The layout's default of 1 would point past the single tab.
    layout.activeTab = 0;
    layout.barWidth = 250;
    MenuViewController* menu = ShowMenu();
    ASSERT_EQ(menu->Tabs().size(), 1u);
    TabBar* bar = menu->Bar();
    EXPECT_EQ(bar->InactiveButtonAreaWidth(), 0);
    EXPECT_EQ(bar->ActiveButtonWidth(), 250);
    EXPECT_EQ(bar->ActiveButtonIndex(), 0);
    int index = -1;
    // The bar of 250 is centred on a screen of 300 and so covers 25 to 275: 30 is inside, 20 is
    // not.
    EXPECT_TRUE(bar->TryGetButtonAtPointerPos({30, 50}, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(bar->TryGetButtonAtPointerPos({20, 50}, index)) << "outside the 250 of the bar";
    auto* icon = static_cast<Platform::RectTransform*>(bar->GetGameObject()->GetTransform()->GetChild(2));
    EXPECT_EQ(icon->AnchoredPosition(), Platform::Vector2(0, 100));
    // A division by zero while sizing would show up here as an infinite scale or as not a number.
    EXPECT_TRUE(std::isfinite(icon->LocalScale().x));
}

TEST_F(TabTest, PressingAnIconShrinksItAndARelayoutCancelsThePress) {
    MenuViewController* menu = ShowMenu();
    // Children 0 and 1 are the background and the highlight, so child 2 is the icon of tab 0,
    // whose slot holds the point (20, 50) pressed below.
    auto* icon = static_cast<Platform::RectTransform*>(menu->Bar()->GetGameObject()->GetTransform()->GetChild(2));
    auto* press = icon->GetGameObject()->GetComponent<MarginScaleButton>();
    auto down = At(20, 50);
    menu->Bar()->OnPointerDown(down);
    EXPECT_EQ(press->Direction(), MarginScaleButton::Shrinking);
    menu->Bar()->SetActiveButton(0);
    EXPECT_EQ(press->Direction(), MarginScaleButton::Idle) << "the relayout cancelled it";
    menu->Bar()->OnPointerUp(down);
    EXPECT_EQ(press->Direction(), MarginScaleButton::Restoring) << "the release is passed on";
    menu->Bar()->OnPointerUp(down);
    EXPECT_EQ(press->Direction(), MarginScaleButton::Restoring) << "once: the button was forgotten";
}

TEST_F(TabTest, IconsPlayTheirSecondStateWhenActivatedAndTheirFirstWhenLeft) {
    MenuViewController* menu = ShowMenu();
    // Tab i has its icon at child 2 + 2 * i. The animation sits on a child of the icon, so the
    // search has to go below it.
    auto animationOf = [&](int child) {
        return menu->Bar()->GetGameObject()->GetTransform()->GetChild(child)->GetGameObject()
            ->GetComponentInChildren<Platform::Animation>();
    };
    // Children: Background, Highlight, then icon and label per tab.
    EXPECT_TRUE(animationOf(4)->IsPlaying("ScaleUp")) << "the first active icon";
    menu->Bar()->SetActiveButton(2);
    EXPECT_TRUE(animationOf(4)->IsPlaying("ScaleDown"));
    EXPECT_TRUE(animationOf(6)->IsPlaying("ScaleUp"));
    // The icon of tab 0 has been neither activated nor left, so it has no state to play.
    EXPECT_FALSE(animationOf(2)->IsPlaying());
}

TEST_F(TabTest, IconsWithoutAnAnimationOrWithTooManyStatesAreLoggedAndStillLaidOut) {
    // Tab 0 gets no animation at all and tab 1 one state too many. Each is logged once by the
    // first layout, in tab order, and the layout goes on.
    layout.iconStates = {0, 3, 2};
    MenuViewController* menu = ShowMenu();
    EXPECT_THAT(ConsoleErrors(), ElementsAre(HasSubstr("No Animation component found on Icon."),
                                             HasSubstr("Animation state index 2 is out of range.")));
    menu->Bar()->SetActiveButton(0);
    auto* icon = static_cast<Platform::RectTransform*>(menu->Bar()->GetGameObject()->GetTransform()->GetChild(2));
    // With tab 0 active its slot is 120 wide and starts at the left edge, so its middle is 60, or
    // 60 - 150 = -90 from the bar's centre.
    EXPECT_EQ(icon->AnchoredPosition(), Platform::Vector2(-90, 100));
    int index = -1;
    EXPECT_TRUE(menu->Bar()->TryGetButtonAtPointerPos({10, 50}, index));
    EXPECT_EQ(index, 0);
}

TEST_F(TabTest, TheHighlightGrowsToOneAndAHalfTimesFromItsBaseSizeAtEveryActivation) {
    MenuViewController* menu = ShowMenu();
    Platform::Transform* highlight = menu->Bar()->GetGameObject()->GetTransform()->GetChild(1);
    auto* top = static_cast<Platform::RectTransform*>(highlight->GetChild(0));
    auto* bottom = static_cast<Platform::RectTransform*>(highlight->GetChild(1));
    // Half a second is enough for the growth to finish. The top part grows from 60 to 90 both
    // ways, the bottom part from 120 to 180 in width only.
    Tick(2);
    EXPECT_EQ(top->SizeDelta(), Platform::Vector2(90, 90));
    EXPECT_EQ(bottom->SizeDelta(), Platform::Vector2(180, 40));
    EXPECT_EQ(static_cast<Platform::RectTransform*>(highlight)->AnchoredPosition(), Platform::Vector2(0, 20));
    menu->Bar()->SetActiveButton(2);
    // Read before any tick, so this is the start of the new growth. Growing on from the size
    // reached before would end at 135 instead of 90.
    EXPECT_EQ(top->SizeDelta(), Platform::Vector2(60, 60)) << "from the base size again";
    // With tab 2 active its slot runs from 180 to 300; the middle, 240, is 90 to the right of the
    // centre.
    EXPECT_EQ(static_cast<Platform::RectTransform*>(highlight)->AnchoredPosition(), Platform::Vector2(90, 20));
    Tick(2);
    EXPECT_EQ(bottom->SizeDelta(), Platform::Vector2(180, 40));
}

TEST_F(TabTest, ShowingATabThroughTheAdminSwitchesToItAndMovesTheBar) {
    MenuViewController* menu = ShowMenu();
    std::vector<int> selected;
    menu->Bar()->TabSelected.Add([&](int index) { selected.push_back(index); });
    // The request for a tab ends up in the menu that holds it: the menu switches as it does for a
    // tap, but without the bar's TabSelected event and the sound that goes with a tap.
    TabAViewController* shown = UIAdmin::Show<TabAViewController>();
    Tick();
    EXPECT_EQ(shown, menu->Tabs()[0]);
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
    EXPECT_EQ(menu->Bar()->ActiveButtonIndex(), 0);
    EXPECT_EQ(menu->feedbacks, 1);
    EXPECT_EQ(menu->sounds, 0) << "no tap, no tab-change sound";
    EXPECT_THAT(selected, IsEmpty());
    EXPECT_EQ(Visible(*menu), (std::vector<bool>{true, true, true})) << "sliding";
    Tick(2);
    EXPECT_EQ(ContainerX(*menu), 0);
    EXPECT_THAT(UIAdmin::ViewControllers(), ElementsAre(menu)) << "a tab is not stacked";

    // Showing the tab that is already active is logged as an error. The list holds this one entry,
    // so the switch above has logged nothing.
    UIAdmin::Show<TabAViewController>();
    Tick();
    EXPECT_THAT(ConsoleErrors(), ElementsAre(HasSubstr("TabViewController: TabA (UITesting.TabAViewController) already active")));
    // The console is emptied between the steps so that each expectation sees just the error of its
    // own call.
    console.Clear();
    menu->HandleShow(menu);
    EXPECT_THAT(ConsoleErrors(), ElementsAre(HasSubstr("not found in tabs")));
    console.Clear();
    // A tab cannot be hidden by itself; the call is logged and the tab stays visible.
    menu->HandleHide(menu->Tabs()[0]);
    EXPECT_THAT(ConsoleErrors(), ElementsAre(HasSubstr("Cannot hide tab TabA (UITesting.TabAViewController) from TabViewController")));
    EXPECT_TRUE(menu->Tabs()[0]->IsVisible());
}

TEST_F(TabTest, EveryShowStartsAtTheActiveTabAndTheTabsFollowTheScreensInteractability) {
    MenuViewController* menu = ShowMenu();
    // Leaves the menu on another tab than its active one, so that the second show has something to
    // go back from.
    menu->SetTab(2, false, false);
    UIAdmin::Hide(menu);
    Tick();
    UIAdmin::Show<MenuViewController>(std::any(true));
    Tick();
    EXPECT_EQ(menu->CurrentTabIndex(), 1);
    EXPECT_EQ(ContainerX(*menu), -300);
    menu->Internal_SetInteractable(false);
    // The tabs that are out of sight must follow too, or one of them could take input after a
    // later switch.
    for (ViewControllerBase* tab : menu->Tabs()) EXPECT_FALSE(Interactable(tab)) << tab->ScreenName();
    menu->Internal_SetInteractable(true);
    for (ViewControllerBase* tab : menu->Tabs()) EXPECT_TRUE(Interactable(tab)) << tab->ScreenName();
}

TEST_F(TabTest, ModifiersSeeTheCurrentTabWhenTheMenuIsShown) {
    RecordingModifier modifier;
    // Registered before the menu is shown, as the call to be recorded is made during the show.
    ViewControllerAdmin::RegisterModifier(&modifier);
    MenuViewController* menu = ShowMenu();
    EXPECT_THAT(modifier.calls, Contains("Every:TabB")) << "passed on by the menu";
    const auto modifiers = ViewControllerAdmin::ViewControllerModifiers();
    // The menu itself is registered as a modifier while it exists, which is how it can pass calls
    // on for its current tab.
    EXPECT_THAT(modifiers, Contains(static_cast<IViewControllerModifier*>(menu)));
    UIAdmin::Clear();
    EXPECT_THAT(ViewControllerAdmin::ViewControllerModifiers(), ElementsAre(&modifier)) << "disposed: removed";
    // The modifier is a local variable registered by its address, so it has to be removed before
    // it goes out of scope.
    ViewControllerAdmin::RemoveModifier(&modifier);
}

TEST_F(TabTest, ATurnOfTheDeviceCoversTheScreenAndLaysItOutAgainAtTheNextFrame) {
    MenuViewController* menu = ShowMenu();
    menu->SetTab(0, false, false);
    auto* container = menu->Tabs()[0]->GetTransform()->Parent();
    // Tab 0 belongs at 0, so -42 marks the container as not laid out: the mark stays until the
    // next frame and is then replaced.
    container->SetLocalPosition({-42, 0, 0});
    Kivo::Core::Tools::OrientationChangeHandler::DidChangeOrientation.Invoke(Platform::DeviceOrientation::LandscapeLeft);
    EXPECT_EQ(ContainerX(*menu), -42) << "not before the next frame";
    Tick();
    EXPECT_EQ(ContainerX(*menu), 0);
    EXPECT_EQ(menu->CurrentTabIndex(), 0);
    // Twelve ticks are 3 s, which lets the overlay finish before the menu is hidden.
    Tick(12);  // the overlay's fade in, hold and fade out
    UIAdmin::Hide(menu);
    Tick();
    EXPECT_EQ(Kivo::Core::Tools::OrientationChangeHandler::DidChangeOrientation.Count(), 0u) << "unsubscribed when hidden";
}

TEST_F(TabTest, ValidationFindsTheBarBelowTheScreen) {
    Platform::GameObject* root = Platform::GameObject::CreateUI("Menu");
    auto* menu = root->AddComponent<MenuViewController>();
    Platform::GameObject* barObject = Platform::GameObject::CreateUI("Bar");
    barObject->GetTransform()->SetParent(root->GetTransform(), false);
    auto* bar = barObject->AddComponent<TabBar>();
    // Built by hand without the admin or a template, and SetTabBar is not called, so the bar can
    // only come from the search that OnValidate makes below the menu.
    menu->OnValidate();
    EXPECT_EQ(menu->Bar(), bar);
}

}  // namespace
}  // namespace UITesting
