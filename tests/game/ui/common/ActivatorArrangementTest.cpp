// An activator's visibility change re-arranges the home screen's stacks only while the home
// screen is visible, in a started game.

#include <gtest/gtest.h>

#include "game/ingame/session/SessionTest.h"
#include "game/ui/common/ActivatorContainer.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace ActivatorTests {
namespace {

using Kivo::Core::Tools::Components::VerticalContentListComponent;
using Kivo::Systems::UISystem::UIAdmin;
using Platform::GameObject;
using Platform::RectTransform;
using ZuvodoRazidav::UI::Common::ActivatorContainer;
using ZuvodoRazidav::UI::Common::ActivatorView;

using GameTests::SessionTest;

// SetUp goes on to start the game, because the test body looks up a visible main menu and its home
// view and stops at the first assertion without them.
class ActivatorArrangementTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }
    static RectTransform* Rect(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }
    // Boxes are 100 × 100 so that places in the stack can be worked out by hand. Parenting with
    // false keeps the local values instead of the world position.
    static GameObject* Box(const char* name, GameObject* parent) {
        GameObject* object = GameObject::CreateUI(name);
        Rect(object)->SetParent(parent->GetTransform(), false);
        Rect(object)->SetSizeDelta({100, 100});
        return object;
    }
};

TEST_F(ActivatorArrangementTest, AChangeWhileHomeIsVisibleLaysTheStacksOutAgain) {
    auto* menu = UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController>();
    ASSERT_NE(menu, nullptr);
    auto* home = menu->HomeView();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(UIAdmin::IsVisible<ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController>());

    // The stacks outlive the home screen, so the arrangement can be seen once it is gone.
    GameObject* stacks = GameObject::CreateUI("Stacks");
    GameObject* left = Box("Left", stacks);
    auto* list = left->AddComponent<VerticalContentListComponent>();
    // With both spacings at zero and boxes 100 high, placed by their centres, the first slot sits
    // at y -50 and the second at -150.
    list->SetContent(Rect(left));
    list->SetTopSpacing(0);
    list->SetSpacing(0);
    auto* container = stacks->AddComponent<ActivatorContainer>();
    container->SetLeftContainer(list);
    home->SetActivatorContainer(container);
    GameObject* first = Box("First", left);
    GameObject* second = Box("Second", left);
    auto* view = first->AddComponent<ActivatorView>();
    // The view sits on the first box; the second is a plain probe. Its y of 5 matches neither
    // slot, so as long as it reads 5 no arrangement has run.
    Rect(second)->SetAnchoredPosition({0, 5});

    view->SetVisible(true);
    EXPECT_EQ(Rect(second)->AnchoredPosition().y, 5) << "already visible: no arrangement";
    // Hiding the first box takes it out of the stack, so the second goes from 5 to the top slot at
    // -50. Showing it again pushes the second down by one box height, to -150.
    view->SetVisible(false);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Rect(second)->AnchoredPosition().y, -50) << "the second moves up into the first's place";
    view->SetVisible(true);
    EXPECT_EQ(Rect(second)->AnchoredPosition().y, -150);

    // Takes the home screen down. The stacks were created with no parent under it, so they can
    // still be used here, while menu and home are not touched again.
    UIAdmin::Clear();
    ASSERT_FALSE(UIAdmin::IsVisible<ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController>());
    // The marker goes back to 5, since the last arrangement left -150.
    Rect(second)->SetAnchoredPosition({0, 5});
    view->SetVisible(false);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Rect(second)->AnchoredPosition().y, 5) << "no home shown: only the object changes";
}

}  // namespace
}  // namespace ActivatorTests
