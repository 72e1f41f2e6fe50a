/*
 * Renders small scenes of sprites, images, text, masks and cameras, then checks chosen pixels,
 * whole frames or the renderer's counters. The tests build a scene with the fixture's Make helpers
 * and call Render for a picture at once, or RunFrames where the engine's own decision to draw is
 * what matters. Pixel coordinates start at the lower left of a screen 200 by 100. One test
 * compares complete frames with those of ReferenceRasterizer; others cover failures, change
 * counting and allocations. The order in which objects are made matters, as a later one draws over
 * an earlier one at a tie.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ReferenceRasterizer.h"
#include "SceneTestSupport.h"
#include "platform/app/Application.h"
#include "platform/math/Quaternion.h"
#include "platform/render/CircleMaskShader.h"
#include "platform/render/Font.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/Screen.h"
#include <fmt/format.h>
#include "platform/render/ScreenCapture.h"
#include "platform/render/TextUnderlay.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "support/AllocationCounter.h"

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::SceneRenderer;
using Platform::SortingLayer;
using Platform::SpriteRenderer;
using Platform::UI::CanvasGroup;
using Platform::UI::Image;
using RenderTests::Byte;
using RenderTests::Color32;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};

struct PixelCase {
    const char* what;
    int x;
    int y;
    Color32 expected;
};

// Lets each channel be 2 off, which takes in the rounding of several blends in a row. A miss is
// reported and the remaining cases are still checked.
void ExpectPixels(const Platform::RenderTarget& frame, const std::vector<PixelCase>& cases) {
    for (const PixelCase& c : cases)
        EXPECT_TRUE(RenderTests::Near(frame.GetPixel(c.x, c.y), c.expected, 2))
            << c.what << " at (" << c.x << ", " << c.y << "): " << frame.GetPixel(c.x, c.y) << " is not "
            << c.expected;
}

// The positions work at 10 pixels to a world unit, with the world's origin at pixel (100, 50). A
// sprite from MakeSprite is 4 units square, so red at x = -2 has its centre at pixel 80 and covers
// 60 to 100.
class SceneRendererTest : public RenderTests::SceneTest {
protected:
    // Three overlapping squares on two sorting layers (x in pixels: red 60-100, green 80-120, blue
    // 100-140, all y 30-70), a white image and, under a half-transparent group, a half-transparent
    // yellow one that covers red's upper-left corner.
    GameObject* BuildFixture() {
        // The list's order decides the drawing order, not the ids: Background is listed first and
        // draws under Default though its id is higher. So blue's order of 100 does not lift it
        // over green.
        SortingLayer::SetLayers({{"Background", 1}, {"Default", 0}});
        MakeSprite("Red", Red, {-2, 0, 0}, 0);
        MakeSprite("Green", Green, {0, 0, 0}, 1);
        MakeSprite("Blue", Blue, {2, 0, 0}, 100, "Background");
        GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
        MakeImage("Panel", canvas, {150, 10, 30, 20}, White);
        GameObject* group = MakeBox("Group", canvas, {0, 0, 200, 100});
        group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        // Covers x 60 to 80 and y 60 to 80. Red ends at y 70, so the veil lies half on red and
        // half on the background, and both mixes can be read.
        MakeImage("Veil", group, {60, 60, 20, 20}, {1, 1, 0, 0.5f});
        return canvas;
    }
};

TEST_F(SceneRendererTest, FixtureSceneDrawsLayersOrdersAndTranslucentUi) {
    BuildFixture();
    const Color32 backdrop = Byte(Backdrop);
    // The veil's share is 0.25 × 255 = 64. Over red the red channel stays 255 and green becomes
    // 64; over a backdrop of 51, red and green come to 0.75 × 51 + 64 = 102, and blue keeps 0.75 ×
    // 51 = 38.
    ExpectPixels(Render(), {
                               {"red alone", 70, 40, Byte(Red)},
                               {"green over red: higher order", 90, 50, Byte(Green)},
                               {"green over blue: later layer beats higher order", 110, 50, Byte(Green)},
                               {"blue alone", 130, 50, Byte(Blue)},
                               {"the camera's background", 10, 90, backdrop},
                               {"past the square's right edge", 140, 50, backdrop},
                               {"white image", 160, 20, Byte(White)},
                               // Alpha 0.5 × group 0.5: a quarter of yellow over what lies below.
                               {"veil over red", 65, 65, {255, 64, 0, 255}},
                               {"veil over the background", 75, 75, {102, 102, 38, 255}},
                           });
}

TEST_F(SceneRendererTest, DrawOrderGoesByLayerThenOrderThenDistanceNotByHierarchy) {
    struct Case {
        const char* name;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        Color expected;  // A is red, B (a child of A, enabled after it) green
    };
    // A lower z is nearer here, as the main camera looks along positive z. B is enabled after A,
    // so the red expected in the first three rows cannot come from a simple order of creation.
    const std::vector<Case> cases{
        {"a higher order wins over the hierarchy", "Default", 1, 0, "Default", 0, 0, Red},
        {"a later layer wins over a higher order", "Front", -5, 0, "Default", 10, 0, Red},
        {"the nearer wins at equal order", "Default", 0, 0, "Default", 0, 5, Red},
        {"the farther loses even when enabled later", "Default", 0, 3, "Default", 0, -3, Green},
        {"a full tie goes to the one enabled later", "Default", 0, 0, "Default", 0, 0, Green},
    };
    SortingLayer::SetLayers({{"Default", 0}, {"Front", 7}});
    for (const Case& c : cases) {
        SpriteRenderer* a = MakeSprite("A", Red, {0, 0, c.zA}, c.orderA, c.layerA);
        SpriteRenderer* b = MakeSprite("B", Green, {0, 0, c.zB}, c.orderB, c.layerB);
        // A child comes after its parent in a walk of the hierarchy, which is the order the first
        // cases must not follow.
        b->GetTransform()->SetParent(a->GetTransform());
        EXPECT_EQ(Render().GetPixel(100, 50), Byte(c.expected)) << c.name;
        // Takes B along as A's child, so the next case starts without sprites.
        Platform::DestroyImmediate(a->GetGameObject());
    }
}

TEST_F(SceneRendererTest, CamerasDrawByDepthInTheirRectsAndOnlyTheLayersTheyCull) {
    constexpr int Hidden = 8;
    // Clears bit 8 alone, so the camera keeps drawing the other layers.
    camera->SetCullingMask(~(1 << Hidden));
    Platform::Camera* right = MakeCamera("Right", Blue);
    right->SetDepth(1);
    // The right half of the screen, in fractions of its size. Depth 1 makes this camera draw after
    // the main one, over what that left there.
    right->SetRect({0.5f, 0, 0.5f, 1});
    right->SetCullingMask(1 << Hidden);
    // Each spans the whole screen; the hidden one only the right camera sees.
    MakeSprite("Seen by the main camera", Red, {0, 0, 0})->GetTransform()->SetLocalScale({10, 10, 1});
    // Order 10 puts it above red, so green at (50, 50) would show that the main camera had drawn
    // it. Scaled in x alone, it stays 4 units high, y 30 to 70, which leaves the blue clear colour
    // visible at y 90.
    SpriteRenderer* hidden = MakeSprite("On layer 8", Green, {0, 0, 0}, 10);
    hidden->GetTransform()->SetLocalScale({10, 1, 1});
    hidden->GetGameObject()->SetLayer(Hidden);
    // The right camera's view is 10 units wide centred on x = 0: it draws pixels 100-200.
    ExpectPixels(Render(), {
                               {"main camera: its layer, and not the culled one above it", 50, 50, Byte(Red)},
                               {"right camera clears its own rect", 150, 90, Byte(Blue)},
                               {"right camera draws layer 8", 150, 50, Byte(Green)},
                           });
    right->SetEnabled(false);
    EXPECT_EQ(Render().GetPixel(150, 50), Byte(Red)) << "a disabled camera draws nothing";
}

TEST_F(SceneRendererTest, ImageKindsFillTheirRectangles) {
    struct Case {
        const char* name;
        // Gets the sprite's owner to fill in, since the image is given a bare pointer and the
        // sprite has to live until the frame is drawn.
        void (*setup)(Image&, std::shared_ptr<Platform::Sprite>&);
        std::vector<PixelCase> pixels;  // the image's rect is (20, 20) to (60, 60); red ink
    };
    const Color32 ink = Byte(Red), none = Byte(Black);
    const std::vector<Case> cases{
        {"no sprite fills with the colour",
         [](Image&, std::shared_ptr<Platform::Sprite>&) {},
         {{"inside", 20, 20, ink}, {"last pixel", 59, 59, ink}, {"outside", 60, 60, none}}},
        {"horizontal fill from the left",
         [](Image& image, std::shared_ptr<Platform::Sprite>&) {
             image.SetType(Image::Type::Filled);
             image.SetFillMethod(Image::FillMethod::Horizontal);
             // Half of 40 pixels is 20, so x 20 to 39 is filled and 40 is the first empty column.
             image.SetFillAmount(0.5f);
         },
         {{"filled half", 39, 40, ink}, {"empty half", 40, 40, none}}},
        {"vertical fill from the top, through a one-texel sprite",
         [](Image& image, std::shared_ptr<Platform::Sprite>& sprite) {
             sprite = std::make_shared<Platform::Sprite>();
             sprite->texture = std::make_shared<Platform::Texture2D>(1, 1);
             sprite->texture->SetPixel(0, 0, {1, 1, 1, 1});
             sprite->rect = {0, 0, 1, 1};
             image.SetSprite(sprite.get());
             image.SetType(Image::Type::Filled);
             image.SetFillMethod(Image::FillMethod::Vertical);
             image.SetFillOrigin(1);
             // A quarter of 40 is 10, measured down from y 60: rows 50 to 59.
             image.SetFillAmount(0.25f);
         },
         {{"top quarter", 30, 50, ink}, {"below it", 30, 49, none}}},
        {"a sliver of fill from the right end draws no more than the sliver",
         [](Image& image, std::shared_ptr<Platform::Sprite>& sprite) {
             sprite = std::make_shared<Platform::Sprite>();
             sprite->texture = std::make_shared<Platform::Texture2D>(4, 1);
             sprite->rect = {0, 0, 4, 1};
             image.SetSprite(sprite.get());
             image.SetType(Image::Type::Filled);
             image.SetFillMethod(Image::FillMethod::Horizontal);
             image.SetFillOrigin(1);
             // 40 pixels × 1e-8 is far narrower than a pixel, so no pixel centre falls inside.
             image.SetFillAmount(1e-8f);
         },
         {{"left end", 20, 30, none}, {"right end", 59, 30, none}}},
        {"an empty fill draws nothing",
         [](Image& image, std::shared_ptr<Platform::Sprite>&) {
             image.SetType(Image::Type::Filled);
             image.SetFillMethod(Image::FillMethod::Horizontal);
             image.SetFillAmount(0);
         },
         {{"inside", 30, 30, none}}},
        {"sliced keeps its corners and stretches its middle",
         [](Image& image, std::shared_ptr<Platform::Sprite>& sprite) {
             // 3 x 3: white corners, a black cross; a border of one texel all round.
             sprite = std::make_shared<Platform::Sprite>();
             sprite->texture = std::make_shared<Platform::Texture2D>(3, 3);
             // Multiplied by the image's red, the white corners come out red and the black cross
             // stays black, the same as the background.
             for (int y = 0; y < 3; ++y)
                 for (int x = 0; x < 3; ++x)
                     sprite->texture->SetPixel(x, y, x != 1 && y != 1 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
             sprite->rect = {0, 0, 3, 3};
             // The corners keep one pixel per texel: (20, 20) is the whole lower-left corner, and
             // (21, 21) already lies in the black middle.
             sprite->border = {1, 1, 1, 1};
             image.SetSprite(sprite.get());
             image.SetType(Image::Type::Sliced);
         },
         {{"lower-left corner", 20, 20, ink},
          {"upper-right corner", 59, 59, ink},
          {"next to a corner", 21, 21, none},
          {"middle", 40, 40, none}}},
    };
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    camera->SetBackgroundColor(Black);
    for (const Case& c : cases) {
        std::shared_ptr<Platform::Sprite> sprite;
        Image* image = MakeImage("Image", canvas, {20, 20, 40, 40}, Red);
        c.setup(*image, sprite);
        const Platform::RenderTarget& frame = Render();
        for (const PixelCase& p : c.pixels)
            EXPECT_EQ(frame.GetPixel(p.x, p.y), p.expected) << c.name << ": " << p.what;
        // Destroyed while its sprite is still alive, and before the next case draws on the same
        // rectangle.
        Platform::DestroyImmediate(image->GetGameObject());
    }
}

TEST_F(SceneRendererTest, ACircleMaskGraphicDimsTheScreenButInsideItsEnabledCircles) {
    namespace Shader = Platform::CircleMaskShader;
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    camera->SetBackgroundColor(Black);
    MakeImage("Below", canvas, {0, 0, Width, Height}, {1, 1, 1, 1});
    // Away from the circles the dim is what a plain translucent rectangle draws.
    Image* dim = MakeImage("Dim", canvas, {0, 0, Width, Height}, {0, 0, 0, 0.5f});
    const Color32 clear = Byte({1, 1, 1, 1}), dimmed = Render().GetPixel(0, 0);
    // Makes sure that the two reference colours can be told apart; if they were equal, the pixel
    // checks below would say nothing about the circles.
    ASSERT_NE(dimmed, clear);
    dim->SetColor({1, 1, 1, 1});
    Platform::Material material{std::string(Shader::Name)};
    material.SetColor(Shader::BackgroundColor, {0, 0, 0, 0.5f});
    // Centre, radius and an on switch. The centre sits on the middle of pixel 50, so the edge, at
    // 50.5 + 20 = 70.5, goes exactly through the middle of pixel 70.
    material.SetVector(Shader::Circles[0], {50.5f, 50.5f, 20, 1});
    material.SetVector(Shader::Circles[3], {150, 50, 10, 0});  // switched off
    dim->SetMaterial(material);

    const Platform::RenderTarget& frame = Render();
    const std::vector<PixelCase> pixels{{"the circle's centre", 50, 50, clear},
                                        {"just inside its edge", 68, 50, clear},
                                        {"just outside its edge", 72, 50, dimmed},
                                        {"far from it", 10, 90, dimmed},
                                        {"a switched-off circle", 150, 50, dimmed}};
    for (const PixelCase& p : pixels) EXPECT_EQ(frame.GetPixel(p.x, p.y), p.expected) << p.what;
    // On the edge itself half the dim shows: a soft edge, not a hard cut.
    const Color32 edge = frame.GetPixel(70, 50);
    EXPECT_GT(edge.r, dimmed.r);
    EXPECT_LT(edge.r, clear.r);

    // The graphic's alpha fades the dim as well.
    dim->SetColor({1, 1, 1, 0});
    EXPECT_EQ(Render().GetPixel(10, 90), clear);
}

// Screen pixels: the outer mask spans x 40-120, y 20-80; the inner one x 100-160 within it. Red
// reaches x 80-160 (y 30-50), green x 100-160 (y 60-70).
TEST_F(SceneRendererTest, RectangleMasksDrawTheirGraphicsOnlyInsideAndNestedOnesIntersect) {
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    // Boxes are placed relative to their parent: the inner one starts at x 40 + 60 = 100, and Half
    // at 40 + 40 = 80.
    GameObject* outer = MakeBox("Outer", canvas, {40, 20, 80, 60});
    auto* outerMask = outer->AddComponent<Platform::UI::RectMask2D>();
    MakeImage("Half", outer, {40, 10, 80, 20}, Red);
    GameObject* inner = MakeBox("Inner", outer, {60, 0, 60, 60});
    inner->AddComponent<Platform::UI::RectMask2D>();
    MakeImage("Nested", inner, {0, 40, 60, 10}, Green);
    const Color32 backdrop = Byte(Backdrop);

    // The outer mask ends at 40 + 80 = 120, end excluded, so column 119 is the last to show and
    // 120 the first to be cut.
    ExpectPixels(Render(), {{"red inside the mask", 119, 40, Byte(Red)},
                            {"red past the mask's right edge", 120, 40, backdrop},
                            {"red far outside", 150, 40, backdrop},
                            {"green where both masks hold it", 100, 65, Byte(Green)},
                            {"green at the outer mask's edge", 119, 65, Byte(Green)},
                            {"green inside the inner mask only", 121, 65, backdrop}});

    // A disabled mask clips nothing; the other still does.
    outerMask->SetEnabled(false);
    ExpectPixels(Render(), {{"red with its mask off", 150, 40, Byte(Red)},
                            {"green inside the inner mask", 150, 65, Byte(Green)}});
    // Now the other way round: the inner mask is off and the outer one on, so green past x 120 is
    // cut by a mask two levels above it.
    inner->GetComponent<Platform::UI::RectMask2D>()->SetEnabled(false);
    outer->GetComponent<Platform::UI::RectMask2D>()->SetEnabled(true);
    ExpectPixels(Render(), {{"green past the outer mask", 121, 65, backdrop}});

    // A mask that leaves nothing hides its graphics without touching the rest.
    static_cast<Platform::RectTransform*>(outer->GetTransform())->SetSizeDelta({0, 0});
    ExpectPixels(Render(), {{"red under an empty mask", 60, 40, backdrop}});
}

TEST_F(SceneRendererTest, RawImageShowsItsUvRectOfTheTexture) {
    auto texture = RenderTests::MakeTexture(2, 1, [](int x, int) { return x == 0 ? Byte(Red) : Byte(Green); });
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    auto* raw = MakeBox("Raw", canvas, {20, 20, 40, 40})->AddComponent<Platform::UI::RawImage>();
    raw->SetTexture(texture.get());
    // The right half of the texture, which is the green texel alone.
    raw->SetUvRect({0.5f, 0, 0.5f, 1});
    // Pixels near both ends of the image show that filtering stays inside the uv rectangle: red
    // mixed in at the left end would break the match.
    EXPECT_EQ(Render().GetPixel(21, 21), Byte(Green));
    EXPECT_EQ(Render().GetPixel(58, 58), Byte(Green));
}

TEST_F(SceneRendererTest, TextInksItsRectangleInItsColourTimesTheGroups) {
    camera->SetBackgroundColor(Black);
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    GameObject* group = MakeBox("Group", canvas, {0, 0, 200, 100});
    auto* text = MakeBox("Label", group, {20, 20, 120, 60})->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetFontSize(40);
    text->SetText("Hello");
    text->SetColor(Red);
    // Draws a new frame at each call, so it sees the group's alpha added between calls. It returns
    // the strongest red inside or outside the label's box, and checks along the way that no pixel
    // has green in it.
    auto brightest = [&](bool inside) {
        int most = 0;
        RenderTests::ForEachPixel(Render(), [&](int x, int y, Color32 pixel) {
            if ((x >= 20 && x < 140 && y >= 20 && y < 80) == inside) most = std::max(most, int(pixel.r));
            EXPECT_EQ(pixel.g, 0) << "not red at (" << x << ", " << y << ")";
        });
        return most;
    };
    EXPECT_EQ(brightest(true), 255) << "full ink inside the rectangle";
    EXPECT_EQ(brightest(false), 0) << "nothing outside it";
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    EXPECT_NEAR(brightest(true), 128, 2) << "the group halves the ink";
}

// The box of the pixels that pass the test; {0, 0, -1, -1} for none.
struct PixelBox {
    int left = 0, bottom = 0, right = -1, top = -1;
};

template <typename Test>
PixelBox BoxOf(const Platform::RenderTarget& frame, Test test) {
    // Starts inside out, beyond the screen on the lower sides and at -1 on the upper ones, so the
    // first pixel that passes sets all four. If none does, right stays -1.
    PixelBox box{1 << 20, 1 << 20, -1, -1};
    RenderTests::ForEachPixel(frame, [&](int x, int y, Color32 pixel) {
        if (!test(pixel)) return;
        box.left = std::min(box.left, x), box.bottom = std::min(box.bottom, y);
        box.right = std::max(box.right, x), box.top = std::max(box.top, y);
    });
    return box.right < 0 ? PixelBox{} : box;
}

TEST_F(SceneRendererTest, ATextsUnderlayIsItsInkShiftedSoftenedAndFadedWithTheText) {
    camera->SetBackgroundColor(White);
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    GameObject* group = MakeBox("Group", canvas, {0, 0, 200, 100});
    auto* text = MakeBox("Label", group, {40, 20, 120, 60})->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetFontSize(40);
    text->SetText("Hi");
    text->SetColor(White);
    // Shows that the text itself cannot be seen, so what turns up later is the underlay.
    EXPECT_EQ(BoxOf(Render(), [](Color32 p) { return p.r < 250; }).right, -1) << "white on white: nothing seen";
    text->SetColor(Black);
    // Measured in black on white, where below 128 means more than half covered: the box of the ink
    // without its faint fringe.
    const PixelBox ink = BoxOf(Render(), [](Color32 p) { return p.r < 128; });
    ASSERT_GE(ink.right, ink.left);
    text->SetColor(White);

    struct Case {
        const char* what;
        Platform::TextUnderlay underlay;
        int grow;  // how far the shadow reaches past the shifted ink, on every side
    };
    // The offset moves the shadow 6 right and 6 down. For the soft one the box also grows by 10 on
    // each side, so its left edge is expected at ink.left + 6 - 10, 4 pixels left of the ink.
    for (const Case& c : std::vector<Case>{{"hard", {Black, {6, -6}, 0}, 0}, {"soft", {Black, {6, -6}, 1}, 10}}) {
        text->SetUnderlay(c.underlay);
        const Platform::RenderTarget& frame = Render();
        const PixelBox shadow = BoxOf(frame, [](Color32 p) { return p.r < 250; });
        EXPECT_NEAR(shadow.left, ink.left + 6 - c.grow, 1) << c.what;
        EXPECT_NEAR(shadow.right, ink.right + 6 + c.grow, 1) << c.what;
        EXPECT_NEAR(shadow.bottom, ink.bottom - 6 - c.grow, 1) << c.what;
        EXPECT_NEAR(shadow.top, ink.top - 6 + c.grow, 1) << c.what;
        int darkest = 255;
        RenderTests::ForEachPixel(frame, [&](int, int, Color32 p) { darkest = std::min(darkest, int(p.r)); });
        // White is 255, so a hard black shadow comes down to nearly 0, while softening spreads the
        // same ink out and leaves the darkest pixel lighter.
        if (c.grow == 0) EXPECT_LE(darkest, 2) << "a hard shadow has the colour's alpha";
        else EXPECT_GT(darkest, 2) << "a soft one is spread thinner than strokes are wide";
    }
    group->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    text->SetUnderlay(Platform::TextUnderlay{Black, {6, -6}, 0});
    int darkest = 255;
    RenderTests::ForEachPixel(Render(), [&](int, int, Color32 p) { darkest = std::min(darkest, int(p.r)); });
    EXPECT_NEAR(darkest, 128, 2) << "the shadow fades with the text";
    text->SetUnderlay(std::nullopt);
    EXPECT_EQ(BoxOf(Render(), [](Color32 p) { return p.r < 250; }).right, -1) << "no underlay: nothing seen";
}

TEST_F(SceneRendererTest, CameraCanvasDrawsWithItsCameraUnderDeeperCamerasAndOverlays) {
    // 40 units across, so it fills the view of both cameras and hides the white clear colour of
    // the right one.
    MakeSprite("Square", Blue, {0, 0, 0})->GetTransform()->SetLocalScale({10, 10, 1});
    Platform::Camera* right = MakeCamera("Right", White);
    right->SetDepth(1);
    right->SetRect({0.5f, 0, 0.5f, 1});
    GameObject* cameraCanvas = GameObject::CreateUI("Camera canvas");
    auto* seen = cameraCanvas->AddComponent<Platform::UI::Canvas>();
    seen->SetRenderMode(Platform::UI::RenderMode::ScreenSpaceCamera);
    seen->SetWorldCamera(camera);
    seen->SetPlaneDistance(5);
    // Reaches from x 20 to 180, across the border at 100 where the right camera starts.
    MakeImage("Seen", cameraCanvas, {20, 20, 160, 60}, Green);
    // From x 50 to 110, so this one image lies over the areas of both cameras.
    MakeImage("Overlay", MakeOverlayCanvas()->GetGameObject(), {50, 50, 60, 40}, Red);
    ExpectPixels(Render(), {
                               {"the camera canvas over its camera's sprite", 30, 30, Byte(Green)},
                               {"the deeper camera over both", 150, 30, Byte(Blue)},
                               {"the overlay over the camera canvas", 60, 60, Byte(Red)},
                               {"the overlay over the deeper camera", 105, 60, Byte(Red)},
                           });
}

TEST_F(SceneRendererTest, HeadlessFramesRenderOnlyWhenSomethingNeedsThem) {
    MakeSprite("Red", Red, {0, 0, 0});
    SceneRenderer& renderer = SceneRenderer::Current();
    // Goes through the engine's own frames rather than Render, which asks for a picture itself.
    RunFrames(2);
    EXPECT_FALSE(renderer.HasFrame()) << "nothing asked for the frame";
    renderer.SetContinuous(true);
    RunFrames(1);
    ASSERT_TRUE(renderer.HasFrame());
    EXPECT_EQ(renderer.Frame().GetPixel(100, 50), Byte(Red));
    EXPECT_EQ(renderer.Frame().Width(), Width);
    renderer.SetContinuous(false);
    // The same renderer reference is used on both sides of the restart: the renderer stays and
    // loses its frame.
    RestartEngine();
    EXPECT_FALSE(renderer.HasFrame()) << "a new engine starts without the last run's frame";
    EXPECT_THROW(renderer.Frame(), Platform::InvalidOperationException);
    MakeCamera("New camera", Black);
    EXPECT_EQ(Render().GetPixel(100, 50), Byte(Black)) << "the last run's sprites are gone with it";
}

// Each pixel of the two frames the same.
void ExpectSameFrame(const Platform::RenderTarget& expected, const Platform::RenderTarget& actual, const char* how) {
    // Sizes come first, as the loop below reads both frames at the expected one's coordinates. A
    // failed ASSERT leaves this helper, not the test that called it.
    ASSERT_EQ(expected.Width(), actual.Width());
    ASSERT_EQ(expected.Height(), actual.Height());
    int differing = 0;
    RenderTests::ForEachPixel(expected, [&](int x, int y, Color32 pixel) {
        if (pixel == actual.GetPixel(x, y)) return;
        // Describes the first differing pixel and merely counts the rest, so a wrong frame does
        // not fill the log.
        if (differing++ == 0)
            ADD_FAILURE() << how << ": (" << x << ", " << y << ") is " << actual.GetPixel(x, y) << ", not " << pixel;
    });
    EXPECT_EQ(differing, 0) << how;
}

TEST_F(SceneRendererTest, TheFrameDrawnInBandsIsThePictureOfTheReferenceShaders) {
    GameObject* canvas = BuildFixture();
    // Pictures of many texels, turned, flipped, scaled and tinted, through a second camera too.
    auto texture = std::shared_ptr<Platform::Texture2D>(RenderTests::MakeTexture(7, 5, [](int x, int y) {
        // Column 0 is transparent and elsewhere alpha rises with y from 60 to 180, so filtering
        // has to mix unequal alphas. The largest values, 30 × 6 and 50 × 4, fit in a byte.
        return Color32{static_cast<std::uint8_t>(30 * x), static_cast<std::uint8_t>(50 * y), 140,
                       static_cast<std::uint8_t>(x == 0 ? 0 : 60 + 30 * y)};
    }));
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 7, 5};
    // At 10 pixels to a unit a texel is 10 / 1.3, about 7.7 pixels wide, so the texels do not line
    // up with the pixels.
    sprite->pixelsPerUnit = 1.3f;
    sprite->border = {2, 1, 2, 1};
    SpriteRenderer* turned = MakeSprite("Turned", White, {-4.3f, 1.1f, 0}, 5);
    turned->SetSprite(sprite);
    turned->GetTransform()->SetRotation(Platform::Quaternion::Euler({0, 0, 33}));
    turned->SetFlipX(true);
    turned->SetColor({0.9f, 0.6f, 1, 0.8f});
    SpriteRenderer* shifted = MakeSprite("Shifted", White, {3.03f, -1.27f, 0}, 6);
    shifted->SetSprite(sprite);
    shifted->SetFlipY(true);
    // Covers x 120 to 200 and y 55 to 100, and draws the scene's sprites a second time at another
    // scale.
    Platform::Camera* corner = MakeCamera("Corner", {0, 0, 0.3f, 1});
    corner->SetDepth(1);
    corner->SetRect({0.6f, 0.55f, 0.4f, 0.45f});
    corner->SetOrthographicSize(2.7f);
    // The left edge at 12.5 and the right edge at 73.5 run exactly through pixel centres, where
    // both ways of drawing must settle the tie alike.
    Image* sliced = MakeImage("Sliced", canvas, {12.5f, 55.25f, 61, 37}, {1, 1, 1, 0.9f});
    sliced->SetSprite(sprite.get());
    sliced->SetType(Image::Type::Sliced);
    Image* filled = MakeImage("Filled", canvas, {120, 40.5f, 33, 21}, {1, 0.5f, 0.5f, 1});
    filled->SetSprite(sprite.get());
    filled->SetType(Image::Type::Filled);
    filled->SetFillMethod(Image::FillMethod::Horizontal);
    filled->SetFillAmount(0.7f);
    filled->GetTransform()->SetLocalRotation(Platform::Quaternion::Euler({0, 0, 10}));
    auto* label = MakeBox("Label", canvas, {30, 8, 140, 30})->AddComponent<Platform::UI::Text>();
    label->SetFont(&Platform::Font::Default());
    label->SetFontSize(17);
    label->SetText("Found <b>7</b> of <color=#ffcc00>12</color>");
    label->GetTransform()->SetLocalScale({1.25f, 0.9f, 1});

    Platform::RenderTarget expected(Width, Height);
    RenderTests::ReferenceRasterizer reference(expected);
    SceneRenderer& renderer = SceneRenderer::Current();
    // The renderer walks the scene and calls the reference as its Painter, so both pictures come
    // from the same scene and differ in how quads become pixels.
    renderer.Draw(reference);
    // The picture must not depend on how the frame is split up, so one expected frame serves for
    // each of the limits.
    for (int threads : {1, 2, 5, 0}) {
        renderer.SetThreadLimit(threads);
        ExpectSameFrame(expected, Render(), fmt::format("on {0} threads", threads).c_str());
    }
    renderer.SetThreadLimit(0);
    // Its rows are stored the other way round, yet GetPixel takes the same coordinates for either
    // order, so the frames compare directly.
    Platform::RenderTarget scaled(Width, Height, Platform::RowOrder::TopDown);
    renderer.RenderScaled(scaled);
    ExpectSameFrame(expected, scaled, "scaled by 1 onto a top-down target");
}

TEST_F(SceneRendererTest, TheViewIsTheScreenScaledOntoItAndRedrawnOnlyAfterAChange) {
    MakeImage("Left half", MakeOverlayCanvas()->GetGameObject(), {0, 0, 100, 100}, Red);
    SceneRenderer& renderer = SceneRenderer::Current();
    // A quarter of the screen on each axis: view pixel x 10 shows screen x 40 to 43, in the red
    // half, and view pixel x 40 starts at 160, on the background.
    renderer.SetView(50, 25);
    RunFrames(1);
    ASSERT_TRUE(renderer.HasView());
    const Platform::RenderTarget& view = renderer.View();
    EXPECT_EQ(view.Width(), 50);
    EXPECT_EQ(view.Height(), 25);
    EXPECT_EQ(view.Order(), Platform::RowOrder::TopDown);
    EXPECT_EQ(view.GetPixel(10, 20), Byte(Red)) << "the left half, scaled";
    EXPECT_EQ(view.GetPixel(40, 5), Byte(Backdrop));
    EXPECT_EQ(view.Pixels()[0], Byte(Red)) << "the top row comes first";
    EXPECT_FALSE(renderer.HasFrame()) << "no full-size frame for the view alone";

    const std::uint64_t drawn = renderer.ViewDraws();
    RunFrames(3);
    EXPECT_EQ(renderer.ViewDraws(), drawn) << "nothing changed: nothing drawn";
    camera->SetBackgroundColor(Blue);
    RunFrames(1);
    EXPECT_EQ(renderer.ViewDraws(), drawn + 1);
    EXPECT_EQ(renderer.View().GetPixel(40, 5), Byte(Blue));
    renderer.SetView(60, 30);
    RunFrames(1);
    EXPECT_EQ(renderer.ViewDraws(), drawn + 2) << "a new size is drawn at once";

    // Asks for a picture that the next frame has to supply, though SetContinuous was not called.
    Platform::ScreenCapture::CaptureScreenshot("shot.png");
    RunFrames(1);
    ASSERT_TRUE(renderer.HasFrame()) << "a screenshot gets a full-size frame in its frame";
    EXPECT_EQ(renderer.Frame().Width(), Width);
    EXPECT_EQ(renderer.Frame().GetPixel(150, 50), Byte(Blue));
    EXPECT_EQ(renderer.ViewDraws(), drawn + 2) << "while the unchanged view is not drawn again";
    WaitForThreadPool();
    renderer.SetView(0, 0);
    EXPECT_FALSE(renderer.HasView());
}

TEST_F(SceneRendererTest, DrawingSettersNoteAChangeOnlyWhenTheValueChanges) {
    GameObject* canvas = BuildFixture();
    Image* image = MakeImage("Image", canvas, {1, 2, 3, 4}, White);
    auto* group = image->GetGameObject()->AddComponent<CanvasGroup>();
    auto* text = MakeBox("Text", canvas, {0, 0, 50, 20})->AddComponent<Platform::UI::Text>();
    SpriteRenderer* sprite = MakeSprite("Sprite", Red, {0, 0, 0});
    auto texture = RenderTests::MakeTexture(2, 2, [](int, int) { return Color32{1, 2, 3, 255}; });
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in this order and build on each other: the activation has something to change
    // only because the deactivation came before it. Each value must differ from what the scene
    // holds at that point, or the first check fails.
    const std::vector<Case> cases{
        {"a position", [&] { sprite->GetTransform()->SetPosition({1, 2, 3}); }},
        {"a rotation", [&] { sprite->GetTransform()->SetRotation(Platform::Quaternion::Euler({0, 0, 20})); }},
        {"a scale", [&] { sprite->GetTransform()->SetLocalScale({2, 2, 1}); }},
        {"a size", [&] { static_cast<Platform::RectTransform*>(image->GetTransform())->SetSizeDelta({9, 9}); }},
        {"an anchored position",
         [&] { static_cast<Platform::RectTransform*>(image->GetTransform())->SetAnchoredPosition({7, 7}); }},
        {"a sprite colour", [&] { sprite->SetColor(Green); }},
        {"a flip", [&] { sprite->SetFlipX(true); }},
        {"a sorting order", [&] { sprite->SetSortingOrder(9); }},
        {"an image colour", [&] { image->SetColor(Blue); }},
        {"a fill", [&] { image->SetFillAmount(0.5f); }},
        {"a group's alpha", [&] { group->SetAlpha(0.5f); }},
        {"a text", [&] { text->SetText("Score 10"); }},
        {"a font size", [&] { text->SetFontSize(33); }},
        {"a camera background", [&] { camera->SetBackgroundColor(Red); }},
        {"a camera size", [&] { camera->SetOrthographicSize(7); }},
        {"a texel", [&] { texture->SetPixel32(1, 1, {9, 9, 9, 9}); }},
        {"a deactivation", [&] { image->GetGameObject()->SetActive(false); }},
        {"an activation", [&] { image->GetGameObject()->SetActive(true); }},
        {"a disabled component", [&] { sprite->SetEnabled(false); }},
        {"a new parent", [&] { sprite->GetTransform()->SetParent(canvas->GetTransform()); }},
        {"a resolution", [&] { Platform::Screen::SetResolution(300, 150); }},
    };
    for (const Case& c : cases) {
        const std::uint64_t before = Platform::RenderChanges::Count();
        c.change();
        EXPECT_NE(Platform::RenderChanges::Count(), before) << c.name << " is noted";
        const std::uint64_t after = Platform::RenderChanges::Count();
        // The second call sets the value that is already there. The count has to stay exactly the
        // same, or a scene that stands still would be drawn again.
        c.change();
        EXPECT_EQ(Platform::RenderChanges::Count(), after) << c.name << " set again to the same is no change";
    }
    const std::uint64_t before = Platform::RenderChanges::Count();
    Platform::DestroyImmediate(image->GetGameObject());
    EXPECT_NE(Platform::RenderChanges::Count(), before) << "a destruction is noted";
}

TEST_F(SceneRendererTest, ADrawThatFailsIsLoggedOnceAndWhatCameBeforeItIsDrawn) {
    // The log event may be raised from the threads that draw the bands, so the list is guarded.
    std::mutex mutex;
    std::vector<std::string> errors;
    Platform::SubscriptionToken token = Platform::Application::LogMessageReceivedThreaded.Add(
        [&](std::string_view text, std::string_view, Platform::LogType type) {
            std::lock_guard lock(mutex);
            if (type == Platform::LogType::Exception || type == Platform::LogType::Error) errors.emplace_back(text);
        });
    MakeSprite("Red", Red, {0, 0, 0});
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    MakeImage("Under", canvas, {0, 0, 40, 40}, Green);
    // A font of the test's own, since it is marked destroyed below and the default one is shared
    // with other tests.
    Platform::Font font(Platform::Font::DefaultFiles());
    auto* text = MakeBox("Text", canvas, {0, 0, 100, 50})->AddComponent<Platform::UI::Text>();
    text->SetFont(&font);
    text->SetText("gone");
    MakeImage("Over", canvas, {150, 0, 40, 40}, Blue);
    // Done after the text has been set up, so the failure comes while drawing rather than in
    // SetFont.
    font.MarkDestroyed();

    SceneRenderer& renderer = SceneRenderer::Current();
    renderer.SetContinuous(true);
    RunFrames(1);
    renderer.SetContinuous(false);
    // Taken off before the list is read without the lock, and before the locals that the handler
    // holds by reference go away.
    Platform::Application::LogMessageReceivedThreaded.Remove(token);
    ASSERT_EQ(errors.size(), 1u) << "logged once, whatever the bands";
    // The text sits between Under and Over in the canvas, and drawing stops at it: Under is there,
    // while (170, 20), inside Over, still shows the background.
    ExpectPixels(renderer.Frame(), {
                                       {"the sprite before the failure", 100, 50, Byte(Red)},
                                       {"the image before it", 20, 20, Byte(Green)},
                                       {"not the image after it", 170, 20, Byte(Backdrop)},
                                   });
}

TEST_F(SceneRendererTest, SteadyStateRenderingAllocatesNothing) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "counting needs the sanitized build";
    GameObject* canvas = BuildFixture();
    auto* text = MakeBox("Label", canvas, {20, 20, 120, 60})->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetText("Score <color=#ff0000>12</color>");
    // Two frames first, so that buffers and caches filled on first use are in place before
    // counting starts.
    Render();
    Render();
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    Render();
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace
