/*
 * Runs a particle system in a scene by frames of a tenth of a second and checks emission,
 * lifetimes, drawing, and copying particles out and back. The fixture sets a system up while its
 * object is inactive and then switches it on; tests adjust it, call Play, run frames and compare
 * counts, times or rendered pixels. Tests whose outcome hangs on random values seed the generator
 * first. A burst at time zero is there as soon as Play returns, which is why many counts are
 * checked before any frame has run.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderChanges.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/math/Random.h"
#include "platform/object/Exceptions.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "support/AllocationCounter.h"

namespace {

using Platform::AnimationCurve;
using Platform::Color;
using Platform::GameObject;
using Platform::MinMaxCurve;
using Platform::ParticleSystem;
using Platform::ParticleSystemCurveMode;
using RenderTests::Byte;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

class ParticleSystemTest : public RenderTests::SceneTest {
protected:
    // A system that does not play by itself: bursts of `burst`, no rate, still particles of size
    // 2 (20 pixels) in red, living one second, one cycle of two seconds.
    ParticleSystem* MakeSystem(int burst = 1, bool playOnAwake = false) {
        GameObject* object = GameObject::Create("Effect");
        // With playOnAwake the system starts inside the SetActive(true) call below, so every
        // setting must be in place by then. On an active object the first burst could come before
        // the colour, size or burst count was set.
        object->SetActive(false);
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(playOnAwake);
        system->SetLoop(false);
        system->SetDuration(2);
        system->SetStartLifetime(1.0f);
        system->SetStartSpeed(0);
        system->SetStartSize(2);
        system->SetStartColor(Red);
        system->SetRateOverTime(0);
        system->SetBurstCount(burst);
        object->SetActive(true);
        return system;
    }

    // Runs frames of a tenth of a second.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }
};

TEST_F(ParticleSystemTest, ASystemThatDoesNotLoopEmitsForOneCycleAndStopsWhenItsParticlesHaveDied) {
    ParticleSystem* system = MakeSystem();
    EXPECT_TRUE(system->IsStopped()) << "nothing plays before Play without play on awake";
    system->SetRateOverTime(10);
    system->Play();
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 1) << "the burst comes with the cycle's start";
    Seconds(1.5);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_FLOAT_EQ(system->Time(), 1.5f);
    EXPECT_EQ(system->ParticleCount(), 10) << "the burst has died; the rate gave one a tenth of a second";
    // Emission ends at 2 seconds, but particles born shortly before live on for up to another
    // second. In between the system is playing without emitting, and it counts as stopped only
    // when the last one has died.
    Seconds(0.5);
    EXPECT_FALSE(system->IsEmitting()) << "the cycle is over";
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_FALSE(system->IsStopped());
    Seconds(1.0);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, LiveParticlesChangeThePictureEveryFrameAndAStoppedSystemDoesNot) {
    ParticleSystem* system = MakeSystem();
    system->SetStartSpeed(1);
    system->Play();
    const std::uint64_t playing = Platform::RenderChanges::Count();
    Seconds(0.1);
    EXPECT_GT(Platform::RenderChanges::Count(), playing) << "a particle moved";
    // The only particle dies at 1 second. The measurement that follows runs from 1.1 to 1.6
    // seconds, inside the 2 second cycle, so an empty system must leave the counter alone even
    // before its cycle is over.
    Seconds(1.0);
    ASSERT_EQ(system->ParticleCount(), 0);
    const std::uint64_t empty = Platform::RenderChanges::Count();
    Seconds(0.5);
    EXPECT_EQ(Platform::RenderChanges::Count(), empty) << "nothing left to draw";
}

TEST_F(ParticleSystemTest, ALoopingSystemStartsEachCycleWithItsBurstUntilStopped) {
    ParticleSystem* system = MakeSystem(3);
    system->SetLoop(true);
    system->SetDuration(0.5f);
    // Shorter than the cycle, so the first three particles are dead when the second cycle starts,
    // and a count of 3 at that moment can only be the new burst.
    system->SetStartLifetime(0.25f);
    system->Play();
    Seconds(0.5);
    EXPECT_EQ(system->ParticleCount(), 3) << "the second cycle's burst";
    // Three seconds are six whole cycles, so the run ends right on a burst. Stop therefore finds
    // fresh particles, which die within the 0.3 seconds run after it.
    Seconds(3);
    EXPECT_TRUE(system->IsEmitting());
    system->Stop();
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsStopped()) << "live particles finish first";
    Seconds(0.3);
    EXPECT_TRUE(system->IsStopped());
}

TEST_F(ParticleSystemTest, PlayOnAwakePlaysWheneverTheObjectComesOnAndSwitchingItOffClearsIt) {
    ParticleSystem* system = MakeSystem(2, true);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 2);
    system->GetGameObject()->SetActive(false);
    EXPECT_TRUE(system->IsStopped());
    EXPECT_EQ(system->ParticleCount(), 0);
    // Coming on again starts a new cycle: the burst is back and the time is 0 before any frame has
    // run.
    system->GetGameObject()->SetActive(true);
    EXPECT_EQ(system->ParticleCount(), 2);
    EXPECT_FLOAT_EQ(system->Time(), 0);
}

TEST_F(ParticleSystemTest, ParticlesLiveAsLongAsTheStartLifetimeSays) {
    struct Case {
        const char* name;
        MinMaxCurve lifetime;
        float shortest;
        float longest;
    };
    // In the last case the curves are flat at 0.25 and 0.75 and scaled by 2, which gives lifetimes
    // from 0.5 to 1.5.
    const std::vector<Case> cases{
        {"constant", MinMaxCurve(0.7f), 0.7f, 0.7f},
        {"two constants", MinMaxCurve(0.2f, 0.6f), 0.2f, 0.6f},
        {"two curves", MinMaxCurve(2, AnimationCurve({{0, 0.25f}}), AnimationCurve({{0, 0.75f}})), 0.5f, 1.5f},
    };
    // A fixed seed gives the same lifetimes on every run, so the check on their spread below
    // cannot fail by chance.
    Platform::Random::InitState(7);
    for (const Case& c : cases) {
        ParticleSystem* system = MakeSystem(40);
        system->SetStartLifetime(c.lifetime);
        system->Play();
        ASSERT_EQ(system->ParticleCount(), 40) << c.name;
        float shortest = 1e9f, longest = 0;
        for (const ParticleSystem::Particle& particle : system->Particles()) {
            shortest = std::min(shortest, particle.lifetime);
            longest = std::max(longest, particle.lifetime);
        }
        EXPECT_GE(shortest, c.shortest - 1e-5f) << c.name;
        EXPECT_LE(longest, c.longest + 1e-5f) << c.name;
        // Forty values must spread over more than half of the range, which a single value shared
        // by the whole burst would not do. For 0.2 to 0.6 the spread has to exceed 0.2.
        if (c.longest > c.shortest) {
            EXPECT_GT(longest - shortest, (c.longest - c.shortest) / 2) << c.name;
        }
        Platform::DestroyImmediate(system->GetGameObject());
    }
}

TEST_F(ParticleSystemTest, ACurveLifetimeIsReadAtTheCyclesNormalisedTime) {
    ParticleSystem* system = MakeSystem(0);
    // Two keys with tangents of 1 make a straight line from 0 to 1, so the value read equals the
    // normalised time: 0.5 after 1 second of 2, and 1.5 once scaled by 3.
    system->SetStartLifetime(MinMaxCurve(3, AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}})));
    system->SetRateOverTime(1);
    system->Play();
    Seconds(1);
    ASSERT_EQ(system->ParticleCount(), 1) << "one particle a second";
    EXPECT_NEAR(system->Particles()[0].lifetime, 1.5f, 1e-4f) << "3 × the curve at 1 of 2 seconds";
    // The second argument picks the place between the two constants: 1 + 0.25 × (2 − 1) = 1.25.
    EXPECT_EQ(MinMaxCurve(1, 2).Evaluate(0, 0.25f), 1.25f);
    MinMaxCurve unknown(4.0f);
    // The cast makes a value that the enumeration does not name. Evaluate then gives 0, not the
    // constant 4 the curve was made with.
    unknown.mode = static_cast<ParticleSystemCurveMode>(9);
    EXPECT_EQ(unknown.Evaluate(0, 0), 0) << "a mode outside the four";
}

TEST_F(ParticleSystemTest, SettingsOutsideTheirRangeAreRefused) {
    ParticleSystem* system = MakeSystem();
    EXPECT_THROW(system->SetDuration(0), Platform::ArgumentException);
    EXPECT_THROW(system->SetDuration(std::numeric_limits<float>::infinity()), Platform::ArgumentException);
    EXPECT_THROW(system->SetRateOverTime(-1), Platform::ArgumentException);
    EXPECT_THROW(system->SetStartSize(std::numeric_limits<float>::quiet_NaN()), Platform::ArgumentException);
    EXPECT_THROW(system->SetBurstCount(-1), Platform::ArgumentException);
    // The limit trims a burst and does not make it an error: of the 50 asked for, 5 appear.
    system->SetMaxParticles(5);
    system->SetBurstCount(50);
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 5) << "emission waits at the limit";
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnOverTheCamerasSpritesWhereTheyAreInTheSystemsSpace) {
    MakeSprite("Under", Green, {0, 0, 0});
    ParticleSystem* system = MakeSystem();
    system->GetTransform()->SetPosition({3, 0, 0});
    system->SetStartSpeed(10);
    Platform::Random::InitState(1);
    system->Play();
    RunFrames(1, 0.1);  // one unit away from the system's place, in some direction
    // Particle positions are relative to the system, which stands at x = 3, so they must go
    // through its transform before they can be compared with the picture.
    const Platform::Vector3 at = system->GetTransform()->TransformPoint(system->Particles()[0].position);
    // The picture has 10 pixels to a unit, with the world's origin at pixel (100, 50): a point at
    // world x = 3 falls on column 130.
    const int x = static_cast<int>(100 + at.x * 10), y = static_cast<int>(50 + at.y * 10);
    EXPECT_EQ(Render().GetPixel(x, y), Byte(Red));
    system->GetTransform()->SetPosition({0, 0, 0});
    system->Play();
    EXPECT_EQ(Render().GetPixel(100, 50), Byte(Red)) << "over the sprite";
    EXPECT_EQ(Render().GetPixel(100 + 15, 50), Byte(Green)) << "a 20-pixel particle";

    struct Hidden {
        const char* how;
        void (*hide)(ParticleSystem&, Platform::Camera&);
    };
    for (const Hidden& c : std::vector<Hidden>{
             {"renderer off", [](ParticleSystem& s, Platform::Camera&) { s.SetRendererEnabled(false); }},
             {"layer not seen", [](ParticleSystem& s, Platform::Camera& cam) {
                  // The mask has every bit set but bit 5, so the camera passes over the particles'
                  // layer while the sprite below stays in view.
                  s.GetGameObject()->SetLayer(5);
                  cam.SetCullingMask(~(1 << 5));
              }}}) {
        c.hide(*system, *camera);
        EXPECT_EQ(Render().GetPixel(100, 50), Byte(Green)) << c.how;
        // All three settings are put back whichever one the case changed, so that the next case
        // hides the particle by its own means alone.
        system->SetRendererEnabled(true);
        system->GetGameObject()->SetLayer(0);
        camera->SetCullingMask(Platform::Camera::Everything);
    }
}

TEST_F(ParticleSystemTest, SystemsAreDrawnBySortingLayerAndThenOrder) {
    Platform::SortingLayer::SetLayers({{"Default", 0}, {"Level_Item", 1}});
    ParticleSystem* front = MakeSystem();
    ParticleSystem* back = MakeSystem();
    back->SetStartColor(Green);
    front->Play();
    back->Play();
    EXPECT_EQ(Render().GetPixel(100, 50), Byte(Green)) << "equal places: the later enabled one is drawn last";

    front->SetSortingOrder(5);
    EXPECT_EQ(front->SortingOrder(), 5);
    EXPECT_EQ(Render().GetPixel(100, 50), Byte(Red)) << "the higher order";

    // The layer is compared before the order: the back system still has a lower order than the
    // front one's 5 and yet comes out on top.
    back->SetSortingLayerName("Level_Item");
    EXPECT_EQ(back->SortingLayerName(), "Level_Item");
    EXPECT_EQ(Render().GetPixel(100, 50), Byte(Green)) << "the higher layer, whatever the order";

    // An order past the limit is cut down to it and not refused. A layer name that is not in the
    // list likewise falls back to the default layer.
    front->SetSortingOrder(1 << 20);
    EXPECT_EQ(front->SortingOrder(), Platform::SpriteRenderer::MaxSortingOrder);
    front->SetSortingLayerName("Nowhere");
    EXPECT_EQ(front->SortingLayerID(), Platform::SortingLayer::DefaultId);
    // The list of layers belongs to no system or scene object, so it is put back to the default
    // alone.
    Platform::SortingLayer::SetLayers({{"Default", 0}});
}

TEST_F(ParticleSystemTest, ATexturedParticleShowsItsSpriteTimesItsColour) {
    ParticleSystem* system = MakeSystem();
    system->SetSprite(SolidSprite(Color{1, 1, 1, 1}));
    system->SetStartColor(Color{0, 0, 1, 1});
    system->Play();
    EXPECT_EQ(Render().GetPixel(100, 50), Byte(Color{0, 0, 1, 1}));
}

TEST_F(ParticleSystemTest, SimulatingAllocatesNothingOnceTheBufferHasGrown) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    ParticleSystem* system = MakeSystem(20);
    system->SetLoop(true);
    system->SetRateOverTime(50);
    system->Play();
    // A warm-up longer than both the lifetime and the cycle. The count has by then been through
    // its peak of about 70, a burst of 20 plus one second at 50, so the buffer need not grow while
    // allocations are counted.
    Seconds(3);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    Seconds(3);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

}  // namespace

TEST_F(ParticleSystemTest, ABurstRepeatsItsCountEveryIntervalForItsCyclesAndOneAtTimeZeroComesWithPlay) {
    ParticleSystem* system = MakeSystem(0);
    // Longer than the whole test, so no particle dies and the counts only add up.
    system->SetStartLifetime(10.0f);
    system->SetDuration(1);
    system->SetBurst({0, 2, 3, 0.3f});
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 2) << "the first repetition is there before any frame";
    // Entry n is the count after n + 1 frames. Repetitions come at 0, 0.3 and 0.6 seconds, so the
    // count goes to 4 at the third frame and to 6 at the sixth, then stays there as the three
    // cycles are used up.
    const int expected[] = {2, 2, 4, 4, 4, 6, 6, 6, 6, 6};
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames(1, 0.1);
        EXPECT_EQ(system->ParticleCount(), expected[frame]) << "after " << frame + 1 << " tenths";
    }
    const ParticleSystem::Burst late{0.5f, 1, 1, 0.1f};
    system->SetBurst(late);
    // The one second cycle is over, and Play starts afresh: the six earlier particles no longer
    // count, although each had 9 seconds or more to live.
    system->Play();
    EXPECT_EQ(system->ParticleCount(), 0) << "a burst after time 0 waits for its time";
    Seconds(0.5);
    EXPECT_EQ(system->ParticleCount(), 1);
}

TEST_F(ParticleSystemTest, ABurstOutsideItsLimitsIsRefused) {
    ParticleSystem* system = MakeSystem();
    // Each entry breaks one limit: a negative and an infinite time, a negative count, no cycles,
    // and an interval of zero and of NaN.
    const ParticleSystem::Burst refused[] = {
        {-1, 1, 1, 0.1f}, {std::numeric_limits<float>::infinity(), 1, 1, 0.1f}, {0, -1, 1, 0.1f},
        {0, 1, 0, 0.1f},  {0, 1, 1, 0},                                           {0, 1, 1, std::nanf("")},
    };
    for (const ParticleSystem::Burst& burst : refused)
        EXPECT_THROW(system->SetBurst(burst), Platform::ArgumentException)
            << burst.time << " " << burst.count << " " << burst.cycleCount << " " << burst.repeatInterval;
    EXPECT_EQ(system->GetBurst().count, 1) << "the old burst stays";
}

TEST_F(ParticleSystemTest, LiveParticlesAreCopiedOutAndWrittenBackEachWithASeedOfItsOwn) {
    ParticleSystem* system = MakeSystem(5);
    system->SetStartLifetime(2.0f);
    system->Play();
    // More room than needed: GetParticles returns how many entries it filled, and those past the
    // fifth hold no particle of the system.
    std::vector<ParticleSystem::Particle> copy(8);
    ASSERT_EQ(system->GetParticles(copy), 5);
    std::vector<std::uint32_t> seeds;
    for (int i = 0; i < 5; ++i) seeds.push_back(copy[static_cast<std::size_t>(i)].randomSeed);
    // unique drops only equal neighbours, hence the sort. The range it returns starts at the end
    // when there was nothing to drop.
    std::ranges::sort(seeds);
    EXPECT_EQ(std::ranges::unique(seeds).begin(), seeds.end()) << "no two seeds alike";
    EXPECT_FLOAT_EQ(copy[0].RemainingLifetime(), 2.0f);

    copy[0].position = {3, 4, 0};
    // Less than one frame of 0.1 seconds, so this particle dies in the next frame while the first,
    // with 2 seconds left, lives on.
    copy[1].SetRemainingLifetime(0.05f);
    system->SetParticles(copy, 2);
    ASSERT_EQ(system->ParticleCount(), 2) << "the count written back is the system's";
    EXPECT_EQ(system->Particles()[0].position, (Platform::Vector3{3, 4, 0}));
    EXPECT_EQ(system->Particles()[0].randomSeed, copy[0].randomSeed);
    RunFrames(1, 0.1);
    EXPECT_EQ(system->ParticleCount(), 1) << "the shortened one has died";
    EXPECT_FLOAT_EQ(system->Particles()[0].StartLifetime(), 2.0f);

    // The count may not go past the 8 entries handed over, nor below zero.
    EXPECT_THROW(system->SetParticles(copy, 9), Platform::ArgumentException);
    EXPECT_THROW(system->SetParticles(copy, -1), Platform::ArgumentException);
}

TEST_F(ParticleSystemTest, InWorldSpaceParticlesStartAtTheObjectsWorldPositionAndStayWhenItMoves) {
    using Space = ParticleSystem::SimulationSpace;
    for (Space space : {Space::Local, Space::World, Space::Custom}) {
        ParticleSystem* system = MakeSystem();
        system->SetSimulationSpace(space);
        // Set before Play, because a particle takes its place when it is emitted. In local space
        // that is the zero offset from the object; in the other two it is the object's world
        // position.
        system->GetTransform()->SetPosition({5, 6, 0});
        system->Play();
        const Platform::Vector3 expected = space == Space::Local ? Platform::Vector3{} : Platform::Vector3{5, 6, 0};
        EXPECT_EQ(system->Particles()[0].position, expected) << static_cast<int>(space);
        Platform::Destroy(system->GetGameObject());
    }
}
