// Textured triangles: a painter's triangle draw, and a UI graphic's mesh drawn through its canvas
// renderer.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "ReferenceRasterizer.h"
#include "RenderTestSupport.h"
#include "SceneTestSupport.h"
#include "platform/render/Mesh.h"
#include "platform/render/Rasterizer.h"
#include "platform/ui/CanvasRenderer.h"

namespace RenderTests {
namespace {

using Platform::Quad;
using Platform::RenderTarget;
using Platform::Vector2;

// Four colours in the four quarters of an 8 x 8 picture, with a translucent corner.
std::unique_ptr<Platform::Texture2D> Quarters() {
    return MakeTexture(8, 8, [](int x, int y) {
        if (x < 4) return y < 4 ? Color32{255, 0, 0, 255} : Color32{0, 255, 0, 255};
        return y < 4 ? Color32{0, 0, 255, 255} : Color32{255, 255, 0, 120};
    });
}

// The quad (x, y, size) split along its diagonal into two triangles of the whole texture.
void DrawSplit(Platform::Painter& painter, const Platform::Texture2D& texture, float x, float y, float size) {
    const Vector2 corners[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    const Vector2 texels[4] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
    const Vector2 first[3] = {corners[0], corners[1], corners[2]}, firstTexels[3] = {texels[0], texels[1], texels[2]};
    const Vector2 second[3] = {corners[0], corners[2], corners[3]}, secondTexels[3] = {texels[0], texels[2], texels[3]};
    painter.DrawTriangle(first, firstTexels, texture, {1, 1, 1, 1});
    painter.DrawTriangle(second, secondTexels, texture, {1, 1, 1, 1});
}

TEST(TriangleDrawTest, TwoTrianglesOfAQuadDrawItAsTheWholeTextureDrawsIt) {
    auto texture = Quarters();
    struct Case {
        std::string what;
        float x, y, size;
    };
    // On whole pixels (the diagonal through pixel centres) and off them.
    const Case cases[] = {{"on whole pixels", 2, 3, 24}, {"off whole pixels", 1.3f, 2.6f, 21.5f}, {"unscaled", 4, 4, 8}};
    for (const Case& c : cases) {
        RenderTarget split(32, 32), whole(32, 32), reference(32, 32);
        Platform::Rasterizer splitPainter(split), wholePainter(whole);
        ReferenceRasterizer referencePainter(reference);
        DrawSplit(splitPainter, *texture, c.x, c.y, c.size);
        DrawSplit(referencePainter, *texture, c.x, c.y, c.size);
        wholePainter.DrawTexture(Quad::FromRect(c.x, c.y, c.size, c.size), *texture, {1, 1, 1, 1});
        ForEachPixel(split, [&](int x, int y, Color32 pixel) {
            // Rows that start elsewhere step their texel coordinates from elsewhere: a few units of
            // rounding, most where the texels are translucent.
            ASSERT_TRUE(Near(pixel, whole.GetPixel(x, y), 4))
                << c.what << " (" << x << ", " << y << "): " << pixel << " against " << whole.GetPixel(x, y);
            ASSERT_TRUE(Near(pixel, reference.GetPixel(x, y), 4))
                << c.what << " against the reference (" << x << ", " << y << "): " << pixel;
            // Each pixel is drawn once: on the diagonal no pixel is left out or blended twice.
            ASSERT_EQ(pixel.a == 0, whole.GetPixel(x, y).a == 0) << c.what << " (" << x << ", " << y << ")";
        });
    }
}

TEST(TriangleDrawTest, ATriangleDrawsOnlyInsideItAndNothingWhenFlatOrNotFinite) {
    auto texture = Quarters();
    RenderTarget target(16, 16);
    Platform::Rasterizer painter(target);
    const Vector2 corners[3] = {{0, 0}, {16, 0}, {0, 16}}, texels[3] = {{0, 0}, {4, 0}, {0, 4}};
    painter.DrawTriangle(corners, texels, *texture, {1, 1, 1, 1});
    EXPECT_EQ(target.GetPixel(2, 2), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(target.GetPixel(14, 14).a, 0);
    const Vector2 flatTexels[3] = {{0, 0}, {4, 0}, {8, 0}};
    const Vector2 notFinite[3] = {{0, 0}, {16, std::nanf("")}, {0, 16}};
    RenderTarget untouched(16, 16);
    Platform::Rasterizer other(untouched);
    other.DrawTriangle(corners, flatTexels, *texture, {1, 1, 1, 1});
    other.DrawTriangle(notFinite, texels, *texture, {1, 1, 1, 1});
    ForEachPixel(untouched, [](int, int, Color32 pixel) { ASSERT_EQ(pixel.a, 0); });
}

class MeshGraphicTest : public SceneTest {};

TEST_F(MeshGraphicTest, AGraphicsCanvasRendererMeshIsDrawnInItsPlaceInWhite) {
    Platform::UI::Canvas* canvas = MakeOverlayCanvas();
    Platform::GameObject* box = MakeBox("Mesh", canvas->GetGameObject(), {50, 20, 0, 0});
    auto* graphic = box->AddComponent<Platform::UI::Graphic>();
    graphic->SetColor({0, 1, 0, 1});
    Platform::Mesh mesh;
    const Platform::Vector3 vertices[3] = {{0, 0, 0}, {40, 0, 0}, {0, 40, 0}};
    const Vector2 uv[3] = {{0, 0}, {1, 0}, {0, 1}};
    const int triangles[3] = {0, 1, 2};
    mesh.SetVertices(vertices);
    mesh.SetUVs(0, uv);
    mesh.SetTriangles(triangles, 0);
    EXPECT_THROW(mesh.SetTriangles(std::span<const int>(triangles, 2), 0), Platform::ArgumentException);
    const int outside[3] = {0, 1, 3};
    EXPECT_THROW(mesh.SetTriangles(outside, 0), Platform::ArgumentException);
    auto* renderer = box->AddComponent<Platform::UI::CanvasRenderer>();
    EXPECT_EQ(Render().GetPixel(55, 25), Byte(Backdrop));
    renderer->SetMesh(&mesh);
    EXPECT_EQ(Render().GetPixel(55, 25), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(Render().GetPixel(85, 55), Byte(Backdrop));
    // A mesh that fewer vertices were given later is drawn with the triangles that still have them.
    mesh.SetVertices(std::span<const Platform::Vector3>(vertices, 2));
    EXPECT_EQ(Render().GetPixel(55, 25), Byte(Backdrop));
}

}  // namespace
}  // namespace RenderTests
