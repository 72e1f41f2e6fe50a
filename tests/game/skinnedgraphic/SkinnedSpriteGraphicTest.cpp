/*
 * Checks a canvas graphic that shows a sprite bent by bones. The fixture builds a small two-bone
 * sprite, a skin object whose bone transforms start in the sprite's rest pose, and a canvas to
 * hold the graphic. Running a frame carries the skin's deformed vertices, multiplied by the
 * graphic's scale, into its mesh and on to the canvas renderer. The tests turn the top bone, grow
 * the sprite, leave out the skin or render the scene, and compare vertices, bounds or pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/skinnedgraphic/lib/SkinnedSpriteGraphic.h"
#include "game/ui/viewcontrollers/levelsuccess/WavingFigure.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteSkin.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRenderer.h"
#include "support/PlatformTest.h"

namespace SkinnedGraphicTests {
namespace {

using Platform::GameObject;
using Platform::Vector3;
using ZuvodoRazidav::SkinnedGraphic::Lib::SkinnedSpriteGraphic;

// Turning vertices through sines and cosines leaves small rounding errors, so positions are not
// compared exactly.
constexpr float Tolerance = 1e-3f;

// A 1 x 2 unit sprite from its foot, red, its lower half moved by bone 0 (at the foot) and its
// upper half by bone 1 (at the middle), both pointing up at rest.
std::shared_ptr<Platform::Sprite> TwoBoneSprite() {
    auto texture = std::make_shared<Platform::Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {1, 0, 0, 1});
    texture->Apply();
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->texture = texture;
    sprite->rect = {0, 0, 2, 2};
    // Three rows from bottom to top: vertices 0 and 1 at the foot, 2 and 3 in the middle, 4 and 5
    // at the top. The expected values in the tests use these indices.
    sprite->meshVertices = {{-0.5f, 0}, {0.5f, 0}, {0.5f, 1}, {-0.5f, 1}, {0.5f, 2}, {-0.5f, 2}};
    sprite->meshUv = {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}, {1, 1}, {0, 1}};
    sprite->meshTriangles = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
    sprite->bones = {{"Root", {0, 0}, 90}, {"Top", {0, 1}, 90}};
    // Two bone indices followed by their two weights, one entry per vertex, the weights adding up
    // to 1. The foot follows bone 0 alone, the top bone 1 alone, and the middle takes half of
    // each.
    sprite->boneWeights = {{0, 0, 1, 0}, {0, 0, 1, 0}, {0, 1, 0.5f, 0.5f}, {0, 1, 0.5f, 0.5f}, {1, 1, 1, 0}, {1, 1, 1, 0}};
    return sprite;
}

class SkinnedSpriteGraphicTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        sprite = TwoBoneSprite();
        skinObject = GameObject::Create("Skin");
        auto* renderer = skinObject->AddComponent<Platform::SpriteRenderer>();
        renderer->SetSprite(sprite);
        // Keeps the sprite itself from being drawn in the scene, so red pixels in the render come
        // from the graphic.
        renderer->SetEnabled(false);
        Platform::Transform* bones[2] = {};
        for (int i = 0; i < 2; ++i) {
            GameObject* bone = GameObject::Create(sprite->bones[std::size_t(i)].name);
            bone->GetTransform()->SetParent(skinObject->GetTransform(), false);
            // Position and angle repeat the sprite's own bone data, (0, 0) and (0, 1) at 90
            // degrees, so the first deformation leaves the vertices at rest.
            bone->GetTransform()->SetLocalPosition({0, float(i), 0});
            bone->GetTransform()->SetLocalEulerAngles({0, 0, 90});
            bones[i] = bone->GetTransform();
        }
        top = bones[1];
        skin = skinObject->AddComponent<Platform::SpriteSkin>();
        // One transform per sprite bone, in the sprite's bone order. A list that does not match
        // gives no deformation, which a test below uses.
        skin->SetBoneTransforms(bones);
    }

    // The graphic at (x, y) of the canvas's lower left, showing the skin when it is given.
    SkinnedSpriteGraphic* MakeGraphic(Platform::SpriteSkin* shown, float x = 100, float y = 20) {
        GameObject* object = GameObject::CreateUI("Figure");
        auto* rect = static_cast<Platform::RectTransform*>(object->GetTransform());
        rect->SetParent(canvas->GetTransform(), false);
        // Both anchors in the lower left corner make the anchored position an offset from that
        // corner.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition({x, y});
        // Inactive while the component is added, so the graphic is first enabled by
        // SetActive(true), when its skin is already set. Adding it to an active object would
        // enable it without one.
        object->SetActive(false);
        auto* graphic = object->AddComponent<SkinnedSpriteGraphic>();
        graphic->SetSpriteSkin(shown);
        object->SetActive(true);
        return graphic;
    }

    static void ExpectNear(const Vector3& actual, const Vector3& expected, int index) {
        EXPECT_NEAR(actual.x, expected.x, Tolerance) << "vertex " << index;
        EXPECT_NEAR(actual.y, expected.y, Tolerance) << "vertex " << index;
        // Compared exactly, as the flat sprite must stay at depth 0.
        EXPECT_EQ(actual.z, 0) << "vertex " << index;
    }

    GameObject* canvas = nullptr;
    GameObject* skinObject = nullptr;
    Platform::SpriteSkin* skin = nullptr;
    Platform::Transform* top = nullptr;
    std::shared_ptr<Platform::Sprite> sprite;
};

TEST_F(SkinnedSpriteGraphicTest, TheMeshTakesTheDeformedVerticesTimesTheScaleEachFrameWithBoundsAroundThem) {
    SkinnedSpriteGraphic* graphic = MakeGraphic(skin);
    RunFrames(1);
    // The pointer is kept over the next frame too: the graphic refills this mesh and does not
    // replace it.
    const Platform::Mesh* mesh = graphic->GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Name(), "SkinnedSpriteGraphic");
    EXPECT_EQ(graphic->GetGameObject()->GetComponent<Platform::UI::CanvasRenderer>()->GetMesh(), mesh);
    EXPECT_EQ(mesh->Triangles().size(), 12u);
    EXPECT_EQ(mesh->UV()[4], (Platform::Vector2{1, 1}));
    EXPECT_EQ(graphic->MainTexture(), sprite->texture.get());
    ASSERT_EQ(mesh->Vertices().size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // The scale is 100 until SetScale is called, so vertex 4 at (0.5, 2) lands at (50, 200).
        const Platform::Vector2 rest = sprite->meshVertices[std::size_t(i)];
        ExpectNear(mesh->Vertices()[std::size_t(i)], {rest.x * 100, rest.y * 100, 0}, i);
    }
    // The vertices span -50 to 50 across and 0 to 200 upwards, which gives the centre (0, 100) and
    // half sizes of 50 and 100.
    EXPECT_EQ(mesh->GetBounds().center, (Vector3{0, 100, 0}));
    EXPECT_EQ(mesh->GetBounds().extents, (Vector3{50, 100, 0}));

    // The top bone turns a quarter to the left: the top vertices swing about the middle, the
    // middle ones half way between their rest and their turn.
    top->SetLocalEulerAngles({0, 0, 180});
    graphic->SetScale(10);
    RunFrames(1);
    // Vertex 4 lies (0.5, 1) from the top bone; a quarter turn makes that (-1, 0.5), so it moves
    // to (-1, 1.5), times 10. Vertex 2 would turn to (0, 1.5), and halfway from its rest at (0.5,
    // 1) is (0.25, 1.25).
    ExpectNear(mesh->Vertices()[4], {-10, 15, 0}, 4);
    ExpectNear(mesh->Vertices()[5], {-10, 5, 0}, 5);
    ExpectNear(mesh->Vertices()[2], {2.5f, 12.5f, 0}, 2);
    ExpectNear(mesh->Vertices()[0], {-5, 0, 0}, 0);
    // The bent figure now spans -10 to 5 across and 0 to 15 upwards.
    EXPECT_EQ(mesh->GetBounds().center, (Vector3{-2.5f, 7.5f, 0}));

    // Disabled, nothing is handed to the canvas renderer.
    graphic->SetEnabled(false);
    EXPECT_EQ(graphic->GetGameObject()->GetComponent<Platform::UI::CanvasRenderer>()->GetMesh(), nullptr);
}

TEST_F(SkinnedSpriteGraphicTest, MorePositionsThanTheSpriteHadFillOnlyItsVertexCount) {
    SkinnedSpriteGraphic* graphic = MakeGraphic(skin);
    RunFrames(1);
    // The sprite grows two vertices after the graphic was enabled.
    sprite->meshVertices.push_back({0, 3});
    sprite->meshVertices.push_back({1, 3});
    // Weights grow along with the vertices, one entry for each, so the skin can deform all eight.
    sprite->boneWeights.push_back({1, 1, 1, 0});
    sprite->boneWeights.push_back({1, 1, 1, 0});
    RunFrames(1);
    ASSERT_EQ(skin->GetDeformedVertexPositionData().size(), 8u);
    // The mesh keeps the count it had when the graphic was enabled; the two extra positions are
    // left out.
    EXPECT_EQ(graphic->GetMesh()->Vertices().size(), 6u);
}

TEST_F(SkinnedSpriteGraphicTest, WithoutADeformationComponentNothingIsShownAndTheTextureIsWhite) {
    SkinnedSpriteGraphic* graphic = MakeGraphic(nullptr);
    RunFrames(2);
    EXPECT_EQ(graphic->MainTexture(), nullptr);
    EXPECT_EQ(graphic->GetGameObject()->GetComponent<Platform::UI::CanvasRenderer>()->GetMesh(), nullptr);
    // A skin whose bones do not match its sprite deforms nothing either.
    skin->SetBoneTransforms({});
    EXPECT_FALSE(skin->HasCurrentDeformedVertices());
    EXPECT_TRUE(skin->GetDeformedVertexPositionData().empty());
}

TEST_F(SkinnedSpriteGraphicTest, TheFigureIsDrawnInTheCanvasWhereItsBonesBendIt) {
    MakeGraphic(skin, 100, 20)->SetScale(10);
    RunFrames(1);
    Platform::RenderTarget target(Platform::Screen::Width(), Platform::Screen::Height());
    Platform::SceneRenderer::Current().Render(target);
    // At scale 10 the figure is 10 pixels wide and 20 high from (95, 20).
    EXPECT_EQ(target.GetPixel(99, 35).r, 255);
    EXPECT_EQ(target.GetPixel(99, 35).g, 0);
    EXPECT_NE(target.GetPixel(89, 35).r, 255);
    top->SetLocalEulerAngles({0, 0, 180});
    RunFrames(1);
    Platform::SceneRenderer::Current().Render(target);
    // After the turn the upper half reaches left to x 90, between y 25 and 35. The upright figure
    // ended at x 95, so a red pixel here cannot be left over from the first render.
    EXPECT_EQ(target.GetPixel(91, 30).r, 255);
}

}  // namespace
}  // namespace SkinnedGraphicTests
