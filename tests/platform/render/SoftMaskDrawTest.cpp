// The soft mask's renderer pieces: the named shaders and global floats, the one-channel render
// texture, the GL quad that draws a sprite into it, and draws faded by it in the bands.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "RenderTestSupport.h"
#include "platform/object/Exceptions.h"
#include "platform/render/AlphaMask.h"
#include "platform/render/DisplayList.h"
#include "platform/render/GL.h"
#include "platform/render/Material.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SoftMaskShader.h"
#include "support/PlatformTest.h"

namespace RenderTests {
namespace {

using Platform::Color;
using Platform::GL;
using Platform::Quad;
using Platform::RenderTarget;
using Platform::RenderTexture;
using Platform::RenderTextureFormat;
using Platform::Shader;
namespace SoftMaskShader = Platform::SoftMaskShader;

constexpr Color Black{0, 0, 0, 1};
constexpr Color Red{1, 0, 0, 1};

class SoftMaskDrawTest : public Testing::PlatformTest {
protected:
    // A one-channel mask whose byte at (x, y) is value(x, y).
    static std::unique_ptr<RenderTexture> MaskOf(int width, int height, const std::function<int(int, int)>& value) {
        auto mask = std::make_unique<RenderTexture>(width, height, 0, RenderTextureFormat::R8);
        auto bytes = mask->Channel();
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) bytes[static_cast<std::size_t>(y * width + x)] = std::uint8_t(value(x, y));
        return mask;
    }

    // Draws the sprite's whole texture over the quad's pixels into the mask, as a soft mask does.
    static void DrawIntoMask(RenderTexture& mask, Platform::Texture2D& sprite, float x0, float y0, float x1, float y1) {
        Platform::Material material("mask");
        material.SetShader(Shader::Find(SoftMaskShader::Mask));
        material.SetTexture(SoftMaskShader::MainTex, &sprite);
        // GL draws into whichever texture is active, so this has to precede the clear and the
        // quad.
        RenderTexture::SetActive(&mask);
        // Wipes the whole mask, not just the quad's area, so a mask that is drawn again keeps
        // nothing of its earlier content.
        GL::Clear(true, true, {0, 0, 0, 0});
        GL::PushMatrix();
        // Makes one unit one pixel of the mask, with y growing upwards from 0, so x0 to y1 can be
        // given as pixel positions. The push and pop around it keep this matrix from reaching
        // later drawing.
        GL::LoadPixelMatrix(0, float(mask.Width()), 0, float(mask.Height()));
        GL::SetPass(material);
        // Each vertex is a texture coordinate followed by a position, going lower left, upper
        // left, upper right, lower right. Coordinates from 0 to 1 stretch the whole sprite over
        // the quad.
        GL::Quad({{{{0, 0}, {x0, y0}}, {{0, 1}, {x0, y1}}, {{1, 1}, {x1, y1}}, {{1, 0}, {x1, y0}}}});
        GL::PopMatrix();
        // The mask belongs to the caller; with no texture active, later GL calls cannot land in
        // it.
        RenderTexture::SetActive(nullptr);
    }
};

TEST_F(SoftMaskDrawTest, ShadersAreFoundByNameAndGlobalsReadZeroUntilSet) {
    const Shader* maskable = Shader::Find(SoftMaskShader::Maskable);
    ASSERT_NE(maskable, nullptr);
    EXPECT_EQ(maskable->Name(), "UI/SoftMaskable");
    EXPECT_TRUE(maskable->SoftMaskable());
    EXPECT_TRUE(Shader::Find("Hidden/UI/Default Font (SoftMaskable)")->SoftMaskable());
    EXPECT_FALSE(Shader::Find("Hidden/UI/SoftMask")->SoftMaskable());
    EXPECT_EQ(Shader::Find("Custom/Unknown"), nullptr);

    // A shader marked as not shipped is looked up like an unknown name and gives null, until Reset
    // brings it back.
    Shader::SetShipped(SoftMaskShader::Mask, false);
    EXPECT_EQ(Shader::Find(SoftMaskShader::Mask), nullptr);
    Shader::Reset();
    EXPECT_NE(Shader::Find(SoftMaskShader::Mask), nullptr);

    // The value is set by id and read by name, so both must reach the same global. Reset zeroes
    // the value, yet the id obtained before it can still be used.
    const int id = Shader::PropertyToID("_SoftMaskDrawTestGlobal");
    EXPECT_EQ(Shader::GetGlobalFloat(id), 0);
    Shader::SetGlobalFloat(id, 1);
    EXPECT_EQ(Shader::GetGlobalFloat("_SoftMaskDrawTestGlobal"), 1);
    Shader::Reset();
    EXPECT_EQ(Shader::GetGlobalFloat(id), 0);
    // 1 << 30 stands for an id that PropertyToID did not hand out, and setting a value under it
    // must throw.
    EXPECT_THROW(Shader::SetGlobalFloat(1 << 30, 1), Platform::ArgumentException);
}

// The two kinds of texture exclude each other: R8 offers Channel, one byte per pixel (6 x 3 = 18)
// starting at 0, and the default format offers Target. Asking either for the other's pixels
// throws.
TEST_F(SoftMaskDrawTest, AOneChannelTextureHasBytesAndNoColourPixels) {
    RenderTexture mask(6, 3, 0, RenderTextureFormat::R8);
    EXPECT_EQ(mask.Channel().size(), 18u);
    for (std::uint8_t byte : mask.Channel()) EXPECT_EQ(byte, 0);
    EXPECT_THROW(mask.Target(), Platform::InvalidOperationException);
    RenderTexture colour(2, 2);
    EXPECT_THROW(colour.Channel(), Platform::InvalidOperationException);
    EXPECT_THROW(RenderTexture(0, 4, 0, RenderTextureFormat::R8), Platform::ArgumentException);
    // A painter fades only by a one-channel texture.
    RenderTarget target(2, 2);
    Platform::Rasterizer painter(target);
    EXPECT_THROW(painter.SetSoftMask(&colour), Platform::ArgumentException);
}

TEST_F(SoftMaskDrawTest, TheMaskQuadWritesTheSpritesPremultipliedRedInsideItAndClearsTheRest) {
    // A white sprite fading from clear on the left to opaque on the right, over an opaque grey one.
    auto fading = MakeTexture(8, 1, [](int x, int) { return Color32{255, 255, 255, std::uint8_t(x * 255 / 7)}; });
    auto grey = MakeTexture(1, 1, [](int, int) { return Color32{128, 128, 128, 255}; });
    RenderTexture mask(16, 4, 0, RenderTextureFormat::R8);
    // 99 is neither 0 nor 128, so any byte that the clear misses fails the loop below.
    std::fill(mask.Channel().begin(), mask.Channel().end(), std::uint8_t{99});

    DrawIntoMask(mask, *grey, 4, 1, 12, 3);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 16; ++x) {
            // The far edges are exclusive: columns 4 to 11 and rows 1 to 2 are covered, 16 pixels
            // in all. Opaque grey keeps its red of 128 when premultiplied.
            const bool inside = x >= 4 && x < 12 && y >= 1 && y < 3;
            EXPECT_EQ(mask.Channel()[std::size_t(y * 16 + x)], inside ? 128 : 0) << x << ", " << y;
        }

    DrawIntoMask(mask, *fading, 0, 0, 16, 4);
    // Bytes 16 to 31 are row 1. The sprite is white, so its premultiplied red equals its alpha,
    // which runs 0, 36, 72 and on to 255 over 8 texels.
    const auto row = mask.Channel().subspan(16, 16);
    EXPECT_EQ(row[0], 0);
    EXPECT_EQ(row[15], 255);
    // Only the two ends are pinned exactly. Between them the row just may not fall, which leaves
    // the way the 8 texels spread over 16 pixels open.
    for (int x = 1; x < 16; ++x) EXPECT_GE(row[std::size_t(x)], row[std::size_t(x - 1)]) << x;
}

TEST_F(SoftMaskDrawTest, GLRefusesWhatItCannotDraw) {
    auto sprite = MakeTexture(1, 1, [](int, int) { return Color32{255, 255, 255, 255}; });
    Platform::Material other("other");
    other.SetShader(Shader::Find(SoftMaskShader::Maskable));
    Platform::Material mask("mask");
    mask.SetShader(Shader::Find(SoftMaskShader::Mask));
    // The mask material is given its sprite, so a missing texture cannot be what makes the first
    // two cases throw.
    mask.SetTexture(SoftMaskShader::MainTex, sprite.get());
    RenderTexture oneChannel(4, 4, 0, RenderTextureFormat::R8);
    RenderTexture colour(4, 4);
    const std::array<GL::Vertex, 4> quad{{{{0, 0}, {0, 0}}, {{0, 1}, {0, 4}}, {{1, 1}, {4, 4}}, {{1, 0}, {4, 0}}}};
    struct Case {
        std::string what;
        RenderTexture* active;
        const Platform::Material* pass;
    };
    // Each case breaks one condition and keeps the other: the quad needs an active one-channel
    // texture and a pass with the mask shader.
    const Case cases[] = {
        {"no active texture", nullptr, &mask},
        {"a colour target", &colour, &mask},
        {"another shader", &oneChannel, &other},
    };
    for (const Case& c : cases) {
        RenderTexture::SetActive(c.active);
        GL::SetPass(*c.pass);
        EXPECT_THROW(GL::Quad(quad), Platform::NotImplementedException) << c.what;
    }
    RenderTexture::SetActive(nullptr);
    // Left and right are both 0, a view without width that no scale could map to pixels.
    EXPECT_THROW(GL::LoadPixelMatrix(0, 0, 0, 4), Platform::ArgumentException);
}

// The left half of the mask hides, the right half shows, column 8 of 16 shows half.
std::unique_ptr<RenderTexture> HalfMask(int width, int height) {
    auto mask = std::make_unique<RenderTexture>(width, height, 0, RenderTextureFormat::R8);
    auto bytes = mask->Channel();
    // All rows are alike, so results depend on the column only. The split follows the width: at
    // 200 columns, 0 to 99 hide, 100 is half and 101 onwards show.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bytes[std::size_t(y * width + x)] = x < width / 2 ? 0 : x == width / 2 ? 128 : 255;
    return mask;
}

TEST_F(SoftMaskDrawTest, EveryKindOfUiDrawFadesByTheMaskAtItsPixel) {
    constexpr int W = 16, H = 4;
    auto opaque = MakeTexture(4, 4, [](int, int) { return Color32{255, 0, 0, 255}; });
    // As large as the target, so each texel falls on exactly one pixel, while the 4 x 4 textures
    // are stretched.
    auto sized = MakeTexture(W, H, [](int, int) { return Color32{255, 0, 0, 255}; });
    // An alpha of 254 is just short of opaque, so this texture has to be blended. With the tint's
    // 0.5 it gives a red of about 127 over black, within 1 of the 128 expected.
    auto translucent = MakeTexture(4, 4, [](int, int) { return Color32{255, 0, 0, 254}; });
    static const std::uint8_t ink[W * H] = {
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255,
        255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    const Quad whole = Quad::FromRect(0, 0, W, H);
    struct Case {
        std::string what;
        std::function<void(Platform::Painter&)> draw;
        // The red a draw leaves where the mask shows fully; the half-shown column is expected at
        // half of it.
        int fullRed;
    };
    const Case cases[] = {
        {"an opaque fill", [&](Platform::Painter& p) { p.FillQuad(whole, Red); }, 255},
        {"an opaque texture", [&](Platform::Painter& p) { p.DrawTexture(whole, *opaque, {1, 1, 1, 1}); }, 255},
        {"an opaque texture on whole texels", [&](Platform::Painter& p) { p.DrawTexture(whole, *sized, {1, 1, 1, 1}); },
         255},
        {"a tinted translucent texture", [&](Platform::Painter& p) { p.DrawTexture(whole, *translucent, {1, 1, 1, 0.5f}); }, 128},
        {"a glyph's ink", [&](Platform::Painter& p) { p.DrawMask(whole, {ink, W, H}, Red); }, 255},
    };
    auto mask = HalfMask(W, H);
    for (const Case& c : cases) {
        RenderTarget target(W, H);
        Platform::Rasterizer painter(target);
        // Cleared before the mask is set, so the black background is complete and opaque
        // everywhere. Faded draws then blend towards black, and the alpha stays 255.
        painter.ClearRect({0, 0, W, H}, Black);
        painter.SetSoftMask(mask.get());
        c.draw(painter);
        painter.SetSoftMask(nullptr);
        // Drawn after the mask is off: unfaded.
        painter.FillRect({0, 3, 1, 1}, {0, 0, 1, 1});
        // Column 0 is hidden by the mask, so pure blue here proves that SetSoftMask(nullptr) took
        // effect.
        EXPECT_EQ(target.GetPixel(0, 3), (Color32{0, 0, 255, 255})) << c.what;
        EXPECT_EQ(target.GetPixel(2, 1).r, 0) << c.what << ": hidden";
        // Column 8 holds 128 in the mask, so a full red of 255 ends near 127. Row 1 is read
        // because the blue pixel sits in row 3.
        EXPECT_NEAR(target.GetPixel(8, 1).r, c.fullRed / 2, 2) << c.what << ": half";
        EXPECT_NEAR(target.GetPixel(13, 1).r, c.fullRed, 1) << c.what << ": shown";
        EXPECT_EQ(target.GetPixel(13, 1).a, 255) << c.what;
    }
}

TEST_F(SoftMaskDrawTest, TheBandsReadTheMaskAtTheScreenPixelOfAScaledTarget) {
    // A 200 x 100 screen drawn onto a 50 x 25 picture, the mask at the screen's size.
    auto mask = HalfMask(200, 100);
    Platform::DisplayList list;
    // Commands are given in screen units and drawn at a quarter of the size, so one target pixel
    // stands for 4 x 4 screen pixels.
    list.Begin(200, 100, 50, 25);
    list.ClearRect({0, 0, 200, 100}, Black);
    list.SetSoftMask(mask.get());
    list.FillRect({0, 0, 200, 100}, Red);
    RenderTarget target(50, 25);
    Platform::BandRasterizer band;
    // One recorded list is played twice, for rows 0 to 11 and then 12 to 24. The loop below reads
    // all 25 rows, so a gap at the seam would show.
    list.Draw(band, target, 0, 12);
    list.Draw(band, target, 12, 25);
    for (int y = 0; y < 25; ++y) {
        // The centre of target column 24 is screen column 98, which is hidden, and that of column
        // 25 is 102, which shows. A lookup by the target's own column would find 25 in the hidden
        // half, and one at the left edge, 100, would give half red.
        EXPECT_EQ(target.GetPixel(24, y).r, 0) << y;
        EXPECT_EQ(target.GetPixel(25, y).r, 255) << y;
    }
}

}  // namespace
}  // namespace RenderTests
