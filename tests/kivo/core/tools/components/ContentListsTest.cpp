/*
 * Checks the arithmetic of three helpers that position the children of a content rectangle: a
 * horizontal list, a vertical list component and a layout with fixed slots. Each test builds real
 * UI objects under a shared content object, runs the helper once or more and reads back anchored
 * positions and sizes. Children start at (7, 8), so a coordinate that still has its start value
 * shows that the helper left that axis or child alone. The slot layout also reports problems as
 * console errors, which are compared in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/core/tools/components/ExplicitVerticalSlotLayout.h"
#include "kivo/core/tools/components/HorizontalContentList.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "support/VectorAssertions.h"

namespace {

using Kivo::Core::Tools::Components::ExplicitVerticalSlotLayout;
using Kivo::Core::Tools::Components::HorizontalContentList;
using Kivo::Core::Tools::Components::VerticalContentListComponent;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Testing::VectorNear;

class ContentListsTest : public Testing::LoggingTest {
protected:
    // The cast is unchecked, so this is for objects made with CreateUI, whose transform is a
    // RectTransform.
    static RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

    void SetUp() override {
        // The base set-up comes first, before any scene object is created.
        LoggingTest::SetUp();
        content = RectOf(GameObject::CreateUI("Content"));
    }

    RectTransform* content = nullptr;

    // A child of the content of that size, with an anchored position of (7, 8) to show what stays.
    RectTransform* AddChild(Vector2 size) {
        RectTransform* child = RectOf(GameObject::CreateUI("Child"));
        child->SetParent(content, false);
        child->SetSizeDelta(size);
        child->SetAnchoredPosition({7, 8});
        return child;
    }
};

TEST_F(ContentListsTest, TheHorizontalListPlacesItsActiveChildrenSideBySide) {
    RectTransform* first = AddChild({100, 30});
    AddChild({70, 30})->GetGameObject()->SetActive(false);
    RectTransform* second = AddChild({50, 30});
    // The height of 44 must survive, as the horizontal list sets the width alone.
    content->SetSizeDelta({0, 44});
    HorizontalContentList(content).CalculateAndArrangeContent();
    // Positions are centres: the first child is 100 wide and sits at 50. The second starts after
    // 100 plus a gap of 10 and sits at 110 + 25 = 135, and the content becomes 100 + 10 + 50 = 160
    // wide. The inactive child takes neither width nor gap.
    EXPECT_TRUE(VectorNear(first->AnchoredPosition(), {50, 8}));
    EXPECT_TRUE(VectorNear(second->AnchoredPosition(), {135, 8}));
    EXPECT_TRUE(VectorNear(content->SizeDelta(), {160, 44}));
    // With a gap of 0 the second child moves to 100 + 25 = 125. The width would now be 150, so the
    // 160 from the first run shows that the last argument turned resizing off.
    HorizontalContentList(content, 0, false).CalculateAndArrangeContent();
    EXPECT_TRUE(VectorNear(second->AnchoredPosition(), {125, 8}));
    EXPECT_TRUE(VectorNear(content->SizeDelta(), {160, 44})) << "the content's size was left";
}

TEST_F(ContentListsTest, TheVerticalListStacksItsChildrenBetweenTheMargins) {
    RectTransform* first = AddChild({30, 40});
    RectTransform* second = AddChild({30, 60});
    content->SetSizeDelta({33, 0});
    auto* list = GameObject::Create("List")->AddComponent<VerticalContentListComponent>();
    list->SetContent(content);
    list->CalculateAndArrangeContent();
    // The top margin is 100 and y runs downwards as negative: 100 + 40/2 = 120 for the first
    // child. The second starts at 100 + 40 + 10 = 150 and has its centre at 180. The content's
    // height is 100 + 40 + 10 + 60 plus a bottom margin of 500, which is 710.
    EXPECT_TRUE(VectorNear(first->AnchoredPosition(), {7, -120}));
    EXPECT_TRUE(VectorNear(second->AnchoredPosition(), {7, -180}));
    EXPECT_TRUE(VectorNear(content->SizeDelta(), {33, 710}));
}

TEST_F(ContentListsTest, EmptyListsSizeTheContentToTheirMarginsAlone) {
    AddChild({30, 40})->GetGameObject()->SetActive(false);
    HorizontalContentList(content).CalculateAndArrangeContent();
    EXPECT_EQ(content->SizeDelta().x, 0);
    auto* list = GameObject::Create("List")->AddComponent<VerticalContentListComponent>();
    list->SetContent(content);
    list->CalculateAndArrangeContent();
    // The margins of 100 and 500 remain; an inactive child adds neither height nor gap.
    EXPECT_EQ(content->SizeDelta().y, 600);
}

TEST_F(ContentListsTest, UnderAnInactiveContentOnlyTheVerticalListPlacesChildren) {
    RectTransform* child = AddChild({30, 40});
    // The child's own flag stays on while its parent is off. The horizontal list asks for activity
    // in the whole hierarchy and skips the child, whereas the vertical list looks at the child's
    // own flag.
    content->GetGameObject()->SetActive(false);
    HorizontalContentList(content).CalculateAndArrangeContent();
    EXPECT_TRUE(VectorNear(child->AnchoredPosition(), {7, 8})) << "not active in the hierarchy";
    auto* list = GameObject::Create("List")->AddComponent<VerticalContentListComponent>();
    list->SetContent(content);
    list->CalculateAndArrangeContent();
    EXPECT_TRUE(VectorNear(child->AnchoredPosition(), {7, -120})) << "active by itself";
}

TEST_F(ContentListsTest, WithoutContentTheListsDoNothing) {
    Testing::ConsoleCapture console;
    HorizontalContentList(nullptr).CalculateAndArrangeContent();
    // The component is used without SetContent, so its content is still unset; that is accepted
    // quietly.
    GameObject::Create("List")->AddComponent<VerticalContentListComponent>()->CalculateAndArrangeContent();
    EXPECT_EQ(console.Count(), 0u);
}

TEST_F(ContentListsTest, TheSlotLayoutPlacesTheActiveChildrenByTheLayoutOfTheirCount) {
    std::vector<RectTransform*> children{AddChild({1, 1}), AddChild({1, 1}), AddChild({1, 1}), AddChild({1, 1})};
    children[2]->GetGameObject()->SetActive(false);
    // Three of the four children are active, so the layout for 2 is passed over and the first of
    // the two layouts for 3 is used. Slots are counted over active children: children[3] is the
    // third one and gets -3. The x of 7 is kept.
    ExplicitVerticalSlotLayout layout(content, {{2, {10, 20}}, {3, {-1, -2, -3}}, {3, {5, 5, 5}}});
    layout.ApplyLayout();
    EXPECT_TRUE(VectorNear(children[0]->AnchoredPosition(), {7, -1}));
    EXPECT_TRUE(VectorNear(children[1]->AnchoredPosition(), {7, -2}));
    EXPECT_TRUE(VectorNear(children[2]->AnchoredPosition(), {7, 8})) << "inactive";
    EXPECT_TRUE(VectorNear(children[3]->AnchoredPosition(), {7, -3}));
}

TEST_F(ContentListsTest, TheSlotLayoutReportsWhatItCannotPlace) {
    for (int i = 0; i < 3; ++i) AddChild({1, 1});
    Testing::ConsoleCapture console;
    ExplicitVerticalSlotLayout unset;
    unset.ApplyLayout();
    ExplicitVerticalSlotLayout unmatched(content, {{2, {10, 20}}});
    unmatched.ApplyLayout();
    const std::vector<std::string> errors = console.ErrorTexts();
    // The layout without a container logs one error and stops. The one without a matching count
    // logs two, first for the failed search and then for having no layout to apply.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("Layout container is not set."), std::string::npos);
    EXPECT_NE(errors[1].find("No matching layout found for child count 3."), std::string::npos);
    EXPECT_NE(errors[2].find("No active layout found for current child count 3."), std::string::npos);
}

TEST_F(ContentListsTest, ASlotLayoutShortOfPositionsPlacesTheSlotsThatHaveOne) {
    std::vector<RectTransform*> children{AddChild({1, 1}), AddChild({1, 1}), AddChild({1, 1})};
    Testing::ConsoleCapture console;
    // The layout claims three slots but gives a single position. Slot 0 is placed at 30, while
    // slots 1 and 2 log one error each and their children stay where they were.
    ExplicitVerticalSlotLayout layout(content, {{3, {30}}});
    layout.ApplyLayout();
    EXPECT_TRUE(VectorNear(children[0]->AnchoredPosition(), {7, 30}));
    EXPECT_TRUE(VectorNear(children[2]->AnchoredPosition(), {7, 8}));
    const std::vector<std::string> errors = console.ErrorTexts();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Layout for 3 slots has no anchored position for slot 1."), std::string::npos);
    EXPECT_NE(errors[1].find("Layout for 3 slots has no anchored position for slot 2."), std::string::npos);
}

}  // namespace
