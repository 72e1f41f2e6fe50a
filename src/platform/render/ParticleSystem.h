#pragma once
// A particle effect: while playing it emits particles from its object's place, a burst at the
// start of each cycle and a steady rate over the cycle, each flying off in a random direction of
// the x-y plane at the start speed and living for its start lifetime. Particles live in the
// object's own space, so they move, turn and scale with it. The renderer draws each live
// particle as the system's sprite (or a square of its colour without one) of the particle's size,
// after the sprites the camera sees; a UI-particle component draws them in its canvas instead.
//
// Time: the system advances in its Update by the frame's scaled time. A cycle lasts Duration
// seconds; a looping system starts the next one at once, any other stops emitting at the end of
// its first and is stopped once its last particle has died. The cycle's burst emits its count at
// its time and again every interval, cycle-count times in all (those inside the cycle); a burst
// at time 0 is emitted by Play itself, so code that reads the particles right after Play sees it.
//
// Space: in Local space particles are kept in the object's space; in World (and Custom, which
// has no custom transform here) they are emitted at the object's world position and kept in
// world coordinates. Live particles can be copied out and written back (GetParticles,
// SetParticles); each carries a random seed of its own, its identity while it lives. Stop ends the emission at once and
// lets the live particles finish. A system with play on awake starts playing whenever it becomes
// enabled on an active object; disabling it or deactivating its object clears and stops it.
//
// A start lifetime in curve mode is read at the cycle's normalised time; the two-value modes draw
// a blend at random, as do the directions. Each system draws from a generator of its own, seeded
// from the engine's shared one at every Play (Random::InitState replays a run). Simulating
// allocates nothing once the particle buffer has grown to MaxParticles. Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Color.h"
#include "platform/render/MinMaxCurve.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/SortingPlace.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace Platform {

class ParticleSystem : public Component, public SortingPlace {
public:
    struct Particle {
        Vector3 position;  // in the system's simulation space
        Vector3 velocity;  // units per second, in the system's simulation space
        float age = 0;
        float lifetime = 0;
        float size = 0;
        Color color;
        std::uint32_t randomSeed = 0;

        float StartLifetime() const { return lifetime; }
        float RemainingLifetime() const { return lifetime - age; }
        void SetRemainingLifetime(float remaining) { age = lifetime - remaining; }
    };

    enum class SimulationSpace { Local = 0, World = 1, Custom = 2 };

    // The cycle's emission burst.
    struct Burst {
        float time = 0;
        int count = 0;
        int cycleCount = 1;
        float repeatInterval = 0.01f;
    };

    // Duration and rates must be finite; the duration above 0, the rest 0 or more (else
    // ArgumentException).
    float Duration() const { return _duration; }
    void SetDuration(float seconds);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }
    const MinMaxCurve& StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(MinMaxCurve lifetime) { _startLifetime = std::move(lifetime); }
    float StartSpeed() const { return _startSpeed; }
    void SetStartSpeed(float speed);
    float StartSize() const { return _startSize; }
    void SetStartSize(float size);
    const Color& StartColor() const { return _startColor; }
    void SetStartColor(const Color& color) { _startColor = color; }
    // Particles emitted per second of the cycle, and all at once when it starts.
    float RateOverTime() const { return _rateOverTime; }
    void SetRateOverTime(float rate);
    int BurstCount() const { return _burst.count; }
    void SetBurstCount(int count);
    // Time finite and 0 or more, count 0 or more, cycle count 1 or more, interval finite and above
    // 0 (else ArgumentException).
    const Burst& GetBurst() const { return _burst; }
    void SetBurst(const Burst& burst);
    SimulationSpace GetSimulationSpace() const { return _simulationSpace; }
    void SetSimulationSpace(SimulationSpace space) { _simulationSpace = space; }
    // The most particles alive at once; emission waits while they are all in use.
    int MaxParticles() const { return _maxParticles; }
    void SetMaxParticles(int count);

    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }
    // Whether the scene renderer draws the system (a UI-particle component turns it off for the
    // systems it draws itself).
    bool RendererEnabled() const { return _rendererEnabled; }
    void SetRendererEnabled(bool enabled) { _rendererEnabled = enabled; }

    // Starts a new cycle from time 0 with no particles.
    void Play();
    // Ends the emission; live particles go on until they die.
    void Stop();
    // From Play until Stop, or until a system that does not loop has ended its cycle and its last
    // particle has died.
    bool IsPlaying() const { return _playing; }
    bool IsEmitting() const { return _emitting; }
    // Nothing emitted and no particle alive.
    bool IsStopped() const { return !_emitting && _particles.empty(); }
    // Seconds into the current cycle.
    float Time() const { return _time; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    std::span<const Particle> Particles() const { return _particles; }
    // Copies the live particles into the front of `particles` (as many as fit); the number copied.
    int GetParticles(std::span<Particle> particles) const;
    // The live particles become the first `count` of `particles` (at most MaxParticles; a
    // negative count or one beyond the span throws ArgumentException). Allocates nothing once the
    // buffer has grown to MaxParticles.
    void SetParticles(std::span<const Particle> particles, int count);

    // The systems enabled on active objects, in the order they were enabled. The view is valid
    // until a system is enabled or disabled.
    static std::span<ParticleSystem* const> EnabledSystems();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Simulate(float deltaTime);
    void Age(float deltaTime);
    void Emit(int count);
    void StartCycle();
    // Emits every repetition of the burst due by the cycle's current time.
    void EmitDueBursts();
    // Uniform in 0..1.
    float NextRandom();

    float _duration = 5;
    bool _loop = true;
    bool _playOnAwake = true;
    MinMaxCurve _startLifetime{5.0f};
    float _startSpeed = 5;
    float _startSize = 1;
    Color _startColor{1, 1, 1, 1};
    float _rateOverTime = 10;
    Burst _burst;
    SimulationSpace _simulationSpace = SimulationSpace::Local;
    int _maxParticles = 1000;
    std::shared_ptr<const Sprite> _sprite;
    bool _rendererEnabled = true;

    bool _playing = false;
    bool _emitting = false;
    float _time = 0;
    // Particles owed by the rate but not yet emitted, as a fraction.
    float _emissionDebt = 0;
    // Repetitions of the burst emitted in the current cycle.
    int _burstsEmitted = 0;
    std::uint32_t _randomState = 1;
    std::vector<Particle> _particles;
};

}  // namespace Platform
