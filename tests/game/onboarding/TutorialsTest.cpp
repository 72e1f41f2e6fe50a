// The collect, zoom and move tutorials on a session of the shipped level 1, the collect tutorial
// played through by a device script as a player would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <vector>

#include "TutorialSessionTest.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/onboarding/CollectItemTutorial.h"
#include "game/onboarding/MoveTutorial.h"
#include "game/onboarding/ZoomTutorial.h"
#include "game/onboarding/collect/CollectTutorialCollectInfoView.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"

namespace TutorialTests {
namespace {

using testing::ElementsAre;
using ZuvodoRazidav::InGame::Item::ItemInstance;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::Onboarding::CollectItemTutorial;
using ZuvodoRazidav::Onboarding::MoveTutorial;
using ZuvodoRazidav::Onboarding::OnboardingAdmin;
using ZuvodoRazidav::Onboarding::ZoomTutorial;

// Drops z, since the script's tapworld line takes just x and y in world units.
Platform::Vector2 Planar(const ItemInstance& item) {
    const Platform::Vector3 p = item.SceneObject()->GetTransform()->Position();
    return {p.x, p.y};
}

// Plain mean of the three channels, without weights or alpha: 0.2, 0.3 and 0.4 give 0.3.
float Brightness(const Platform::Color& c) { return (c.r + c.g + c.b) / 3; }

using TutorialsTest = TutorialSessionTest;

TEST_F(TutorialsTest, TheCollectTutorialOnLevel1DimsAroundTheTargetPointsAtItAndEndsWhenItIsTapped) {
    GameSession* session = StartLevel1At(0);
    // Chosen before Play lets the tutorial move the camera, because the choice depends on the
    // view's centre. The optional holds its own ItemInstance, yet it is expected to report the
    // later collection, so it refers to the same item as the session's entry.
    const std::optional<ItemInstance> target = CollectItemTutorial::GetClosestItem(*session);
    ASSERT_TRUE(target.has_value());
    const ItemInstance* other = nullptr;
    // Ends with the last item that is not the target. The pointer leads into the session's own
    // list, so that list must not be reallocated while the test still uses it.
    for (const ItemInstance& item : session->Items())
        if (!(item == *target)) other = &item;
    ASSERT_NE(other, nullptr);
    const int remaining = session->RemainingCollectables();

    // The pauses (0.4 s, 0.5 s), the camera's move (0.8 s) and the overlay's fade (0.3 s) are over
    // by 2.5 s.
    Play(At(2.5, "screenshot tutorial.png") + TapAt(3, Planar(*other)), 3.5);
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "tutorial.png"));
    EXPECT_EQ(session->RemainingCollectables(), remaining) << "a tap beside the target is ignored";
    EXPECT_FALSE(other->IsCollected());
    // The camera's move is over by now, but its controller stays off until the target has been
    // tapped.
    EXPECT_FALSE(session->CameraController()->IsActive());
    EXPECT_TRUE(OnboardingAdmin::Background()->IsVisible());
    EXPECT_THAT(OnboardingEvents(), ElementsAre("CollectItem start"));

    // What the frame shows now: the dim, the target through its hole, the hand beside it.
    Platform::RenderTarget shot(Platform::Screen::Width(), Platform::Screen::Height());
    // The target has the screen's size, so points from WorldToScreenPoint can be used directly as
    // pixel coordinates.
    Platform::SceneRenderer::Current().Render(shot);
    Platform::Camera* camera = ZuvodoRazidav::Main::Game::Camera();
    const Platform::Vector3 point = camera->WorldToScreenPoint(target->SceneObject()->GetTransform()->Position());
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    const Platform::Color hole = shot.GetPixel(x, y).ToColor(), corner = shot.GetPixel(5, 5).ToColor();
    EXPECT_LT(Brightness(corner), 0.3f) << "the scene is dimmed";
    EXPECT_GT(Brightness(hole), Brightness(corner) + 0.3f) << "the target shows through the hole";
    // The comparison is exact, so the sampled pixel must lie well inside the hand, away from
    // blended edges; changing the hand's size or offset means choosing a new sample point.
    const Platform::Color32 hand = shot.GetPixel(x + 20, y - 90);
    EXPECT_EQ(hand, (Platform::Color32{255, 217, 178, 255})) << "the hand points at the target";

    // Play hands the script the clock's absolute time, which has already passed 3.5 s, so this tap
    // is due in the first pass of the loop. The rest of the 2 s lets the tutorial close.
    Play(TapAt(0.2, Planar(*target)), 2);
    EXPECT_TRUE(target->IsCollected());
    EXPECT_EQ(session->RemainingCollectables(), remaining - 1);
    EXPECT_THAT(OnboardingEvents(), ElementsAre("CollectItem start", "CollectItem end"));
    EXPECT_FALSE(OnboardingAdmin::Background()->IsVisible());
    EXPECT_TRUE(session->CameraController()->IsActive());
    EXPECT_TRUE(AllListenersOn(*session));
    EXPECT_EQ(Platform::FindObjectsOfType<ZuvodoRazidav::Onboarding::Collect::CollectTutorialCollectInfoView>().size(),
              0u);
}

TEST_F(TutorialsTest, TheTargetIsTheNearestTappableItemToTheViewsCentreTheEarlierOnATie) {
    ClearSlots();
    GameSession* session = StartLevel1At(3);
    std::vector<ItemInstance>& items = session->Items();
    ASSERT_GE(items.size(), 5u);
    const Platform::Vector3 c = session->CameraController()->WorldBounds().center;
    auto place = [&](std::size_t i, float dx) { items[i].SceneObject()->GetTransform()->SetPosition({c.x + dx, c.y, 0}); };
    // Puts all the items far out first, so that just those placed next can compete; the order of
    // these calls matters.
    for (std::size_t i = 0; i < items.size(); ++i) place(i, 50 + static_cast<float>(i));
    place(0, 0.5f);   // the nearest, but collected
    place(1, -0.7f);  // nearer than the tie, but takes no taps
    place(2, 1);
    place(3, -1);     // as near as item 2, later in the list
    items[0].SetCollected();
    // No frame runs between here and the lookup, so the listener has to be gone at once.
    Platform::DestroyImmediate(items[1].InputListener());
    const std::optional<ItemInstance> target = CollectItemTutorial::GetClosestItem(*session);
    ASSERT_TRUE(target.has_value());
    // By distance, item 0 (0.5) and item 1 (0.7) are passed over, leaving items 2 and 3 tied at 1,
    // where the earlier one wins.
    EXPECT_TRUE(*target == items[2]);
}

TEST_F(TutorialsTest, TheZoomTutorialWaitsForAChangeOfTheThresholdEitherWayAfterItsPause) {
    ClearSlots();
    Config().ZoomTutorial_ = ZoomTutorial::FromJson(nlohmann::json::parse(
        R"({"_LevelIndex": 3, "_ZoomInfoTemplate": "Onboarding/ZoomInfo", "_ZoomThreshold": 2, "_BackgroundAlpha": 0.2})"));
    GameSession* session = StartLevel1At(3);
    auto* camera = session->CameraController();
    RunSeconds(0.4 + 0.5 + 0.35);  // pauses, and the overlay's fade
    EXPECT_FALSE(session->InputController()->IsActive());
    EXPECT_FALSE(camera->IsPanActive());
    auto* background = OnboardingAdmin::Background();
    EXPECT_NEAR(background->_Image->Alpha(), 0.2f, 1e-4f) << "the tutorial's own alpha";

    // A change before the reference is read does not count.
    const float start = camera->OrthographicSize();
    // A change of 3 exceeds the threshold of 2, so the tutorial would end here if it had taken its
    // reference at the start.
    camera->SetZoom(start - 3);
    RunSeconds(0.6);
    const float reference = camera->OrthographicSize();
    struct Step {
        float size;
        bool ends;
    };
    // Going from 1.9 below to 1.9 above is a change of 3.8 between steps, yet it must not end the
    // tutorial: the difference is measured from the reference, not from the last size. Exactly 2
    // is enough.
    for (const Step step : {Step{reference - 1.9f, false}, Step{reference + 1.9f, false}, Step{reference + 2, true}}) {
        camera->SetZoom(step.size);
        RunSeconds(0.1);
        EXPECT_EQ(background->IsVisible(), !step.ends) << step.size - reference;
    }
    // The background counts as hidden as soon as the threshold is met, while taps and panning are
    // checked after this further wait.
    RunSeconds(0.5);
    EXPECT_TRUE(session->InputController()->IsActive());
    EXPECT_TRUE(camera->IsPanActive());
    EXPECT_FALSE(background->IsVisible());
}

TEST_F(TutorialsTest, TheMoveTutorialEndsOnceTheCameraHasTravelledTheThresholdFromWhereItStood) {
    ClearSlots();
    Config().MoveTutorial_ = MoveTutorial::FromJson(
        nlohmann::json::parse(R"({"_LevelIndex": 3, "_MoveInfoTemplate": "Onboarding/MoveInfo"})"));
    GameSession* session = StartLevel1At(3);
    auto* camera = session->CameraController();
    // The smallest view leaves the most room to travel inside the level's bounds, which the 5
    // units below need.
    camera->SetZoom(camera->MinSize());
    RunSeconds(0.4 + 0.5 + 0.2);
    EXPECT_FALSE(camera->IsActive()) << "held still until the reference is taken";
    EXPECT_FALSE(session->InputController()->IsActive());
    RunSeconds(0.4);
    EXPECT_TRUE(camera->IsActive());
    const Platform::Vector2 reference = camera->Position();

    // Out and back makes a path of 6, more than the 5 needed, but the distance from the reference
    // returns to zero, so the tutorial must go on.
    camera->SetPosition({reference.x + 3, reference.y});
    RunSeconds(0.1);
    camera->SetPosition(reference);  // out and back
    RunSeconds(0.1);
    camera->SetPosition({reference.x + 4.99f, reference.y});
    RunSeconds(0.1);
    // Without this, a camera stopped short by the level's bounds would make the next check pass
    // for the wrong reason.
    ASSERT_NEAR(camera->Position().x, reference.x + 4.99f, 1e-3f) << "the level lets the camera go that far";
    auto* background = OnboardingAdmin::Background();
    EXPECT_TRUE(background->IsVisible()) << "still waiting";
    // Offsets of 3 and 4 give a straight distance of 5, though neither axis reaches it alone.
    camera->SetPosition({reference.x + 3, reference.y + 4});
    RunSeconds(0.1);
    EXPECT_FALSE(background->IsVisible()) << "done at a distance of 5";
    EXPECT_FALSE(session->InputController()->IsActive()) << "taps come back once the background has gone";
    RunSeconds(1);
    EXPECT_TRUE(session->InputController()->IsActive());
}

TEST_F(TutorialsTest, AnInstructionGoesWithTheSessionThatShowedIt) {
    ClearSlots();
    Config().MoveTutorial_ = MoveTutorial::FromJson(
        nlohmann::json::parse(R"({"_LevelIndex": 3, "_MoveInfoTemplate": "Onboarding/MoveInfo"})"));
    GameSession* session = StartLevel1At(3);
    RunSeconds(1.5);
    // Counts by object name, as the instruction on screen carries the name of its template.
    auto instructions = [] {
        std::size_t count = 0;
        for (auto* object : Platform::FindObjectsOfType<Platform::Transform>())
            if (object->GetGameObject()->Name() == "Onboarding/MoveInfo") ++count;
        return count;
    };
    EXPECT_EQ(instructions(), 1u);
    session->CancelCts();
    RunSeconds(0.1);
    EXPECT_EQ(instructions(), 0u);
    // The match is exact, so a tutorial cut off by its session's cancellation reports its start
    // but no end.
    EXPECT_THAT(OnboardingEvents(), ElementsAre("Move start"));
}

}  // namespace
}  // namespace TutorialTests
