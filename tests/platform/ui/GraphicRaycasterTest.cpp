/*
 * Builds small canvases and checks which graphics a screen point hits, and in what order.
 * RaycastAt asks the event system for every hit at a point, so graphics of several canvases come
 * back in one sorted list, and HitsAt reduces that list to names. Many tests change the scene and
 * cast again at once; only the camera's pixel rectangle is followed by a frame before the next
 * cast.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "UiTestSupport.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "support/VectorAssertions.h"

namespace UiTests {
namespace {

using Platform::Camera;
using Platform::GameObject;
using Platform::Vector2;
using Platform::Vector3;
using Platform::Vector4;
using Platform::UI::Canvas;
using Platform::UI::CanvasGroup;
using Platform::UI::EventSystem;
using Platform::UI::Image;
using Platform::UI::PointerEventData;
using Platform::UI::RaycastResult;
using Platform::UI::RenderMode;
using Strings = std::vector<std::string>;
using Testing::VectorNear;

class GraphicRaycasterTest : public UiTest {
protected:
    // Each cast has its own event data and result list, so no hit carries over from an earlier
    // one.
    std::vector<RaycastResult> RaycastAt(Vector2 point) {
        PointerEventData data(events);
        data.position = point;
        std::vector<RaycastResult> results;
        EventSystem::RaycastAll(data, results);
        return results;
    }
    Strings HitsAt(Vector2 point) {
        Strings names;
        // The names are copied out straight away, so the returned list does not depend on the
        // objects staying alive.
        for (const RaycastResult& result : RaycastAt(point)) names.push_back(result.gameObject->Name());
        return names;
    }
};

TEST_F(GraphicRaycasterTest, HitsComeTopmostFirstInDrawOrder) {
    Canvas* canvas = MakeCanvas("Canvas");
    Image* back = MakeImage("Back", ObjectOf(canvas), {0, 0, 200, 200});
    // The point {65, 65} lies in all three images: Back covers 0 to 200, this one 60 to 70 and
    // Front 50 to 150, on both axes.
    Image* child = MakeImage("Child", ObjectOf(back), {60, 60, 10, 10});
    Image* front = MakeImage("Front", ObjectOf(canvas), {50, 50, 100, 100});
    EXPECT_EQ(HitsAt({65, 65}), (Strings{"Front", "Child", "Back"})) << "a later sibling draws over a child";
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Back"}));
    EXPECT_EQ(HitsAt({300, 300}), Strings{});
    // Depth counts in draw order: a parent, then its children, then the next sibling. The hits are
    // sorted by falling depth, here 2, 1, 0.
    EXPECT_EQ(back->Depth(), 0);
    EXPECT_EQ(child->Depth(), 1);
    EXPECT_EQ(front->Depth(), 2);
    EXPECT_EQ(child->GetCanvas(), canvas);
    const std::vector<RaycastResult> results = RaycastAt({65, 65});
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].depth, 2);
    EXPECT_EQ(results[0].index, 0);
    // The index is the place in the sorted list, so the topmost hit has 0 and Back, the third, has
    // 2.
    EXPECT_EQ(results[2].index, 2);
    EXPECT_EQ(results[0].distance, 0) << "overlay";
    // On an overlay one world unit is one pixel, so the hit's world position is the screen point
    // with a z of 0.
    EXPECT_TRUE(VectorNear(results[0].worldPosition, {65, 65, 0}));
    EXPECT_TRUE(VectorNear(results[0].worldNormal, {0, 0, -1}));
    EXPECT_EQ(results[0].screenPosition, (Vector2{65, 65}));
}

// An overlay is the screen: a graphic that reaches past its edge (a scrolled list's far entry) is
// hit on the screen and not beyond.
TEST_F(GraphicRaycasterTest, AnOverlayFindsNothingBeyondTheScreen) {
    Canvas* canvas = MakeCanvas("Canvas");
    // The image covers -200 to 200 on both axes, so the points in the loop lie inside its
    // rectangle and it is the screen's edge alone that rules them out.
    MakeImage("Wide", ObjectOf(canvas), {-200, -200, 400, 400});
    EXPECT_EQ(HitsAt({10, 10}), (Strings{"Wide"}));
    for (const Vector2 outside : {Vector2{-10, 10}, Vector2{10, -10}, Vector2{-100, -100}})
        EXPECT_EQ(HitsAt(outside), Strings{}) << outside.x << ", " << outside.y;
    EXPECT_EQ(HitsAt({static_cast<float>(Platform::Screen::Width()), 10}), Strings{}) << "the right edge is outside";
}

TEST_F(GraphicRaycasterTest, OnlyDrawnRaycastTargetsThatNoGroupBlocksAreHit) {
    struct Scene {
        Canvas* canvas;
        GameObject* panel;  // between the canvas and the image
        Image* image;
    };
    struct Case {
        const char* name;
        std::function<void(Scene&)> change;
        bool hit;
    };
    // Each change is applied to a freshly built scene. A transparent image is still hit, as its
    // alpha plays no part, while a scale of 0 along x leaves the image no width to hit.
    const std::vector<Case> cases{
        {"as built", [](Scene&) {}, true},
        {"not a raycast target", [](Scene& s) { s.image->SetRaycastTarget(false); }, false},
        {"transparent", [](Scene& s) { s.image->SetColor({1, 1, 1, 0}); }, true},
        {"disabled", [](Scene& s) { s.image->SetEnabled(false); }, false},
        {"parent inactive", [](Scene& s) { s.panel->SetActive(false); }, false},
        {"canvas disabled", [](Scene& s) { s.canvas->SetEnabled(false); }, false},
        {"scaled flat", [](Scene& s) { s.image->GetTransform()->SetLocalScale({0, 1, 1}); }, false},
        {"group above blocks", [](Scene& s) { s.panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
        {"group above only not interactable",
         [](Scene& s) { s.panel->AddComponent<CanvasGroup>()->SetInteractable(false); }, true},
        {"blocking group disabled",
         [](Scene& s) {
             auto* group = s.panel->AddComponent<CanvasGroup>();
             group->SetBlocksRaycasts(false);
             // A disabled group counts as absent, so its setting no longer blocks the image below
             // it.
             group->SetEnabled(false);
         },
         true},
        {"a group ignoring its parents shields from the one above",
         [](Scene& s) {
             s.panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
             // The image's own group ends the search upwards, so the panel's blocking group is
             // never consulted.
             ObjectOf(s.image)->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
         },
         true},
    };
    for (const Case& c : cases) {
        Scene scene;
        scene.canvas = MakeCanvas("Canvas");
        scene.panel = MakeBox("Panel", ObjectOf(scene.canvas), {0, 0, 100, 100});
        scene.image = MakeImage("Image", scene.panel, {0, 0, 100, 100});
        c.change(scene);
        EXPECT_EQ(HitsAt({50, 50}), c.hit ? Strings{"Image"} : Strings{}) << c.name;
        // Every case uses the same place and the same names, so the canvas is destroyed at once to
        // keep its image from being hit in the next case.
        Platform::DestroyImmediate(ObjectOf(scene.canvas));
    }
}

TEST_F(GraphicRaycasterTest, PaddingMovesEachEdgeAndOnlyTheLowerAndLeftEdgesAreInside) {
    struct Case {
        Vector4 padding;  // left, bottom, right, top
        Vector2 point;
        bool hit;
    };
    // The image covers 100 to 200 on both axes. Padding {10, 20, 30, 40} shrinks that to x 110 to
    // 170 and y 120 to 160, so 110 is inside and 170 is outside. Negative padding widens it: -10
    // on each side gives 90 to 210, which takes in {95, 205}.
    const std::vector<Case> cases{
        {{}, {100, 100}, true},
        {{}, {199.9f, 199.9f}, true},
        {{}, {200, 150}, false},
        {{}, {150, 200}, false},
        {{10, 20, 30, 40}, {109, 150}, false},
        {{10, 20, 30, 40}, {110, 150}, true},
        {{10, 20, 30, 40}, {169.9f, 150}, true},
        {{10, 20, 30, 40}, {170, 150}, false},
        {{10, 20, 30, 40}, {150, 119}, false},
        {{10, 20, 30, 40}, {150, 120}, true},
        {{10, 20, 30, 40}, {150, 160}, false},
        {{-10, -10, -10, -10}, {95, 205}, true},
    };
    Canvas* canvas = MakeCanvas("Canvas");
    Image* image = MakeImage("Image", ObjectOf(canvas), {100, 100, 100, 100});
    for (const Case& c : cases) {
        // One image serves all cases, so the padding is replaced each time, including by zero.
        image->SetRaycastPadding(c.padding);
        EXPECT_EQ(!HitsAt(c.point).empty(), c.hit) << "padding (" << c.padding.x << ", " << c.padding.y << ", "
                                                   << c.padding.z << ", " << c.padding.w << ") at (" << c.point.x
                                                   << ", " << c.point.y << ")";
    }
}

TEST_F(GraphicRaycasterTest, ANestedCanvasIsHitByItsOwnRaycasterInItsOwnSorting) {
    Canvas* root = MakeCanvas("Root");
    // The last argument leaves the nested canvas without a raycaster, so its image cannot be hit
    // until one is added below.
    Canvas* nested = MakeCanvas("Nested", ObjectOf(root), false);
    MakeImage("NestedImage", ObjectOf(nested), {0, 0, 100, 100});
    MakeImage("RootImage", ObjectOf(root), {0, 0, 100, 100});
    EXPECT_EQ(HitsAt({50, 50}), Strings{"RootImage"}) << "the root's raycaster finds only its own graphics";
    ObjectOf(nested)->AddComponent<Platform::UI::GraphicRaycaster>();
    EXPECT_EQ(HitsAt({50, 50}), (Strings{"RootImage", "NestedImage"}))
        << "drawn inline with the root, before the root's later image";
    // The sorting order of a nested canvas takes effect only with the override; with it, 1 puts
    // the canvas above the root instead of in line with it.
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(1);
    EXPECT_EQ(HitsAt({50, 50}), (Strings{"NestedImage", "RootImage"})) << "sorted above the root";
}

TEST_F(GraphicRaycasterTest, OverlayCanvasesAboveOthersComeFirst) {
    Canvas* first = MakeCanvas("First");
    MakeImage("InFirst", ObjectOf(first), {0, 0, 100, 100});
    Canvas* second = MakeCanvas("Second");
    MakeImage("InSecond", ObjectOf(second), {0, 0, 100, 100});
    EXPECT_EQ(HitsAt({50, 50}), (Strings{"InSecond", "InFirst"})) << "equal orders: the later canvas draws on top";
    // A higher sorting order wins over the order of creation, so the first canvas now comes out on
    // top until the second is given 2.
    first->SetSortingOrder(1);
    EXPECT_EQ(HitsAt({50, 50}), (Strings{"InFirst", "InSecond"}));
    second->SetSortingOrder(2);
    EXPECT_EQ(HitsAt({50, 50}), (Strings{"InSecond", "InFirst"}));
}

TEST_F(GraphicRaycasterTest, ACameraCanvasIsHitThroughItsCamera) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The camera is moved and rolled so that the world position of a hit differs from its pixel,
    // and a result that ignored the camera could not pass.
    camera->GetTransform()->SetPosition({3, 4, -10});
    camera->GetTransform()->SetRotation(Platform::Quaternion::Euler(0, 0, 30));
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetPlaneDistance(20);
    MakeImage("Image", ObjectOf(canvas), {100, 100, 200, 200});
    const std::vector<RaycastResult> results = RaycastAt({150, 150});
    ASSERT_EQ(results.size(), 1u);
    // The distance is measured from the camera to the canvas, so it equals the plane distance set
    // above.
    EXPECT_NEAR(results[0].distance, 20, 1e-3f);
    EXPECT_TRUE(VectorNear(results[0].worldPosition, camera->ScreenToWorldPoint({150, 150, 20}), 1e-3f));
    // The image covers pixels 100 to 300, so 99 misses it and 299 hits it.
    EXPECT_EQ(HitsAt({99, 150}), Strings{}) << "canvas units are screen pixels through the camera too";
    EXPECT_EQ(HitsAt({299, 299}), Strings{"Image"});
    // The camera's pixels now begin at x 200, and the canvas with them. Screen x 350 is therefore
    // canvas x 150, inside the image, while screen x 150 lies left of the camera's area.
    camera->SetPixelRect({200, 0, 880, 1920});
    // The frame lets the canvas take up the camera's new rectangle before the next cast.
    RunFrames(1);
    EXPECT_EQ(HitsAt({150, 150}), Strings{}) << "outside the camera's pixels";
    EXPECT_EQ(HitsAt({350, 150}), Strings{"Image"}) << "the canvas starts where the camera's pixels do";
}

}  // namespace
}  // namespace UiTests
