/*
 * Tests the component that runs named states, each with a clip moving x and switching a sprite.
 * The fixture adds a looping state and one that plays once, both a second long, so normalised time
 * and seconds are the same number. The first update enters the default state at time zero and
 * later updates advance it, while Play enters a state at once at the time given. Results are read
 * from the transform, the sprite renderer and the state info.
 */
#include "platform/render/Animator.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/math/AnimationCurve.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/PlatformTest.h"

namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::Animator;
using Property = AnimationClip::Property;

// x goes from 0 to 1 over a second; the sprite changes half way.
std::shared_ptr<AnimationClip> SwayClip(bool looping, std::shared_ptr<const Platform::Sprite> first,
                                        std::shared_ptr<const Platform::Sprite> second) {
    auto clip = std::make_shared<AnimationClip>();
    clip->SetCurve(Property::LocalPositionX, AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}));
    // The keys are given out of time order, so the clip has to sort them itself for the first
    // sprite to show before 0.5 and the second after it.
    clip->SetSpriteKeys({{0.5f, std::move(second)}, {0, std::move(first)}});
    clip->SetLooping(looping);
    return clip;
}

class AnimatorTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        object = Platform::GameObject::Create("Item");
        renderer = object->AddComponent<Platform::SpriteRenderer>();
        animator = object->AddComponent<Animator>();
        // The state added first is the one entered by default, so swapping these two lines would
        // break the looping test.
        animator->AddState("Idle", SwayClip(true, open, closed));
        animator->AddState("Fall", SwayClip(false, open, closed));
    }
    float X() const { return object->GetTransform()->LocalPosition().x; }

    // Made with the fixture, before SetUp hands them to the clips. The tests compare pointers, so
    // these must be two separate objects though their content is alike.
    std::shared_ptr<Platform::Sprite> open = std::make_shared<Platform::Sprite>();
    std::shared_ptr<Platform::Sprite> closed = std::make_shared<Platform::Sprite>();
    Platform::GameObject* object = nullptr;
    Platform::SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EntersTheDefaultStateAndLoopsIt) {
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0) << "nothing runs before the first update";
    RunFrames(1, 0.25);
    Platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Idle"));
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Idle"));
    EXPECT_EQ(info.normalizedTime, 0.0f) << "the first update enters the state";
    // The entering frame added no time, so these three bring the state to 0.75, past the sprite
    // change at 0.5.
    RunFrames(3, 0.25);  // 0.75 s
    EXPECT_NEAR(X(), 0.75f, 1e-4);
    EXPECT_EQ(renderer->GetSprite(), closed);
    RunFrames(2, 0.25);  // 1.25 s: a quarter into the second cycle
    // Normalised time keeps counting across cycles, while the pose uses only its fraction: 1.25
    // gives x = 0.25 and the first sprite again.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-4);
    EXPECT_NEAR(X(), 0.25f, 1e-4);
    EXPECT_EQ(renderer->GetSprite(), open);
}

TEST_F(AnimatorTest, PlaysAStateAtANormalisedTimeAndHoldsTheEndOfAClipThatDoesNotLoop) {
    ASSERT_TRUE(animator->Play(Animator::StringToHash("Fall"), 0, 0.6f));
    EXPECT_NEAR(X(), 0.6f, 1e-4) << "the pose applies at once";
    EXPECT_EQ(renderer->GetSprite(), closed);
    // A further second carries the state well past its end. The time goes on above 1, but x stays
    // at the last key.
    RunFrames(4, 0.25);
    EXPECT_NEAR(X(), 1.0f, 1e-4);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fall"));

    // Restarting the current state at a random point, as placed items do.
    const Platform::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    // Playing the state that is already current must restart it and not be ignored.
    ASSERT_TRUE(animator->Play(info.shortNameHash, 0, 0.2f));
    EXPECT_NEAR(X(), 0.2f, 1e-4);
}

TEST_F(AnimatorTest, RefusesUnknownStatesBadTimesAndOtherLayers) {
    EXPECT_FALSE(animator->Play("Jump"));
    EXPECT_FALSE(animator->Play("Fall", 0, -0.5f));
    EXPECT_FALSE(animator->Play("Fall", 0, std::numeric_limits<float>::quiet_NaN()));
    // No frame has run, so a hash still at zero shows that the refused calls entered no state.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0);
    // A bad state name or time returns false, but a layer other than 0 throws.
    EXPECT_THROW(animator->Play("Fall", 1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(animator->GetCurrentAnimatorStateInfo(1), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(animator->AddState("Empty", nullptr), Platform::ArgumentNullException);
    EXPECT_TRUE(animator->HasState(0, Animator::StringToHash("Idle")));
    EXPECT_FALSE(animator->HasState(0, Animator::StringToHash("Jump")));
}

}  // namespace
