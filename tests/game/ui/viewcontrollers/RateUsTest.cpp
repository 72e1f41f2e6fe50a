// The rating popup over the started game's menu: its stars, confirm, close and the back key.

#include <gtest/gtest.h>

#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/RateUsViewController.h"
#include "game/ui/viewcontrollers/mainmenu/MainMenuViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/input/InputInjection.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::ViewControllers::RateUsViewController;
using ZuvodoRazidav::UI::ViewControllers::MainMenu::MainMenuViewController;

// SessionTest starts the game for real, so the popup opens over a live main menu and the stored
// data is the game's own. StartGame has to follow the base SetUp it builds on.
class RateUsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }
    // Sixty frames let the show settle before a test presses anything. The visibility check is not
    // fatal and the pointer may still be null, so callers assert on it before they use it.
    RateUsViewController* Show() {
        RateUsViewController* popup = UIAdmin::Show<RateUsViewController>();
        RunFrames(60);
        EXPECT_TRUE(UIAdmin::IsVisible<RateUsViewController>());
        return popup;
    }
    // Reads the alphas in star order, so that one comparison covers the whole row. The tests
    // compare floats exactly, which means a finished tween has to land on exactly 0 or 1.
    static std::vector<float> Alphas(const RateUsViewController& popup) {
        std::vector<float> alphas;
        for (const auto& star : popup.RateUsStars_) alphas.push_back(star->GetColor().a);
        return alphas;
    }
    void PressBack() {
        // The key stays down for one whole frame so that a frame can see the press. After the
        // release, 60 frames give a hide time to finish.
        Platform::InputInjection::PressKey(Platform::KeyCode::Escape);
        RunFrames(1);
        Platform::InputInjection::ReleaseKey(Platform::KeyCode::Escape);
        RunFrames(60);
    }
};

TEST_F(RateUsTest, AStarShowsTheStarsUpToItAndANewTapCancelsTheRunningTweens) {
    RateUsViewController* popup = Show();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->RateUsStarButtons_.size(), 5u);
    EXPECT_EQ(Alphas(*popup), (std::vector<float>{0, 0, 0, 0, 0})) << "every star starts hidden";
    // With no star tapped the rating already reads 1, although no star is shown.
    EXPECT_EQ(popup->SelectedRating(), 1);

    // Index 2 is the third star: stars 0 to 2 fade in and the rating becomes 3, one more than the
    // index.
    popup->RateUsStarButtons_[2]->Press();
    RunFrames(30);
    EXPECT_EQ(Alphas(*popup), (std::vector<float>{1, 1, 1, 0, 0}));
    EXPECT_EQ(popup->SelectedRating(), 3);

    // The fifth star's show is still running when the first star is tapped: had it not been
    // cancelled, it would end shown after its hide.
    popup->RateUsStarButtons_[4]->Press();
    // Two frames are too few for the tweens to end, so the next tap lands in the middle of them.
    RunFrames(2);
    popup->RateUsStarButtons_[0]->Press();
    RunFrames(30);
    EXPECT_EQ(Alphas(*popup), (std::vector<float>{1, 0, 0, 0, 0}));
    EXPECT_EQ(popup->SelectedRating(), 1);
}

TEST_F(RateUsTest, ConfirmAsksForTheReviewOnlyForFiveStarsAndStoresRatedEveryTime) {
    const struct {
        int star;  // the star tapped, 0 to 4; -1: none
        bool prompt;
    } cases[] = {{4, true}, {2, false}, {-1, false}};
    std::size_t prompts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.star);
        // The previous case's confirm has stored true. Without this reset the check below would
        // pass even if the confirm stored nothing.
        Data().Rated.SetValue(false);
        RateUsViewController* popup = Show();
        ASSERT_NE(popup, nullptr);
        // The -1 has to be kept from the cast, which would turn it into a huge index.
        if (c.star >= 0) popup->RateUsStarButtons_[static_cast<std::size_t>(c.star)]->Press();
        popup->ConfirmButton_->Press();
        RunFrames(60);
        EXPECT_FALSE(UIAdmin::IsVisible<RateUsViewController>());
        EXPECT_TRUE(Data().Rated.Value());
        // The log keeps the lines of earlier cases, so the expected number is a running total: 1
        // after the first case, and still 1 after the other two.
        if (c.prompt) ++prompts;
        EXPECT_EQ(LogLines("OstrelMisc->InAppRatingRequest").size(), prompts);
    }
    EXPECT_FALSE(Data().ShouldShowRateUsPopup()) << "not offered again";
}

TEST_F(RateUsTest, CloseAndTheBackKeyHideItWithoutStoringAnything) {
    RateUsViewController* popup = Show();
    ASSERT_NE(popup, nullptr);
    // Five stars are chosen first because that is the rating that asks for a rating on confirm. A
    // close that behaved like a confirm would show up in the log and in Rated.
    popup->RateUsStarButtons_[4]->Press();
    popup->CloseButton_->Press();
    RunFrames(60);
    EXPECT_FALSE(UIAdmin::IsVisible<RateUsViewController>());

    Show();
    PressBack();
    EXPECT_FALSE(UIAdmin::IsVisible<RateUsViewController>());
    EXPECT_FALSE(Data().Rated.Value());
    EXPECT_TRUE(LogLines("OstrelMisc->InAppRatingRequest").empty());

    // The menu is no popup to close: the back key leaves it up.
    PressBack();
    EXPECT_NE(UIAdmin::GetVisible<MainMenuViewController>(), nullptr);
}

}  // namespace
}  // namespace GameTests
