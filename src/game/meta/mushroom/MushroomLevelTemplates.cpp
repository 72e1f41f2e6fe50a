/*
 * Registers three prefab builders by name: two season bursts that share one recipe and differ only
 * in colour, and a trail with a UI root. Each builder adds its components to the root object it is
 * handed.
 */
#include "game/meta/mushroom/MushroomLevelTemplates.h"

#include <string>

#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingPlace.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::Meta::Mushroom {

namespace {

// A short burst above the items, in the season's colour.
Platform::Prefab::Builder CollectBurst(Platform::Color color) {
    // The builder runs after this call has returned, so the colour is captured by value; a
    // reference to the parameter would dangle.
    return [=](Platform::GameObject& root) {
        auto* particles = root.AddComponent<Platform::ParticleSystem>();
        particles->SetLoop(false);
        particles->SetDuration(0.5f);
        particles->SetStartLifetime(0.5f);
        particles->SetStartSpeed(1.8f);
        particles->SetStartSize(0.3f);
        particles->SetStartColor(color);
        // With no emission over time, the 14 particles come from the burst alone.
        particles->SetRateOverTime(0);
        particles->SetBurstCount(14);
        particles->SetSortingLayerName("Level_Foreground");
        particles->SetSortingOrder(Platform::SortingPlace::MaxSortingOrder);
    };
}

void BuildTrail(Platform::GameObject& root) {
    auto* system = root.AddComponent<Platform::ParticleSystem>();
    system->SetPlayOnAwake(false);
    system->SetLoop(false);
    system->SetDuration(0.8f);
    system->SetStartLifetime(0.4f);
    system->SetStartSpeed(60);
    system->SetStartSize(28);
    system->SetStartColor({1.0f, 0.95f, 0.7f, 0.9f});
    system->SetRateOverTime(40);
    // The UIParticle is handed the system made above, so the system has to be added first.
    root.AddComponent<Platform::Vendors::UIParticles::UIParticle>()->SetParticles({system});
}

}  // namespace

void MushroomLevelTemplates::Register() {
    Platform::PrefabLibrary::Register("Mushroom/CollectParticle/Spring", CollectBurst({0.95f, 0.3f, 0.25f, 1}));
    Platform::PrefabLibrary::Register("Mushroom/CollectParticle/Autumn", CollectBurst({0.95f, 0.65f, 0.2f, 1}));
    // TrailName is a string_view, so a std::string is made from it for the library.
    Platform::PrefabLibrary::Register(std::string(TrailName), BuildTrail, Platform::Prefab::Root::UI);
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
