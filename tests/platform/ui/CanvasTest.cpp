/*
 * Checks how a canvas places and scales itself against the screen or a camera, how its scaler
 * derives the factor, and in what order canvases draw. Most tests set a screen resolution, build a
 * canvas and compare a stretched child's world corners with the expected area, so the canvas's
 * size, position and scale are tested together. Some changes are read back at once, while others
 * need a frame, ForceUpdateCanvases or an immediate rebuild first. The last test listens for the
 * size changes that a root canvas passes to its components.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "platform/input/Input.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/LayoutRebuilder.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace UiTests {
namespace {

using Platform::Camera;
using Platform::GameObject;
using Platform::Rect;
using Platform::RectTransform;
using Platform::Screen;
using Platform::Vector2;
using Platform::Vector3;
using Platform::UI::Canvas;
using Platform::UI::CanvasScaler;
using Platform::UI::RenderMode;
using Testing::VectorNear;

// A child stretched over the whole canvas.
RectTransform* Stretched(Canvas* canvas) {
    GameObject* child = GameObject::CreateUI("Stretched");
    RectTransform* rect = RectOf(child);
    rect->SetParent(canvas->GetTransform(), false);
    // With the anchors on opposite corners, the size delta is what the rect has beyond its parent;
    // at zero it matches the canvas at any size.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    return rect;
}

::testing::AssertionResult SpansFromTo(const RectTransform& rect, Vector3 lowerLeft, Vector3 upperRight,
                                       float tolerance = 1e-3f) {
    // Corners 0 and 2 lie diagonally opposite, which is enough to fix an unrotated rectangle.
    const std::array<Vector3, 4> corners = rect.GetWorldCorners();
    if (auto near = VectorNear(corners[0], lowerLeft, tolerance); !near) return near << " (lower left)";
    return VectorNear(corners[2], upperRight, tolerance) << " (upper right)";
}

class CanvasTest : public Testing::PlatformTest {};

TEST_F(CanvasTest, AnOverlayCanvasMakesWorldSpaceTheScreensPixels) {
    struct Case {
        int width, height;
        float scaleFactor;
    };
    // For 720x1280 at a factor of 2, the canvas rect is 360x640 units, its world corners still
    // span 720x1280, and the box at (100, 200) starts at pixel (200, 400).
    for (const Case c : {Case{1080, 1920, 1}, Case{720, 1280, 2}, Case{2400, 1080, 0.75f}}) {
        Screen::SetResolution(c.width, c.height);
        Canvas* canvas = MakeCanvas("Canvas");
        canvas->SetScaleFactor(c.scaleFactor);
        const auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_TRUE(SpansFromTo(*Stretched(canvas), {0, 0, 0}, {w, h, 0})) << name;
        EXPECT_TRUE(VectorNear(RectOf(ObjectOf(canvas))->GetRect().Size(), Vector2{w, h} * (1 / c.scaleFactor)))
            << name << ": the canvas is the screen in canvas units";
        GameObject* box = MakeBox("Box", ObjectOf(canvas), {100, 200, 50, 50});
        EXPECT_TRUE(VectorNear(RectOf(box)->GetWorldCorners()[0], {100 * c.scaleFactor, 200 * c.scaleFactor, 0}))
            << name << ": canvas units are scaled to pixels";
        // Removes the canvas at once, so the next resolution starts without it.
        Platform::DestroyImmediate(ObjectOf(canvas));
    }
}

TEST_F(CanvasTest, TheLayoutFollowsTheScreenFromTheNextFrame) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* stretched = Stretched(canvas);
    Screen::SetResolution(720, 1280);
    RunFrames(1);
    EXPECT_TRUE(SpansFromTo(*stretched, {0, 0, 0}, {720, 1280, 0}));
    // A position set by hand does not last: the next canvas update puts the root back over the
    // screen.
    canvas->GetTransform()->SetPosition({5, 5, 5});
    Canvas::ForceUpdateCanvases();
    EXPECT_TRUE(SpansFromTo(*stretched, {0, 0, 0}, {720, 1280, 0})) << "the canvas drives its own placement";
}

TEST_F(CanvasTest, AnImmediateLayoutRebuildLaysOutTheRootCanvasAboveTheRectAtOnce) {
    Canvas* canvas = MakeCanvas("Canvas");
    Canvas* nested = MakeCanvas("Nested", ObjectOf(canvas));
    RectTransform* stretched = Stretched(nested);
    canvas->SetScaleFactor(2);
    Screen::SetResolution(720, 1280);
    // Moves the root out of place. The stretched rect hangs under the nested canvas, so it only
    // lands on the screen again if the rebuild climbs past that canvas to the root.
    canvas->GetTransform()->SetPosition({5, 5, 5});
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(stretched);
    EXPECT_TRUE(SpansFromTo(*stretched, {0, 0, 0}, {720, 1280, 0})) << "no frame needed";
    // The new screen size and the factor both count: 720 / 2 = 360 and 1280 / 2 = 640.
    EXPECT_TRUE(VectorNear(RectOf(ObjectOf(canvas))->GetRect().Size(), Vector2{360, 640}));

    GameObject* loose = GameObject::CreateUI("Loose");
    RectOf(loose)->SetSizeDelta({10, 10});
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(loose));
    EXPECT_TRUE(VectorNear(RectOf(loose)->GetRect().Size(), Vector2{10, 10})) << "under no canvas nothing changes";
    EXPECT_THROW(Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(nullptr), Platform::ArgumentNullException);
}

// The two ratios are width / 1080 and height / 1920, and the match value weighs their logarithms.
// For 1536x2048 they are 1.422222 and 1.066667; a match of 0.5 gives the square root of their
// product, 1.231680. Expand takes the smaller ratio and Shrink the larger, which for 1920x1080
// means 0.5625 and 1.777778.
TEST_F(CanvasTest, TheScalerFitsTheReferenceResolutionBetweenWidthAndHeightInLogSpace) {
    struct Case {
        int width, height;
        CanvasScaler::ScreenMatchMode mode;
        float match;
        float expected;
    };
    using Mode = CanvasScaler::ScreenMatchMode;
    const std::vector<Case> cases{
        {1080, 1920, Mode::MatchWidthOrHeight, 0, 1},
        {1080, 1920, Mode::MatchWidthOrHeight, 0.5f, 1},
        {720, 1280, Mode::MatchWidthOrHeight, 0, 0.666667f},
        {720, 1280, Mode::MatchWidthOrHeight, 1, 0.666667f},
        {1080, 2400, Mode::MatchWidthOrHeight, 0, 1},
        {1080, 2400, Mode::MatchWidthOrHeight, 0.5f, 1.118034f},  // the square root of 1.25
        {1080, 2400, Mode::MatchWidthOrHeight, 1, 1.25f},
        {1536, 2048, Mode::MatchWidthOrHeight, 0, 1.422222f},
        {1536, 2048, Mode::MatchWidthOrHeight, 0.5f, 1.231680f},
        {1536, 2048, Mode::MatchWidthOrHeight, 1, 1.066667f},
        {1920, 1080, Mode::MatchWidthOrHeight, 0, 1.777778f},
        {1920, 1080, Mode::MatchWidthOrHeight, 0.5f, 1},  // 16/9 and 9/16 meet halfway in log space
        {1920, 1080, Mode::MatchWidthOrHeight, 1, 0.5625f},
        {1920, 1080, Mode::Expand, 0, 0.5625f},
        {1920, 1080, Mode::Shrink, 0, 1.777778f},
    };
    for (const Case& c : cases) {
        Screen::SetResolution(c.width, c.height);
        Canvas* canvas = MakeCanvas("Canvas");
        auto* scaler = ObjectOf(canvas)->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1080, 1920});
        scaler->SetScreenMatchMode(c.mode);
        scaler->SetMatchWidthOrHeight(c.match);
        const std::string name =
            std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match);
        // Read straight after the setters, with no frame run in between.
        EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-5f) << name;
        const Vector2 size = RectOf(ObjectOf(canvas))->GetRect().Size();
        // The looser tolerance allows for the expected factor being rounded to six decimals and
        // then divided into a size in the thousands.
        EXPECT_NEAR(size.x, c.width / c.expected, 1e-2f) << name << ": the root rect is the screen in canvas units";
        EXPECT_NEAR(size.y, c.height / c.expected, 1e-2f) << name;
        Platform::DestroyImmediate(ObjectOf(canvas));
    }
}

TEST_F(CanvasTest, TheScalerFollowsTheScreenAndLeavesAFactorOfOneWhenDisabled) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = ObjectOf(canvas)->AddComponent<CanvasScaler>();
    scaler->SetScaleFactor(2);
    EXPECT_EQ(canvas->ScaleFactor(), 2) << "constant pixel size";
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // The screen is 1080x1920 here, so both ratios are 2 and the match value makes no difference.
    // At 1620x2880 below, both become 3.
    scaler->SetReferenceResolution({540, 960});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2);
    Screen::SetResolution(1620, 2880);
    RunFrames(1);
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3);
    // Disabling puts the factor back to 1 instead of leaving the last computed 3.
    scaler->SetEnabled(false);
    EXPECT_EQ(canvas->ScaleFactor(), 1);
}

TEST_F(CanvasTest, ANestedCanvasReadsItsRootsSettingsAndItsOwnScalerDoesNothing) {
    Canvas* root = MakeCanvas("Root");
    root->SetScaleFactor(2);
    root->SetReferencePixelsPerUnit(50);
    Canvas* nested = MakeCanvas("Nested", ObjectOf(root));
    auto* scaler = ObjectOf(nested)->AddComponent<CanvasScaler>();
    // The 4 set here reaches neither canvas: the nested one goes on reporting the root's 2.
    scaler->SetScaleFactor(4);
    EXPECT_EQ(nested->ScaleFactor(), 2);
    EXPECT_EQ(nested->ReferencePixelsPerUnit(), 50);
    EXPECT_EQ(nested->RootCanvas(), root);
    EXPECT_FALSE(nested->IsRootCanvas());
    EXPECT_TRUE(root->IsRootCanvas());
    EXPECT_EQ(nested->SortingCanvas(), root);
    // Overriding the sorting parts the two notions of a parent canvas: Nested now sorts by itself
    // and Inner sorts with it, while the root canvas of both is still Root.
    nested->SetOverrideSorting(true);
    EXPECT_EQ(nested->SortingCanvas(), nested);
    Canvas* inner = MakeCanvas("Inner", ObjectOf(nested));
    EXPECT_EQ(inner->SortingCanvas(), nested);
    EXPECT_EQ(inner->RootCanvas(), root);
}

TEST_F(CanvasTest, SettingsThatMeanNothingAreRefusedAndChangeNothing) {
    Canvas* canvas = MakeCanvas("Canvas");
    auto* scaler = ObjectOf(canvas)->AddComponent<CanvasScaler>();
    // Zero, negative, infinite and NaN values each throw, and the checks after the loop show that
    // the earlier values stand: a factor of 1 and the scaler's starting 800x600.
    const std::vector<std::function<void()>> refused{
        [&] { canvas->SetScaleFactor(0); },
        [&] { canvas->SetScaleFactor(NAN); },
        [&] { canvas->SetPlaneDistance(INFINITY); },
        [&] { canvas->SetReferencePixelsPerUnit(-1); },
        [&] { scaler->SetScaleFactor(-2); },
        [&] { scaler->SetReferenceResolution({0, 1920}); },
        [&] { scaler->SetReferenceResolution({1080, NAN}); },
        [&] { scaler->SetReferencePixelsPerUnit(0); },
    };
    for (std::size_t i = 0; i < refused.size(); ++i)
        EXPECT_THROW(refused[i](), Platform::ArgumentException) << "setting " << i;
    EXPECT_EQ(canvas->ScaleFactor(), 1);
    EXPECT_EQ(scaler->ReferenceResolution(), (Vector2{800, 600}));
    // The match value is handled differently from the settings above: it does not throw, but turns
    // NaN into 0 and clamps 3 to 1.
    scaler->SetMatchWidthOrHeight(NAN);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 0);
    scaler->SetMatchWidthOrHeight(3);
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
}

class CanvasOrderTest : public CanvasTest {
protected:
    Camera* MakeCamera(const char* name, float depth) {
        auto* camera = GameObject::Create(name)->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }
    // The camera may be null: the canvas then keeps its camera mode but draws among the overlays.
    Canvas* MakeCameraCanvas(const char* name, Camera* camera, int order) {
        Canvas* canvas = MakeCanvas(name);
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        canvas->SetSortingOrder(order);
        return canvas;
    }
    static std::vector<std::string> Names(const std::vector<Canvas*>& canvases) {
        std::vector<std::string> names;
        for (const Canvas* canvas : canvases) names.push_back(canvas->GetGameObject()->Name());
        return names;
    }
};

// Back comes before Front although its sorting order is 5 against 0, because the depth of the
// cameras decides first. The overlays follow with -1, 2 and 3. Popup has an entry of its own
// despite its parent, as it overrides sorting; Inline and the disabled Hidden have none.
TEST_F(CanvasOrderTest, CameraCanvasesDrawFirstByCameraDepthThenOverlaysBySortingOrder) {
    Canvas* overlay = MakeCanvas("Overlay");
    overlay->SetSortingOrder(2);
    Canvas* lowOverlay = MakeCanvas("LowOverlay");
    lowOverlay->SetSortingOrder(-1);
    Canvas* popup = MakeCanvas("Popup", ObjectOf(lowOverlay));
    popup->SetOverrideSorting(true);
    popup->SetSortingOrder(3);
    MakeCanvas("Inline", ObjectOf(overlay));  // draws with its root
    MakeCanvas("Hidden")->SetEnabled(false);
    MakeCameraCanvas("Front", MakeCamera("FrontCamera", 1), 0);
    MakeCameraCanvas("Back", MakeCamera("BackCamera", 0), 5);
    std::vector<Canvas*> order;
    Canvas::GetCanvasesInDrawOrder(order);
    EXPECT_EQ(Names(order), (std::vector<std::string>{"Back", "Front", "LowOverlay", "Overlay", "Popup"}));
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i]->RenderOrder(), static_cast<int>(i));
    // Inline is the first child of Overlay and is missing from the list, yet it reports 3, the
    // index of Overlay.
    EXPECT_EQ(overlay->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Canvas>()->RenderOrder(), 3)
        << "a nested canvas draws with its sorting canvas";
}

// First, Second, Child and Sibling all have sorting order 0, so only the tie rules separate them.
// Second was enabled before either child and still comes after both, since the children stay
// behind their ancestor First.
TEST_F(CanvasOrderTest, TiesGoToTheAncestorThenTheEarlierSiblingThenTheCanvasEnabledFirst) {
    Canvas* first = MakeCanvas("First");
    Canvas* second = MakeCanvas("Second");
    Canvas* child = MakeCanvas("Child", ObjectOf(first));
    Canvas* sibling = MakeCanvas("Sibling", ObjectOf(first));
    for (Canvas* nested : {child, sibling}) nested->SetOverrideSorting(true);
    // Child is now enabled after Sibling, yet earlier in the hierarchy.
    child->SetEnabled(false);
    child->SetEnabled(true);
    Camera* camera = MakeCamera("Camera", 0);
    Canvas* near = MakeCameraCanvas("Near", camera, 0);
    Canvas* far = MakeCameraCanvas("Far", camera, 0);
    // Near and Far share a camera and a sorting order, so the plane distance settles it: the
    // farther canvas, at 50, draws before the one at 10.
    near->SetPlaneDistance(10);
    far->SetPlaneDistance(50);
    // Its sorting order of 1 puts it behind the four overlays at 0, which shows that it is sorted
    // among them and not with the camera canvases.
    Canvas* cameraless = MakeCameraCanvas("Cameraless", nullptr, 1);
    std::vector<Canvas*> order;
    Canvas::GetCanvasesInDrawOrder(order);
    EXPECT_EQ(Names(order), (std::vector<std::string>{"Far", "Near", "First", "Child", "Sibling", "Second",
                                                      "Cameraless"}));
    EXPECT_EQ(second->EventCamera(), nullptr);
    EXPECT_EQ(cameraless->EventCamera(), nullptr) << "without a camera it draws as an overlay";
}

TEST_F(CanvasTest, ACameraCanvasCoversTheCamerasViewAtItsPlaneDistance) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({10, 20, -10});
    camera->SetOrthographicSize(5);
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(30);
    RectTransform* stretched = Stretched(canvas);
    // 10 units high, 10 × 1080 / 1920 = 5.625 wide, centred on the camera, 30 in front of it.
    EXPECT_TRUE(SpansFromTo(*stretched, {7.1875f, 15, 20}, {12.8125f, 25, 20}));
    // The rect keeps its 1080x1920 units while the world area is 5.625 x 10, so the fit to the
    // view lies in the canvas's scale.
    EXPECT_TRUE(VectorNear(RectOf(ObjectOf(canvas))->GetRect().Size(), {1080, 1920}))
        << "canvas units stay screen pixels";
    // Changes the view size, the roll and the pixel rect together; the canvas has to follow all
    // three in one update.
    camera->SetOrthographicSize(10);
    camera->GetTransform()->SetRotation(Platform::Quaternion::Euler(0, 0, 90));
    camera->SetPixelRect({0, 0, 540, 1920});
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(canvas->PixelRect(), (Rect{0, 0, 540, 1920}));
    EXPECT_TRUE(VectorNear(canvas->RenderingDisplaySize(), {540, 1920})) << "what the camera draws onto";
    canvas->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    EXPECT_TRUE(VectorNear(canvas->RenderingDisplaySize(), {1080, 1920})) << "an overlay draws onto the screen";
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    // Needed after the switch back from overlay mode, so that the corners read below belong to the
    // camera's plane again.
    Canvas::ForceUpdateCanvases();
    // Projecting the corner back through the camera avoids working out its world position under
    // the 90 degree roll. It must land on the pixel rect's upper right, (540, 1920), with the
    // plane distance of 30 as its depth.
    const Vector3 screenCorner = camera->WorldToScreenPoint(stretched->GetWorldCorners()[2]);
    EXPECT_TRUE(VectorNear(screenCorner, {540, 1920, 30}, 1e-2f)) << "the camera sees the canvas's corner at its own";
}

}  // namespace
}  // namespace UiTests

namespace UiTests {
namespace {

// Counts what its canvas tells it of its size.
class SizeListener : public Platform::Component {
public:
    std::vector<Vector2> sizes;

protected:
    // Reads the rect during the callback, so a recorded size shows that the new one was already in
    // place when the component was told. The cast relies on the object having a RectTransform, as
    // those made by MakeCanvas do.
    void OnRectTransformDimensionsChange() override {
        sizes.push_back(static_cast<const RectTransform*>(GetTransform())->GetRect().Size());
    }
};

TEST_F(CanvasTest, TheComponentsOfARootCanvasHearItsNewSizeOnceWhenTheScreenTurns) {
    Canvas* canvas = MakeCanvas("Root");
    auto* listener = canvas->GetGameObject()->AddComponent<SizeListener>();
    RunFrames(1);
    // Drops the sizes heard while the canvas was set up, leaving only what the turn causes.
    listener->sizes.clear();

    Platform::Input::SetDeviceOrientation(Platform::DeviceOrientation::LandscapeLeft);
    RunFrames(2);
    // Two frames have run, so a repeated message in the second would make the count 2.
    ASSERT_EQ(listener->sizes.size(), 1u);
    EXPECT_EQ(listener->sizes[0], (Vector2{1920, 1080}));

    Platform::Input::SetDeviceOrientation(Platform::DeviceOrientation::LandscapeRight);
    RunFrames(2);
    // The list was not cleared in between, so the 1 is still the message from the first turn; both
    // landscape orientations give 1920x1080.
    EXPECT_EQ(listener->sizes.size(), 1u) << "a half turn keeps the size";
    // Goes back to portrait, so the turned orientation is not left set when the test ends.
    Platform::Input::SetDeviceOrientation(Platform::DeviceOrientation::Portrait);
}

}  // namespace
}  // namespace UiTests
