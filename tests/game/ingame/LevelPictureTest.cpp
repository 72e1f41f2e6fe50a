// A generated level as the player sees it: placed plain and mirrored, panned, pinched and tapped
// through injected touches. With SPYGLADE_KEEP_PICTURES naming a folder the frames are kept there
// as PNG files (level-plain.png, level-mirrored.png, level-panned.png, level-pinched.png).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/ingame/data/LevelAssetTypes.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/item/ItemTapTest.h"
#include "game/ingame/session/ItemOperations.h"
#include "game/ingame/session/LevelFlipHelper.h"
#include "game/main/Game.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/uisystem/PictureTestSupport.h"
#include "platform/input/InputInjection.h"
#include "platform/render/Screen.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::InputInjection;
using Platform::Vector2;
using Platform::Vector3;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::InGameCamera::CameraController;
using ZuvodoRazidav::InGame::Item::ItemInputController;
using ZuvodoRazidav::InGame::Session::ItemOperations;
using ZuvodoRazidav::InGame::Session::LevelFlipHelper;
using ZuvodoRazidav::Main::Game;

// Used for the screen as well as the rendered pictures, so touch positions and pixels share one
// scale; (270, 480) is the centre.
constexpr int Width = 540, Height = 960;

// Places a whole level with its camera and plays touches on it. Taps that hit an item end up in
// clicks, those that miss in failedTaps.
class LevelPictureTest : public GameTests::ItemTapTest {
protected:
    void SetUp() override {
        ItemTapTest::SetUp();
        Platform::Screen::SetResolution(Width, Height);
        Kivo::Systems::TweenSystem::Main::TweenAdmin::Initialize();
        ZuvodoRazidav::InGame::Data::LevelAssetTypes::Register();
        std::string error;
        level = Platform::Resources::Load<LevelData>("EmbeddedLevels/Level02", &error);
        ASSERT_NE(level, nullptr) << error;
        // The controller keeps the address of the pool and a callback into this fixture, so it
        // must not outlive either.
        input = std::make_unique<ItemInputController>(&pool, [this](Vector3 at) { failedTaps.push_back(at); });
    }
    // The level is cleared first, while the fixture's services still run, because Clear runs a
    // frame. The input controller goes before the base class is torn down.
    void TearDown() override {
        Clear();
        input.reset();
        ItemTapTest::TearDown();
    }

    // The background and every item, mirrored or not, and the level camera over the background.
    void PlaceLevel(bool mirrored) {
        // Lets a test place the level again, as the mirrored pass does, without leftovers of the
        // first one.
        Clear();
        background = ItemOperations::CreateLevelBackground(level->BackgroundSprite(), mirrored);
        for (const LevelItemData& item : level->Items())
            items.push_back(PlaceItem(mirrored ? LevelFlipHelper::CreateFlippedItemData(item) : item));
        // Built anew for each placement, from the bounds of the background sprite, so a pan or
        // zoom of an earlier pass does not carry over.
        cameraController = std::make_unique<CameraController>(camera, level->BackgroundSprite()->GetBounds(),
                                                              Config().CameraControllerConfig(), nullptr);
        RunFrames(90);  // the start-up zoom
    }
    // Also works when nothing has been placed yet: the containers are then empty and the
    // background is null.
    void Clear() {
        cameraController.reset();
        for (const ItemInstance& item : items) item.Destroy();
        items.clear();
        dictionary.clear();
        if (background) Platform::DestroyImmediate(background);
        background = nullptr;
        RunFrames(1);
    }
    Vector2 ScreenAt(Vector2 world) const {
        // Items are addressed on the plane z = 0.
        const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
        return {screen.x, screen.y};
    }
    // A tap at a world point, converted through the camera as it stands now.
    void TapWorld(Vector2 world) {
        // The finger stays down for one frame so that press and release are seen in separate
        // frames. The point is converted at the press, so it has to be worked out again after the
        // camera moves.
        InputInjection::PressFinger(0, ScreenAt(world));
        RunFrames(1);
        InputInjection::ReleaseFinger(0);
        RunFrames(2);
    }
    void Drag(Vector2 from, Vector2 to) {
        InputInjection::PressFinger(0, from);
        RunFrames(1);
        // Ten equal steps, one a frame, make it a drag rather than a jump: from x = 400 to 150 the
        // finger moves 25 pixels each time. The frames after the release let the camera come to
        // rest before it is measured.
        for (int step = 1; step <= 10; ++step) {
            InputInjection::MoveFinger(0, from + (to - from) * (static_cast<float>(step) / 10));
            RunFrames(1);
        }
        InputInjection::ReleaseFinger(0);
        RunFrames(60);
    }
    // from and to are distances between the two fingers, which lie level on both sides of the
    // centre.
    void Pinch(Vector2 centre, float from, float to) {
        InputInjection::PressFinger(0, centre - Vector2(from / 2, 0));
        InputInjection::PressFinger(1, centre + Vector2(from / 2, 0));
        RunFrames(2);
        for (int step = 1; step <= 10; ++step) {
            // Half the current distance: going from 100 to 300, the first step gives (100 + 20) /
            // 2 = 60 and the last 150.
            const float half = (from + (to - from) * static_cast<float>(step) / 10) / 2;
            InputInjection::MoveFinger(0, centre - Vector2(half, 0));
            InputInjection::MoveFinger(1, centre + Vector2(half, 0));
            RunFrames(1);
        }
        InputInjection::ReleaseFinger(1);
        InputInjection::ReleaseFinger(0);
        RunFrames(30);
    }
    // Where the first item of that name stands that the camera sees well inside its view.
    Vector2 PlacedAt(const std::string& name) const {
        // The margin of 3 world units keeps the item off the edge of the view, where a tap might
        // miss it. If no such item is in view the exception fails the test, instead of a tap
        // landing somewhere arbitrary.
        const Platform::Bounds view = cameraController->WorldBounds();
        for (const ItemInstance& item : items) {
            const Vector3 p = item.SceneObject()->GetTransform()->Position();
            if (item.Name() == name && std::abs(p.x - view.center.x) < view.extents.x - 3 &&
                std::abs(p.y - view.center.y) < view.extents.y - 3)
                return {p.x, p.y};
        }
        throw std::out_of_range(name);
    }

    std::shared_ptr<LevelData> level;
    std::unique_ptr<ItemInputController> input;
    std::unique_ptr<CameraController> cameraController;
    std::vector<ItemInstance> items;
    Platform::GameObject* background = nullptr;
    std::vector<Vector3> failedTaps;
};

// Counts clearly different pixels, looking at every second one in both directions. Colour
// differences summed over the three channels count only above 24, which leaves room for slight
// variations in drawing.
int Differing(const Platform::RenderTarget& a, const Platform::RenderTarget& b, bool mirrored) {
    int count = 0;
    for (int y = 0; y < Height; y += 2)
        for (int x = 0; x < Width; x += 2) {
            // Mirrored, column 0 is compared with column 539, column 2 with 537, and so on.
            const Platform::Color32 p = a.GetPixel(x, y), q = b.GetPixel(mirrored ? Width - 1 - x : x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) ++count;
        }
    return count;
}

// Runs as one sequence: each stage builds on the camera position and the number of clicks the one
// before left behind.
TEST_F(LevelPictureTest, AGeneratedLevelShowsMirroredPansPinchesAndTakesTaps) {
    PlaceLevel(false);
    // The camera has to start at the origin, since mirroring is checked as a plain change of sign
    // in x.
    ASSERT_EQ(cameraController->Position(), Vector2(0, 0));
    const auto plain = UITesting::RenderPicture(Width, Height, "level-plain.png");
    const Vector2 keyPlain = PlacedAt("Key");
    TapWorld(keyPlain);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks.back().Name(), "Key");

    PlaceLevel(true);
    const auto mirrored = UITesting::RenderPicture(Width, Height, "level-mirrored.png");
    // 270 x 480 = 129600 samples, so a fiftieth allows 2592 of them to differ.
    constexpr int Samples = (Width / 2) * (Height / 2);
    EXPECT_LT(Differing(*plain, *mirrored, true), Samples / 50) << "the mirrored level is the plain one mirrored";
    EXPECT_GT(Differing(*plain, *mirrored, false), Samples / 50) << "and not the same picture";
    EXPECT_EQ(PlacedAt("Key"), Vector2(-keyPlain.x, keyPlain.y));
    TapWorld(PlacedAt("Key"));
    ASSERT_EQ(clicks.size(), 2u);
    EXPECT_EQ(clicks.back().Name(), "Key");

    // A drag to the left shows more of the level's right side.
    const Vector2 before = cameraController->Position();
    // The finger goes 250 pixels to the left, so the camera must move to the right, its x growing
    // by more than 5 units.
    Drag({400, 480}, {150, 480});
    EXPECT_GT(cameraController->Position().x, before.x + 5);
    const auto panned = UITesting::RenderPicture(Width, Height, "level-panned.png");
    EXPECT_GT(Differing(*mirrored, *panned, false), Samples / 50);
    TapWorld(PlacedAt("Triangle"));
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks.back().Name(), "Triangle");

    // Fingers going apart zoom in.
    const float size = cameraController->OrthographicSize();
    // The fingers end three times as far apart. A smaller orthographic size means a closer view,
    // and the limit of 0.6 asks for a clear zoom without fixing the exact factor.
    Pinch({270, 480}, 100, 300);
    EXPECT_LT(cameraController->OrthographicSize(), size * 0.6f);
    UITesting::RenderPicture(Width, Height, "level-pinched.png");

    // A tap where no item is plays the miss.
    Vector2 empty{};
    bool found = false;
    // Searches a grid around the camera, from -10 to 10 world units in steps of a half, and stops
    // at the first point where no item answers.
    for (float y = -20; y <= 20 && !found; y += 1)
        for (float x = -20; x <= 20 && !found; x += 1) {
            const Vector2 world = cameraController->Position() + Vector2(x * 0.5f, y * 0.5f);
            if (!ItemInputController::GetItemClickListener(world.x, world.y)) empty = world, found = true;
        }
    ASSERT_TRUE(found);
    TapWorld(empty);
    // Still three: the miss must not count as a click.
    EXPECT_EQ(clicks.size(), 3u);
    ASSERT_EQ(failedTaps.size(), 1u);
    // The tap went from world to screen and back, so the position is compared with a small
    // tolerance.
    EXPECT_NEAR(failedTaps[0].x, empty.x, 0.1f);
    EXPECT_NEAR(failedTaps[0].y, empty.y, 0.1f);
}

}  // namespace
