/*
 * Tests elements that slide between their place on screen and a position just past a screen edge,
 * singly and as a group whose children follow one another. A slider first records its in and out
 * positions in InitializeStartPos; AnimateIn and AnimateOut then move it between the two. The
 * group likewise needs InitializePositions before EnterScreen. Positions are compared as local
 * ones in canvas units, time passes in fixed frames, and a console capture collects the logged
 * errors that the tests count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "game/ui/common/SequentialEnterScreenGroup.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasTestSupport.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace GameTests {
namespace {

using ::testing::HasSubstr;
using Direction = ZuvodoRazidav::UI::Common::EnterScreenViewControllerChild::Direction;
using ZuvodoRazidav::UI::Common::EnterScreenViewControllerChild;
using ZuvodoRazidav::UI::Common::SequentialEnterScreenGroup;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;

// A 600 × 400 screen under an overlay canvas of scale 1.5 (400 × 266.7 canvas units); boxes are
// placed in canvas units from the canvas's lower-left corner.
class EnterScreenTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // The tween system is reset on both sides of a test, so no slide left over from another
        // one runs here.
        TweenAdmin::ResetForTests();
        TweenAdmin::Initialize();
        Platform::Screen::SetResolution(600, 400);
        canvas = UiTests::MakeCanvas("Canvas");
        canvas->SetScaleFactor(1.5f);
        // Applies the new resolution and scale now, so that places read before the first frame
        // already count with them.
        Platform::UI::Canvas::ForceUpdateCanvases();
    }
    void TearDown() override {
        TweenAdmin::ResetForTests();
        PlatformTest::TearDown();
    }

    // Returns a slider that is set up but not initialized, so a test can still change its settings
    // before the positions are recorded. The layout update at the end puts the new box in its
    // place first.
    EnterScreenViewControllerChild* Slider(Platform::Rect area, Direction direction, float duration = 0.3f) {
        Platform::GameObject* box = UiTests::MakeBox("Button", canvas->GetGameObject(), area);
        auto* slider = box->AddComponent<EnterScreenViewControllerChild>();
        slider->SetRectTransform(UiTests::RectOf(box));
        slider->SetDirection(direction);
        slider->SetDuration(duration);
        Platform::UI::Canvas::ForceUpdateCanvases();
        return slider;
    }
    static Platform::Vector3 At(const EnterScreenViewControllerChild& slider) {
        return slider.GetGameObject()->GetTransform()->LocalPosition();
    }
    // One tick is 0.1 s, so Tick(5) lets half a second pass.
    void Tick(int frames = 1) { RunFrames(frames, 0.1); }

    Platform::UI::Canvas* canvas = nullptr;
    Testing::ConsoleCapture console;
};

TEST_F(EnterScreenTest, TheOutPositionLiesJustBeyondTheChosenEdgeInCanvasUnits) {
    // Shifts are relative to the box's own place, so its anchors and pivot drop out. Right: the
    // left edge goes from pixel 150 to 600, 450 / 1.5 = 300 units. Top: the lower edge goes from
    // 75 to 400, 325 / 1.5 or about 216.7 units. Bottom: the upper edge goes from 135 to 0, which
    // is -90 units.
    struct Case {
        const char* name;
        Platform::Rect area;
        Direction direction;
        Platform::Vector3 shift;
    };
    // Pixels are canvas units × 1.5; a box at (100, 50) of 200 × 40 spans pixels 150..450 × 75..135.
    const std::vector<Case> cases{
        // A 200-unit button whose right edge is at pixel 300: its right edge ends at the left edge.
        {"left", {0, 50, 200, 40}, Direction::Left, {-200, 0, 0}},
        {"right", {100, 50, 200, 40}, Direction::Right, {(600 - 150) / 1.5f, 0, 0}},
        {"top", {100, 50, 200, 40}, Direction::Top, {0, (400 - 75) / 1.5f, 0}},
        {"bottom", {100, 50, 200, 40}, Direction::Bottom, {0, -135 / 1.5f, 0}},
    };
    for (const Case& c : cases) {
        EnterScreenViewControllerChild* slider = Slider(c.area, c.direction);
        const Platform::Vector3 home = At(*slider);
        slider->InitializeStartPos();
        EXPECT_EQ(slider->InPosition(), home) << c.name;
        EXPECT_NEAR(slider->OutPosition().x - home.x, c.shift.x, 1e-3) << c.name;
        EXPECT_NEAR(slider->OutPosition().y - home.y, c.shift.y, 1e-3) << c.name;
        EXPECT_EQ(slider->OutPosition().z, home.z) << c.name;
        EXPECT_EQ(At(*slider), home) << c.name << ": computing moves nothing";
    }
    EXPECT_TRUE(console.ErrorTexts().empty());
}

TEST_F(EnterScreenTest, ASecondInitializationIsLoggedAndKeepsTheFirstPositions) {
    EnterScreenViewControllerChild* slider = Slider({0, 50, 200, 40}, Direction::Left);
    slider->InitializeStartPos();
    const Platform::Vector3 out = slider->OutPosition();
    // Moved in between, so that a second computation would start from another place and show up in
    // the comparison.
    slider->GetGameObject()->GetTransform()->SetLocalPosition({50, 60, 0});
    slider->InitializeStartPos();
    EXPECT_EQ(slider->OutPosition(), out);
    ASSERT_EQ(console.ErrorTexts().size(), 1u);
    EXPECT_THAT(console.ErrorTexts()[0], HasSubstr("Button already initialized"));
}

TEST_F(EnterScreenTest, DirectionsAndCanvasesThatGiveNoPositionThrow) {
    // 7 lies outside the four directions. The throw must leave the component uninitialized, not
    // half recorded.
    EnterScreenViewControllerChild* odd = Slider({0, 50, 200, 40}, static_cast<Direction>(7));
    EXPECT_THROW(odd->InitializeStartPos(), Platform::ArgumentOutOfRangeException);
    EXPECT_FALSE(odd->IsInitialized());

    // Through a camera the bottom slide measures in the UI system's overlay canvas, absent here.
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
    canvas->SetWorldCamera(cameraObject->AddComponent<Platform::Camera>());
    canvas->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceCamera);
    EnterScreenViewControllerChild* bottom = Slider({0, 50, 200, 40}, Direction::Bottom);
    EXPECT_THROW(bottom->InitializeStartPos(), Platform::InvalidOperationException);

    // Added without going through Slider, so its rect transform was never set.
    EnterScreenViewControllerChild* unset = canvas->GetGameObject()->AddComponent<EnterScreenViewControllerChild>();
    EXPECT_THROW(unset->InitializeStartPos(), Platform::NullReferenceException);
}

TEST_F(EnterScreenTest, ADelayedSlideWaitsOffScreenAndASnapCancelsIt) {
    EnterScreenViewControllerChild* slider = Slider({0, 50, 200, 40}, Direction::Left, 0.4f);
    slider->InitializeStartPos();
    const Platform::Vector3 in = slider->InPosition();
    const Platform::Vector3 out = slider->OutPosition();

    // The element jumps to its out position at once and waits there. With a delay of 0.5 s and a
    // slide of 0.4 s, seven ticks (0.7 s) catch it midway and ten (1 s) find it home.
    slider->AnimateIn(true, 0.5f);
    EXPECT_EQ(At(*slider), out);
    Tick(5);
    EXPECT_EQ(At(*slider).x, out.x) << "still waiting after half a second";
    Tick(2);
    EXPECT_GT(At(*slider).x, out.x);
    EXPECT_LT(At(*slider).x, in.x);
    Tick(3);
    EXPECT_EQ(At(*slider), in);

    slider->AnimateIn(true, 0.5f);
    // Two ticks in, the slide is still in its delay with the element off screen; the call without
    // animation then puts it home at once.
    Tick(2);
    slider->AnimateIn(false);
    EXPECT_EQ(At(*slider), in);
    Tick(10);
    EXPECT_EQ(At(*slider), in) << "the cancelled slide moves nothing";
}

TEST_F(EnterScreenTest, SlidesUseTheOwnDelayMoveOnlyTheirAxisAndStopWithTheComponent) {
    EnterScreenViewControllerChild* slider = Slider({0, 50, 200, 40}, Direction::Left, 0.2f);
    // AnimateOut and AnimateIn pass no delay below, so this one applies: 0.2 s of waiting, then
    // 0.2 s of sliding, over after 0.4 s.
    slider->SetDelay(0.2f);
    slider->InitializeStartPos();
    const Platform::Vector3 in = slider->InPosition();
    const Platform::Vector3 out = slider->OutPosition();

    slider->AnimateOut(true);
    EXPECT_EQ(At(*slider), in);
    // Changes y after the call, while the delay runs. A slide that wrote whole positions would
    // pull y back to its recorded value; this one writes x alone.
    slider->GetGameObject()->GetTransform()->SetLocalPosition({in.x, in.y + 30, 0});
    Tick(2);
    EXPECT_EQ(At(*slider).x, in.x) << "the own delay of 0.2 s";
    Tick(3);
    EXPECT_EQ(At(*slider).x, out.x);
    EXPECT_EQ(At(*slider).y, in.y + 30) << "a left slide leaves y alone";

    slider->AnimateIn(true);
    // At 0.3 s the delay is over and the slide is about half done, which is the state the
    // component is destroyed in.
    Tick(3);
    EXPECT_GT(At(*slider).x, out.x);
    // Fetched before the slider is destroyed. The transform belongs to the game object, which
    // stays, so it can be read without the component.
    Platform::Transform* element = slider->GetGameObject()->GetTransform();
    Platform::Destroy(slider);
    // Lets a frame pass for the destruction before the resting place is read.
    Tick(1);
    const float stopped = element->LocalPosition().x;
    Tick(5);
    EXPECT_EQ(element->LocalPosition().x, stopped) << "the slide ends with the component";
    EXPECT_LT(stopped, in.x);
    EXPECT_TRUE(console.ErrorTexts().empty());
}

// A parent with children at x 0, 100, 200, 300 (canvas units).
class SequentialEnterScreenGroupTest : public EnterScreenTest {
protected:
    // Children are 80 wide and 100 apart, so their x tells them apart: Item2 is at 200.
    Platform::GameObject* Parent(int children) {
        Platform::GameObject* parent = UiTests::MakeBox("Shop", canvas->GetGameObject(), {0, 0, 400, 200});
        for (int i = 0; i < children; ++i)
            UiTests::MakeBox("Item" + std::to_string(i), parent, {100.0f * static_cast<float>(i), 0, 80, 80});
        return parent;
    }
    // Values come in child order, so index i belongs to Item i, and a child that a test adds later
    // comes last.
    static std::vector<float> Xs(Platform::GameObject* parent) {
        std::vector<float> xs;
        for (Platform::Transform* child : parent->GetTransform()->Children()) xs.push_back(child->LocalPosition().x);
        return xs;
    }
};

TEST_F(SequentialEnterScreenGroupTest, ChildrenStartOffsetToTheRightAndSlideInOneAfterAnother) {
    Platform::GameObject* parent = Parent(4);
    const std::vector<float> home = Xs(parent);
    SequentialEnterScreenGroup group;
    EXPECT_EQ(group.Offset(), 450);
    EXPECT_EQ(group.Interval(), 0.1f);
    // An interval a frame of 0.1 s can meet exactly (0.1f is a little more than 0.1).
    group.SetInterval(0.125f);
    group.SetParent(parent->GetTransform());
    group.InitializePositions();

    // This call alone moves all the children 450 to the right, including those whose slide starts
    // later, so none is seen at its final place first.
    Platform::Task<> entry = group.EnterScreen();
    std::vector<float> shifted = Xs(parent);
    for (std::size_t i = 0; i < home.size(); ++i) EXPECT_EQ(shifted[i], home[i] + 450) << i;
    EXPECT_FALSE(entry.IsCompleted());

    // Slides start at 0, 0.125, 0.25 and 0.375 s. Two frames reach 0.25 s, where the fourth has
    // yet to move. The third frame starts it, and with that the task completes although slides are
    // still running.
    RunFrames(2, 0.125);
    EXPECT_EQ(Xs(parent)[3], home[3] + 450) << "the fourth waits for three intervals";
    EXPECT_LT(Xs(parent)[0], home[0] + 450);
    EXPECT_FALSE(entry.IsCompleted());
    RunFrames(1, 0.125);
    EXPECT_TRUE(entry.IsCompleted()) << "done once the last slide has started";
    // The last slide started at 0.375 s and takes 1 s, which is eight frames; nine leave one to
    // spare.
    RunFrames(9, 0.125);
    EXPECT_EQ(Xs(parent), home) << "each slide of 1 s ends at its place";

    // Replayed on every show from the recorded places.
    Platform::Task<> again = group.EnterScreen();
    EXPECT_EQ(Xs(parent)[1], home[1] + 450);
    // Twelve frames are 1.5 s, past the 1.375 s at which the last slide ends. The offset is
    // applied to the recorded places, so replays do not pile up to 900.
    RunFrames(12, 0.125);
    EXPECT_EQ(Xs(parent), home);
    EXPECT_TRUE(console.ErrorTexts().empty());
}

TEST_F(SequentialEnterScreenGroupTest, WithoutAParentNothingMovesAndAPlainChildIsLoggedAndLeftOut) {
    SequentialEnterScreenGroup none;
    // With no parent set, both calls do nothing and the task comes back already completed.
    none.InitializePositions();
    EXPECT_TRUE(none.EnterScreen().IsCompleted());

    Platform::GameObject* parent = Parent(2);
    // Create gives an ordinary transform, unlike the boxes with their rect transforms. As the
    // third child it is reported as Child 2, because the index counts from zero.
    Platform::GameObject* plain = Platform::GameObject::Create("Plain");
    plain->GetTransform()->SetParent(parent->GetTransform(), false);
    plain->GetTransform()->SetLocalPosition({5, 5, 0});
    SequentialEnterScreenGroup group;
    group.SetParent(parent->GetTransform());
    group.InitializePositions();
    ASSERT_EQ(console.ErrorTexts().size(), 1u);
    EXPECT_THAT(console.ErrorTexts()[0], HasSubstr("Child 2 of Shop"));
    EXPECT_EQ(plain->GetTransform()->LocalPosition().x, 5);

    // The screen holding the group may go while the entry waits; the slides go on.
    auto held = std::make_unique<SequentialEnterScreenGroup>();
    // A second group on the same parent records the places anew, which logs the plain child again.
    held->SetParent(parent->GetTransform());
    held->InitializePositions();
    // Forget lets the task run on with nobody awaiting it. The second child's slide starts after
    // 0.1 s, so the group is destroyed while that start is still due, and the start must not
    // depend on the group.
    held->EnterScreen().Forget();
    EXPECT_EQ(Xs(parent)[1], 100 + 450);
    held.reset();
    // Two seconds cover the wait of 0.1 s and the slide of 1 s with time to spare.
    Tick(20);
    EXPECT_EQ(Xs(parent)[1], 100);
    EXPECT_EQ(console.ErrorTexts().size(), 2u) << "the plain child, logged once per recording";
}

}  // namespace
}  // namespace GameTests
