/*
 * Emits, moves and retires the particles of a system. Update passes the frame time to Simulate,
 * which first ages the live particles, then walks the emission clock through one or more cycles,
 * emitting by rate and by burst. Play resets the clock and the random state and starts the first
 * cycle. Both kinds of emission end in Emit, which enforces the particle limit. Enabling puts a
 * system on a shared list that the drawing code reads, and disabling removes it.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>

#include "platform/loop/Time.h"
#include "platform/math/Random.h"
#include "platform/object/Exceptions.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Platform {

namespace {

// Systems leave it when disabled, which destruction does first.
std::vector<ParticleSystem*>& EnabledList() {
    // Never destroyed: an engine kept in a static ends at exit, after the statics made since it,
    // and its objects leave this list then.
    static auto* systems = new std::vector<ParticleSystem*>();
    return *systems;
}

// A frame longer than many short cycles simulates this many of them and drops the rest.
constexpr int MaxCyclesPerFrame = 1000;

// Returns the value so that a setter can check and assign in one expression; a throw leaves the
// field as it was.
float Checked(float value, bool aboveZero, const char* what) {
    if (!std::isfinite(value) || value < 0 || (aboveZero && value == 0))
        throw ArgumentException(std::string("The particle system's ") + what + " must be finite and " +
                                (aboveZero ? "above 0." : "0 or more."));
    return value;
}

}  // namespace

std::span<ParticleSystem* const> ParticleSystem::EnabledSystems() { return EnabledList(); }

void ParticleSystem::SetDuration(float seconds) { _duration = Checked(seconds, true, "duration"); }
void ParticleSystem::SetStartSpeed(float speed) { _startSpeed = Checked(speed, false, "start speed"); }
void ParticleSystem::SetStartSize(float size) { _startSize = Checked(size, false, "start size"); }
void ParticleSystem::SetRateOverTime(float rate) { _rateOverTime = Checked(rate, false, "emission rate"); }

void ParticleSystem::SetBurstCount(int count) {
    Burst burst = _burst;
    burst.count = count;
    SetBurst(burst);
}

void ParticleSystem::SetBurst(const Burst& burst) {
    if (burst.count < 0) throw ArgumentException("The particle system's burst count must be 0 or more.");
    if (burst.cycleCount < 1) throw ArgumentException("The particle system's burst cycle count must be 1 or more.");
    // Called just for the exception. The interval must be above 0 even for a single cycle, and the
    // checks finish before the burst is stored.
    Checked(burst.time, false, "burst time");
    Checked(burst.repeatInterval, true, "burst interval");
    _burst = burst;
}

int ParticleSystem::GetParticles(std::span<Particle> particles) const {
    const std::size_t count = std::min(particles.size(), _particles.size());
    std::copy_n(_particles.begin(), count, particles.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(std::span<const Particle> particles, int count) {
    if (count < 0 || static_cast<std::size_t>(count) > particles.size())
        throw ArgumentException("The particle count must lie between 0 and the particles given.");
    // Particles over the limit are dropped from the end: 50 given with a limit of 20 keeps the
    // first 20.
    const std::size_t kept = std::min(static_cast<std::size_t>(count), static_cast<std::size_t>(_maxParticles));
    _particles.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(kept));
    RenderChanges::Note();
}

void ParticleSystem::SetMaxParticles(int count) {
    if (count < 0) throw ArgumentException("The particle system's particle limit must be 0 or more.");
    _maxParticles = count;
    if (ParticleCount() > count) _particles.resize(static_cast<std::size_t>(count));
}

void ParticleSystem::Play() {
    _particles.clear();
    // Room for the limit up front, so emission does not reallocate while the limit stays the same.
    _particles.reserve(static_cast<std::size_t>(_maxParticles));
    _playing = true;
    _emitting = true;
    _time = 0;
    _emissionDebt = 0;
    // Never 0: the generator would stay there.
    _randomState = static_cast<std::uint32_t>(Random::Range(0, std::numeric_limits<int>::max())) | 1u;
    // Last, because a burst at time 0 emits at once and needs the cleared list, clock and random
    // state.
    StartCycle();
}

void ParticleSystem::Stop() {
    // Live particles stay: Simulate goes on ageing them until they expire, but the emission loop
    // no longer runs.
    _emitting = false;
    _playing = false;
}

void ParticleSystem::OnEnable() {
    EnabledList().push_back(this);
    if (_playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    std::erase(EnabledList(), this);
    _particles.clear();
    _playing = false;
    _emitting = false;
    _time = 0;
}

void ParticleSystem::Update() { Simulate(static_cast<float>(Time::DeltaTime())); }

void ParticleSystem::Simulate(float deltaTime) {
    if (!(deltaTime > 0)) return;
    const bool drewParticles = !_particles.empty();
    // Ageing comes before emission, so particles born in this call start at age 0 and do not move
    // until the next one.
    Age(deltaTime);
    float remaining = deltaTime;
    for (int cycles = 0; _emitting && remaining > 0 && cycles < MaxCyclesPerFrame; ++cycles) {
        // A step ends at the cycle's end at the latest. With a duration of 1, a time of 0.9 and a
        // frame of 0.25, the steps are 0.1 and then 0.15 in the next cycle.
        const float step = std::min(remaining, _duration - _time);
        _time += step;
        remaining -= step;
        // Fractions carry over between frames: a rate of 10 over 0.25 s owes 2.5, so 2 are emitted
        // and 0.5 stays. The whole part is taken off even when the limit refuses particles, so a
        // full system builds up no backlog.
        _emissionDebt += _rateOverTime * step;
        const float whole = std::floor(_emissionDebt);
        _emissionDebt -= whole;
        Emit(static_cast<int>(std::min(whole, static_cast<float>(_maxParticles))));
        // Before the end-of-cycle test, so a burst timed exactly at the duration still belongs to
        // this cycle.
        EmitDueBursts();
        if (_time < _duration) break;
        if (!_loop) {
            _emitting = false;
            _time = _duration;
        } else {
            // The clock must go back first, since StartCycle compares burst times with it.
            _time = 0;
            StartCycle();
        }
    }
    // A finished system counts as playing until its last particle is gone.
    if (!_emitting && _particles.empty()) _playing = false;
    // Moving, new or vanished particles change the picture.
    if (drewParticles || !_particles.empty()) RenderChanges::Note();
}

void ParticleSystem::Age(float deltaTime) {
    for (Particle& particle : _particles) {
        particle.age += deltaTime;
        particle.position = particle.position + particle.velocity * deltaTime;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::StartCycle() {
    _burstsEmitted = 0;
    EmitDueBursts();
}

void ParticleSystem::EmitDueBursts() {
    // A burst at 0.5 with interval 0.25 and 3 cycles is due at 0.5, 0.75 and 1.0. A step that
    // lands on 0.8 emits the first two together.
    while (_burstsEmitted < _burst.cycleCount &&
           _burst.time + static_cast<float>(_burstsEmitted) * _burst.repeatInterval <= _time) {
        Emit(_burst.count);
        ++_burstsEmitted;
    }
}

float ParticleSystem::NextRandom() {
    // xorshift32: fast, and plenty for where particles fly.
    _randomState ^= _randomState << 13;
    _randomState ^= _randomState >> 17;
    _randomState ^= _randomState << 5;
    // The top 24 bits fit a float exactly; divided by their largest value they give 0 to 1, both
    // ends included.
    return static_cast<float>(_randomState >> 8) * (1.0f / 16777215.0f);
}

void ParticleSystem::Emit(int count) {
    const float cycle = _duration > 0 ? _time / _duration : 0;
    // In local space the transform is applied when drawing, so particles start at zero.
    const Vector3 origin =
        _simulationSpace == SimulationSpace::Local ? Vector3{} : GetTransform()->TransformPoint(Vector3{});
    for (int i = 0; i < count && ParticleCount() < _maxParticles; ++i) {
        const float lifetime = _startLifetime.Evaluate(cycle, NextRandom());
        const float angle = NextRandom() * 2 * std::numbers::pi_v<float>;
        // Both random numbers are drawn before this test, and a skipped particle still uses up one
        // of the count.
        if (!(lifetime > 0) || !std::isfinite(lifetime)) continue;
        Particle particle;
        particle.position = origin;
        particle.randomSeed = _randomState;
        // A random direction in the xy plane, not turned by the transform even in world space.
        particle.velocity = Vector3{std::cos(angle), std::sin(angle), 0} * _startSpeed;
        particle.lifetime = lifetime;
        particle.size = _startSize;
        particle.color = _startColor;
        _particles.push_back(particle);
    }
}

}  // namespace Platform
