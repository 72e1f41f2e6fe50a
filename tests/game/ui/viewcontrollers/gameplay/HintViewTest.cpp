// The hint's picture through the circle mask: the radii from the item's size, the item circle's
// shrink and pulse, the card circle following the card, the fade, the close, and the frame a
// player sees. With SPYGLADE_KEEP_PICTURES naming a folder the frame is kept as hint-view.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/ingame/itembar/ItemBar.h"
#include "game/ingame/itembar/ItemCard.h"
#include "game/ingame/skill/SkillTest.h"
#include "game/ui/viewcontrollers/gameplay/HintView.h"
#include "kivo/systems/uisystem/PictureTestSupport.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/math/Vector4.h"
#include "platform/render/Camera.h"
#include "platform/render/CircleMaskShader.h"
#include "platform/render/Screen.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace {

using ZuvodoRazidav::UI::ViewControllers::Gameplay::HintView;
namespace Shader = Platform::CircleMaskShader;

// Puts the hint view on the UI canvas over a level with two items, Item(0) at (3, 0) and Item(1)
// at (-4, 5). The dim image sits on the view's own object, and the tests read the mask's circles
// from its material, so they see what is drawn and not just what was requested.
class HintViewTest : public GameTests::SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        Play({{3, 0}, {-4, 5}});
        view = Platform::InstantiateComponent<HintView>(Platform::PrefabLibrary::Find(HintView::TemplateName).get(),
                                                        Kivo::Systems::UISystem::UIAdmin::Canvas()->GetTransform());
        dim = view->GetGameObject()->GetComponent<Platform::UI::Image>();
    }
    // A circle is packed as x and y for the centre in screen pixels, z for the radius and w for on
    // (1) or off (0). Index 0 is the item's circle and index 1 the card's.
    Platform::Vector4 Circle(int index) const {
        return dim->GetMaterial().GetVector(Shader::Circles[static_cast<std::size_t>(index)]);
    }
    float Alpha() const { return view->CircleMaskController_->GetBackgroundAlpha(); }
    Platform::Vector2 ScreenOf(Platform::Vector2 world) const {
        const Platform::Vector3 at = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {at.x, at.y};
    }

    HintView* view = nullptr;
    Platform::UI::Image* dim = nullptr;
};

// The base is half the item's width on the screen plus 20 pixels, held within 50 and 300. At size
// 10 that is 216 + 20 = 236. At size 100 it is 21.6 + 20 = 41.6, raised to 50. At size 2 the star
// is 2160 pixels wide, and 1100 is cut to 300.
TEST_F(HintViewTest, TheItemCircleGetsABaseRadiusFromTheItemsSizeWithinItsBounds) {
    struct Case {
        float size;  // orthographic size: a larger one shows the item smaller
        float base;
    };
    // The star is 4.5 units wide: 432 pixels across at size 10 (96 pixels a unit), 43.2 at 100.
    for (const Case& c : {Case{100, 50}, Case{10, 20 + 216}, Case{2, 300}}) {
        camera->SetOrthographicSize(c.size);
        const HintView::ItemRadii radii = view->CalculateItemMaskRadii(Item(0));
        EXPECT_NEAR(radii.base, c.base, 1) << c.size;
        EXPECT_NEAR(radii.show, 2 * radii.base, 1e-3);
        EXPECT_NEAR(radii.max, 1.2f * radii.base, 1e-3);
        EXPECT_NEAR(radii.hide, 2 * radii.base, 1e-3);
    }
}

TEST_F(HintViewTest, ShowDimsWithAPulsingCircleOnTheItemAndOneFollowingItsCard) {
    view->Show(Item(0), {});
    RunFrames(1);
    const HintView::ItemRadii radii = view->CalculateItemMaskRadii(Item(0));
    const Platform::Vector2 item = ScreenOf({3, 0});
    EXPECT_NEAR(Circle(0).x, item.x, 0.5f);
    EXPECT_NEAR(Circle(0).y, item.y, 0.5f);
    // One frame of shrinking has already passed, hence the tolerance of a tenth.
    EXPECT_NEAR(Circle(0).z, radii.show, radii.show * 0.1f) << "starting at twice the base";
    EXPECT_EQ(Circle(0).w, 1);
    EXPECT_EQ(Circle(1).w, 1) << "the card's circle";
    EXPECT_EQ(Circle(1).z, 100);
    view->Show(Item(1), {});  // ignored while visible
    RunFrames(60);
    EXPECT_NEAR(Alpha(), 1, 1e-3);
    // Both start beyond any possible radius, so the first sample replaces them.
    float smallest = 1e9f, largest = 0;
    // The shrink is over by now, so these two seconds see only the pulse between the base and 1.2
    // times it, such as 236 and 283. Frames rarely fall right on a turning point, which is why two
    // pixels of slack are allowed.
    for (int i = 0; i < 120; ++i) {
        RunFrames(1);
        smallest = std::min(smallest, Circle(0).z);
        largest = std::max(largest, Circle(0).z);
    }
    EXPECT_NEAR(smallest, radii.base, 2);
    EXPECT_NEAR(largest, radii.max, 2);

    const float before = Circle(1).x;
    // Moving the bar leaves the card's local position as it was, so the circle can follow only if
    // the view reads the card's place on the screen anew as it runs.
    Platform::Transform* moved = session->ItemBar()->GetTransform();  // the card moves with its bar
    moved->SetPosition(moved->Position() + Platform::Vector3{40, 0, 0});
    RunFrames(2);  // the mask hands its circles to the material in its own update
    EXPECT_NEAR(Circle(1).x, before + 40, 0.5f) << "the circle follows the card";
}

TEST_F(HintViewTest, HideDropsTheCardCircleAtOnceAndWidensTheItemCircleAsTheDimFades) {
    view->Show(Item(0), {});
    RunFrames(90);
    view->Hide();
    // Visibility ends with the call, although the dim still needs frames to fade.
    EXPECT_FALSE(view->IsVisible());
    // The material changes only in the mask's own update, so a frame must pass before the circles
    // can be read.
    RunFrames(1);
    EXPECT_EQ(Circle(1).w, 0);
    EXPECT_EQ(Circle(0).w, 1);
    RunFrames(60);
    EXPECT_EQ(Circle(0).w, 0) << "gone once widened to the hide radius";
    EXPECT_NEAR(Alpha(), 0, 1e-3);
    EXPECT_FALSE(view->ItemCircleState().has_value());

    view->Show(Item(0), {});  // a new hint starts over
    RunFrames(1);
    EXPECT_EQ(Circle(0).w, 1);
}

TEST_F(HintViewTest, ThePictureIsDarkButForTheTwoCircles) {
    // The loading picture would cover the level in both renders and leave nothing to compare, so
    // its parent is switched off by name.
    for (auto* picture : Platform::FindObjectsOfType<Platform::UI::RawImage>())
        if (Platform::Transform* parent = picture->GetTransform()->Parent(); parent && parent->GetGameObject()->Name() == "UI/LoadingView")
            parent->GetGameObject()->SetActive(false);
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    // The view already exists here, so its dim is made fully transparent to get a reference
    // picture of the bare level.
    view->CircleMaskController_->SetBackgroundAlpha(0);  // made, not shown yet
    const auto plain = UITesting::RenderPicture(width, height, "hint-before.png");
    view->Show(Item(0), {});
    RunFrames(90);
    const auto frame = UITesting::RenderPicture(width, height, "hint-view.png");
    const auto brightness = [](Platform::Color32 c) { return c.r + c.g + c.b; };
    const Platform::Vector2 item = ScreenOf({3, 0});
    // The second item serves as the dark sample: it lies away from the first item's circle and has
    // no circle of its own.
    const Platform::Vector2 other = ScreenOf({-4, 5});
    const Platform::Vector4 card = Circle(1);
    const auto at = [](const Platform::RenderTarget& target, Platform::Vector2 p) {
        return target.GetPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    // Equal brightness is asked for, not similar: inside a circle the dim must add nothing at all.
    EXPECT_EQ(brightness(at(*frame, item)), brightness(at(*plain, item))) << "clear inside the item's circle";
    EXPECT_EQ(brightness(at(*frame, {card.x, card.y})), brightness(at(*plain, {card.x, card.y}))) << "and the card's";
    EXPECT_LT(brightness(at(*frame, other)), brightness(at(*plain, other)) / 2) << "dark elsewhere";
}

}  // namespace
