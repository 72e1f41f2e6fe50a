/*
 * Checks how a line of text is bent along an arc and how its letters are revealed one after
 * another, by reading the per-character transforms that the components leave on the text. The bare
 * formula is tried first on a table of numbers, then through a component on a text object. The
 * reveal tests advance the clock by hand in frames of 0.01 s, so what they expect depends on how
 * many frames have run since the start. The last test joins both effects on one text.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ui/common/TextArc.h"
#include "game/ui/common/TextRevealAnimation.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/render/Font.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace TextArcTests {
namespace {

using Platform::GameObject;
using ZuvodoRazidav::TextArc;

// A one-line text 600 wide, centred; made inactive so that a component added later wakes first.
Platform::UI::Text* MakeText(const std::string& content) {
    GameObject* object = GameObject::CreateUI("Title");
    auto* rect = static_cast<Platform::RectTransform*>(object->GetTransform());
    rect->SetSizeDelta({600, 80});
    auto* text = object->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetFontSize(40);
    text->SetAlignment(Platform::TextAnchor::MiddleCenter);
    text->SetText(content);
    return text;
}

TEST(TextArcMath, TheArcPeaksInTheMiddleAndTiltsAlongItsSlope) {
    struct Case {
        float minX, maxX, middle, height, offset, angle;
    };
    // The numbers follow a parabola. With x as the distance from the middle divided by half the
    // width, the offset is height * (1 - x * x), and the angle is the arctangent of the slope in
    // degrees. For 0..200 at 150 with height 25, x is 0.5, the offset is 25 * 0.75 = 18.75 and the
    // slope is -0.25, which gives -14.036 degrees.
    const Case cases[] = {
        {0, 200, 150, 25, 18.75f, -14.036f},  // 50 right of the middle
        {0, 200, 100, 25, 25, 0},             // the top
        {0, 200, 0, 25, 0, 26.565f},  // the left end
        {-100, 100, 100, 25, 0, -26.565f},  // the right end
        {50, 50, 50, 25, 0, 0},             // a line of no width stays straight
        {0, 0, 10, 25, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minX << ".." << c.maxX << " at " << c.middle);
        const TextArc::Placement placement = TextArc::Arc(c.minX, c.maxX, c.middle, c.height);
        EXPECT_NEAR(placement.offset.y, c.offset, 1e-3);
        EXPECT_EQ(placement.offset.x, 0);
        EXPECT_NEAR(placement.angle, c.angle, 1e-2);
    }
}

using TextArcTest = TweenTesting::TweenTest;

TEST_F(TextArcTest, EnablingBendsTheVisibleCharactersAndLeavesSpaces) {
    Platform::UI::Text* text = MakeText("ARC OF TEXT");
    text->GetGameObject()->AddComponent<TextArc>();
    const auto transforms = text->CharacterTransforms();
    // Stops here on a wrong count, because the indices up to 10 below would read past the end. The
    // spaces sit at 3 and 6, and 5 is the middle one of 11 characters.
    ASSERT_EQ(transforms.size(), 11u);
    EXPECT_EQ(transforms[3].offset.y, 0) << "a space is not moved";
    EXPECT_EQ(transforms[3].rotation, 0);
    EXPECT_GT(transforms[5].offset.y, transforms[0].offset.y) << "the middle stands higher than the ends";
    EXPECT_GT(transforms[5].offset.y, transforms[10].offset.y);
    EXPECT_GT(transforms[0].rotation, 0) << "the left end tilts up to the middle";
    EXPECT_LT(transforms[10].rotation, 0);
    EXPECT_LE(transforms[5].offset.y, 25);
}

TEST_F(TextArcTest, AnEmptyTextOrAMissingTextBendsNothing) {
    Platform::UI::Text* text = MakeText("");
    text->GetGameObject()->AddComponent<TextArc>();
    EXPECT_TRUE(text->CharacterTransforms().empty());
    // No text stands beside this arc, so there is no line to measure and the angle has to come out
    // as zero.
    auto* lone = GameObject::CreateUI("Lone")->AddComponent<TextArc>();
    EXPECT_EQ(lone->ComputeArcOffsetAndAngle(0).angle, 0);
}

TEST_F(TextArcTest, TenLettersRevealInTwoPointZeroSixSecondsAndStopLeavesTheLastScale) {
    Platform::UI::Text* text = MakeText("ABCDEFGHIJ");
    auto* reveal = text->GetGameObject()->AddComponent<Plazzo::UI::Common::TextRevealAnimation>();
    EXPECT_EQ(text->GetColor().a, 0) << "hidden until the frame ends";
    // This frame ends the hiding: the colour is opaque again, but the letters now stand at scale
    // 0, so nothing flashes up before the reveal.
    RunFrames(1, 0.01);
    EXPECT_EQ(reveal->VisibleCharTotal(), 10);
    EXPECT_EQ(text->GetColor().a, 1);
    EXPECT_EQ(text->CharacterTransforms()[0].scale.x, 0);
    RunFrames(205, 0.01);  // 2.05 s of reveal
    EXPECT_TRUE(reveal->IsPlaying());
    EXPECT_NEAR(text->CharacterTransforms()[0].scale.x, 1, 1e-4) << "the first letter has finished";
    // The full 2.06 s lie between the 2.05 s run so far and the 2.07 s reached here.
    RunFrames(2, 0.01);
    EXPECT_FALSE(reveal->IsPlaying());
    EXPECT_NEAR(text->CharacterTransforms()[9].scale.x, 1, 1e-4);

    // Stopped after 0.3 s, when the last letter is still at scale 0, so Stop has to bring letters
    // that never started to the curve's end value as well.
    reveal->Play();
    RunFrames(30, 0.01);
    EXPECT_EQ(text->CharacterTransforms()[9].scale.x, 0) << "not started yet";
    reveal->Stop();
    for (const Platform::CharacterTransform& transform : text->CharacterTransforms()) {
        EXPECT_FLOAT_EQ(transform.scale.x, reveal->ScaleCurve.Evaluate(1));
        EXPECT_EQ(transform.offset.y, 0);
    }
}

TEST_F(TextArcTest, ARevealOnAnArcRaisesItsLettersAsTheyAppear) {
    Platform::UI::Text* text = MakeText("ABCDE");
    auto* reveal = text->GetGameObject()->AddComponent<Plazzo::UI::Common::TextRevealAnimation>();
    // Without the arc the letters would keep an offset of 0; with height 40 the middle one of five
    // has to pass 30 and stay nearly upright.
    reveal->SetUseArc(true, 40);
    RunFrames(1, 0.01);
    RunFrames(100, 0.01);
    const auto transforms = text->CharacterTransforms();
    EXPECT_GT(transforms[2].offset.y, 30) << "the middle letter near the arc's top";
    EXPECT_NEAR(transforms[2].rotation, 0, 2);
    EXPECT_LT(transforms[0].offset.y, transforms[2].offset.y);
}

}  // namespace
}  // namespace TextArcTests
