/*
 * Pulls the particles of one particle system towards a destination, a step at each run of the
 * player loop, and reports deaths through ParticleDied. StartAttracting stores the targets and
 * hooks in Attract, which moves the particles and then compares their random seeds with those of
 * the step before to find the ones that died. Once the system is empty or gone, Finish sends the
 * last event and disposes the attractor, which cannot be started again. The hook is bound to this
 * object's address, so it has to be removed before the object goes; the destructor sees to that.
 */
#include "game/utilities/SimpleParticleAttractor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/config/AudioLibrary.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "kivo/core/utilities/engine/Vector3Utilities.h"
#include "platform/app/Engine.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::Utilities {

namespace {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Utilities::Engine::PlayerLoopUtilities;
using Kivo::Core::Utilities::Engine::Vector3Utilities;
using Particle = Platform::ParticleSystem::Particle;
using Platform::Vector3;

Vector3 Times(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

// Gives the step's borrowed array and list back on every way out, errors included.
struct Borrowed {
    Kivo::Core::Tools::PooledArray<Particle> particles;
    Kivo::Core::Tools::PooledList<std::uint32_t> died;
    ~Borrowed() {
        died.Dispose();
        particles.Dispose();
    }
};

}  // namespace

// Each key is time, value and two tangents: the speed factor grows from 0.2 to 1 over the
// attraction and is level at both ends.
SimpleParticleAttractor::SimpleParticleAttractor()
    : SpeedCurve_(std::vector<Platform::Keyframe>{{0.0f, 0.2f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}) {}

SimpleParticleAttractor::~SimpleParticleAttractor() { Dispose(); }

void SimpleParticleAttractor::StartAttracting(Platform::ParticleSystem* particleSystem,
                                              Platform::Transform* destinationTransform) {
    KivoLogger::Method();
    if (_isDisposed) {
        KivoLogger::Error("SimpleParticleAttractor is already disposed.");
        return;
    }
    if (!particleSystem) throw Platform::ArgumentNullException("particleSystem");
    if (!destinationTransform) throw Platform::ArgumentNullException("destinationTransform");
    _targetParticleSystem = particleSystem;
    // This may find nothing; GetDestinationPosition then leaves out the UI scaling.
    _uiParticle = particleSystem->GetGameObject()->GetComponentInParent<UIParticle>(true);
    _destinationTransform = destinationTransform;
    // A later start only swaps the targets. Hooking again would run Attract twice in each pass of
    // the loop.
    if (_isHooked) return;
    PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::PreLateUpdate>(
        Platform::TypeId::Of<SimpleParticleAttractor>(),
        Platform::UpdateFunction::Bind<&SimpleParticleAttractor::Attract>(this));
    _isHooked = true;
}

void SimpleParticleAttractor::StartAttracting(UIParticle* uiParticle, Platform::Transform* destinationTransform) {
    if (_isDisposed) {
        KivoLogger::Error("SimpleParticleAttractor is already disposed.");
        return;
    }
    if (!uiParticle) throw Platform::ArgumentNullException("uiParticle");
    // Only the first system of the UIParticle is attracted. An empty list and a first entry that
    // is gone are handled alike.
    Platform::ParticleSystem* first =
        uiParticle->Particles().empty() ? nullptr : uiParticle->Particles().front().GetOrNull();
    if (!first) {
        KivoLogger::Error("UIParticle has no particles to attract.");
        return;
    }
    StartAttracting(first, destinationTransform);
}

void SimpleParticleAttractor::Dispose() {
    // A repeated call logs nothing and finds no hook left, so the destructor may follow an earlier
    // Dispose.
    if (!_isDisposed) KivoLogger::Method();
    _isDisposed = true;
    // Without an engine there is no frame loop left to unhook from.
    if (_isHooked && Platform::Engine::TryInstance()) {
        PlayerLoopUtilities::RemoveFromPlayerLoop(Platform::UpdateFunction::Bind<&SimpleParticleAttractor::Attract>(this));
    }
    _isHooked = false;
    ParticleDied.Clear();
    _targetParticleSystem = nullptr;
    _destinationTransform = nullptr;
    _uiParticle = nullptr;
    _lastCount = 0;
    _hasPlayedCompleteEffect = false;
}

void SimpleParticleAttractor::Attract() {
    if (_isDisposed) return;
    Platform::ParticleSystem* system = _targetParticleSystem.GetOrNull();
    // A destroyed system or destination ends the attraction as an empty system does.
    const int count = system && _destinationTransform.IsAlive() ? system->ParticleCount() : 0;
    if (count == 0) {
        Finish();
        return;
    }
    // Borrowed returns the array and list on leaving the function, so neither may be kept beyond
    // this step.
    Borrowed borrowed{Kivo::Core::Tools::PooledArray<Particle>(count), Kivo::Core::Tools::PooledList<std::uint32_t>::New()};
    const std::span<Particle> particles = borrowed.particles.InnerArray().first(static_cast<std::size_t>(count));
    system->GetParticles(particles);

    const Vector3 destination = GetDestinationPosition();
    // Arrival counts from half the radius: with a radius of 1, a particle 0.5 away has arrived.
    const float arrivedDistance = DestinationRadius_ * 0.5f;
    for (Particle& particle : particles) {
        if (particle.RemainingLifetime() <= 0) continue;
        // The share of its life a particle has used: 0.5 seconds left of 2 gives 0.75. Below
        // LifetimeBeforeAttraction_ it keeps its own motion.
        const float progress = 1 - particle.RemainingLifetime() / particle.StartLifetime();
        if (progress < LifetimeBeforeAttraction_) continue;
        if ((particle.position - destination).Magnitude() <= arrivedDistance) {
            // An arrived particle is held on the destination until its lifetime ends. The sound
            // and hit effect play for the first arrival only, not for each particle.
            particle.position = destination;
            particle.velocity = {};
            if (!_hasPlayedCompleteEffect) {
                _hasPlayedCompleteEffect = true;
                PlayArrivalEffects();
            }
            continue;
        }
        // Stretches the rest of the lifetime to 0..1: with attraction starting at 0.2, a progress
        // of 0.6 gives 0.5.
        const float t = std::clamp((progress - LifetimeBeforeAttraction_) / (1 - LifetimeBeforeAttraction_), 0.0f, 1.0f);
        const Vector3 attracted = GetAttractedPosition(particle.position, destination, 1, t);
        // Takes 80% of the computed step and keeps a quarter of the particle's velocity, so its
        // own motion fades at each step instead of working against the pull.
        particle.position = particle.position + (attracted - particle.position) * 0.8f;
        particle.velocity = particle.velocity * 0.25f;
    }
    // The changes were made in the borrowed array and reach the system only through this call.
    system->SetParticles(particles, count);

    std::vector<std::uint32_t>& died = *borrowed.died.InnerList();
    TrackSeeds(particles, died);
    if (!died.empty()) {
        const int diedCount = static_cast<int>(died.size());
        _totalDiedParticleCount += diedCount;
        if (ParticleDied.Count() > 0) ParticleDied.Invoke(ParticleEvent{diedCount, false});
    }
    // A ParticleDied handler may have disposed the attractor, which set _lastCount to 0; that
    // reset must stand.
    if (!_isDisposed) _lastCount = count;
}

// Finds the seeds that were there in the step before and are missing now: after 3, 5, 9 a step
// with 5, 9, 12 puts 3 into died. Particles that share a seed count as one.
void SimpleParticleAttractor::TrackSeeds(std::span<const Particle> particles, std::vector<std::uint32_t>& died) {
    _currentSeeds.clear();
    for (const Particle& particle : particles) _currentSeeds.push_back(particle.randomSeed);
    // set_difference needs both ranges sorted. _particleHashSet is in order because it is the
    // sorted list of the step before, swapped in below; the swap also lets both buffers be reused.
    std::ranges::sort(_currentSeeds);
    _currentSeeds.erase(std::ranges::unique(_currentSeeds).begin(), _currentSeeds.end());
    std::ranges::set_difference(_particleHashSet, _currentSeeds, std::back_inserter(died));
    std::swap(_particleHashSet, _currentSeeds);
}

// Seeds still tracked count as died now. The final event is sent only if an earlier step saw
// particles, and it must come before Dispose, which clears the handlers and _lastCount.
void SimpleParticleAttractor::Finish() {
    const int remaining = static_cast<int>(_particleHashSet.size());
    _totalDiedParticleCount += remaining;
    _particleHashSet.clear();
    if (_lastCount > 0 && ParticleDied.Count() > 0) ParticleDied.Invoke(ParticleEvent{remaining, true});
    ParticleDied.Clear();
    Dispose();
}

void SimpleParticleAttractor::PlayArrivalEffects() {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    // With no config or audio library the sound is left out, and the hit effect still plays.
    if (config && config->AudioLibrary()) config->AudioLibrary()->CoinImpact().PlayInSession(Main::Game::AudioSession());
    if (UIParticle* hit = HitParticle_.GetOrNull()) hit->Play();
}

Vector3 SimpleParticleAttractor::GetDestinationPosition() const {
    const Platform::ParticleSystem* system = _targetParticleSystem.GetOrNull();
    const Platform::Transform* destination = _destinationTransform.GetOrNull();
    if (!system || !destination) throw Platform::MissingReferenceException("The attraction's target was destroyed.");
    const UIParticle* ui = _uiParticle.GetOrNull();
    Vector3 d = destination->Position();
    // In local space the particle positions are relative to the system, so the world position has
    // to be converted before the two are compared.
    if (system->GetSimulationSpace() == Platform::ParticleSystem::SimulationSpace::Local)
        d = system->GetTransform()->InverseTransformPoint(d);
    if (!ui || !ui->Enabled()) return d;
    const Vector3 p = Vector3Utilities::Inverse(ui->ParentScale());
    const Vector3 s = ui->Scale3DForCalc();
    const Vector3 inverseS = Vector3Utilities::Inverse(s);
    // With an enabled UIParticle the destination is rescaled by the inverse parent scale and the
    // inverse particle scale, to match the space the particles are simulated in.
    d = Vector3Utilities::GetScaled(d, p, inverseS);
    if (ui->GetPositionMode() == UIParticle::PositionMode::Absolute) return d;
    const Vector3 diff = ui->GetTransform()->Position() - system->GetTransform()->Position();
    // Outside absolute mode the offset between the UI element and the system counts as well; the
    // added part is zero on an axis where s equals p.
    return d + Times(Times(inverseS, s - p), diff);
}

// Aims at a point the share u along the way to the target, pushed sideways by a wobble, then
// limits the step by speed. Attract passes duration 1, so there u equals time.
Vector3 SimpleParticleAttractor::GetAttractedPosition(const Vector3& current, const Vector3& target, float duration,
                                                      float time) const {
    const float u = time / duration;
    const float k = SpeedCurve_.Evaluate(std::clamp(u, 0.0f, 1.0f));
    const Vector3 dir = target - current;
    const Vector3 cross = Vector3::Cross({0, 1, 0}, dir);
    // The cross product is close to zero when the target lies straight above or below, or is
    // reached; normalising it would give no usable direction, so the wobble is dropped.
    const Vector3 side = cross.Magnitude() <= 0.00001f ? Vector3{} : cross.Normalized();
    // The sine is 0 at u = 0 and u = 1 and largest at 0.5, and the distance factor shrinks the
    // sway as the particle closes in.
    const float wobble =
        std::sin(u * std::numbers::pi_v<float>) * (current - target).Magnitude() * PatternIntensity_ * 0.05f;
    const Vector3 desired = current + dir * std::clamp(u, 0.0f, 1.0f) + side * wobble;
    // Scaling by the frame time keeps the speed independent of the frame rate: at 1/60 second the
    // factor is 2, so k = 0.2 with MaxSpeed_ 1 allows a step of 0.4.
    const float maxStep = k * MaxSpeed_ * (static_cast<float>(Platform::Time::DeltaTime()) * 120);
    const Vector3 toDesired = desired - current;
    const float squared = toDesired.SqrMagnitude();
    // Comparing squares saves the root when the point is within reach, and the test for 0 keeps
    // the division below from dividing by zero.
    if (squared == 0 || (maxStep >= 0 && squared <= maxStep * maxStep)) return desired;
    return current + toDesired / std::sqrt(squared) * maxStep;
}

}  // namespace ZuvodoRazidav::Utilities
