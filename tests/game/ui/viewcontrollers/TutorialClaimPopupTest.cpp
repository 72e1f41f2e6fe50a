/*
 * Shows the hint and compass tutorial popups one after the other over the started game's menu and
 * presses the claim button of each. Both are driven through their common base, TutorialClaimPopup,
 * and each must be hidden within 60 frames of the press.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/ui/viewcontrollers/tutorial/CompassTutorialViewController.h"
#include "game/ui/viewcontrollers/tutorial/HintTutorialViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::ViewControllers::Tutorial::CompassTutorialViewController;
using ZuvodoRazidav::UI::ViewControllers::Tutorial::HintTutorialViewController;
using ZuvodoRazidav::UI::ViewControllers::Tutorial::TutorialClaimPopup;

class TutorialClaimPopupTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }
};

TEST_F(TutorialClaimPopupTest, TheClaimButtonHidesThePopupOverTheMenu) {
    // Show and IsVisible take the screen's type as a template argument, so each case wraps them in
    // functions; the loop then needs only the base pointer.
    struct Case {
        const char* name;
        std::function<TutorialClaimPopup*()> show;
        std::function<bool()> visible;
    };
    const std::vector<Case> cases{
        {"hint", [] { return UIAdmin::Show<HintTutorialViewController>(); },
         [] { return UIAdmin::IsVisible<HintTutorialViewController>(); }},
        {"compass", [] { return UIAdmin::Show<CompassTutorialViewController>(); },
         [] { return UIAdmin::IsVisible<CompassTutorialViewController>(); }},
    };
    for (const Case& c : cases) {
        TutorialClaimPopup* popup = c.show();
        ASSERT_NE(popup, nullptr) << c.name;
        RunFrames(60);
        ASSERT_TRUE(c.visible()) << c.name;
        popup->ClaimButton()->Press();
        RunFrames(60);
        EXPECT_FALSE(c.visible()) << c.name;
    }
    // Checked once at the end, so an error logged by either popup fails the test.
    EXPECT_TRUE(ErrorsOutsideContentPipeline().empty());
}

}  // namespace
}  // namespace GameTests
