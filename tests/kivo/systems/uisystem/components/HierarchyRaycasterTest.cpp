/*
 * Checks which UI elements a screen point hits through rect and button raycasters, and in what
 * order the hits come back. The fixture sets up both raycaster kinds on one main canvas, and the
 * tests place boxes on it and send points through the event system, reading the names of the hit
 * objects from front to back. Tests about ranking refresh the depths once the hierarchy is built
 * and before they cast. Where the event system would hide or alter what a raycaster reports, a
 * test calls Raycast on it directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kivo/core/engineuireplacements/SimpleImage.h"
#include "kivo/systems/uisystem/components/ButtonRaycaster.h"
#include "kivo/systems/uisystem/components/RaycasterUtilities.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/CanvasTestSupport.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::EngineUIReplacements::SimpleImage;
using Kivo::Systems::UISystem::Components::ButtonRaycaster;
using Kivo::Systems::UISystem::Components::HierarchyRaycaster;
using Kivo::Systems::UISystem::Components::RaycasterUtilities;
using Kivo::Systems::UISystem::Components::RectRaycaster;
using Platform::GameObject;
using Platform::Rect;
using Platform::Vector2;
using Platform::Vector3;
using Platform::UI::BaseRaycaster;
using Platform::UI::Canvas;
using Platform::UI::PointerEventData;
using Platform::UI::RaycastResult;
using Strings = std::vector<std::string>;
using UiTests::MakeBox;
using UiTests::ObjectOf;

class HierarchyRaycasterTest : public Testing::PlatformTest {
protected:
    // The base set-up runs first, then the main canvas is made, because both Initialize calls take
    // its transform. The two raycaster types are initialised separately, and the tests mix them on
    // the same canvas.
    void SetUp() override {
        PlatformTest::SetUp();
        main = UiTests::MakeCanvas("Main", nullptr, false);
        RectRaycaster::Initialize(main->GetTransform(), nullptr);
        ButtonRaycaster::Initialize(main->GetTransform(), nullptr);
    }

    RectRaycaster* AddRect(const std::string& name, GameObject* parent, Rect area) {
        return MakeBox(name, parent, area)->AddComponent<RectRaycaster>();
    }

    // The image has to be handed over explicitly: a ButtonRaycaster added on its own has a null
    // image and reports no hits, as a later test shows. Image and raycaster sit on the same
    // object, so the box given here is also the image's area.
    ButtonRaycaster* AddButton(const std::string& name, GameObject* parent, Rect area) {
        GameObject* object = MakeBox(name, parent, area);
        auto* raycaster = object->AddComponent<ButtonRaycaster>();
        raycaster->SetSimpleImage(object->AddComponent<SimpleImage>());
        return raycaster;
    }

    // What a view controller does before it takes presses.
    static void RefreshAll() {
        // Walks the list of registered raycasters, which holds both kinds, so that rects and
        // buttons are given depths that can be compared. It must run after the hierarchy is
        // complete, or elements would be ranked by an outdated place.
        for (BaseRaycaster* raycaster : BaseRaycaster::AllRaycasters()) RaycasterUtilities::RefreshDepth(raycaster);
    }

    static std::vector<RaycastResult> RaycastAt(Vector2 point) {
        PointerEventData data;
        data.position = point;
        std::vector<RaycastResult> results;
        Platform::UI::EventSystem::RaycastAll(data, results);
        return results;
    }

    // Keeps the order of the event system, so the first name is the frontmost hit. An empty list
    // means that nothing was hit.
    static Strings HitsAt(Vector2 point) {
        Strings names;
        for (const RaycastResult& result : RaycastAt(point)) names.push_back(result.gameObject->Name());
        return names;
    }

    Canvas* main = nullptr;
};

TEST_F(HierarchyRaycasterTest, TheElementWalkedLaterInTheHierarchyComesFirst) {
    struct Case {
        const char* name;
        std::function<void(GameObject* canvas)> build;
        Strings order;
    };
    // Spans 100 to 300 on both axes, so the point {150, 150} used for all cases lies inside it.
    // Overlapping boxes leave the ranking as the sole difference between the elements.
    const Rect box{100, 100, 200, 200};
    const std::vector<Case> cases{
        {"the later sibling",
         [&](GameObject* canvas) {
             AddRect("Earlier", canvas, box);
             AddRect("Later", canvas, box);
         },
         {"Later", "Earlier"}},
        {"a child of the later element before the later element",
         [&](GameObject* canvas) {
             AddRect("Earlier", canvas, box);
             GameObject* later = ObjectOf(AddRect("Later", canvas, box));
             AddRect("LaterChild", later, {0, 0, 200, 200});
         },
         {"LaterChild", "Later", "Earlier"}},
        {"the later sibling before a child of the earlier element",
         [&](GameObject* canvas) {
             GameObject* earlier = ObjectOf(AddRect("Earlier", canvas, box));
             AddRect("EarlierChild", earlier, {0, 0, 200, 200});
             AddRect("Later", canvas, box);
         },
         {"Later", "EarlierChild", "Earlier"}},
        {"hierarchy, not the order the raycasters were enabled in",
         [&](GameObject* canvas) {
             RectRaycaster* earlier = AddRect("Earlier", canvas, box);
             AddRect("Later", canvas, box);
             // Switching the raycaster off and on enables it after Later. If hits were ranked by
             // the order of enabling, the two would change places, but the expected order stays
             // that of the hierarchy.
             earlier->SetEnabled(false);
             earlier->SetEnabled(true);
         },
         {"Later", "Earlier"}},
        {"rect and button raycasters rank together",
         [&](GameObject* canvas) {
             AddButton("EarlierButton", canvas, box);
             AddRect("Later", canvas, box);
             AddButton("LastButton", canvas, box);
         },
         {"LastButton", "Later", "EarlierButton"}},
        {"a canvas sorted higher wins over a later element",
         [&](GameObject* canvas) {
             // Front is the earlier sibling, so by hierarchy alone InBack would come first. The
             // sorting order of 5 has to outweigh that.
             Canvas* front = UiTests::MakeCanvas("Front", canvas, false);
             front->SetOverrideSorting(true);
             front->SetSortingOrder(5);
             Canvas* back = UiTests::MakeCanvas("Back", canvas, false);
             back->SetOverrideSorting(true);
             AddRect("InFront", ObjectOf(front), box);
             AddRect("InBack", ObjectOf(back), box);
         },
         {"InFront", "InBack"}},
        {"a nested canvas that does not override sorting counts with its parent's",
         [&](GameObject* canvas) {
             Canvas* front = UiTests::MakeCanvas("Front", canvas, false);
             front->SetOverrideSorting(true);
             front->SetSortingOrder(5);
             Canvas* back = UiTests::MakeCanvas("Back", canvas, false);
             back->SetOverrideSorting(true);
             // Inner asks for 9, which would beat Front's 5 if it counted. Since it does not
             // override sorting, InBack ranks with the order of Back and comes second.
             Canvas* inner = UiTests::MakeCanvas("Inner", ObjectOf(back), false);
             inner->SetSortingOrder(9);  // not in force: it does not override
             AddRect("InFront", ObjectOf(front), box);
             AddRect("InBack", ObjectOf(inner), box);
         },
         {"InFront", "InBack"}},
    };
    for (const Case& c : cases) {
        GameObject* canvas = ObjectOf(UiTests::MakeCanvas("Screen", ObjectOf(main), false));
        c.build(canvas);
        // The raycasters were only just created by the build function, so their depths are brought
        // up to date before the point is cast.
        RefreshAll();
        EXPECT_EQ(HitsAt({150, 150}), c.order) << c.name;
        // The next case casts at the same point, so the elements of this one have to be gone by
        // then or they would show up among its hits.
        Platform::DestroyImmediate(canvas);
    }
}

TEST_F(HierarchyRaycasterTest, AHitCarriesTheValuesThatRankItByHierarchy) {
    Canvas* screen = UiTests::MakeCanvas("Screen", ObjectOf(main), false);
    screen->SetOverrideSorting(true);
    screen->SetSortingOrder(3);
    // This box does not contain the point cast below. It is there to come before Hit in the
    // hierarchy and push its depth up: 3 fits a walk that counts Main as 0, Screen as 1, Before as
    // 2 and Hit as 3.
    AddRect("Before", ObjectOf(screen), {0, 0, 10, 10});
    RectRaycaster* raycaster = AddRect("Hit", ObjectOf(screen), {100, 100, 200, 200});
    // The turn makes the normal differ from a plain axis. It narrows the 200 wide box to about 173
    // units on the screen, and x 120 still falls inside it.
    raycaster->GetTransform()->SetLocalRotation(Platform::Quaternion::Euler(0, 30, 0));
    raycaster->Refresh();
    ASSERT_EQ(raycaster->Depth(), 3);

    PointerEventData data;
    data.position = {120, 150};
    // Two blank results are already in the list, which shows that Raycast appends and does not
    // clear. The new hit is therefore the third, and its index is 2.
    std::vector<RaycastResult> results(2);
    raycaster->Raycast(data, results);
    ASSERT_EQ(results.size(), 3u);
    const RaycastResult& hit = results[2];
    EXPECT_EQ(hit.gameObject.GetOrNull(), ObjectOf(raycaster));
    EXPECT_EQ(hit.module.GetOrNull(), raycaster);
    // The distance is the negated depth, so an element walked later gets a smaller distance and
    // sorts as nearer. The depth field of the result stays 0 and plays no part in this ranking.
    EXPECT_EQ(hit.distance, -3.0f);
    EXPECT_EQ(hit.index, 2) << "the results already in the list";
    EXPECT_EQ(hit.depth, 0);
    EXPECT_EQ(hit.sortingLayer, 0);
    // This 3 is the sorting order set on the Screen canvas. It equals the raycaster's depth by
    // coincidence, so a change to one of the two numbers does not call for a change to the other.
    EXPECT_EQ(hit.sortingOrder, 3);
    EXPECT_EQ(hit.worldPosition, (Vector3{0, 0, 0}));
    // The unturned normal is (0, 0, -1). Turned 30 degrees about Y it becomes (-sin 30°, 0, -cos
    // 30°), about (-0.5, 0, -0.866).
    const float turn = 30 * 3.14159265f / 180;
    EXPECT_TRUE(Testing::VectorNear(hit.worldNormal, Vector3{-std::sin(turn), 0, -std::cos(turn)}, 1e-5f));
    EXPECT_EQ(hit.screenPosition, (Vector2{120, 150}));
    EXPECT_EQ(hit.displayIndex, 0);
    EXPECT_EQ(raycaster->EventCamera(), nullptr);
}

TEST_F(HierarchyRaycasterTest, ARectRaycasterHitsItsRectangleWithItsLowerAndLeftEdges) {
    RectRaycaster* own = AddRect("Own", ObjectOf(main), {100, 100, 100, 100});
    struct Case {
        Vector2 point;
        bool hit;
    };
    // The box runs from 100 to 200. Points on the lower and left edges belong to it and points on
    // the upper and right edges do not, so two boxes side by side never both claim a point on
    // their shared edge.
    for (const Case& c : std::vector<Case>{{{100, 100}, true},
                                           {{199.9f, 199.9f}, true},
                                           {{200, 150}, false},
                                           {{150, 200}, false},
                                           {{99.9f, 150}, false}})
        EXPECT_EQ(HitsAt(c.point), c.hit ? Strings{"Own"} : Strings{}) << c.point.x << ", " << c.point.y;

    // The area hit and the object reported are separate things: the new rectangle spans 400 to
    // 450, so {420, 420} hits while {150, 150} no longer does, yet the result still names Own.
    own->SetRectTransform(UiTests::RectOf(MakeBox("Elsewhere", ObjectOf(main), {400, 400, 50, 50})));
    EXPECT_EQ(HitsAt({150, 150}), Strings{}) << "another rectangle replaces its own";
    EXPECT_EQ(HitsAt({420, 420}), Strings{"Own"}) << "the hit is still on the raycaster's object";
}

// Padding moves the edges of the 100 to 200 box inwards. Left 10 puts that edge at 110, so 109
// misses and 110 hits; right 30 puts it at 170, which is itself outside, so 169 is the last whole
// number to hit. A left padding of -10 moves the edge out to 90, and 95 hits.
TEST_F(HierarchyRaycasterTest, AButtonRaycasterHitsItsImageLessThePadding) {
    ButtonRaycaster* button = AddButton("Button", ObjectOf(main), {100, 100, 100, 100});
    struct Case {
        const char* name;
        Platform::Vector4 padding;  // left, bottom, right, top
        Vector2 point;
        bool hit;
    };
    const std::vector<Case> cases{
        {"left padding keeps out", {10, 0, 0, 0}, {109, 150}, false},
        {"inside the left padding", {10, 0, 0, 0}, {110, 150}, true},
        {"bottom padding keeps out", {0, 20, 0, 0}, {150, 119}, false},
        {"inside the bottom padding", {0, 20, 0, 0}, {150, 120}, true},
        {"right padding keeps out", {0, 0, 30, 0}, {170, 150}, false},
        {"inside the right padding", {0, 0, 30, 0}, {169, 150}, true},
        {"top padding keeps out", {0, 0, 0, 40}, {150, 160}, false},
        {"inside the top padding", {0, 0, 0, 40}, {150, 159}, true},
        {"negative padding grows the area", {-10, 0, 0, 0}, {95, 150}, true},
    };
    for (const Case& c : cases) {
        // All four sides are set anew for each case, so one button can serve the whole table
        // without anything carried over.
        button->SimpleImage()->SetRaycastPadding(c.padding);
        EXPECT_EQ(HitsAt(c.point), c.hit ? Strings{"Button"} : Strings{}) << c.name;
    }
}

TEST_F(HierarchyRaycasterTest, AButtonRaycasterAsksItsImagesAlphaTest) {
    ButtonRaycaster* button = AddButton("Button", ObjectOf(main), {100, 100, 100, 100});
    auto sprite = std::make_shared<Platform::Sprite>();
    // Two pixels stretched over the box from 100 to 200 put the border between transparent and
    // opaque at x 150. The point at 120 samples the left pixel and the one at 180 the right pixel,
    // which is made opaque below.
    sprite->texture = std::make_shared<Platform::Texture2D>(2, 1);  // left half transparent
    sprite->texture->SetPixel(1, 0, {1, 1, 1, 1});
    sprite->rect = {0, 0, 2, 1};
    // The image is given a raw pointer. The local shared pointer keeps the sprite alive until the
    // test has made its last cast.
    button->SimpleImage()->SetSprite(sprite.get());

    EXPECT_EQ(HitsAt({120, 150}), Strings{"Button"}) << "no threshold: every point";
    // With a minimum of 0.5 the left pixel, of alpha 0, lets the point through, while the right
    // pixel, of alpha 1, still takes it.
    button->SimpleImage()->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_EQ(HitsAt({120, 150}), Strings{});
    EXPECT_EQ(HitsAt({180, 150}), Strings{"Button"});
}

TEST_F(HierarchyRaycasterTest, ARaycasterThatIsOffReportsNothing) {
    struct Case {
        const char* name;
        std::function<void(BaseRaycaster&)> switchOff;
    };
    const std::vector<Case> cases{
        {"disabled", [](BaseRaycaster& r) { r.SetEnabled(false); }},
        {"its object inactive", [](BaseRaycaster& r) { ObjectOf(&r)->SetActive(false); }},
        {"its parent inactive", [](BaseRaycaster& r) { r.GetTransform()->Parent()->GetGameObject()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        GameObject* parent = MakeBox("Parent", ObjectOf(main), {0, 0, 400, 400});
        // Both raycasters hang under the same parent, so in the last case the parent is already
        // inactive when the second one is switched off. Setting it inactive again makes no
        // difference.
        std::vector<BaseRaycaster*> raycasters{AddRect("Rect", parent, {100, 100, 100, 100}),
                                               AddButton("Button", parent, {100, 100, 100, 100})};
        for (BaseRaycaster* raycaster : raycasters) {
            c.switchOff(*raycaster);
            PointerEventData data;
            data.position = {150, 150};
            std::vector<RaycastResult> results;
            raycaster->Raycast(data, results);  // asked directly: the event system would skip it
            EXPECT_TRUE(results.empty()) << c.name << ", " << ObjectOf(raycaster)->Name();
        }
        // The switches are never undone, so each case builds a new parent with new raycasters and
        // removes them here.
        Platform::DestroyImmediate(parent);
    }
}

TEST_F(HierarchyRaycasterTest, AButtonRaycasterWithoutALiveImageReportsNothing) {
    ButtonRaycaster* unset = MakeBox("Unset", ObjectOf(main), {100, 100, 100, 100})->AddComponent<ButtonRaycaster>();
    ButtonRaycaster* destroyed = AddButton("Destroyed", ObjectOf(main), {100, 100, 100, 100});
    // Destroys just the image component. The raycaster and its object live on, so the raycaster
    // has to notice that the image it refers to is gone.
    Platform::DestroyImmediate(destroyed->SimpleImage());
    EXPECT_EQ(unset->SimpleImage(), nullptr);
    // Both boxes contain this point, so the empty list proves that neither the unset nor the
    // destroyed image gives a hit.
    EXPECT_EQ(HitsAt({150, 150}), Strings{});
}

TEST_F(HierarchyRaycasterTest, OutsideEveryCanvasTheHitHasTheDefaultSorting) {
    // Created without a parent, so there is no canvas above it. Refresh must cope with that, and
    // the hit falls back to sorting layer 0 and order 0.
    GameObject* loose = GameObject::CreateUI("Loose");
    auto* raycaster = loose->AddComponent<RectRaycaster>();
    UiTests::RectOf(loose)->SetSizeDelta({100, 100});
    raycaster->Refresh();
    EXPECT_EQ(raycaster->ParentCanvas(), nullptr);
    const std::vector<RaycastResult> results = RaycastAt({0, 0});
    // An assertion and not an expectation, because the lines below read the first element, which
    // an empty list does not have.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].sortingLayer, 0);
    EXPECT_EQ(results[0].sortingOrder, 0);
}

}  // namespace
