// The hint on a level of chosen placements: which item it picks, what it takes away while it
// runs, the camera's move and glide back, and its three ends (the tap, the time-out, the session
// ending under it).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/itembar/ItemCard.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/skill/SkillTest.h"
#include "game/ingame/skill/hint/HintCircle.h"
#include "game/ingame/skill/hint/HintEffect.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/gameplay/HintView.h"
#include "platform/input/InputInjection.h"
#include "platform/render/Camera.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/ui/GraphicRaycaster.h"
#include "support/ConsoleCapture.h"

namespace {

using ZuvodoRazidav::InGame::Item::ItemInstance;
using ZuvodoRazidav::InGame::Skill::Hint::HintEffect;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::HintView;

class HintEffectTest : public GameTests::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        effect = std::make_shared<HintEffect>("HintEffect");
        effect->HintView_ = Platform::PrefabLibrary::Find(HintView::TemplateName);
        // 12.8 units to an item 8 away (the camera's depth of 10 counts): 0.64 s.
        effect->FocusTween_ = Kivo::Systems::TweenSystem::TweenSettingsSpeed(20, Kivo::Core::Vendor::Ease::Linear);
    }
    // An item without a listener counts as not taking taps.
    static bool TakesTaps(const ItemInstance& item) { return item.InputListener() && item.InputListener()->IsActive(); }
    bool ScreenInteractable() const {
        auto* screen = session->GameplayViewController();
        // Touches reach the screen through its raycaster, so a disabled one means its buttons are
        // dead. False is also the answer when the session has no gameplay screen.
        return screen && screen->GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>()->Enabled();
    }
    static void Tap(const ItemInstance& item) {
        const Platform::Vector2 at = item.LevelItemData().Position();
        // Calls the listener directly at the item's own place, past the touch system, so it also
        // works where a real touch would be blocked. The item must have a listener.
        item.InputListener()->OnPointerClick({at.x, at.y, 0});
    }
    float Size() const { return session->CameraController()->OrthographicSize(); }

    std::shared_ptr<HintEffect> effect;
    // Holds the console output of the test, so that the time-out's error can be matched.
    Testing::ConsoleCapture console;
};

TEST_F(HintEffectTest, TheNearestItemIsFocusedAloneUntilItsTapAndTheCameraGlidesBackAfterAZoom) {
    // Items 0 and 1 tie at 8 units; 2 is farther.
    Play({{8, 0}, {-8, 0}, {0, 12}}, {0, 0}, 20);
    // The use is spent, the screen blocked and the other items' taps turned off inside this call,
    // before any frame runs; the checks below rely on that.
    Platform::Task<> run = effect->Run(session);
    EXPECT_EQ(Data().HintState.Value().Count, 4);
    EXPECT_FALSE(ScreenInteractable());
    EXPECT_TRUE(TakesTaps(Item(0))) << "the earlier of two at the same distance";
    EXPECT_FALSE(TakesTaps(Item(1)));
    EXPECT_FALSE(TakesTaps(Item(2)));

    // The move takes 0.64 s, about 38 frames, so after 19 a linear move from size 20 to 15 is near
    // 17.5. The bounds are wide, as they need only show that it neither jumped nor stood still.
    RunFrames(19);  // halfway
    EXPECT_GT(Size(), 15.5f);
    EXPECT_LT(Size(), 19.5f);
    RunFrames(30);
    // 15 goes through the camera's own limits, so the test still holds if a level does not allow
    // that zoom.
    EXPECT_NEAR(Size(), session->CameraController()->GetValidZoom(15), 0.01);
    EXPECT_NEAR(CameraPosition().x, 8, 0.05);
    ASSERT_NE(effect->CurrentHintView(), nullptr);
    EXPECT_TRUE(effect->CurrentHintView()->IsVisible());
    EXPECT_TRUE(effect->DidZoom());
    EXPECT_TRUE(TakesTaps(Item(0)));

    // The copy shares its state with the level's item, so it shows the collect that the tap
    // causes.
    const ItemInstance hinted = Item(0);
    Tap(hinted);
    EXPECT_TRUE(hinted.IsCollected());
    // Checked before any frame: the view goes with the tap itself, while the run needs frames to
    // finish.
    EXPECT_FALSE(effect->CurrentHintView()->IsVisible());
    RunFrames(2);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(ScreenInteractable());
    EXPECT_TRUE(TakesTaps(Item(1)));
    EXPECT_TRUE(TakesTaps(Item(2)));
    // With the two frames above this makes 12 since the tap, 0.2 s, still inside the delay.
    RunFrames(10);
    EXPECT_NEAR(CameraPosition().x, 8, 0.05) << "the glide waits 0.3 s";
    // 102 frames, 1.7 s after the tap, cover the delay and the whole way back.
    RunFrames(90);
    EXPECT_NEAR(CameraPosition().x, 0, 0.05);
    EXPECT_NEAR(Size(), 20, 0.05);
}

TEST_F(HintEffectTest, WithoutAZoomTheCameraOnlyPansAndStaysAfterTheTap) {
    // The camera starts at size 12, already closer than the hint's 15, so there is nothing to
    // zoom. The glide back depends on a zoom, and so the camera stays on the item.
    Play({{4, 0}}, {0, 0}, 12);
    Platform::Task<> run = effect->Run(session);
    RunFrames(60);
    EXPECT_NEAR(Size(), 12, 0.01);
    EXPECT_NEAR(CameraPosition().x, 4, 0.05);
    EXPECT_FALSE(effect->DidZoom());
    Tap(Item(0));
    // 1.5 s is well past the 0.3 s delay, so a glide would have shown by now.
    RunFrames(90);
    EXPECT_NEAR(CameraPosition().x, 4, 0.05);
}

TEST_F(HintEffectTest, ASelectedCardLimitsTheHintToItsKind) {
    // Kinds of level 1 in turn: item 1 is the only one of the second kind.
    Play({{2, 0}, {9, 0}});
    ZuvodoRazidav::InGame::ItemBar::ItemCard* card = session->ItemBar()->GetCardForItem(Item(1).ItemData());
    ASSERT_NE(card, nullptr);
    // Raises the card's click event as a press would, so the bar itself makes the selection.
    card->OnClicked.Invoke(card);
    // Without a selected card the hint would take the nearer item 0, and the checks below would
    // fail for a misleading reason.
    ASSERT_EQ(session->ItemBar()->SelectedCard(), card);
    Platform::Task<> run = effect->Run(session);
    EXPECT_TRUE(TakesTaps(Item(1)));
    EXPECT_FALSE(TakesTaps(Item(0))) << "the nearer item is of another kind";
    RunFrames(60);
    Tap(Item(1));
    RunFrames(2);
    ASSERT_TRUE(run.IsCompleted());
}

TEST_F(HintEffectTest, NothingLeftToHintSpendsNothing) {
    Play({{2, 0}, {9, 0}});
    ZuvodoRazidav::InGame::ItemBar::ItemCard* card = session->ItemBar()->GetCardForItem(Item(1).ItemData());
    card->OnClicked.Invoke(card);
    // Marks the item directly and not through the session's click, so the bar does not hear of it.
    // Item 0 is still there, which shows that the hint does not fall back to another kind.
    Item(1).SetCollected();  // the card stays selected with none of its kind left
    Platform::Task<> none = effect->Run(session);
    // No frame has run: with nothing to show, the run ends inside the call.
    EXPECT_TRUE(none.IsCompleted());
    EXPECT_EQ(Data().HintState.Value().Count, 5) << "nothing spent";
    EXPECT_TRUE(ScreenInteractable());
    EXPECT_EQ(LogLines("No uncollected items found for hint.").size(), 1u);
}

TEST_F(HintEffectTest, NoTapForSixtySecondsEndsTheHintWithAnErrorAndTheCameraStays) {
    Play({{4, 0}, {-9, 0}}, {0, 0}, 12);
    Platform::Task<> run = effect->Run(session);
    // 59 s are too few to time out. The 2 s that follow make 61, enough even if the 60 s are
    // counted from the end of the pan, which takes about 0.54 s.
    RunFrames(59 * 60);
    EXPECT_FALSE(run.IsCompleted());
    RunFrames(2 * 60);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(console.Matching("HintEffect: Hint timed out after 60 seconds.").size(), 1u);
    EXPECT_FALSE(effect->CurrentHintView()->IsVisible());
    EXPECT_TRUE(TakesTaps(Item(1)));
    EXPECT_TRUE(ScreenInteractable());
    EXPECT_NEAR(CameraPosition().x, 4, 0.05);
}

TEST_F(HintEffectTest, TheHintedItemTappedWhileTheCameraMovesEndsTheHint) {
    Play({{8, 0}}, {0, 0}, 12);
    Platform::Task<> run = effect->Run(session);
    // 10 frames are about 0.17 s of a move of 0.64 s, so the camera is still on its way. The click
    // goes through the session, and not the listener, to collect the item from outside the hint.
    RunFrames(10);
    session->OnItemClick(Item(0));
    RunFrames(60);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(LogLines("HintEffect: Hinted item was collected during focus animation.").size(), 1u);
    // This was the only item, so its collect may finish the level, and then the gameplay screen
    // need not take touches again.
    EXPECT_TRUE(ScreenInteractable() || session->LevelSuccessCalled());
}

TEST_F(HintEffectTest, TheSessionEndingWhileTheHintWaitsHidesTheView) {
    Play({{4, 0}, {-9, 0}}, {0, 0}, 12);
    Platform::Task<> run = effect->Run(session);
    RunFrames(60);
    // The view has to be up first, or finding it hidden after the session's end would prove
    // nothing.
    ASSERT_TRUE(effect->CurrentHintView()->IsVisible());
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    RunFrames(2);
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_THROW(run.GetResult(), Platform::OperationCanceledException);
    EXPECT_FALSE(effect->CurrentHintView()->IsVisible()) << "the darkened screen would stay over the next screens";

    // The next hint in the next level shows the view again.
    Play({{4, 0}}, {0, 0}, 12);
    // The same effect object is used again, so a state left over from the cancelled run would show
    // here.
    Platform::Task<> next = effect->Run(session);
    RunFrames(60);
    EXPECT_TRUE(effect->CurrentHintView()->IsVisible());
    Tap(Item(0));
    RunFrames(2);
    EXPECT_TRUE(next.IsCompleted());
}

// An upward drag: it pans the camera along y only, so x shows where the glide stopped.
TEST_F(HintEffectTest, AGlideBackStopsAtTheFirstDrag) {
    // The second item keeps the level going after the tap on the first; otherwise the level's end
    // could also move or stop the camera.
    Play({{8, 0}, {-9, 0}}, {0, 0}, 20);
    Platform::Task<> run = effect->Run(session);
    RunFrames(70);
    Tap(Item(0));
    RunFrames(30);  // past the 0.3 s delay, gliding
    const float during = CameraPosition().x;
    // Both bounds make sure the drag begins in the middle of the glide, between the item at 8 and
    // the start at 0.
    ASSERT_LT(during, 8);
    ASSERT_GT(during, 0.5f);
    const Platform::Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    Platform::InputInjection::PressFinger(0, {screen.x, screen.y});
    // Ten steps of 40 pixels, each with a frame of its own, so the input is seen as a drag over
    // time and not as one jump.
    for (int i = 1; i <= 10; ++i) {
        Platform::InputInjection::MoveFinger(0, {screen.x, screen.y + 40.0f * static_cast<float>(i)});
        RunFrames(1);
    }
    Platform::InputInjection::ReleaseFinger(0);
    // 2 s would bring an unbroken glide to x = 0, as the first test shows, so staying above 0.5
    // means it was stopped.
    RunFrames(120);
    EXPECT_GT(CameraPosition().x, 0.5f) << "the glide stopped short of where the hint began";
}

}  // namespace

namespace {

// The glide back runs on after the hint; it must not go on moving the camera for the next level.
TEST_F(HintEffectTest, AGlideBackEndsWithItsSession) {
    Play({{8, 0}, {-9, 0}}, {0, 0}, 20);
    Platform::Task<> run = effect->Run(session);
    RunFrames(70);
    Tap(Item(0));
    RunFrames(30);
    const float during = CameraPosition().x;
    ASSERT_GT(during, 0.5f);
    // Ends the session in the middle of the glide, about 0.2 s after the delay has passed.
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    RunFrames(120);
    // The small tolerance allows for a frame already under way; a glide that ran on would have
    // reached 0.
    EXPECT_NEAR(CameraPosition().x, during, 0.3f);
}

}  // namespace

namespace {

TEST_F(HintEffectTest, CanRunSkillNeedsAStoredUseAndAnItemLeft) {
    Play({{3, 0}});
    struct Case {
        bool unlocked;
        int count;
        bool expected;
    };
    // The first case meets both conditions and each of the others breaks one. An item is left in
    // all three, so the stored state alone decides.
    for (const Case& c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 0, false}}) {
        auto state = Data().HintState.Value();
        state.IsUnlocked = c.unlocked;
        state.Count = c.count;
        Data().HintState.SetValue(state);
        EXPECT_EQ(effect->CanRun(session), c.expected) << c.unlocked << c.count;
    }
}

TEST_F(HintEffectTest, AHintCircleIsSizedToItsItemAndPutOnIt) {
    Play({{3, 2}});
    Platform::GameObject* root = Platform::GameObject::Create("HintCircle");
    Platform::GameObject* circle = Platform::GameObject::Create("Circle");
    // False keeps the child's local values as they are, so its scale is measured from an unscaled
    // parent.
    circle->GetTransform()->SetParent(root->GetTransform(), false);
    auto* hintCircle = root->AddComponent<ZuvodoRazidav::InGame::Skill::Hint::HintCircle>();
    // The component is added in code, so the child it scales has to be assigned before Initialize
    // uses it.
    hintCircle->Circle_ = circle->GetTransform();
    hintCircle->Initialize(Item(0));
    // 72 / 16 = 4.5 units. The size goes to the child and the position to the root, which is why
    // the checks read two different transforms.
    EXPECT_NEAR(circle->GetTransform()->LocalScale().x, 4.5f, 1e-3) << "the star: 72 pixels at 16 a unit";
    EXPECT_EQ(circle->GetTransform()->LocalScale().y, circle->GetTransform()->LocalScale().z);
    EXPECT_NEAR(root->GetTransform()->Position().x, 3, 1e-4);
    EXPECT_NEAR(root->GetTransform()->Position().y, 2, 1e-4);
}

}  // namespace
