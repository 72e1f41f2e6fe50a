/*
 * Draws particle systems inside a UI canvas and checks pixels for order, tint, scale and position.
 * The UI component takes over the systems below it: it switches their own renderers off, draws
 * them at its place among its siblings and passes Play and Stop on to them. The fixture keeps one
 * motionless particle per system, so the expected pixels can be worked out by hand.
 */
#include "platform/vendors/uiparticles/UIParticle.h"

#include <gtest/gtest.h>

#include "platform/render/SceneTestSupport.h"
#include "platform/scene/SceneManager.h"

namespace {

using Platform::Color;
using Platform::GameObject;
using Platform::ParticleSystem;
using Platform::Vendors::UIParticles::UIParticle;
using RenderTests::Byte;

constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};

class UIParticleTest : public RenderTests::SceneTest {
protected:
    // A UI particle at (50, 50) of an overlay canvas with one still 20-unit red particle system
    // below it, playing.
    UIParticle* MakeParticle(GameObject* canvas) {
        GameObject* root = MakeBox("Sparkle", canvas, {50, 50, 0, 0});
        GameObject* child = GameObject::Create("System");
        child->GetTransform()->SetParent(root->GetTransform(), false);
        auto* system = child->AddComponent<ParticleSystem>();
        // No speed keeps the particle where it was born. No rate, a burst of one and no loop give
        // exactly one particle, which the count and the pixel checks rely on.
        system->SetStartSpeed(0);
        system->SetStartSize(20);
        system->SetStartColor(Red);
        system->SetRateOverTime(0);
        system->SetBurstCount(1);
        system->SetLoop(false);
        auto* particle = root->AddComponent<UIParticle>();
        particle->Play();
        return particle;
    }
};

TEST_F(UIParticleTest, ItTakesTheSystemsBelowItAndDrawsThemInItsPlaceInTheCanvas) {
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    UIParticle* particle = MakeParticle(canvas);
    ASSERT_EQ(particle->Particles().size(), 1u);
    ParticleSystem* system = particle->Particles()[0].Get();
    EXPECT_FALSE(system->RendererEnabled()) << "the cameras no longer draw it";
    EXPECT_EQ(Render().GetPixel(50, 50), Byte(Red));
    // The particle spans 40 to 60 around x 50, so 65 is clear of it.
    EXPECT_EQ(Render().GetPixel(65, 50), Byte(Backdrop)) << "a 20-unit particle";
    MakeImage("Cover", canvas, {40, 40, 20, 20}, Blue);
    EXPECT_EQ(Render().GetPixel(50, 50), Byte(Blue)) << "a later sibling draws over it";
}

TEST_F(UIParticleTest, ItsColourTintsTheParticlesAndAGivenListReplacesTheFoundOne) {
    GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
    UIParticle* particle = MakeParticle(canvas);
    // Channels are multiplied: (1, 0, 0) times (0, 1, 1) is black. A colour that replaced the
    // particle's own would show cyan instead.
    particle->SetColor(Color{0, 1, 1, 1});
    EXPECT_EQ(Render().GetPixel(50, 50), Byte(Color{0, 0, 0, 1})) << "red times cyan";
    // An empty list counts as given: the system below is not picked up again, so nothing is drawn.
    particle->SetParticles({});
    EXPECT_EQ(Render().GetPixel(50, 50), Byte(Backdrop));
}

TEST_F(UIParticleTest, PlayAndStopReachEveryLiveSystemOfTheList) {
    UIParticle* particle = MakeParticle(MakeOverlayCanvas()->GetGameObject());
    ParticleSystem* system = particle->Particles()[0].Get();
    particle->Stop();
    EXPECT_FALSE(system->IsEmitting());
    // Emission ends at once with Stop, but the system is expected to count as stopped only after
    // this frame.
    RunFrames(1, 10);
    EXPECT_TRUE(system->IsStopped());
    particle->Play();
    EXPECT_EQ(system->ParticleCount(), 1);
    // The list still refers to the destroyed system, so the next Play and Stop must skip it. The
    // local pointer is dead from here on.
    Platform::DestroyImmediate(system->GetGameObject());
    particle->Play();
    particle->Stop();
    SUCCEED() << "a destroyed system is passed over";
}

}  // namespace

namespace {

// With scale 2, a particle at 25 is drawn at 25 * 2 = 50 in absolute mode. In relative mode the
// system's offset of 10 adds (2 - 1) * 10, which gives 60.
TEST_F(UIParticleTest, ItDrawsPositionsInUnitsOfItsScaleAndInRelativeModeFromItsOwnPlace) {
    struct Case {
        const char* name;
        UIParticle::PositionMode mode;
        int x;
    };
    const Case cases[] = {{"absolute", UIParticle::PositionMode::Absolute, 50},
                          {"relative: shifted by (k - 1) times the way from the component to the system",
                           UIParticle::PositionMode::Relative, 60}};
    for (const Case& c : cases) {
        GameObject* canvas = MakeOverlayCanvas()->GetGameObject();
        UIParticle* particle = MakeParticle(canvas);
        ParticleSystem* system = particle->Particles()[0].Get();
        system->GetTransform()->SetLocalPosition({10, 0, 0});
        system->SetSimulationSpace(ParticleSystem::SimulationSpace::World);
        particle->SetScale3D({2, 2, 2});
        particle->SetPositionMode(c.mode);
        EXPECT_EQ(particle->ParentScale(), (Platform::Vector3{1, 1, 1})) << "the overlay canvas at scale 1";
        std::vector<ParticleSystem::Particle> live(1);
        system->GetParticles(live);
        live[0].position = {25, 25, 0};
        system->SetParticles(live, 1);
        EXPECT_EQ(Render().GetPixel(c.x, 50), Byte(Red)) << c.name;
        // Doubled, the particle is 40 wide and reaches 20 to either side, so 25 to the left is
        // just outside it.
        EXPECT_EQ(Render().GetPixel(c.x - 25, 50), Byte(Backdrop)) << c.name << ": twice the 20 units wide";
        // The first case's particle covers x 30 to 70. Left in the scene, it would paint the pixel
        // at 35 that the second case expects to be bare.
        Platform::DestroyImmediate(canvas);
    }
}

}  // namespace
