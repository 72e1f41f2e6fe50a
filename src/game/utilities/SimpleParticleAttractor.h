#pragma once
// Pulls the live particles of one particle system drawn in the UI towards a destination, such as
// a burst of coins towards the coin counter. A view holds one, plays its particle system, starts
// the attractor, listens to ParticleDied and disposes it when the view is destroyed.
//
// While it runs, one step a frame runs in the pre-late-update phase, after what was appended to
// that phase before it (the pointer input). Particles younger than LifetimeBeforeAttraction of
// their lifetime keep their own motion; older ones are drawn along a sideways arc towards the
// destination, one step of at most SpeedCurve × MaxSpeed × (delta × 120) a frame. A particle
// within half the destination radius is snapped onto it and stopped; the first one of an
// attraction plays the coin impact sound and the hit effect. Particles are known by their random
// seed: the listeners learn how many disappeared in each frame, and once the system is empty (or
// it or the destination is destroyed) they get a last event with IsFinished and the attractor
// disposes itself. A disposed attractor never starts again.
//
// The hook holds the attractor's address: keep it in place (it neither copies nor moves) and
// destroy it outside the pre-late-update phase, as the engine's deferred destruction does.
// Per frame it borrows one pooled particle array and one pooled list and allocates nothing once
// its seed sets have grown. Main thread only.

#include <cstdint>
#include <vector>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/Transform.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace ZuvodoRazidav::Utilities {

class SimpleParticleAttractor {
public:
    using UIParticle = Platform::Vendors::UIParticles::UIParticle;

    struct ParticleEvent {
        int DiedCount = 0;
        bool IsFinished = false;
    };

    SimpleParticleAttractor();
    ~SimpleParticleAttractor();
    SimpleParticleAttractor(const SimpleParticleAttractor&) = delete;
    SimpleParticleAttractor& operator=(const SimpleParticleAttractor&) = delete;

    // Play the system first. A missing system or destination throws ArgumentNullException.
    void StartAttracting(Platform::ParticleSystem* particleSystem, Platform::Transform* destinationTransform);
    // The component's first particle system.
    void StartAttracting(UIParticle* uiParticle, Platform::Transform* destinationTransform);
    // Unhooks the step and forgets the listeners and targets; safe to call again or unstarted.
    void Dispose();

    Platform::Event<ParticleEvent> ParticleDied;

    bool IsDisposed() const { return _isDisposed; }
    bool IsAttracting() const { return _isHooked; }
    int TotalDiedParticleCount() const { return _totalDiedParticleCount; }

    // The attraction step; the frame loop calls it.
    void Attract();
    // Where particles fly this step, in the system's simulation space.
    Platform::Vector3 GetDestinationPosition() const;
    // The next position of a particle at current on its way to target at time of duration.
    Platform::Vector3 GetAttractedPosition(const Platform::Vector3& current, const Platform::Vector3& target,
                                           float duration, float time) const;

    // --- Designer settings ---
    float DestinationRadius_ = 0.1f;
    float LifetimeBeforeAttraction_ = 0.5f;
    float MaxSpeed_ = 0.45f;
    float PatternIntensity_ = 2.76f;
    // 0.2 at 0 to 1 at 1, flat at both ends; read clamped to 0..1.
    Platform::AnimationCurve SpeedCurve_;
    Platform::Ref<UIParticle> HitParticle_;

private:
    void Finish();
    void PlayArrivalEffects();
    // Seeds of the array's particles become the set; those that left are added to died.
    void TrackSeeds(std::span<const Platform::ParticleSystem::Particle> particles, std::vector<std::uint32_t>& died);

    Platform::Ref<Platform::ParticleSystem> _targetParticleSystem;
    Platform::Ref<UIParticle> _uiParticle;
    Platform::Ref<Platform::Transform> _destinationTransform;
    int _lastCount = 0;
    int _totalDiedParticleCount = 0;
    bool _hasPlayedCompleteEffect = false;
    // Sorted, without repeats: the seeds seen alive and not yet reported.
    std::vector<std::uint32_t> _particleHashSet;
    // The current step's seeds; swapped with the set so both keep their storage.
    std::vector<std::uint32_t> _currentSeeds;
    bool _isDisposed = false;
    bool _isHooked = false;
};

}  // namespace ZuvodoRazidav::Utilities
