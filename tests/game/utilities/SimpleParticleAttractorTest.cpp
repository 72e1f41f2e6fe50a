/*
 * Checks how particles are drawn to a destination frame by frame: where the destination lies in
 * the system's space, the arc on the way, the snap on arrival, and the events when particles
 * disappear. MakeSystem replaces a burst by particles with chosen positions, velocities and ages,
 * StartAttracting ties them to the destination, and RunFrames then drives both the simulation and
 * the pull. The system ages and moves its particles before the attractor acts, so expected values
 * include one frame of their own motion. An attraction ends by itself when the system is empty or
 * destroyed, and an attractor that has ended cannot be started again. The last test covers a
 * separate component that keeps a trail's world scale at one.
 */
#include "game/utilities/SimpleParticleAttractor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTest.h"
#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/utilities/TrailParticleTransform.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/VectorAssertions.h"

namespace GameTests {
namespace {

using Platform::GameObject;
using Platform::ParticleSystem;
using Platform::Vector3;
using Platform::Vendors::UIParticles::UIParticle;
using ZuvodoRazidav::Utilities::SimpleParticleAttractor;
using Particle = ParticleSystem::Particle;
using ParticleEvent = SimpleParticleAttractor::ParticleEvent;

// The tolerance holds for each axis on its own, not for the distance between the points.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

class SimpleParticleAttractorTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        using Kivo::Systems::AudioSystem::Session::AudioSession;
        // One session serves both the player and the game, so that sounds started through either
        // belong to the same state.
        auto session = std::make_shared<AudioSession>(AudioSession::AudioSessionState());
        Kivo::Systems::AudioSystem::AudioPlayer::Initialize(session);
        ZuvodoRazidav::Main::Game::SetAudioSession(session);
        auto impact = std::make_shared<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>();
        // The clip is silent; what matters is its name, by which ImpactsStarted finds it in the
        // timeline.
        impact->SoundVariations_ = {Platform::AudioClip::Create("impact", std::vector<float>(10, 0.0f), 1, 100)};
        auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        config->AudioLibrary_ = std::make_shared<ZuvodoRazidav::Config::AudioLibrary>();
        config->AudioLibrary_->CoinImpact_.Sfx = impact;
        SetGameConfig(config);
        destination = GameObject::Create("Destination")->GetTransform();
        // Lying on the x axis, it sends particles that start at the origin along x, so their
        // sideways arc shows up in z alone.
        destination->SetPosition({10, 0, 0});
    }

    // Ends an attraction that is still running while the scene it uses exists. Dispose may be
    // repeated, so a test that has already ended its attractor needs no special care.
    void TearDown() override {
        attractor.Dispose();
        GameTest::TearDown();
    }

    // A still system in world space whose live particles become the given ones (lifetimes and
    // ages as given, seeds from the system).
    ParticleSystem* MakeSystem(std::vector<Particle> particles) {
        GameObject* object = GameObject::Create("Coins");
        auto* system = object->AddComponent<ParticleSystem>();
        // Set before Play, so that the system does not start by itself before its settings are
        // complete. With no loop, no rate and no start speed, the burst is the one source of
        // particles and nothing but the given velocities moves them.
        system->SetPlayOnAwake(false);
        system->SetLoop(false);
        system->SetRateOverTime(0);
        system->SetStartSpeed(0);
        system->SetStartLifetime(100.0f);
        system->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
        system->SetBurstCount(static_cast<int>(particles.size()));
        system->Play();
        std::vector<Particle> live(particles.size());
        system->GetParticles(live);
        // At leaves the seed unset, so each given particle takes the seed of the emitted one it
        // replaces. The burst count equals the number given, which keeps the two lists in step.
        for (std::size_t i = 0; i < live.size(); ++i) particles[i].randomSeed = live[i].randomSeed;
        system->SetParticles(particles, static_cast<int>(particles.size()));
        return system;
    }

    // The age counts up towards the lifetime, and their ratio is the progress the tests speak of:
    // age 8 of 10 is 0.8.
    static Particle At(const Vector3& position, float lifetime, float age, const Vector3& velocity = {}) {
        Particle particle;
        particle.position = position;
        particle.velocity = velocity;
        particle.lifetime = lifetime;
        particle.age = age;
        particle.size = 1;
        return particle;
    }

    // Collects into the fixture's list. The attractor clears its listeners when it ends, so a list
    // that stops growing is expected afterwards.
    void Listen() {
        attractor.ParticleDied.Add([this](ParticleEvent e) { events.push_back(e); });
    }

    static int ImpactsStarted() {
        int started = 0;
        for (const auto& entry : Platform::AudioTimeline::Entries())
            if (entry.kind == Platform::AudioTimeline::Kind::Started && entry.clip == "impact") ++started;
        return started;
    }

    Platform::Transform* destination = nullptr;
    SimpleParticleAttractor attractor;
    std::vector<ParticleEvent> events;
};

TEST_F(SimpleParticleAttractorTest, TheDestinationFollowsTheSimulationSpaceAndTheUIParticlesScaleAndMode) {
    // A parent of scale (2, 2, 1) holds the UI particle at (3, 0, 0) of it, whose calculation
    // scale is (4, 4, 1); the system sits at (2, 0, 0) of that: (6, 0, 0) and (10, 0, 0) in the
    // world. The destination is at (30, 20, 0).
    struct Case {
        const char* name;
        bool withUI;
        bool uiEnabled;
        ParticleSystem::SimulationSpace space;
        UIParticle::PositionMode mode;
        Vector3 expected;
    };
    using Space = ParticleSystem::SimulationSpace;
    using Mode = UIParticle::PositionMode;
    // In local space x is (30 - 10) / 2 = 10. In UI mode the world position is divided by parent
    // scale times calculation scale: 30 / (2 × 4) = 3.75. The relative shift has s = 4 and P = 2,
    // so (4 - 0.5) / 4 = 0.875 of the way from 10 to 6, which is -3.5, leaving 0.25. UI mode in
    // local space divides the local 10 by 8, giving 1.25.
    const Case cases[] = {
        {"no UI particle, world space: the world position", false, false, Space::World, Mode::Absolute, {30, 20, 0}},
        {"no UI particle, local space: in the system's space", false, false, Space::Local, Mode::Absolute, {10, 10, 0}},
        {"custom space counts as not local", false, false, Space::Custom, Mode::Absolute, {30, 20, 0}},
        {"a disabled UI particle leaves UI mode off", true, false, Space::World, Mode::Absolute, {30, 20, 0}},
        {"UI mode, absolute: divided by parent scale and calculation scale", true, true, Space::World, Mode::Absolute,
         {3.75f, 2.5f, 0}},
        {"UI mode, relative: shifted by (s - 1/P) / s times the way from system to component", true, true,
         Space::World, Mode::Relative, {0.25f, 2.5f, 0}},
        {"UI mode in local space", true, true, Space::Local, Mode::Absolute, {1.25f, 1.25f, 0}},
    };
    destination->SetPosition({30, 20, 0});
    for (const Case& c : cases) {
        GameObject* parent = GameObject::CreateUI("Parent");
        parent->GetTransform()->SetLocalScale({2, 2, 1});
        GameObject* holder = GameObject::CreateUI("Holder");
        holder->GetTransform()->SetParent(parent->GetTransform(), false);
        holder->GetTransform()->SetLocalPosition({3, 0, 0});
        GameObject* object = GameObject::CreateUI("System");
        object->GetTransform()->SetParent(holder->GetTransform(), false);
        object->GetTransform()->SetLocalPosition({2, 0, 0});
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(false);
        system->SetSimulationSpace(c.space);
        if (c.withUI) {
            // The component sits on the system's parent, so the attractor has to find it from the
            // system upwards.
            auto* ui = holder->AddComponent<UIParticle>();
            ui->SetScale3D({4, 4, 1});
            ui->SetPositionMode(c.mode);
            ui->SetEnabled(c.uiEnabled);
        }
        // Each case needs a new attractor, because a disposed one refuses to start.
        SimpleParticleAttractor probe;
        probe.StartAttracting(system, destination);
        ExpectNear(probe.GetDestinationPosition(), c.expected, c.name);
        probe.Dispose();
        // No frame runs between the cases, so the objects are removed at once instead of at some
        // later point.
        Platform::DestroyImmediate(parent);
    }
}

TEST_F(SimpleParticleAttractorTest, TheAttractedPositionArcsSidewaysWithinAStepScaledByTheFrameTime) {
    struct Case {
        const char* name;
        Vector3 target;
        float time;
        double deltaTime;
        Vector3 expected;
    };
    // The desired point is 5.19 away in the first row, and the step of 0.54 covers 0.104 of that,
    // giving 0.52 and -0.144. With a frame of one second the limit is 0.6 × 0.45 × 120 = 32.4,
    // more than the way, so the point is reached. Straight up, the cross product with up is zero.
    // At time 1.5 the sine is -1, which turns the arc to +z.
    const Case cases[] = {
        // Half way: curve 0.6, desired (5, 0, -1.38) (up × (10, 0, 0) points to -z; the wobble is
        // sin(π/2) × 10 × 2.76 × 0.05), a step of at most 0.6 × 0.45 × (1/60 × 120) = 0.54.
        {"the step limit binds at 60 frames a second", {10, 0, 0}, 0.5f, 1.0 / 60, {0.5205f, 0, -0.1437f}},
        {"a long frame reaches the desired point", {10, 0, 0}, 0.5f, 1.0, {5, 0, -1.38f}},
        {"at the start nothing moves", {10, 0, 0}, 0, 1.0, {0, 0, 0}},
        {"straight up there is no sideways arc", {0, 10, 0}, 0.5f, 1.0, {0, 5, 0}},
        {"past the end the pull is full and the arc turns back", {10, 0, 0}, 1.5f, 1.0, {10, 0, 1.38f}},
    };
    for (const Case& c : cases) {
        // The position is computed with the time of the last frame, so one frame of the wanted
        // length has to run first. The attractor itself was never started and needs no system for
        // this.
        RunFrames(1, c.deltaTime);
        ExpectNear(attractor.GetAttractedPosition({0, 0, 0}, c.target, 1, c.time), c.expected, c.name);
    }
}

TEST_F(SimpleParticleAttractorTest, YoungParticlesKeepTheirMotionOlderOnesArePulledAndArrivalsSnap) {
    // The third particle starts about 0.69 from the destination. Its velocity carries it 0.5 on
    // both axes to (10.03, 0, 0), so it counts as arrived just because the check comes after the
    // frame's own motion.
    ParticleSystem* system = MakeSystem({
        At({0, 0, 0}, 10, 1, {1, 0, 0}),     // progress 0.11 after the frame: its own motion
        At({0, 0, 0}, 10, 7.4f, {0, 4, 0}),  // progress 0.75: pulled at t = 0.5
        At({9.53f, -0.5f, 0}, 10, 9, {5, 5, 0}),  // within half the radius after its own motion
        At({9.98f, 0.01f, 0}, 10, 9),
    });
    GameObject* hitObject = GameObject::CreateUI("Hit");
    auto* hitSystem = hitObject->AddComponent<ParticleSystem>();
    // Kept from starting by itself, so that playing later can be put down to the arrival.
    hitSystem->SetPlayOnAwake(false);
    attractor.HitParticle_ = hitObject->AddComponent<UIParticle>();
    attractor.StartAttracting(system, destination);

    RunFrames(1, 0.1);
    const auto particles = system->Particles();
    ASSERT_EQ(particles.size(), 4u);
    ExpectNear(particles[0].position, {0.1f, 0, 0}, "young: moved by its velocity");
    ExpectNear(particles[0].velocity, {1, 0, 0}, "young: velocity kept");
    // Its own motion comes first: 4 × 0.1 = 0.4 upwards. The pull starts from there, and the
    // expected point is computed with the same frame time because no frame has run since.
    const Vector3 aged{0, 0.4f, 0};
    const Vector3 attracted = attractor.GetAttractedPosition(aged, {10, 0, 0}, 1, 0.5f);
    ExpectNear(particles[1].position, aged + (attracted - aged) * 0.8f, "pulled four fifths of the way");
    ExpectNear(particles[1].velocity, {0, 1, 0}, "velocity a quarter");
    for (int i : {2, 3}) {
        EXPECT_EQ(particles[static_cast<std::size_t>(i)].position, (Vector3{10, 0, 0})) << "arrived " << i;
        EXPECT_EQ(particles[static_cast<std::size_t>(i)].velocity, (Vector3{})) << "arrived " << i;
    }
    // Two particles arrive in this same frame, yet there is one sound.
    EXPECT_EQ(ImpactsStarted(), 1) << "only the first arrival sounds";
    EXPECT_TRUE(hitSystem->IsPlaying()) << "the hit effect plays";

    // Stopped by hand, so that a replay in the next three frames would show. The particles are
    // snapped again in each of them, but that must not count as a new arrival.
    hitSystem->Stop();
    RunFrames(3, 0.1);
    EXPECT_EQ(system->Particles()[2].position, (Vector3{10, 0, 0})) << "snapped again every frame";
    EXPECT_EQ(ImpactsStarted(), 1);
    EXPECT_FALSE(hitSystem->IsPlaying());
    EXPECT_TRUE(events.empty()) << "arrival is not disappearance";
}

TEST_F(SimpleParticleAttractorTest, DisappearancesAreReportedPerFrameAndTheLastWithIsFinished) {
    // After one frame the ages are 0.95, 0.95 and 0.75, so all are alive. The second frame takes
    // the first two past their lifetime of 1 together, and the fourth does so for the last, at
    // 1.05.
    ParticleSystem* system = MakeSystem({At({0, 5, 0}, 1, 0.85f), At({0, 6, 0}, 1, 0.85f), At({0, 7, 0}, 1, 0.65f)});
    attractor.StartAttracting(system, destination);
    Listen();
    RunFrames(1, 0.1);
    EXPECT_TRUE(events.empty());
    RunFrames(1, 0.1);
    ASSERT_EQ(events.size(), 1u) << "two gone in one frame, one event";
    EXPECT_EQ(events[0].DiedCount, 2);
    EXPECT_FALSE(events[0].IsFinished);
    RunFrames(2, 0.1);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].DiedCount, 1);
    EXPECT_TRUE(events[1].IsFinished) << "the system is empty";
    EXPECT_TRUE(attractor.IsDisposed());
    EXPECT_FALSE(attractor.IsAttracting());
    EXPECT_EQ(attractor.ParticleDied.Count(), 0u) << "listeners cleared";
    // The total, 2 + 1, can still be read after the attractor has ended.
    EXPECT_EQ(attractor.TotalDiedParticleCount(), 3);
    RunFrames(2, 0.1);
    // Further frames bring no second finishing event.
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SimpleParticleAttractorTest, AnEmptyFirstStepEndsWithoutAnyEventAndADestroyedSystemEndsTheAttraction) {
    // A system that is empty at the first step has lost nothing, so the attractor ends without a
    // finishing event. Code that waits for IsFinished hears nothing in this case.
    ParticleSystem* empty = MakeSystem({});
    attractor.StartAttracting(empty, destination);
    Listen();
    RunFrames(1, 0.1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(attractor.IsDisposed());
    EXPECT_EQ(attractor.ParticleDied.Count(), 0u);

    SimpleParticleAttractor second;
    std::vector<ParticleEvent> secondEvents;
    ParticleSystem* system = MakeSystem({At({0, 5, 0}, 10, 0)});
    second.StartAttracting(system, destination);
    second.ParticleDied.Add([&](ParticleEvent e) { secondEvents.push_back(e); });
    // This frame lets the attractor see the particle alive; its loss can then be reported as one
    // death when the system goes.
    RunFrames(1, 0.1);
    Platform::Destroy(system->GetGameObject());
    RunFrames(2, 0.1);
    ASSERT_EQ(secondEvents.size(), 1u) << "its particles are gone with it";
    EXPECT_EQ(secondEvents[0].DiedCount, 1);
    EXPECT_TRUE(secondEvents[0].IsFinished);
    EXPECT_TRUE(second.IsDisposed());
}

TEST_F(SimpleParticleAttractorTest, AtTimeScaleZeroPulledParticlesStayWhileTheirVelocitiesShrink) {
    // Both are old enough to be pulled, at progress 0.8. The first is far away, while the second
    // lies 0.01 from the destination and snaps even though no time passes.
    ParticleSystem* system = MakeSystem({At({0, 5, 0}, 10, 8, {0, 8, 0}), At({10.01f, 0, 0}, 10, 8, {1, 0, 0})});
    attractor.StartAttracting(system, destination);
    Platform::Time::SetTimeScale(0);
    RunFrames(2, 0.1);
    ExpectNear(system->Particles()[0].position, {0, 5, 0}, "no step without time");
    // The velocity shrinks per frame and not per second: 8 becomes 2, then 0.5.
    ExpectNear(system->Particles()[0].velocity, {0, 0.5f, 0}, "a quarter each frame");
    EXPECT_EQ(system->Particles()[1].position, (Vector3{10, 0, 0})) << "arrivals still snap";
    EXPECT_EQ(ImpactsStarted(), 1);
    // The scale is shared by the whole engine, so it is put back before the test ends.
    Platform::Time::SetTimeScale(1);
}

TEST_F(SimpleParticleAttractorTest, StartingTwiceOrWithoutParticleSystemsIsRefusedWithAnError) {
    GameObject* empty = GameObject::CreateUI("Empty");
    auto* ui = empty->AddComponent<UIParticle>();
    // A refusal for lack of particle systems does not use the attractor up: the same one starts
    // normally a few lines below.
    attractor.StartAttracting(ui, destination);
    EXPECT_EQ(ErrorsContaining("UIParticle has no particles to attract."), 1u);
    EXPECT_FALSE(attractor.IsAttracting());

    ParticleSystem* system = MakeSystem({At({0, 5, 0}, 10, 0)});
    attractor.StartAttracting(system, destination);
    EXPECT_TRUE(attractor.IsAttracting());
    attractor.Dispose();
    attractor.Dispose();
    EXPECT_FALSE(attractor.IsAttracting());
    // Both ways of starting are refused after disposal, each with its own error, hence two.
    attractor.StartAttracting(system, destination);
    attractor.StartAttracting(ui, destination);
    EXPECT_EQ(ErrorsContaining("SimpleParticleAttractor is already disposed."), 2u);
    EXPECT_FALSE(attractor.IsAttracting());
    SimpleParticleAttractor fresh;
    // The cast picks the overload, since a bare nullptr would fit both. Null arguments throw,
    // unlike the refusals above, which are logged.
    EXPECT_THROW(fresh.StartAttracting(static_cast<ParticleSystem*>(nullptr), destination),
                 Platform::ArgumentNullException);
    EXPECT_THROW(fresh.StartAttracting(system, nullptr), Platform::ArgumentNullException);
}

TEST_F(SimpleParticleAttractorTest, ATrailKeepsWorldScaleOneUnderAnyParentScale) {
    GameObject* parent = GameObject::Create("Parent");
    // The trail takes the inverse on each axis: 1/2 and 1/4. A zero has no inverse, so that axis
    // gets 1.
    parent->GetTransform()->SetLocalScale({2, 0, 4});
    GameObject* trail = GameObject::Create("Trail");
    trail->GetTransform()->SetParent(parent->GetTransform(), false);
    trail->AddComponent<ZuvodoRazidav::Utilities::TrailParticleTransform>();
    RunFrames(1);
    EXPECT_EQ(trail->GetTransform()->LocalScale(), (Vector3{0.5f, 1, 0.25f})) << "1 where the parent's is 0";
    // The trail's scale is recomputed just when the parent's changes, so a value set from outside
    // stays until then and is overwritten by the next change of the parent.
    trail->GetTransform()->SetLocalScale({3, 3, 3});
    RunFrames(1);
    EXPECT_EQ(trail->GetTransform()->LocalScale(), (Vector3{3, 3, 3})) << "an unchanged parent changes nothing";
    parent->GetTransform()->SetLocalScale({1, 1, 1});
    RunFrames(1);
    EXPECT_EQ(trail->GetTransform()->LocalScale(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace GameTests
