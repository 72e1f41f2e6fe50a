/*
 * Tests the pool of temporary render textures, bilinear blits between textures and the reading
 * back of pixels. The pool and the active texture are reached through static calls and shared
 * between tests, so the fixture resets them after each one, and counts such as TemporariesInUse
 * start from zero. Two helpers turn a list of red values into a texture and back, bottom row
 * first, so that blit results compare as plain lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture2D.h"
#include "support/PlatformTest.h"

namespace {

using Platform::ArgumentException;
using Platform::Color32;
using Platform::RenderTexture;
using Platform::RenderTextureReadWrite;
using Platform::Texture2D;
using Platform::TextureFormat;

class RenderTextureTest : public Testing::PlatformTest {
protected:
    void TearDown() override {
        RenderTexture::Reset();
        PlatformTest::TearDown();
    }
};

TEST_F(RenderTextureTest, AReleasedTemporaryIsHandedOutAgainOnlyForTheSameDescription) {
    RenderTexture* first = RenderTexture::GetTemporary(8, 4, 0, Platform::RenderTextureFormat::ARGB32,
                                                       RenderTextureReadWrite::sRGB);
    EXPECT_EQ(first->Width(), 8);
    EXPECT_EQ(first->Height(), 4);
    EXPECT_EQ(first->ReadWrite(), RenderTextureReadWrite::sRGB);
    EXPECT_NE(RenderTexture::GetTemporary(8, 4, 0, Platform::RenderTextureFormat::ARGB32, RenderTextureReadWrite::sRGB),
              first)
        << "one in use is not shared";
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 2);
    RenderTexture::ReleaseTemporary(first);
    EXPECT_NE(RenderTexture::GetTemporary(8, 4), first) << "another colour space is another description";
    EXPECT_NE(RenderTexture::GetTemporary(4, 8, 0, Platform::RenderTextureFormat::ARGB32, RenderTextureReadWrite::sRGB),
              first);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 4, 0, Platform::RenderTextureFormat::ARGB32, RenderTextureReadWrite::sRGB),
              first);
    // The second sRGB texture of 8 by 4, the two with other descriptions, and first, which has
    // been taken again.
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 4);
}

TEST_F(RenderTextureTest, ReleasingWhatIsNotATakenTemporaryIsRefused) {
    // Null is accepted without a throw; an exception here would fail the test.
    RenderTexture::ReleaseTemporary(nullptr);
    RenderTexture own(4, 4);
    EXPECT_THROW(RenderTexture::ReleaseTemporary(&own), ArgumentException);
    RenderTexture* temporary = RenderTexture::GetTemporary(4, 4);
    RenderTexture::ReleaseTemporary(temporary);
    EXPECT_THROW(RenderTexture::ReleaseTemporary(temporary), ArgumentException) << "released twice";
    EXPECT_THROW(RenderTexture::GetTemporary(0, 4), ArgumentException);
}

TEST_F(RenderTextureTest, ThePoolKeepsOnlyTheNewestReleasedTemporaries) {
    std::vector<Platform::Ref<RenderTexture>> released;
    // Each side is a new description, so no turn reuses an earlier texture. Of the six released,
    // sides 1 and 2 are gone and 3 to 6 stay: the pool holds four.
    for (int side = 1; side <= 6; ++side) {
        RenderTexture* temporary = RenderTexture::GetTemporary(side, side);
        // Watched before the release, since the pointer may be dead right after it.
        released.emplace_back(temporary);
        RenderTexture::ReleaseTemporary(temporary);
    }
    EXPECT_FALSE(released[0].IsAlive());
    EXPECT_FALSE(released[1].IsAlive());
    for (std::size_t i = 2; i < released.size(); ++i) EXPECT_TRUE(released[i].IsAlive()) << i;
}

TEST_F(RenderTextureTest, ANewEngineFreesTheTemporariesAndActivatesNone) {
    RenderTexture* temporary = RenderTexture::GetTemporary(4, 4);
    Platform::Ref<RenderTexture> ref(temporary);
    RenderTexture::SetActive(temporary);
    // The Ref, not the bare pointer, is asked afterwards, as the restart destroys the texture.
    RestartEngine();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(RenderTexture::Active(), nullptr);
    EXPECT_EQ(RenderTexture::TemporariesInUse(), 0);
}

// A texture whose red channel is given, bottom row first; the rest opaque black.
std::unique_ptr<Texture2D> RedRamp(int width, int height, const std::vector<int>& reds) {
    auto texture = std::make_unique<Texture2D>(width, height);
    // i counts along the rows: at width 4, i = 5 is pixel (1, 1).
    for (int i = 0; i < width * height; ++i)
        texture->SetPixel32(i % width, i / width, Color32{static_cast<std::uint8_t>(reds[static_cast<std::size_t>(i)]), 0, 0, 255});
    return texture;
}

std::vector<int> Reds(const RenderTexture& texture) {
    std::vector<int> reds;
    for (int y = 0; y < texture.Height(); ++y)
        for (int x = 0; x < texture.Width(); ++x) reds.push_back(texture.Target().GetPixel(x, y).r);
    return reds;
}

TEST_F(RenderTextureTest, BlitSamplesEachPixelCentreBilinearlyWithClampedEdges) {
    struct Case {
        const char* what;
        int sourceWidth, sourceHeight;
        std::vector<int> source;
        int width, height;
        std::vector<int> expected;
    };
    // A target centre is scaled into the source and mixed between the nearest texel centres. From
    // 4 to 2 texels, target centre 0.5 lands at 1.0, midway between the first two: (0 + 100) / 2 =
    // 50. From 2 to 4, the centres land at 0.25, 0.75, 1.25 and 1.75; the outer two lie beyond the
    // texel centres 0.5 and 1.5 and take the edge value, while the inner two mix to 50 and 150.
    const Case cases[] = {
        {"same size copies", 3, 1, {1, 2, 3}, 3, 1, {1, 2, 3}},
        {"half width averages pairs", 4, 1, {0, 100, 200, 250}, 2, 1, {50, 225}},
        {"half height averages rows", 1, 2, {10, 30}, 1, 1, {20}},
        {"double width clamps at the edges", 2, 1, {0, 200}, 4, 1, {0, 50, 150, 200}},
        {"both sides", 2, 2, {0, 100, 100, 200}, 1, 1, {100}},
    };
    for (const Case& c : cases) {
        const auto source = RedRamp(c.sourceWidth, c.sourceHeight, c.source);
        RenderTexture target(c.width, c.height);
        Platform::Graphics::Blit(*source, target);
        EXPECT_EQ(Reds(target), c.expected) << c.what;
        EXPECT_EQ(target.Target().GetPixel(0, 0).a, 255) << c.what;
    }
}

TEST_F(RenderTextureTest, BlitLeavesTheActiveTextureAlone) {
    RenderTexture target(2, 2);
    Platform::Graphics::Blit(Texture2D(4, 4), target);
    EXPECT_EQ(RenderTexture::Active(), nullptr);
}

TEST_F(RenderTextureTest, ATextureWithoutAlphaKeepsEveryPixelOpaque) {
    Texture2D rgb(2, 2, TextureFormat::RGB24, false);
    EXPECT_EQ(rgb.Format(), TextureFormat::RGB24);
    EXPECT_EQ(rgb.GetPixel32(0, 0), (Color32{0, 0, 0, 255})) << "a new one is opaque black";
    // The alpha passed in, 4 here and 0 below, is dropped and reads back as 255.
    rgb.SetPixel32(1, 1, Color32{1, 2, 3, 4});
    EXPECT_EQ(rgb.GetPixel32(1, 1), (Color32{1, 2, 3, 255}));
    rgb.SetPixels32(std::vector<Color32>(4, Color32{9, 9, 9, 0}));
    EXPECT_EQ(rgb.GetPixel32(0, 1), (Color32{9, 9, 9, 255}));
    EXPECT_TRUE(rgb.IsOpaque());
    EXPECT_EQ(Texture2D(1, 1).Format(), TextureFormat::RGBA32);
}

TEST_F(RenderTextureTest, ReadPixelsReadsTheActiveTextureFromItsOrigin) {
    RenderTexture source(3, 2);
    source.Target().Clear(Platform::Color{1, 0, 0, 0.5f});
    // Row first, then x: this is pixel (2, 1).
    source.Target().Row(1)[2] = Color32{0, 0, 255, 10};
    RenderTexture::SetActive(&source);
    Texture2D rgb(3, 2, TextureFormat::RGB24, false);
    rgb.ReadPixels({0, 0, 3, 2}, 0, 0);
    rgb.Apply();
    EXPECT_EQ(rgb.GetPixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(rgb.GetPixel32(2, 1), (Color32{0, 0, 255, 255}));

    Texture2D rgba(2, 2);
    // Copies source pixels x 1 and 2 of row 1 into row 1 of the texture, starting at x 0, so
    // source (2, 1) ends up at (1, 1).
    rgba.ReadPixels({1, 1, 2, 1}, 0, 1);
    EXPECT_EQ(rgba.GetPixel32(1, 1), (Color32{0, 0, 255, 10})) << "alpha kept where the texture has it";
    EXPECT_EQ(rgba.GetPixel32(0, 0), Color32{}) << "outside the rectangle untouched";
    EXPECT_THROW(rgba.ReadPixels({0, 0, 3, 2}, 0, 0), ArgumentException) << "does not fit";
    // x 2 with width 2 ends at 4, past the source's width of 3.
    EXPECT_THROW(rgba.ReadPixels({2, 0, 2, 2}, 0, 0), ArgumentException) << "outside the source";
}

TEST_F(RenderTextureTest, WithoutAnActiveTextureReadPixelsReadsTheLastFrame) {
    Texture2D texture(1, 1);
    EXPECT_THROW(texture.ReadPixels({0, 0, 1, 1}, 0, 0), Platform::InvalidOperationException) << "no frame yet";
    // Without this a headless frame draws no picture, and there would be nothing to read.
    Platform::SceneRenderer::Current().SetContinuous(true);
    RunFrames(1);
    texture.ReadPixels({0, 0, 1, 1}, 0, 0);
    EXPECT_EQ(texture.GetPixel32(0, 0), Platform::SceneRenderer::Current().Frame().GetPixel(0, 0));
}

}  // namespace
