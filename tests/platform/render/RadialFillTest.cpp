// The radial fill: which pixels a wedge of a picture keeps, drawn straight by a painter and as a
// UI image with the radial-fill material.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "SceneTestSupport.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/RadialFillShader.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/Shader.h"

namespace RenderTests {
namespace {

using Platform::Color;
using Platform::Quad;
using Platform::RenderTarget;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Black{0, 0, 0, 1};

// An opaque red picture of its own size.
std::unique_ptr<Platform::Texture2D> RedPicture(int size) {
    return MakeTexture(size, size, [](int, int) { return Color32::FromColor(Red); });
}

// The pixels of a size × size target drawn at (0, 0) with the wedge of amount, as kept or not.
std::function<bool(int, int)> Drawn(int size, float amount, RenderTarget& target) {
    auto picture = RedPicture(size);
    Platform::Rasterizer painter(target);
    // Opaque black has no red, so after the draw a red of 255 marks exactly the pixels the wedge
    // kept.
    painter.ClearRect({0, 0, size, size}, Black);
    painter.DrawRadialFill(Quad::FromRect(0, 0, float(size), float(size)), *picture, {0, 0, size, size}, {1, 1, 1, 1},
                           amount);
    // The function returned reads the target by reference, so the target must outlive it. The
    // picture may go at the end of this call, since its pixels have already been drawn.
    return [&target](int x, int y) { return target.GetPixel(x, y).r == 255; };
}

TEST(RadialFillTest, WholeQuartersOfATurnKeepWholeQuarters) {
    // An even size puts the centre between pixels, so no pixel centre lies on a quarter's edge and
    // every pixel has one right answer.
    constexpr int Size = 16, Half = Size / 2;
    struct Case {
        float amount;
        std::function<bool(int x, int y)> kept;
    };
    // The wedge opens at the top and turns clockwise, with y growing upwards: a quarter is the top
    // right, a half the whole right side. Amounts of zero or less and NaN keep nothing; 1 and more
    // keep everything.
    const Case cases[] = {
        {0, [](int, int) { return false; }},
        {-1, [](int, int) { return false; }},
        {std::nanf(""), [](int, int) { return false; }},
        {0.25f, [](int x, int y) { return x >= Half && y >= Half; }},
        {0.5f, [](int x, int) { return x >= Half; }},
        {0.75f, [](int x, int y) { return x >= Half || y < Half; }},
        {1, [](int, int) { return true; }},
        {1.5f, [](int, int) { return true; }},
    };
    for (const Case& c : cases) {
        RenderTarget target(Size, Size);
        const auto drawn = Drawn(Size, c.amount, target);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                ASSERT_EQ(drawn(x, y), c.kept(x, y)) << "amount " << c.amount << ", pixel (" << x << ", " << y << ")";
    }
}

TEST(RadialFillTest, AnyFractionKeepsThePixelsClockwiseFromTheTopWithinIt) {
    constexpr int Size = 41;
    for (const float amount : {0.1f, 0.37f, 0.6f, 0.9f, 0.999f}) {
        RenderTarget target(Size, Size);
        const auto drawn = Drawn(Size, amount, target);
        const double turn = 2 * std::numbers::pi * amount, centre = Size / 2.0;
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size; ++x) {
                const double dx = x + 0.5 - centre, dy = y + 0.5 - centre;
                // With dx given first, the angle is measured clockwise from straight up: a point
                // to the right gives π/2, a quarter turn. Points on the left come out negative and
                // are brought into 0 to 2π by the next line, so straight left becomes 3π/2.
                double angle = std::atan2(dx, dy);
                if (angle < 0) angle += 2 * std::numbers::pi;
                // Pixels whose centre lies on the start or end ray may go either way.
                const double distance = std::hypot(dx, dy);
                // The product is the pixel centre's distance from the line along the end ray. The
                // second test skips the middle column, x = 20, whose centres at 20.5 lie on the
                // start ray because the size is odd.
                if (distance * std::abs(std::sin(angle - turn)) < 1e-3 || std::abs(dx) < 1e-3) continue;
                ASSERT_EQ(drawn(x, y), angle < turn) << "amount " << amount << ", pixel (" << x << ", " << y << ")";
            }
        }
    }
}

class RadialFillImageTest : public SceneTest {};

TEST_F(RadialFillImageTest, AnImageWithTheRadialFillMaterialShowsTheWedgeOfItsFillAmount) {
    namespace Fill = Platform::RadialFillShader;
    Platform::GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    camera->SetBackgroundColor(Black);
    // The image spans 20 to 60 both ways around a centre of 40, so coordinates 25 and 45 fall on
    // opposite sides of it.
    Platform::UI::Image* ring = MakeImage("Ring", canvas, {20, 20, 40, 40}, {1, 1, 1, 1});
    const auto red = SolidSprite(Red);
    // The image gets a plain pointer while the local variable keeps the sprite, which therefore
    // has to live as long as it is drawn.
    ring->SetSprite(red.get());
    ring->SetMaterial(Platform::Material{std::string(Fill::Name)});
    // No amount set reads 0: nothing shows.
    EXPECT_EQ(Render().GetPixel(45, 45), Byte(Black));

    ring->SetMaterialFloat(Fill::FillAmount, 0.25f);
    const Platform::RenderTarget& quarter = Render();
    EXPECT_EQ(quarter.GetPixel(45, 45), Byte(Red)) << "the top-right quarter";
    EXPECT_EQ(quarter.GetPixel(25, 45), Byte(Black)) << "the top-left quarter";
    EXPECT_EQ(quarter.GetPixel(45, 25), Byte(Black)) << "the bottom-right quarter";

    // By id, the same property: one id per name.
    const int id = Platform::Shader::PropertyToID(Fill::FillAmount);
    EXPECT_EQ(id, Platform::Shader::PropertyToID(std::string(Fill::FillAmount)));
    // GetMaterial's result is changed locally and shows in the picture only after SetMaterial.
    Platform::Material material = ring->GetMaterial();
    material.SetFloat(id, 0.75f);
    ring->SetMaterial(material);
    EXPECT_FLOAT_EQ(ring->GetMaterial().GetFloat(Fill::FillAmount), 0.75f);
    // Three quarters clockwise from the top leave out the top-left quarter alone, so of the points
    // probed only (25, 45) stays black.
    const Platform::RenderTarget& most = Render();
    EXPECT_EQ(most.GetPixel(45, 25), Byte(Red));
    EXPECT_EQ(most.GetPixel(25, 25), Byte(Red));
    EXPECT_EQ(most.GetPixel(25, 45), Byte(Black));

    // Without a sprite the wedge is in the image's colour.
    ring->SetSprite(nullptr);
    ring->SetColor({0, 1, 0, 1});
    EXPECT_EQ(Render().GetPixel(45, 25), Byte({0, 1, 0, 1}));
    EXPECT_EQ(Render().GetPixel(25, 45), Byte(Black));
    EXPECT_THROW(Platform::Shader::PropertyName(-1), Platform::ArgumentException);
}

}  // namespace
}  // namespace RenderTests
