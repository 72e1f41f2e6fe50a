/*
 * Asks an image whether a pointer position counts as a hit, with sprites whose pixels differ in
 * alpha. A helper paints a two by two picture, optionally inside a wider atlas, and the fixture
 * shows it in a box on a canvas. The tests vary the threshold, the place in the atlas and the
 * point, and compare each answer with a table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kivo/core/engineuireplacements/SimpleImage.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasTestSupport.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::EngineUIReplacements::SimpleImage;
using Platform::Vector2;

// A 2 × 2 picture whose four quarters have the alpha 0 (lower left), 0.2 (lower right),
// 0.6 (upper left) and 1 (upper right), placed at `offset` pixels into a wider atlas whose other
// pixels are opaque.
std::shared_ptr<Platform::Sprite> QuarterSprite(int offset) {
    // The picture takes the last two columns: with offset 3 the texture is 5 pixels wide and the
    // picture lies in columns 3 and 4.
    auto texture = std::make_shared<Platform::Texture2D>(offset + 2, 2);
    for (int x = 0; x < offset; ++x)
        for (int y = 0; y < 2; ++y) texture->SetPixel(x, y, {1, 1, 1, 1});
    texture->SetPixel(offset + 0, 0, {1, 1, 1, 0});
    texture->SetPixel(offset + 1, 0, {1, 1, 1, 0.2f});
    texture->SetPixel(offset + 0, 1, {1, 1, 1, 0.6f});
    texture->SetPixel(offset + 1, 1, {1, 1, 1, 1});
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->texture = texture;
    // Tells the image which part of the texture is its own. Reading from column 0 instead would
    // meet the opaque pixels and accept points that should be refused.
    sprite->rect = {static_cast<float>(offset), 0, 2, 2};
    return sprite;
}

class SimpleImageTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::UI::Canvas* canvas = UiTests::MakeCanvas("Canvas", nullptr, false);
        // The box spans 100 to 200 on both axes, so each picture pixel covers 50 units and the
        // pixel centres lie at 125 and 175.
        image = UiTests::MakeBox("Image", UiTests::ObjectOf(canvas), {100, 100, 100, 100})->AddComponent<SimpleImage>();
    }

    SimpleImage* image = nullptr;
};

// The quarters' centres, lower left first, and two points beyond the left and right edges.
const std::vector<Vector2> Points{{125, 125}, {175, 125}, {125, 175}, {175, 175}, {90, 125}, {210, 175}};

// Points outside the box take the nearest edge pixel. At threshold 0.5 the point (90, 125) reads
// the lower left alpha 0 and is refused, while (210, 175) reads the upper right alpha 1 and is
// accepted.
TEST_F(SimpleImageTest, AcceptsWhereTheSpritePixelReachesTheThreshold) {
    struct Case {
        const char* name;
        float threshold;
        int atlasOffset;  // -1: no sprite
        std::vector<bool> accepted;
    };
    const std::vector<Case> cases{
        {"no threshold accepts even a transparent pixel", 0, 0, {true, true, true, true, true, true}},
        {"a threshold refuses the pixels below it", 0.5f, 0, {false, false, true, true, false, true}},
        {"a pixel exactly at the threshold is accepted", 1, 0, {false, false, false, true, false, true}},
        {"a threshold above 1 refuses every point", 1.5f, 0, {false, false, false, false, false, false}},
        {"the sprite's own area of an atlas is read", 0.5f, 3, {false, false, true, true, false, true}},
        {"without a sprite every point is accepted", 0.5f, -1, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        // This pointer owns the sprite for one round, while the image is handed only a raw
        // pointer. The image is therefore given null before the round ends.
        const std::shared_ptr<Platform::Sprite> sprite = c.atlasOffset < 0 ? nullptr : QuarterSprite(c.atlasOffset);
        image->SetSprite(sprite.get());
        image->SetAlphaHitTestMinimumThreshold(c.threshold);
        for (std::size_t i = 0; i < Points.size(); ++i)
            EXPECT_EQ(image->IsRaycastLocationValid(Points[i], nullptr), c.accepted[i])
                << c.name << ", point " << Points[i].x << ", " << Points[i].y;
        image->SetSprite(nullptr);
    }
}

TEST_F(SimpleImageTest, APointerAtNoNumberReadsTheFirstPixelInsteadOfFailing) {
    const std::shared_ptr<Platform::Sprite> sprite = QuarterSprite(0);
    image->SetSprite(sprite.get());
    image->SetAlphaHitTestMinimumThreshold(0.5f);
    // The y of 125 selects the lower row and the x falls back to column 0, where alpha 0 is below
    // 0.5. A false result shows that a pixel was read, since a missing sprite would give true.
    EXPECT_FALSE(image->IsRaycastLocationValid({std::nanf(""), 125}, nullptr));
}

}  // namespace
