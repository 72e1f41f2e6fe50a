/*
 * Starts colour fades on an Image and reads its tint back frame by frame. CrossFadeColor takes the
 * target, the duration in seconds, whether the fade ignores the time scale, and whether alpha
 * fades too. A fade with time to run leaves the tint alone until the next frame, so the expected
 * values count the fixed 0.025 s frames run after the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace UiTests {
namespace {

using Platform::Color;
using Platform::UI::Graphic;
using Platform::UI::Image;

constexpr Color Black{0, 0, 0, 1};
constexpr Color Clear{0, 0, 0, 0};
constexpr double Frame = 0.025;  // a 0.1 s fade takes four frames

class GraphicTest : public Testing::PlatformTest {
protected:
    Image* NewImage() { return Platform::GameObject::Create("Image")->AddComponent<Image>(); }
};

TEST_F(GraphicTest, AFadeBlendsTheTintOnEachFollowingFrameUntilItArrives) {
    Image* image = NewImage();
    image->CrossFadeColor(Black, 0.1f, true, true);
    EXPECT_TRUE(ColorNear(image->TintColor(), Graphic::White)) << "nothing changes before the next frame";
    std::vector<float> grey;
    // The fifth frame runs past the end of the fade: the tint has reached 0 after four and must
    // hold there.
    for (int i = 0; i < 5; ++i) {
        RunFrames(1, Frame);
        grey.push_back(image->TintColor().r);
    }
    // A frame covers 0.025 / 0.1, a quarter of the fade, so red drops by 0.25 at a time from 1.
    const std::vector<float> expected{0.75f, 0.5f, 0.25f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(grey[i], expected[i], 1e-4) << "frame " << i + 1;
    EXPECT_TRUE(ColorNear(image->GetColor(), Graphic::White)) << "the graphic's own colour is left alone";
}

TEST_F(GraphicTest, TheTimeScaleHoldsOnlyAScaledFade) {
    Image* unscaled = NewImage();
    Image* scaled = NewImage();
    SetTimeScale(0);
    unscaled->CrossFadeColor(Black, 0.1f, true, true);
    scaled->CrossFadeColor(Black, 0.1f, false, true);
    RunFrames(4, Frame);
    EXPECT_TRUE(ColorNear(unscaled->TintColor(), Black));
    EXPECT_TRUE(ColorNear(scaled->TintColor(), Graphic::White));
}

struct FadeCase {
    std::string name;
    // Runs on the new image before the fade starts; null means no preparation.
    std::function<void(Image*)> before;
    Color target;
    float duration;
    bool useAlpha;
    Color atOnce;  // the tint right after the call
};

TEST_F(GraphicTest, SomeFadesEndAtOnce) {
    // In the last row the target's alpha of 0 is ignored, so Clear leaves the tint black with its
    // alpha still 1.
    const FadeCase cases[] = {
        {"zero duration", nullptr, Black, 0, true, Black},
        {"negative duration", nullptr, Black, -1, true, Black},
        {"inactive object", [](Image* i) { i->GetGameObject()->SetActive(false); }, Black, 0.1f, true, Black},
        {"without alpha, at once", nullptr, Clear, 0, false, Black},
    };
    for (const FadeCase& c : cases) {
        Image* image = NewImage();
        if (c.before) c.before(image);
        image->CrossFadeColor(c.target, c.duration, true, c.useAlpha);
        EXPECT_TRUE(ColorNear(image->TintColor(), c.atOnce)) << c.name;
    }
}

TEST_F(GraphicTest, WithoutAlphaOnlyTheColourFades) {
    Image* image = NewImage();
    image->CrossFadeColor(Clear, 0.1f, true, false);
    // Clear and Black differ in alpha alone, so ending on Black shows that alpha stayed at 1 while
    // the colour faded.
    RunFrames(4, Frame);
    EXPECT_TRUE(ColorNear(image->TintColor(), Black));
}

TEST_F(GraphicTest, ANewFadeStartsFromWhereTheRunningOneIs) {
    Image* image = NewImage();
    image->CrossFadeColor(Black, 0.1f, true, true);
    RunFrames(2, Frame);  // half way
    image->CrossFadeColor(Graphic::White, 0.1f, true, true);
    RunFrames(2, Frame);
    // The second fade starts at 0.5 and has its full 0.1 s for the remaining 0.5, so two of its
    // four frames add 0.25. Had it started from black, this would read 0.5.
    EXPECT_NEAR(image->TintColor().r, 0.75f, 1e-4);
    RunFrames(2, Frame);
    EXPECT_TRUE(ColorNear(image->TintColor(), Graphic::White));
}

TEST_F(GraphicTest, FadingToTheTintItHasStopsTheRunningFade) {
    Image* image = NewImage();
    image->CrossFadeColor(Black, 0.1f, true, true);
    RunFrames(2, Frame);
    // There is nothing to blend towards here, yet the call must still replace the running fade,
    // which would otherwise go on to 0.
    image->CrossFadeColor(image->TintColor(), 0.1f, true, true);
    RunFrames(4, Frame);
    EXPECT_NEAR(image->TintColor().r, 0.5f, 1e-4);
}

TEST_F(GraphicTest, DeactivatingStopsAFadeWhereItIs) {
    Image* image = NewImage();
    image->CrossFadeColor(Black, 0.1f, true, true);
    RunFrames(1, Frame);
    // One frame has taken red to 0.75. Reactivating the object must not resume the fade, or the
    // four frames below would finish it at 0.
    image->GetGameObject()->SetActive(false);
    image->GetGameObject()->SetActive(true);
    RunFrames(4, Frame);
    EXPECT_NEAR(image->TintColor().r, 0.75f, 1e-4);
}

}  // namespace
}  // namespace UiTests
