// Greying a UI image by its material's "_GrayscaleAmount": its colour and its picture's texels
// move towards grey by the amount, and no other image changes.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "SceneTestSupport.h"
#include "platform/render/GrayscaleShader.h"

namespace RenderTests {
namespace {

using Platform::Color;
namespace Grey = Platform::GrayscaleShader;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Black{0, 0, 0, 1};

class GrayscaleImageTest : public SceneTest {};

// Compares red, green and blue as bytes and lets each be off by 2, which absorbs rounding; alpha
// is not compared.
void ExpectNear(Color32 actual, Color expected, const std::string& what) {
    const Color32 want = Byte(expected);
    EXPECT_LE(std::abs(int(actual.r) - int(want.r)), 2) << what;
    EXPECT_LE(std::abs(int(actual.g) - int(want.g)), 2) << what;
    EXPECT_LE(std::abs(int(actual.b) - int(want.b)), 2) << what;
}

TEST_F(GrayscaleImageTest, TheAmountGreysTheColourAndThePictureOfThatImageOnly) {
    Platform::GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    camera->SetBackgroundColor(Black);
    Platform::UI::Image* plain = MakeImage("Plain", canvas, {0, 0, 20, 20}, Red);
    Platform::UI::Image* pictured = MakeImage("Pictured", canvas, {30, 0, 20, 20}, {1, 1, 1, 1});
    // This local owns the sprite and the image gets a plain pointer, so it has to outlive every
    // Render() below.
    const auto red = SolidSprite(Red);
    pictured->SetSprite(red.get());
    Platform::UI::Image* untouched = MakeImage("Untouched", canvas, {60, 0, 20, 20}, Red);
    // Red weighs 0.299 in the grey, so full red greys to about byte 76 in each channel. At amount
    // 0.5 red is (1 + 0.299) / 2 = 0.6495, and green and blue are 0.1495.
    const float luma = 0.299f;
    struct Case {
        float amount;
        Color shown;
    };
    // Amounts beyond the ends act as the nearest end, 2 as 1 and -1 as 0, and NaN leaves the
    // colour as it was.
    const Case cases[] = {
        {0, Red},
        {1, {luma, luma, luma, 1}},
        {0.5f, {(1 + luma) / 2, luma / 2, luma / 2, 1}},
        {2, {luma, luma, luma, 1}},
        {-1, Red},
        {std::nanf(""), Red},
    };
    // The same images serve every case, so each render must take up the new amount: -1 follows 2
    // and has to bring the red back.
    for (const Case& c : cases) {
        plain->SetMaterialFloat(Grey::GrayscaleAmount, c.amount);
        pictured->SetMaterialFloat(Grey::GrayscaleAmount, c.amount);
        const Platform::RenderTarget& target = Render();
        const std::string what = "amount " + std::to_string(c.amount);
        // The probes are the middles of the 20-wide images that start at x 0, 30 and 60.
        ExpectNear(target.GetPixel(10, 10), c.shown, what + ", plain colour");
        ExpectNear(target.GetPixel(40, 10), c.shown, what + ", picture");
        ExpectNear(target.GetPixel(70, 10), Red, what + ", another image");
    }
    EXPECT_FALSE(untouched->GetMaterial().HasFloat(Grey::GrayscaleAmount));
}

TEST_F(GrayscaleImageTest, APictureDestroyedAndAnotherGreyedDrawsTheNewOne) {
    Platform::GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    camera->SetBackgroundColor(Black);
    Platform::UI::Image* image = MakeImage("Image", canvas, {0, 0, 20, 20}, {1, 1, 1, 1});
    image->SetMaterialFloat(Grey::GrayscaleAmount, 1);
    auto first = SolidSprite(Red);
    image->SetSprite(first.get());
    ExpectNear(Render().GetPixel(10, 10), {0.299f, 0.299f, 0.299f, 1}, "red greyed");
    auto second = SolidSprite({0, 0, 1, 1});
    // The new sprite is set before the first is destroyed, so the image does not point at a dead
    // one when it is drawn. Blue greys to 0.114, about byte 29, far enough from red's 76 for a
    // leftover grey picture to fail.
    image->SetSprite(second.get());
    first.reset();
    ExpectNear(Render().GetPixel(10, 10), {0.114f, 0.114f, 0.114f, 1}, "blue greyed");
}

}  // namespace
}  // namespace RenderTests
