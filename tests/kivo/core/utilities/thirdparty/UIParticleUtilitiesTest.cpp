/*
 * Exercises reading a particle system's longest lifetime and playing a UI particle for that long
 * or for a given duration. MakeParticle builds an inactive particle, EnableAndPlay returns a task,
 * and Seconds runs the frames that let the task finish. When it ends, the particle is stopped and
 * its object deactivated.
 */
#include "kivo/core/utilities/thirdparty/UIParticleUtilities.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace {

using Kivo::Core::Utilities::ThirdParty::UIParticleUtilities;
using Platform::AnimationCurve;
using Platform::GameObject;
using Platform::MinMaxCurve;
using Platform::ParticleSystem;
using Platform::ParticleSystemCurveMode;
using Platform::Vendors::UIParticles::UIParticle;

class UIParticleUtilitiesTest : public Testing::LoggingTest {
protected:
    // A switched-off UI particle over systems of these constant lifetimes.
    UIParticle* MakeParticle(const std::vector<float>& lifetimes) {
        // The component is added once the child systems are in place, and the root is switched off
        // last. The tests index Particles() in the order of the lifetimes.
        GameObject* root = GameObject::CreateUI("Glow");
        for (float lifetime : lifetimes) {
            GameObject* child = GameObject::Create("System");
            child->GetTransform()->SetParent(root->GetTransform(), false);
            child->AddComponent<ParticleSystem>()->SetStartLifetime(lifetime);
        }
        auto* particle = root->AddComponent<UIParticle>();
        root->SetActive(false);
        return particle;
    }

    // Runs ten frames of 0.1 s per second. The cast truncates, so 0.5 is added to round: 2.9
    // becomes 29.5 and then 29 frames.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
};

TEST_F(UIParticleUtilitiesTest, TheLongestLifetimeFollowsTheStartLifetimesMode) {
    const AnimationCurve rising({{0, 1}, {1, 4}});
    struct Case {
        const char* name;
        MinMaxCurve lifetime;
        float expected;
    };
    MinMaxCurve other(5.0f);
    // A mode that none of the other rows use; the constant 5 is then ignored and the result is 0.
    other.mode = static_cast<ParticleSystemCurveMode>(4);
    // The curve rows expect the curve's own value at 1, which is 4; the 10 passed with it does not
    // enter the result. With two curves the 9 of the first one is ignored.
    const std::vector<Case> cases{
        {"constant", MinMaxCurve(2.0f), 2},
        {"curve: the curve at 1", MinMaxCurve(10, rising), 4},
        {"two curves: the maximum curve at 1", MinMaxCurve(10, AnimationCurve({{0, 9}}), rising), 4},
        {"two constants: the larger", MinMaxCurve(1, 3), 3},
        {"another mode", other, 0},
    };
    auto* system = GameObject::Create("System")->AddComponent<ParticleSystem>();
    for (const Case& c : cases) {
        system->SetStartLifetime(c.lifetime);
        EXPECT_EQ(UIParticleUtilities::GetParticleMaxLifeTime(*system), c.expected) << c.name;
    }
}

TEST_F(UIParticleUtilitiesTest, APlayLastsTheLongestLifetimeInScaledTime) {
    UIParticle* particle = MakeParticle({0.5f, 1.5f});
    SetTimeScale(0.5);
    const Platform::Task<> play = UIParticleUtilities::EnableAndPlay(particle);
    EXPECT_TRUE(particle->GetGameObject()->ActiveSelf());
    ParticleSystem* longest = particle->Particles()[1].Get();
    EXPECT_TRUE(longest->IsEmitting());
    // 29 of the 30 frames needed have run here; the two further frames below pass the end with one
    // to spare.
    Seconds(2.9);
    EXPECT_FALSE(play.IsCompleted()) << "1.5 s at half speed take 3 s";
    Seconds(0.2);
    ASSERT_TRUE(play.IsCompleted());
    // Rethrows a failure stored in the task, so this line also checks that the play ended without
    // one.
    play.GetResult();
    EXPECT_FALSE(particle->GetGameObject()->ActiveSelf());
}

TEST_F(UIParticleUtilitiesTest, AGivenDurationIsWaitedAndStopsTheParticle) {
    UIParticle* particle = MakeParticle({5});
    // The 0.25 s replace the 5 s lifetime: after two frames the task is pending, after three it is
    // done. The system could still emit by then, so it has to be stopped explicitly.
    const Platform::Task<> play = UIParticleUtilities::EnableAndPlay(particle, 0.25f);
    ParticleSystem* system = particle->Particles()[0].Get();
    Seconds(0.2);
    EXPECT_FALSE(play.IsCompleted());
    Seconds(0.1);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_FALSE(particle->GetGameObject()->ActiveSelf());
}

TEST_F(UIParticleUtilitiesTest, ADeadParticleFinishesAtOnceAndOneDestroyedWhilePlayingIsLeftAlone) {
    UIParticle* gone = MakeParticle({1});
    // Taken before the object is destroyed, so the call receives a reference to something that no
    // longer exists.
    const Platform::Ref<UIParticle> goneRef = gone;
    Platform::DestroyImmediate(gone->GetGameObject());
    EXPECT_TRUE(UIParticleUtilities::EnableAndPlay(goneRef).IsCompleted());
    UIParticle* particle = MakeParticle({1});
    const Platform::Task<> play = UIParticleUtilities::EnableAndPlay(particle);
    // The object goes away during the wait, so the end of the play must not touch it.
    Platform::DestroyImmediate(particle->GetGameObject());
    Seconds(1.1);
    EXPECT_TRUE(play.IsCompleted());
    play.GetResult();
}

TEST_F(UIParticleUtilitiesTest, WithoutSystemsOrDurationThereIsNothingToWaitForAndNothingIsActivated) {
    UIParticle* empty = MakeParticle({});
    const Platform::Task<> play = UIParticleUtilities::EnableAndPlay(empty);
    ASSERT_TRUE(play.IsCompleted());
    // The failure is stored in the returned task and surfaces here, not in the call to
    // EnableAndPlay.
    EXPECT_THROW(play.GetResult(), std::out_of_range);
    EXPECT_FALSE(empty->GetGameObject()->ActiveSelf());
}

}  // namespace
