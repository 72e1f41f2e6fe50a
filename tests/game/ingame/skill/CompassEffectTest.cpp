// The compass on a level of chosen placements: its target and outline, its time with and without a
// popup, the warning, the end when nothing is left, the end of the session under it, and the
// event it sends.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/skill/SkillTest.h"
#include "game/ingame/skill/compass/CompassEffect.h"
#include "game/ingame/skill/compass/CompassOutline.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/RateUsViewController.h"
#include "platform/scene/FindObjects.h"
#include "platform/ui/RawImage.h"
#include "game/ui/viewcontrollers/gameplay/CompassView.h"
#include "kivo/systems/uisystem/PictureTestSupport.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/vendors/outline/Outline.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Item::ItemInstance;
using ZuvodoRazidav::InGame::Skill::Compass::CompassEffect;
using ZuvodoRazidav::InGame::Skill::Compass::CompassOutline;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::CompassView;

class CompassEffectTest : public GameTests::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        // Analytics has to run before the compass does, or CollectEvent would find no event to
        // read.
        StartAnalytics();
        effect = std::make_shared<CompassEffect>("CompassEffect");
        // The effect is built in code, so its view prefab is assigned by hand before the first
        // run.
        effect->CompassView_ = Platform::PrefabLibrary::Find(CompassView::TemplateName);
    }
    // The outline component on the item, when the compass has outlined it.
    static const Platform::Vendors::Outline::Outline* OutlineOf(const ItemInstance& item) {
        // An item without a scene object and one without the component both give null, which
        // IsOutlined reads as not outlined.
        const CompassOutline* outline = item.SceneObject() ? item.SceneObject()->GetComponent<CompassOutline>() : nullptr;
        return outline ? outline->OutlineComponent() : nullptr;
    }
    static bool IsOutlined(const ItemInstance& item) {
        const auto* outline = OutlineOf(item);
        // Having the component is not enough; it must also be drawing.
        return outline && outline->IsDrawn();
    }
    nlohmann::ordered_json CollectEvent() {
        const auto events = AnalyticsEvents("compass_collect");
        // Returns null JSON unless exactly one event was sent, so a missing event and a doubled
        // one both fail the comparison in the calling test.
        return events.size() == 1 ? events.front()["parameters"] : nlohmann::ordered_json();
    }

    std::shared_ptr<CompassEffect> effect;
};

TEST_F(CompassEffectTest, TheNearestItemIsOutlinedAndTheRunEndsAfterItsDuration) {
    // Items 0 and 1 tie; 2 is farther.
    Play({{3, 0}, {-3, 0}, {0, 6}});
    // The run goes on to its first wait inside this call, so the checks up to the next RunFrames
    // see its state before any frame has passed.
    Platform::Task<> run = effect->Run(session);
    EXPECT_EQ(Data().CompassState.Value().Count, 4) << "spent at once";
    CompassView* view = effect->CurrentCompassView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    // The angle is 0 when pointing up and grows anticlockwise, so an item straight to the right is
    // at -90.
    EXPECT_FLOAT_EQ(view->CompassAngle(), -90) << "turned at once towards the item on the right";
    EXPECT_TRUE(IsOutlined(Item(0))) << "the earlier of two at the same distance";
    EXPECT_FALSE(IsOutlined(Item(1)));
    const auto* outline = OutlineOf(Item(0));
    EXPECT_EQ(outline->OutlineColor().r, 1.0f);
    EXPECT_NEAR(outline->OutlineColor().g * 255, 235, 0.01);
    EXPECT_NEAR(outline->OutlineColor().b * 255, 4, 0.01);
    EXPECT_EQ(outline->DilateShift(), 1.0f);
    EXPECT_EQ(outline->BlurShift(), 0.5f);

    // 540 frames are 9 s, short of the 10 s duration. The 62 that follow bring the run to about
    // 10.03 s.
    RunFrames(9 * 60);
    EXPECT_FALSE(run.IsCompleted());
    RunFrames(62);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_FALSE(IsOutlined(Item(0)));
    // ordered_json keeps the order in which keys were added, so comparing the text checks the
    // order of the parameters as well as their values.
    EXPECT_EQ(CollectEvent().dump(),
              R"({"level_id":"level01","collected_count":0,"duration":10,"mode":"normal","level_index":4})");
    RunFrames(30);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "hidden after its hide animation";
    EXPECT_EQ(effect->CurrentCompassView(), view) << "kept for the next run";
}

TEST_F(CompassEffectTest, TheTargetFollowsThePanAndTheCollectsAndTheLastCollectEndsTheRun) {
    Play({{3, 0}, {-5, 0}});
    Platform::Task<> run = effect->Run(session);
    RunFrames(2);
    EXPECT_TRUE(IsOutlined(Item(0)));
    // From x = -4 the item at -5 is 1 unit away and the item at 3 is 7 away, so the nearest
    // changes without anything being collected.
    session->CameraController()->SetPosition({-4, 0});
    RunFrames(2);
    EXPECT_TRUE(IsOutlined(Item(1))) << "the outline moves to the item now nearer";
    EXPECT_FALSE(IsOutlined(Item(0)));
    // Both are copied before the first collect, so the names stay with the same two items whatever
    // happens to the level's list.
    const ItemInstance first = Item(0), second = Item(1);
    session->OnItemClick(second);
    RunFrames(2);
    EXPECT_TRUE(IsOutlined(first)) << "the next nearest after the target was collected";
    session->OnItemClick(first);
    RunFrames(2);
    ASSERT_TRUE(run.IsCompleted());
    // Running out of items is a normal end: the result carries no cancellation, unlike a session
    // that ends under the run.
    EXPECT_NO_THROW(run.GetResult());
    EXPECT_EQ(LogLines("CompassEffect: No uncollected item found.").size(), 1u);
    EXPECT_EQ(CollectEvent()["collected_count"], 2);
}

TEST_F(CompassEffectTest, APopupPausesTheRunAndTheCountdownAndTheWarningStartsOnce) {
    Play({{3, 0}});
    Platform::Task<> run = effect->Run(session);
    CompassView* view = effect->CurrentCompassView();
    // 2 s pass before the popup and the 4 s under it must not count. After it come 4 s (about 6 in
    // all, before the warning at 7), then 1.5 s (about 7.5, inside the warning), then 3 s (about
    // 10.5, past the end).
    RunFrames(2 * 60);
    UIAdmin::Show<ZuvodoRazidav::UI::ViewControllers::RateUsViewController>();
    RunFrames(2);
    EXPECT_TRUE(effect->IsPaused());
    EXPECT_TRUE(view->IsPaused());
    RunFrames(4 * 60);
    UIAdmin::GetVisible<ZuvodoRazidav::UI::ViewControllers::RateUsViewController>()->HideSelf();
    // The popup takes some frames to leave, so the test waits for the pause to end and not for a
    // fixed count. The wait does not report running out; the check on the view below would show
    // it.
    RunFramesUntil([&] { return !effect->IsPaused(); }, 120);
    EXPECT_FALSE(view->IsPaused());
    // Unpaused about 2 s so far: the warning (3 s before the end) comes at 7 s.
    RunFrames(4 * 60);
    EXPECT_FALSE(view->InWarningPhase());
    RunFrames(90);
    EXPECT_TRUE(view->InWarningPhase());
    RunFrames(3 * 60);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(CollectEvent()["duration"], 10) << "the paused seconds do not count";
    // The flag is also down after the run, so the next run does not begin paused.
    EXPECT_FALSE(effect->IsPaused());
}

TEST_F(CompassEffectTest, TheViewFadesOnceNearTheTargetAndComesBackOnceAway) {
    // The camera starts 5 units from the item, where the view is fully shown; moving to x = 3
    // leaves 2 units, and moving back restores the 5.
    Play({{5, 0}});
    Platform::Task<> run = effect->Run(session);
    CompassView* view = effect->CurrentCompassView();
    RunFrames(30);
    EXPECT_FALSE(view->IsFaded());
    session->CameraController()->SetPosition({3, 0});  // 2 units away
    // Half a second is enough for the fade to reach its end value, so the alpha can be compared
    // closely.
    RunFrames(30);
    EXPECT_TRUE(view->IsFaded());
    EXPECT_NEAR(view->CanvasGroup_->Alpha(), 0.3f, 0.01);
    session->CameraController()->SetPosition({0, 0});
    RunFrames(30);
    EXPECT_FALSE(view->IsFaded());
    EXPECT_NEAR(view->CanvasGroup_->Alpha(), 1, 0.01);
}

TEST_F(CompassEffectTest, TheReportedSecondsRoundHalvesToEven) {
    // With frames of 0.25 s a duration of 2.4 ends at 2.5 and one of 3.4 ends at 3.5. Halves to
    // even give 2 and 4; rounding halves up would give 3 and 4, so the first case is the one that
    // tells them apart.
    for (const auto& [duration, reported] : {std::pair{2.4f, 2}, std::pair{3.4f, 4}}) {
        Play({{3, 0}});
        effect->Duration_ = duration;
        Platform::Task<> run = effect->Run(session);
        // 20 frames of 0.25 s are 5 s, past both durations.
        RunFrames(20, 0.25);  // the run ends at the first quarter second past its duration
        ASSERT_TRUE(run.IsCompleted());
        const auto events = AnalyticsEvents("compass_collect");
        ASSERT_FALSE(events.empty());
        // The events of both passes gather in one list, so the newest is read. CollectEvent would
        // give nothing in the second pass, as it wants exactly one.
        EXPECT_EQ(events.back()["parameters"]["duration"], reported) << duration;
    }
}

TEST_F(CompassEffectTest, TheSessionEndingUnderTheRunStillReportsAndDestroysTheView) {
    Play({{3, 0}, {0, 5}});
    Platform::Task<> run = effect->Run(session);
    RunFrames(60);
    // Taken before the session ends. A Ref can be asked afterwards whether its object still lives,
    // which a plain pointer could not answer.
    const Platform::Ref<Platform::GameObject> view = effect->CurrentCompassView()->GetGameObject();
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    // The cancellation reaches the waiting run within these frames.
    RunFrames(2);
    ASSERT_TRUE(run.IsCompleted());
    // The run has sent its event and cleaned up, and still passes the cancellation on to whoever
    // awaits it.
    EXPECT_THROW(run.GetResult(), Platform::OperationCanceledException);
    EXPECT_EQ(CollectEvent()["collected_count"], 0);
    EXPECT_FALSE(view.IsAlive());
    EXPECT_EQ(effect->CurrentCompassView(), nullptr) << "the next run makes a new view";
    EXPECT_FALSE(effect->IsPaused());
}

TEST_F(CompassEffectTest, CanRunSkillNeedsTheSwitchOnAnItemLeftAndAStoredUse) {
    Play({{3, 0}});
    // A reference into the live game settings, not a copy, which is why the switch is put back at
    // the end of the test.
    auto& economy = *ZuvodoRazidav::Main::Game::Config()->EconomyConfig();
    struct Case {
        bool disabled;
        bool unlocked;
        int count;
        bool expected;
    };
    // The first case meets each of the three conditions, and every later case breaks exactly one
    // of them, so a failure names the condition that is not checked.
    for (const Case& c : {Case{false, true, 1, true}, Case{true, true, 1, false}, Case{false, false, 1, false},
                          Case{false, true, 0, false}}) {
        economy.CompassDisabled_ = c.disabled;
        // Value is changed in a copy and stored back as a whole, which leaves the other fields of
        // the state as they were.
        auto state = Data().CompassState.Value();
        state.IsUnlocked = c.unlocked;
        state.Count = c.count;
        Data().CompassState.SetValue(state);
        EXPECT_EQ(effect->CanRun(session), c.expected) << c.disabled << c.unlocked << c.count;
    }
    economy.CompassDisabled_ = false;
}

// With SPYGLADE_KEEP_PICTURES naming a folder the frame is kept there as compass-outline.png.
TEST_F(CompassEffectTest, ThePictureShowsTheTargetOutlinedUnderTheArrow) {
    // The target to the right, the other item to the left, both on screen.
    Play({{3, 0}, {-4, 5}});
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    const auto around = [&](Platform::Vector2 world) {
        const Platform::Vector3 at = camera->WorldToScreenPoint({world.x, world.y, 0});
        const int half = 300;
        const int x0 = std::max(0, static_cast<int>(at.x) - half), y0 = std::max(0, static_cast<int>(at.y) - half);
        // Gives left, bottom, width and height of a box of up to 600 pixels a side, cut to the
        // frame. With a width of 1080, an item at x = 1000 gives 700 and 380; an item at x = 200
        // gives 0 and 600, so at the low edge the box is shifted and not narrowed.
        return std::array<int, 4>{x0, y0, std::min(width, x0 + 2 * half) - x0, std::min(height, y0 + 2 * half) - y0};
    };
    // A range around the outline's colour of about (255, 235, 4), wide enough for small
    // differences in drawing but not for the blurred rim.
    const auto outlineColour = [](Platform::Color32 pixel) { return pixel.r > 240 && pixel.g > 220 && pixel.g < 245 && pixel.b < 40; };
    const auto count = [&](const Platform::RenderTarget& frame, Platform::Vector2 world) {
        const auto box = around(world);
        return UITesting::BoxOf(frame, box[0], box[1], box[2], box[3], outlineColour).count;
    };
    // The loading view stays over the screens when no level load has hidden it, as here where
    // the session is built directly; the level is seen without it.
    for (auto* picture : Platform::FindObjectsOfType<Platform::UI::RawImage>())
        if (Platform::Transform* parent = picture->GetTransform()->Parent(); parent && parent->GetGameObject()->Name() == "UI/LoadingView")
            parent->GetGameObject()->SetActive(false);
    const auto before = UITesting::RenderPicture(width, height, "compass-before.png");
    // Without this the later count could come from the item's own picture or the background; from
    // zero, it can only come from what the run added.
    EXPECT_EQ(count(*before, {3, 0}), 0);

    Platform::Task<> run = effect->Run(session);
    // Half a second lets the view and the arrow settle before the picture is taken.
    RunFrames(30);
    const auto frame = UITesting::RenderPicture(width, height, "compass-outline.png");
    EXPECT_GT(count(*frame, {3, 0}), 200) << "a band of the outline's colour around the item";
    EXPECT_EQ(count(*frame, {-4, 5}), 0) << "only the target is outlined";
    EXPECT_NEAR(effect->CurrentCompassView()->CompassAngle(), -90, 1) << "the arrow points at it";
}

}  // namespace
