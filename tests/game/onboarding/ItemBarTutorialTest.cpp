// The item-bar tutorial on a session of the shipped level 1: the zoom back to the starting size,
// the bar lifted over the dim and put back, what ends it and what does not, and a session that
// ends while it runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "TutorialSessionTest.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/onboarding/CollectItemTutorial.h"
#include "game/onboarding/ItemBarTutorial.h"
#include "game/onboarding/OnboardingTemplates.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "support/VectorAssertions.h"

namespace TutorialTests {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using Kivo::Systems::InputSystem::InputAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::ItemBar::ItemBar;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::Onboarding::CollectItemTutorial;
using ZuvodoRazidav::Onboarding::ItemBarTutorial;
using ZuvodoRazidav::Onboarding::OnboardingAdmin;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController;

// Seconds from the session's start: the runner's pause, then the tutorial's own.
constexpr double RunnerPause = OnboardingAdmin::TUTORIAL_INITIAL_DELAY_MS / 1000.0;
constexpr double InitialDelay = 0.5;
constexpr double ZoomSeconds = 0.6;
constexpr double Lifted = RunnerPause + InitialDelay + ZoomSeconds;

class ItemBarTutorialTest : public TutorialSessionTest {
protected:
    void SetUp() override {
        TutorialSessionTest::SetUp();
        ClearSlots();
        tutorial = ItemBarTutorial::FromJson(nlohmann::json::parse(R"({
            "_LevelIndex": 3, "_InitialDelay": 0.5,
            "_ItemBarInfoTemplate": "Onboarding/ItemBarInfo", "_OverlayViewTemplate": "Onboarding/Overlay",
            "_ZoomOutSettings": {"_Duration": 0.6, "_Ease": {"_Easing": 3}}})"));
        Config().ItemBarTutorial_ = tutorial;
    }

    // A session on which the tutorial runs; the bar's place in its screen noted.
    GameSession* Start() {
        session = StartLevel1At(3);
        bar = UIAdmin::GetVisible<GameplayViewController>()->ItemBar();
        barTransform = bar->GetTransform();
        parent = barTransform->Parent();
        siblingIndex = barTransform->GetSiblingIndex();
        barPosition = barTransform->Position();
        return session;
    }

    static std::size_t Panels() {
        std::size_t count = 0;
        for (auto* transform : Platform::FindObjectsOfType<Platform::Transform>())
            if (transform->GetGameObject()->Name() == ZuvodoRazidav::Onboarding::OnboardingTemplates::ItemBarInfo) ++count;
        return count;
    }
    bool IsLifted() const {
        auto* overlay = tutorial->OverlayView();
        return overlay && barTransform->Parent() == overlay->GetTransform();
    }
    bool IsInPlace() const {
        return barTransform->Parent() == parent && barTransform->GetSiblingIndex() == siblingIndex &&
               Testing::VectorNear(barTransform->Position(), barPosition);
    }
    bool TapsOn() const { return session->InputController()->IsActive(); }
    bool PanOn() const { return session->CameraController()->IsPanActive(); }
    // A tap at the middle of the bar's first card, in screen pixels.
    std::string TapOnFirstCard(double seconds) const {
        auto* card = static_cast<Platform::RectTransform*>(bar->Content_->GetChild(0));
        const auto corners = card->GetWorldCorners();
        return At(seconds, "tap " + std::to_string((corners[0].x + corners[2].x) / 2) + " " +
                               std::to_string((corners[0].y + corners[2].y) / 2));
    }
    Platform::Vector2 ScenePoint() const { return session->CameraController()->Position(); }

    std::shared_ptr<ItemBarTutorial> tutorial;
    GameSession* session = nullptr;
    ItemBar* bar = nullptr;
    Platform::Transform* barTransform = nullptr;
    Platform::Transform* parent = nullptr;
    int siblingIndex = 0;
    Platform::Vector3 barPosition;
};

TEST_F(ItemBarTutorialTest, TheBarIsLiftedOverTheDimUntilTheFirstClickAfterHalfASecondThenGoesBackInPlace) {
    Start();
    RunSeconds(RunnerPause + 0.1);
    EXPECT_FALSE(TapsOn());
    EXPECT_FALSE(PanOn());
    EXPECT_TRUE(session->CameraController()->IsActive()) << "pinching stays possible";

    RunSeconds(InitialDelay + ZoomSeconds);
    ASSERT_TRUE(IsLifted());
    EXPECT_TRUE(Testing::VectorNear(barTransform->Position(), barPosition)) << "lifted where it stood";
    EXPECT_FALSE(tutorial->OverlayView()->GetTransform()->GetChild(0)->GetGameObject()->ActiveSelf())
        << "the overlay's own dim is hidden: the background dims";
    auto* background = OnboardingAdmin::Background();
    EXPECT_TRUE(background->IsVisible());
    EXPECT_EQ(tutorial->OverlayView()->GetTransform()->Parent(), background->GetTransform());
    ASSERT_EQ(Panels(), 1u);

    // Inside the half second a tap changes nothing; after it a drag over the scene neither ends
    // the tutorial nor moves the view.
    const Platform::Vector2 view = session->CameraController()->Position();
    Play(TapAt(0.1, ScenePoint()) + At(0.6, "drag 300 900 800 1300 0.4"), 1.5);
    EXPECT_TRUE(IsLifted());
    EXPECT_TRUE(Testing::VectorNear(session->CameraController()->Position(), view));
    EXPECT_THAT(OnboardingEvents(), ElementsAre("ItemBar start"));

    Play(TapAt(0.1, ScenePoint()), 0.5);
    EXPECT_TRUE(IsInPlace());
    EXPECT_TRUE(TapsOn());
    EXPECT_TRUE(PanOn());
    EXPECT_FALSE(tutorial->OverlayView()->GetGameObject()->ActiveSelf());
    EXPECT_THAT(OnboardingEvents(), ElementsAre("ItemBar start", "ItemBar end"));
    RunSeconds(0.5);
    EXPECT_FALSE(background->IsVisible());

    // Items can be collected again.
    const std::optional<ZuvodoRazidav::InGame::Item::ItemInstance> item = CollectItemTutorial::GetClosestItem(*session);
    ASSERT_TRUE(item.has_value());
    const Platform::Vector3 at = item->SceneObject()->GetTransform()->Position();
    Play(TapAt(0.1, {at.x, at.y}), 0.5);
    EXPECT_TRUE(item->IsCollected());
}

TEST_F(ItemBarTutorialTest, APressTheUiTakesOnTheLiftedBarEndsItToo) {
    Start();
    RunSeconds(Lifted + 0.1);
    ASSERT_TRUE(IsLifted());
    Play(TapOnFirstCard(0.2), 0.5);
    EXPECT_TRUE(IsLifted()) << "too early";
    Play(TapOnFirstCard(0.1), 0.5);
    EXPECT_TRUE(IsInPlace());
    EXPECT_TRUE(TapsOn());
}

// The zoom runs its whole duration, also when the camera already has its starting size; it keeps
// the camera where it stands.
TEST_F(ItemBarTutorialTest, TheZoomGoesBackToTheStartingSizeInPlaceOverItsWholeDuration) {
    struct Case {
        const char* name;
        bool zoomedIn;
    };
    for (const Case c : {Case{"zoomed in", true}, Case{"at the starting size", false}}) {
        SCOPED_TRACE(c.name);
        Start();
        auto* camera = session->CameraController();
        const float initial = camera->GetValidZoom(Config().CameraControllerConfig()->InitialSize());
        if (c.zoomedIn) camera->SetZoom(camera->MinSize());
        ASSERT_EQ(camera->OrthographicSize() != initial, c.zoomedIn);
        const Platform::Vector2 position = camera->Position();
        RunSeconds(RunnerPause + InitialDelay + ZoomSeconds - 0.1);
        EXPECT_FALSE(IsLifted()) << "still zooming";
        RunSeconds(0.2);
        EXPECT_TRUE(IsLifted());
        EXPECT_NEAR(camera->OrthographicSize(), initial, 1e-3f);
        EXPECT_TRUE(Testing::VectorNear(camera->Position(), position));
    }
}

// The fault: the session's end destroyed only the panel, and the overlay kept the bar, which then
// outlived its screen. The tap handler, once subscribed, outlives the run and must not reach into it.
TEST_F(ItemBarTutorialTest, ASessionEndingWhileItRunsPutsTheBarBackSoItGoesWithItsScreen) {
    struct Case {
        const char* name;
        double seconds;
        bool handlerSubscribed;
    };
    for (const Case c : {Case{"in the initial delay", RunnerPause + 0.2, false},
                         Case{"in the half second after the lift", Lifted + 0.2, false},
                         Case{"while waiting for the tap", Lifted + 0.7, true}}) {
        SCOPED_TRACE(c.name);
        Start();
        RunSeconds(c.seconds);
        ASSERT_EQ(IsLifted(), c.seconds > Lifted);
        session->CancelCts();
        RunSeconds(0.1);
        EXPECT_TRUE(IsInPlace());
        EXPECT_EQ(tutorial->OverlayView(), nullptr) << "destroyed";
        EXPECT_EQ(Panels(), 0u);
        EXPECT_FALSE(TapsOn()) << "left off for the ending session";
        EXPECT_FALSE(PanOn());
        EXPECT_THAT(OnboardingEvents(), Each(Eq("ItemBar start")));

        // The screen goes as the level loader takes it down, and the bar with it.
        const Platform::Ref<ItemBar> lifted = bar;
        ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
        UIAdmin::Clear();
        RunSeconds(0.1);
        EXPECT_FALSE(lifted.IsAlive());
        EXPECT_TRUE(Platform::FindObjectsOfType<ItemBar>().empty());

        const std::size_t clicks = InputAdmin::DidClick.Count(), interactions = InputAdmin::AnyInteraction.Count();
        const std::size_t handler = c.handlerSubscribed ? 1 : 0;
        InputAdmin::DidClick.Invoke();
        InputAdmin::AnyInteraction.Invoke();
        EXPECT_EQ(InputAdmin::DidClick.Count(), clicks - handler) << "it removed itself";
        EXPECT_EQ(InputAdmin::AnyInteraction.Count(), interactions - handler);
    }
}

}  // namespace
}  // namespace TutorialTests
