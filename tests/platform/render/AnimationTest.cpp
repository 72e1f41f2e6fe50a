/*
 * Tests clips sampled onto a transform, and the component that plays them by name. The fixture
 * builds one object with two clips on its x and y scale, and the tests read the x scale back after
 * running frames of a fixed length. Play applies a pose at once, and later poses come from the
 * frames that follow. The last test samples a clip directly, with no component or frame involved.
 */
#include "platform/render/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Animation;
using Platform::AnimationClip;
using Platform::AnimationCurve;
using Property = AnimationClip::Property;

// A straight line from `from` at 0 to `to` at `seconds`.
AnimationCurve Line(float from, float to, float seconds) {
    const float slope = (to - from) / seconds;
    // Each key holds time, value and two tangents. Giving both tangents the slope of the line
    // keeps the curve straight between the keys: 1 to 0.5 over one second has slope -0.5. The
    // division needs a duration other than zero.
    return AnimationCurve({{0, from, slope, slope}, {seconds, to, slope, slope}});
}

std::shared_ptr<AnimationClip> ScaleClip(float from, float to, float seconds) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetCurve(Property::LocalScaleX, Line(from, to, seconds));
    clip->SetCurve(Property::LocalScaleY, Line(from, to, seconds));
    return clip;
}

class AnimationTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        object = Platform::GameObject::Create("Icon");
        animation = object->AddComponent<Animation>();
        animation->AddClip(ScaleClip(1, 0.5f, 1), "ScaleDown");
        animation->AddClip(ScaleClip(0.5f, 1, 0.5f), "ScaleUp");
    }
    float ScaleX() const { return object->GetTransform()->LocalScale().x; }

    Platform::GameObject* object = nullptr;
    Animation* animation = nullptr;
};

TEST_F(AnimationTest, StatesKeepTheirOrderAndANameAddedAgainKeepsItsPlace) {
    // ScaleUp was added after the first ScaleDown, so a state that was removed and appended again
    // would come out last in the list.
    animation->AddClip(ScaleClip(2, 3, 1), "ScaleDown");
    std::vector<std::string> names;
    for (const Animation::State& state : animation->States()) names.push_back(state.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ScaleDown", "ScaleUp"}));
    EXPECT_EQ(animation->GetClipCount(), 2);
    EXPECT_EQ(animation->GetState("ScaleDown")->clip->Length(), 1.0f);
    EXPECT_EQ(animation->GetState("Spin"), nullptr);
    EXPECT_THROW(animation->AddClip(nullptr, "Empty"), Platform::ArgumentNullException);
}

TEST_F(AnimationTest, APlayedStateRunsItsClipOnTheFrameClockAndStopsAtItsEnd) {
    ASSERT_TRUE(animation->Play("ScaleDown"));
    EXPECT_EQ(ScaleX(), 1.0f) << "the first pose at once";
    // Two frames make 0.5 s, so the scale is 1 - 0.5 * 0.5 = 0.75.
    RunFrames(2, 0.25);
    EXPECT_FLOAT_EQ(ScaleX(), 0.75f);
    EXPECT_TRUE(animation->IsPlaying("ScaleDown"));
    // Now 1.25 s have passed on a clip one second long, so the pose is clamped and the state has
    // stopped by itself.
    RunFrames(3, 0.25);
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f) << "held at the last pose";
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().z, 1.0f) << "what the clip does not animate stays";
}

TEST_F(AnimationTest, PlayingAnotherStateReplacesTheRunningOneAndAnUnknownNameChangesNothing) {
    animation->Play("ScaleDown");
    RunFrames(1, 0.5);
    ASSERT_TRUE(animation->Play("ScaleUp"));
    // ScaleDown had reached 0.75 by now, so 0.5 can only be the first pose of ScaleUp.
    EXPECT_FLOAT_EQ(ScaleX(), 0.5f);
    EXPECT_FALSE(animation->IsPlaying("ScaleDown"));
    EXPECT_FALSE(animation->Play("Spin"));
    EXPECT_TRUE(animation->IsPlaying("ScaleUp"));
    // ScaleUp rises by 0.5 in half a second, a slope of 1, so a quarter second takes it from 0.5
    // to 0.75.
    RunFrames(1, 0.25);
    EXPECT_FLOAT_EQ(ScaleX(), 0.75f);
    object->SetActive(false);
    RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(ScaleX(), 0.75f) << "an inactive object is not animated";
    // Stopping before the object is active again keeps the clip from resuming. Stop leaves the
    // pose where it was.
    animation->Stop();
    object->SetActive(true);
    RunFrames(4, 0.25);
    EXPECT_FLOAT_EQ(ScaleX(), 0.75f);
}

TEST_F(AnimationTest, EachPropertyOfAClipFollowsItsCurve) {
    AnimationClip clip;
    clip.SetCurve(Property::LocalPositionX, Line(0, 10, 1));
    clip.SetCurve(Property::LocalPositionY, Line(0, -4, 1));
    clip.SetCurve(Property::LocalPositionZ, Line(2, 2, 1));
    clip.SetCurve(Property::LocalScaleZ, Line(1, 3, 2));
    clip.SetCurve(Property::LocalEulerAnglesZ, Line(0, 90, 1));
    // The length is that of the longest curve, here the z scale with its last key at 2 s.
    EXPECT_EQ(clip.Length(), 2.0f);
    EXPECT_EQ(AnimationClip().Length(), 0.0f);
    Platform::Transform& transform = *object->GetTransform();
    // At 0.5 s the one-second curves are half way, and the z scale is a quarter of the way: 1 + 2
    // * 0.25 = 1.5.
    clip.SampleAnimation(transform, 0.5f);
    EXPECT_NEAR(transform.LocalPosition().x, 5, 1e-4);
    EXPECT_NEAR(transform.LocalPosition().y, -2, 1e-4);
    EXPECT_NEAR(transform.LocalPosition().z, 2, 1e-4);
    EXPECT_NEAR(transform.LocalScale().z, 1.5f, 1e-4);
    EXPECT_NEAR(transform.LocalScale().x, 1, 1e-6) << "not animated";
    EXPECT_NEAR(transform.LocalEulerAngles().z, 45, 1e-3);
}

}  // namespace
