#include "platform/ui/TemplateLayout.h"

#include <gtest/gtest.h>

#include "CanvasTestSupport.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

using Platform::GameObject;
using Platform::Vector2;
using Platform::UI::TemplateLayout;

// A 1000 x 800 parent on an overlay canvas; places are read against its lower left corner.
class TemplateLayoutTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::UI::Canvas* canvas = UiTests::MakeCanvas("Canvas");
        parent = UiTests::MakeBox("Parent", canvas->GetGameObject(), {100, 50, 1000, 800});
    }
    // The lower left and upper right corners of the object, from the parent's lower left.
    std::pair<Vector2, Vector2> Corners(GameObject& object) const {
        const auto origin = UiTests::RectOf(parent)->GetWorldCorners()[0];
        const auto corners = UiTests::RectOf(&object)->GetWorldCorners();
        return {{corners[0].x - origin.x, corners[0].y - origin.y}, {corners[2].x - origin.x, corners[2].y - origin.y}};
    }

    GameObject* parent = nullptr;
};

TEST_F(TemplateLayoutTest, ABoxHangsAtItsAnchorMovedByItsOffset) {
    const struct {
        Vector2 anchor, offset, size, lowerLeft, upperRight;
    } cases[] = {
        {{0.5f, 1}, {20, -30}, {200, 100}, {420, 670}, {620, 770}},  // from the top centre
        {{0, 1}, {10, -5}, {100, 50}, {10, 745}, {110, 795}},         // from the top left
        {{1, 0}, {0, 0}, {120, 120}, {880, 0}, {1000, 120}},          // in the lower right corner
    };
    for (const auto& c : cases) {
        GameObject& box = TemplateLayout::AddBox(*parent, "Box", c.anchor, c.offset, c.size);
        EXPECT_EQ(box.GetTransform()->Parent(), parent->GetTransform());
        const auto [lowerLeft, upperRight] = Corners(box);
        EXPECT_EQ(lowerLeft, c.lowerLeft) << c.anchor.x << "," << c.anchor.y;
        EXPECT_EQ(upperRight, c.upperRight) << c.anchor.x << "," << c.anchor.y;
    }
}

TEST_F(TemplateLayoutTest, AStretchedChildFillsItsParentButForTheTopItLeaves) {
    GameObject& full = TemplateLayout::AddChild(*parent, "Full");
    TemplateLayout::Stretch(full);
    EXPECT_EQ(Corners(full), (std::pair<Vector2, Vector2>{{0, 0}, {1000, 800}}));
    GameObject& below = TemplateLayout::AddChild(*parent, "Below");
    TemplateLayout::Stretch(below, 40);
    EXPECT_EQ(Corners(below), (std::pair<Vector2, Vector2>{{0, 0}, {1000, 760}}));
}

// Before the shared layout, the admin templates took any object's transform as a UI rectangle.
TEST_F(TemplateLayoutTest, AnObjectWithoutAUIRectangleIsAClearError) {
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_THROW(TemplateLayout::Rect(*plain), Platform::InvalidOperationException);
    EXPECT_THROW(TemplateLayout::Place(*plain, {0.5f, 0.5f}, {10, 10}), Platform::InvalidOperationException);
}

}  // namespace
