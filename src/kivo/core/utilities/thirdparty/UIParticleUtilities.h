#pragma once
// Plays UI particles for the lifetime of their particles.

#include <optional>

#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/task/Task.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace Kivo::Core::Utilities::ThirdParty {

class UIParticleUtilities {
public:
    // Activates the particle's object, plays it, waits duration seconds of scaled time (counted
    // in the update phase; without a duration, the longest start lifetime of its particle
    // systems) and then, while the particle lives, stops it and deactivates its object. A dead
    // particle finishes at once. Without a duration and without particle systems the task fails
    // with std::out_of_range before anything is activated.
    static Platform::Task<> EnableAndPlay(Platform::Ref<Platform::Vendors::UIParticles::UIParticle> particle,
                                          std::optional<float> duration = std::nullopt);

    // By the start lifetime's mode: the constant; the maximum curve at time 1 (one or two curves);
    // the maximum of two constants; 0 for any other mode.
    static float GetParticleMaxLifeTime(const Platform::ParticleSystem& particleSystem);
};

}  // namespace Kivo::Core::Utilities::ThirdParty
