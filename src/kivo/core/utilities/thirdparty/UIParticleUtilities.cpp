/*
 * Shows a UI particle for a limited time, as a coroutine that activates, plays, waits, then stops
 * and hides it. When the caller gives no duration, the wait comes from GetParticleMaxLifeTime,
 * taken over the particle's systems.
 */
#include "kivo/core/utilities/thirdparty/UIParticleUtilities.h"

#include "kivo/core/utilities/DorrinIteratorUtilities.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"

namespace Kivo::Core::Utilities::ThirdParty {

using Platform::ParticleSystemCurveMode;
using Platform::Vendors::UIParticles::UIParticle;

Platform::Task<> UIParticleUtilities::EnableAndPlay(Platform::Ref<UIParticle> particle,
                                                    std::optional<float> duration) {
    if (!particle) co_return;
    // Worked out before the object is touched, so a throw here leaves it as it was. With systems
    // of 0.5 and 2 seconds the wait is 2; a given duration skips the scan.
    const float seconds =
        duration ? *duration
                 : DorrinIterator::Extensions::DorrinIteratorUtilities::MaxFloat(
                       particle->Particles(),
                       [](const Platform::Ref<Platform::ParticleSystem>& system) {
                           return GetParticleMaxLifeTime(*system);
                       });
    particle->GetGameObject()->SetActive(true);
    particle->Play();
    co_await Platform::Delay(seconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update);
    // The particle can be destroyed during the wait, so the reference is asked again before use.
    if (UIParticle* live = particle.GetOrNull()) {
        live->Stop();
        live->GetGameObject()->SetActive(false);
    }
}

float UIParticleUtilities::GetParticleMaxLifeTime(const Platform::ParticleSystem& particleSystem) {
    const Platform::MinMaxCurve& lifetime = particleSystem.StartLifetime();
    switch (lifetime.mode) {
        case ParticleSystemCurveMode::Constant:
            return lifetime.constant;
        case ParticleSystemCurveMode::Curve:
        case ParticleSystemCurveMode::TwoCurves:
            return lifetime.curveMax.Evaluate(1);
        case ParticleSystemCurveMode::TwoConstants:
            return lifetime.constantMax;
    }
    return 0;
}

}  // namespace Kivo::Core::Utilities::ThirdParty
