/*
 * Checks which raycasters EventSystem::RaycastAll asks and how it sorts their hits. Each stub
 * reports at most one hit, with ranking values taken from a Side, so a case can set two hits
 * against each other on chosen keys. RaycastNames runs the query and gives the names of the hit
 * objects, best first. Camera depth outranks the priorities, sort order priority comes before
 * render order priority, and the index decides when all else is equal.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/app/Debug.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RaycastResult.h"

namespace UiTests {
namespace {

using Platform::Camera;
using Platform::GameObject;
using Platform::SortingLayer;
using Platform::UI::BaseRaycaster;
using Platform::UI::EventSystem;
using Platform::UI::PointerEventData;
using Platform::UI::RaycastResult;

// Reports one hit on its own object with the values it is given, or destroys another raycaster.
class StubRaycaster : public BaseRaycaster {
public:
    // A null camera makes the camera depth drop out of the comparison.
    Camera* camera = nullptr;
    int sortOrderPriority = INT_MIN;
    int renderOrderPriority = INT_MIN;
    RaycastResult hit;
    GameObject* destroys = nullptr;
    bool throws = false;
    // Counts the calls, which tells a raycaster that was never asked from one that was asked and
    // found nothing.
    int asked = 0;

    void Raycast(PointerEventData&, std::vector<RaycastResult>& results) override {
        ++asked;
        // Destroying and throwing both come before the hit is added. The other raycaster thus
        // vanishes while the event system is still going through them, and a failing stub leaves
        // no result behind.
        if (destroys) Platform::DestroyImmediate(destroys);
        if (throws) throw std::runtime_error("raycast failed");
        RaycastResult& result = results.emplace_back(hit);
        // These three replace whatever the prepared hit holds. The index is the hit's place in the
        // shared list, so the first stub asked gets 0 and the second 1.
        result.gameObject = GetGameObject();
        result.module = this;
        result.index = static_cast<int>(results.size()) - 1;
    }
    Camera* EventCamera() const override { return camera; }
    int SortOrderPriority() const override { return sortOrderPriority; }
    int RenderOrderPriority() const override { return renderOrderPriority; }
};

struct Side {
    // Both sides of a case share these defaults, so a key that the case does not name ties and
    // leaves the decision to another.
    int sortOrderPriority = INT_MIN;
    int renderOrderPriority = INT_MIN;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;
    float distance = 0;
    float cameraDepth = NAN;  // NAN: no camera
};

struct OrderCase {
    const char* name;
    Side a;  // registered first
    Side b;
    bool bUnderA;  // b's object is a child of a's: the two share a root raycaster
    const char* first;
};

class RaycastAllTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Layers rank by their place in this list, not by id: Back has the highest id, 7, yet
        // comes first and so lies behind Front with id 3.
        SortingLayer::SetLayers({{"Back", 7}, {"Default", 0}, {"Front", 3}});
    }
    void TearDown() override {
        // The layer list is static state, so it goes back to the default layer alone and later
        // tests do not inherit these three.
        SortingLayer::SetLayers({{"Default", 0}});
        UiTest::TearDown();
    }

    StubRaycaster* Stub(const char* name, const Side& side, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->GetTransform()->SetParent(parent->GetTransform());
        auto* stub = object->AddComponent<StubRaycaster>();
        stub->sortOrderPriority = side.sortOrderPriority;
        stub->renderOrderPriority = side.renderOrderPriority;
        stub->hit.sortingLayer = side.sortingLayer;
        stub->hit.sortingOrder = side.sortingOrder;
        stub->hit.depth = side.depth;
        stub->hit.distance = side.distance;
        // NAN is not equal even to itself, so a comparison with == could not find it.
        if (!std::isnan(side.cameraDepth)) {
            // The camera gets an object of its own, which is not destroyed along with the stub's.
            stub->camera = GameObject::Create("Camera")->AddComponent<Camera>();
            stub->camera->SetDepth(side.cameraDepth);
        }
        return stub;
    }

    std::vector<std::string> RaycastNames() {
        PointerEventData data(events);
        std::vector<RaycastResult> results;
        EventSystem::RaycastAll(data, results);
        std::vector<std::string> names;
        for (const RaycastResult& result : results) names.push_back(result.gameObject->Name());
        return names;
    }
};

TEST_F(RaycastAllTest, ResultsOfTwoRaycastersComeInTheEventSystemsOrder) {
    // The ids that SetUp gives to these two layers.
    const int front = 3, back = 7;
    // Several cases let another key point the other way, so a wrong precedence changes the winner.
    // With sorting orders 1 and 2, for example, B wins although its distance of 9 is larger than
    // A's 0.
    const std::vector<OrderCase> cases{
        {"all equal: the earlier index", {}, {}, false, "A"},
        {"the smaller distance (a hierarchy-ranked raycaster gives minus its depth)", {.distance = -2},
         {.distance = -5}, false, "B"},
        {"the larger depth under one root raycaster", {.depth = 5, .distance = 1}, {.depth = 1}, true, "A"},
        {"depths of different roots do not compare", {.depth = 5, .distance = 1}, {.depth = 1}, false, "B"},
        {"the higher sorting order", {.sortingOrder = 1}, {.sortingOrder = 2, .distance = 9}, false, "B"},
        {"the sorting layer later in the list, whatever its id",
         {.sortingLayer = front},
         {.sortingLayer = back, .sortingOrder = 10},
         false,
         "A"},
        {"the higher render order priority", {.renderOrderPriority = 2}, {.renderOrderPriority = 1, .sortingOrder = 5},
         false, "A"},
        {"sort order priority before render order priority",
         {.sortOrderPriority = 1, .renderOrderPriority = 0},
         {.sortOrderPriority = 0, .renderOrderPriority = 5},
         false,
         "A"},
        {"the deeper camera before any priority", {.cameraDepth = 1}, {.sortOrderPriority = 9, .cameraDepth = 0},
         false, "A"},
        {"camera depth counts only when both have a camera", {.cameraDepth = 5}, {.sortOrderPriority = 9}, false,
         "B"},
    };
    for (const OrderCase& c : cases) {
        StubRaycaster* a = Stub("A", c.a);
        StubRaycaster* b = Stub("B", c.b, c.bUnderA ? a->GetGameObject() : nullptr);
        const std::vector<std::string> names = RaycastNames();
        ASSERT_EQ(names.size(), 2u) << c.name;
        EXPECT_EQ(names[0], c.first) << c.name;
        // b goes first because it may be a child of a: destroying a's object first would take b
        // with it and leave this loop with a dangling pointer. The cameras have to be destroyed
        // separately, as they are on their own objects.
        for (StubRaycaster* stub : {b, a}) {
            if (stub->camera) Platform::DestroyImmediate(stub->camera->GetGameObject());
            Platform::DestroyImmediate(stub->GetGameObject());
        }
    }
}

TEST_F(RaycastAllTest, OnlyLiveEnabledRaycastersAreAskedEvenWhenOneDestroysAnotherOrFails) {
    Platform::Debug::SetEcho(false);
    // The order of creation matters. Failing is asked first, to show that its exception does not
    // stop the others, and Destroyer comes before Victim, so that Victim is still waiting for its
    // turn when it is destroyed.
    Stub("Failing", {})->throws = true;
    StubRaycaster* destroyer = Stub("Destroyer", {});
    StubRaycaster* victim = Stub("Victim", {});
    StubRaycaster* disabled = Stub("Disabled", {});
    StubRaycaster* inactive = Stub("Inactive", {});
    disabled->SetEnabled(false);
    inactive->GetGameObject()->SetActive(false);
    destroyer->destroys = victim->GetGameObject();
    EXPECT_EQ(RaycastNames(), std::vector<std::string>{"Destroyer"});
    EXPECT_EQ(disabled->asked, 0);
    EXPECT_EQ(inactive->asked, 0);
    // The victim is gone by now, so the pointer must be cleared before the next query, which would
    // use it again.
    destroyer->destroys = nullptr;
    disabled->SetEnabled(true);
    // The re-enabled raycaster is asked again, while the one on the inactive object stays out.
    EXPECT_EQ(RaycastNames(), (std::vector<std::string>{"Destroyer", "Disabled"}));
}

}  // namespace
}  // namespace UiTests
