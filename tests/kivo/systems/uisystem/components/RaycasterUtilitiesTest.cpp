/*
 * Checks how UI elements are ranked by a depth-first walk and how raycasters take that rank as
 * their depth. The fixture builds the small hierarchy drawn below, and the expected numbers are
 * counted from it by hand, so a change to the tree changes them. The static helpers are called
 * directly first. Raycaster components are then added to elements, with Initialize giving the
 * roots to their type beforehand, and their depth is read around a refresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/systems/uisystem/components/ButtonRaycaster.h"
#include "kivo/systems/uisystem/components/RaycasterUtilities.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/GraphicRaycaster.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Systems::UISystem::Components::ButtonRaycaster;
using Kivo::Systems::UISystem::Components::RaycasterUtilities;
using Kivo::Systems::UISystem::Components::RectRaycaster;
using Platform::GameObject;
using Platform::Transform;

// Stage
// └ Root
//   ├ A
//   │ ├ A1
//   │ └ A2
//   │   └ A2a
//   ├ B
//   └ C
//     └ C1
class RaycasterUtilitiesTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // A parent must be made before its children, since Make looks it up by name among the
        // objects made so far. Siblings rank in the order they are made, so moving a line here
        // shifts the expected depths.
        Make("Stage", nullptr);
        Make("Root", "Stage");
        Make("A", "Root");
        Make("A1", "A");
        Make("A2", "A");
        Make("A2a", "A2");
        Make("B", "Root");
        Make("C", "Root");
        Make("C1", "C");
    }

    GameObject* Make(const std::string& name, const char* parent) {
        GameObject* object = GameObject::CreateUI(name);
        if (parent) object->GetTransform()->SetParent(T(parent));
        objects.push_back(object);
        return object;
    }

    Transform* T(const std::string& name) const {
        // The first match wins, so names must stay unique within the tree; an unknown name gives
        // null.
        for (GameObject* object : objects)
            if (object->Name() == name) return object->GetTransform();
        return nullptr;
    }

    std::vector<GameObject*> objects;
};

TEST_F(RaycasterUtilitiesTest, DepthIsThePlaceInADepthFirstWalkBelowTheNearestRoot) {
    struct Case {
        const char* element;
        const char* root;
        const char* optionalRoot;
        int depth;
    };
    // A2a with the roots Stage and A gives 3: A is the nearer one, and the walk below it meets A1,
    // A2 and then A2a. B without roots gives 6, one more than below Root, because Stage is then 0
    // and Root itself takes 1.
    const std::vector<Case> cases{
        {"A", "Root", nullptr, 1},
        {"A1", "Root", nullptr, 2},
        {"A2", "Root", nullptr, 3},
        {"A2a", "Root", nullptr, 4},
        {"B", "Root", nullptr, 5},  // after A and its three descendants
        {"C", "Root", nullptr, 6},
        {"C1", "Root", nullptr, 7},
        {"Root", "Root", nullptr, 0},
        {"A2a", "Stage", "A", 3},  // the walk stops at whichever root it meets first
        {"A2a", "A", "Stage", 3},
        {"B", nullptr, nullptr, 6},  // without roots it counts up to the scene root
        {"Stage", nullptr, nullptr, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RaycasterUtilities::CalculateDepth(T(c.element), c.root ? T(c.root) : nullptr,
                                                     c.optionalRoot ? T(c.optionalRoot) : nullptr),
                  c.depth)
            << c.element << " below " << (c.root ? c.root : "none") << " / "
            << (c.optionalRoot ? c.optionalRoot : "none");
    EXPECT_EQ(RaycasterUtilities::CalculateDepth(nullptr, T("Root"), nullptr), 0);
}

TEST_F(RaycasterUtilitiesTest, AllChildrenCountCountsEveryLevel) {
    // The seven are A, A1, A2, A2a, B, C and C1; the element asked about is not counted.
    EXPECT_EQ(RaycasterUtilities::AllChildrenCount(T("Root")), 7);
    EXPECT_EQ(RaycasterUtilities::AllChildrenCount(T("A")), 3);
    EXPECT_EQ(RaycasterUtilities::AllChildrenCount(T("C1")), 0);
    EXPECT_EQ(RaycasterUtilities::AllChildrenCount(nullptr), 0);
}

TEST_F(RaycasterUtilitiesTest, RefreshDepthRefreshesOnlyTheHierarchyRankedRaycasters) {
    // The roots are given to the type and not to a component, so both types need theirs before the
    // refreshes below.
    RectRaycaster::Initialize(T("Root"), nullptr);
    ButtonRaycaster::Initialize(T("Root"), nullptr);
    auto* rect = T("C1")->GetGameObject()->AddComponent<RectRaycaster>();
    auto* button = T("B")->GetGameObject()->AddComponent<ButtonRaycaster>();
    auto* graphic = T("A")->GetGameObject()->AddComponent<Platform::UI::GraphicRaycaster>();
    EXPECT_EQ(rect->Depth(), 0) << "no depth before a refresh";

    RaycasterUtilities::RefreshDepth(rect);
    RaycasterUtilities::RefreshDepth(button);
    // This call and the next have no expectation of their own: a GraphicRaycaster and null only
    // have to pass through without failing.
    RaycasterUtilities::RefreshDepth(graphic);
    RaycasterUtilities::RefreshDepth(nullptr);
    EXPECT_EQ(rect->Depth(), 7);
    EXPECT_EQ(button->Depth(), 5);

    // A3 comes after A2a in the walk and ahead of B, so C1 moves from 7 to 8.
    Make("A3", "A");
    EXPECT_EQ(rect->Depth(), 7) << "a hierarchy change counts only after a refresh";
    RaycasterUtilities::RefreshDepth(rect);
    EXPECT_EQ(rect->Depth(), 8);
}

TEST_F(RaycasterUtilitiesTest, EachRaycasterTypeCountsBelowItsOwnRoots) {
    RectRaycaster::Initialize(T("Root"), nullptr);
    ButtonRaycaster::Initialize(T("A"), nullptr);
    // Both components sit on A2a, so only the roots differ. Below Root it follows A, A1 and A2 and
    // gets 4; below A it follows just A1 and A2 and gets 3.
    auto* rect = T("A2a")->GetGameObject()->AddComponent<RectRaycaster>();
    auto* button = T("A2a")->GetGameObject()->AddComponent<ButtonRaycaster>();
    rect->Refresh();
    button->Refresh();
    EXPECT_EQ(rect->Depth(), 4);
    EXPECT_EQ(button->Depth(), 3);
}

}  // namespace
