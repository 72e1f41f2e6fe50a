/*
 * Hands out particle effects from per-template lists and takes them back once they have stopped.
 * The public Register and Get overloads reduce their template to an object template and a Kind;
 * ListOf then finds or starts its list, and Make builds what is lacking. No separate record of
 * free instances exists: the root's own active flag is the only mark, so whoever switches a root
 * off releases it to the next Get. WaitAndDisable does that for particle systems, PlayUIParticle
 * for UI particles started through Play.
 */
#include "kivo/core/tools/pool/ParticlePool.h"

#include <utility>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/utilities/thirdparty/UIParticleUtilities.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/WaitUntilAwaiter.h"

namespace Kivo::Core::Tools {

using Platform::GameObject;
using ParticleInstance = ParticlePool::ParticleInstance;

namespace {

// Taken once at construction, so an instance's hash code stays the same after its root is
// destroyed; a null root gives 0.
int IdOf(const GameObject* root) { return root ? root->InstanceId() : 0; }

Platform::Task<> PlayUIParticle(Platform::Ref<ParticlePool::UIParticleType> particle) {
    co_await Utilities::ThirdParty::UIParticleUtilities::EnableAndPlay(particle);
    // The particle may have been destroyed during the await, so it is looked up again rather than
    // kept as a pointer.
    if (ParticlePool::UIParticleType* live = particle.GetOrNull()) live->GetGameObject()->SetActive(false);
}

}  // namespace

ParticleInstance::ParticleInstance(GameObject* root, Platform::ParticleSystem* particleSystem)
    : _particleSystem(particleSystem), _root(root), _rootId(IdOf(root)) {}

ParticleInstance::ParticleInstance(Platform::ParticleSystem* particleSystem)
    : ParticleInstance(particleSystem->GetGameObject(), particleSystem) {}

ParticleInstance::ParticleInstance(UIParticleType* uiParticle)
    : _uiParticle(uiParticle), _root(uiParticle->GetGameObject()), _rootId(IdOf(uiParticle->GetGameObject())) {}

ParticleInstance::ParticleInstance(GameObject* root) : _root(root), _rootId(IdOf(root)) {}

void ParticleInstance::Play() const {
    if (_uiParticle) {
        PlayUIParticle(_uiParticle).Forget();
    } else if (Platform::ParticleSystem* system = ParticleSystem()) {
        // Started before the wait, which ends as soon as the system reports that it is stopped.
        system->Play();
        // The clean-up callback given to Get is not kept in the instance, so a replay ends without
        // one.
        ParticlePool::WaitAndDisable(*this, {}).Forget();
    }
}

void ParticlePool::Register(const Prefab& rootObjectTemplate, int initialCount) {
    Register(rootObjectTemplate, Kind::SceneObject, initialCount);
}

void ParticlePool::Register(const ParticleSystemTemplate& particleTemplate, int initialCount) {
    Register(particleTemplate.TemplateComponent(), Kind::ParticleSystem, initialCount);
}

void ParticlePool::Register(const UIParticleTemplate& uiParticleTemplate, int initialCount) {
    Register(uiParticleTemplate.TemplateComponent(), Kind::UIParticle, initialCount);
}

ParticleInstance ParticlePool::Get(const Prefab& rootObjectTemplate, bool noAutoPlay, CleanUp cleanUp) {
    return Get(rootObjectTemplate, Kind::SceneObject, noAutoPlay, std::move(cleanUp));
}

ParticleInstance ParticlePool::Get(const ParticleSystemTemplate& particleTemplate, bool noAutoPlay, CleanUp cleanUp) {
    return Get(particleTemplate.TemplateComponent(), Kind::ParticleSystem, noAutoPlay, std::move(cleanUp));
}

ParticleInstance ParticlePool::Get(const UIParticleTemplate& uiParticleTemplate, bool noAutoPlay, CleanUp cleanUp) {
    return Get(uiParticleTemplate.TemplateComponent(), Kind::UIParticle, noAutoPlay, std::move(cleanUp));
}

void ParticlePool::Register(const Prefab& templateObject, Kind kind, int initialCount) {
    Templates& templates = ListOf(templateObject);
    // Read before Make can set it. A template already checked is asserted above, a new one only
    // after its first instance has been made, so one call never asserts twice. With an
    // initialCount of 0 a new template stays unchecked.
    const bool known = templates.checked;
    AssertHasParticleSystem(templates, kind);
    for (int i = 0; i < initialCount; ++i) templates.instances.push_back(Make(templates, kind, true));
    if (!known) AssertHasParticleSystem(templates, kind);
}

ParticleInstance ParticlePool::Get(const Prefab& templateObject, Kind kind, bool noAutoPlay, CleanUp cleanUp) {
    if (!templateObject) throw Platform::NullReferenceException("The particle template is null.");
    // For a new template, Register makes one switched-off instance, which the loop below finds and
    // activates: the first Get leaves one instance in the list, not two.
    if (_index.contains(templateObject.get())) AssertHasParticleSystem(ListOf(templateObject), kind);
    else Register(templateObject, kind, 1);
    // Fetched only now, because Register may have added a list and moved the others in memory.
    Templates& templates = ListOf(templateObject);
    for (const ParticleInstance& instance : templates.instances) {
        GameObject* root = instance.Root();
        if (!root || root->ActiveSelf()) continue;
        root->SetActive(true);
        if (!noAutoPlay) WaitAndDisable(instance, std::move(cleanUp)).Forget();
        return instance;
    }
    ParticleInstance grown = Make(templates, kind, false);
    if (!noAutoPlay) WaitAndDisable(grown, std::move(cleanUp)).Forget();
    templates.instances.push_back(grown);
    return grown;
}

ParticlePool::Templates& ParticlePool::ListOf(const Prefab& templateObject) {
    if (!templateObject) throw Platform::NullReferenceException("The particle template is null.");
    // The new entry's position is the size before the push: with two templates known, the third
    // gets 2. Positions stay right because lists are only ever added, or all dropped together in
    // Dispose. The key is a bare address, which cannot be reused while the list's shared pointer
    // keeps the template alive.
    auto [at, added] = _index.try_emplace(templateObject.get(), _templateInstances.size());
    if (added) _templateInstances.push_back(Templates{templateObject, {}});
    return _templateInstances[at->second];
}

// Builds one instance without listing it; the callers do that. With free set, the root is switched
// off and the instance is ready for a later Get.
ParticleInstance ParticlePool::Make(Templates& templates, Kind kind, bool free) {
    const Platform::Prefab* templateObject = templates.templateObject.get();
    auto finish = [free](ParticleInstance instance) {
        if (free) instance.Root()->SetActive(false);
        return instance;
    };
    switch (kind) {
        case Kind::ParticleSystem:
            return finish(ParticleInstance(Platform::InstantiateComponent<Platform::ParticleSystem>(templateObject)));
        case Kind::UIParticle:
            return finish(ParticleInstance(Platform::InstantiateComponent<UIParticleType>(templateObject)));
        case Kind::SceneObject:
            break;
    }
    GameObject* root = Platform::Instantiate(templateObject);
    // Searched while the root is still as instantiated: once it is switched off, nothing below it
    // counts as active and the check would always fail.
    Platform::ParticleSystem* active = root->GetComponentInChildren<Platform::ParticleSystem>();
    if (!templates.checked) {
        templates.checked = true;
        templates.hasParticleSystem = active != nullptr;
    }
    if (!free) return ParticleInstance(root, active);
    root->SetActive(false);
    // The argument makes the search include inactive objects, needed now that the root is off.
    return ParticleInstance(root, root->GetComponentInChildren<Platform::ParticleSystem>(true));
}

void ParticlePool::AssertHasParticleSystem(const Templates& templates, Kind kind) const {
    // The message is made only for a failure: Get runs this every time.
    if (kind != Kind::SceneObject || !templates.checked || templates.hasParticleSystem) return;
    Logging::KivoAssert::Assert(false, "Particle system not found in root object template: " + templates.templateObject->Name(),
                                true, nullptr, {});
}

// Both parameters are taken by value, so they live in the coroutine for the whole wait, after the
// caller's own have gone.
Platform::Task<> ParticlePool::WaitAndDisable(ParticleInstance instance, CleanUp cleanUp) {
    GameObject* root = instance.Root();
    // Read before the wait, so that a resize by the holder during play does not reach the next
    // user.
    const Platform::Vector3 scale = root ? root->GetTransform()->LocalScale() : Platform::Vector3{1, 1, 1};
    Platform::Ref<Platform::ParticleSystem> system(instance.ParticleSystem());
    co_await Platform::WaitUntil([&system] { return !system.IsAlive() || system->IsStopped(); });
    // Reached at once by an instance without a particle system, and after the wait when the system
    // was destroyed: neither runs the callback nor switches the root off.
    if (!system.IsAlive()) co_return;
    // Runs while the root is still active, so a Get made inside the callback cannot hand out this
    // same instance.
    if (cleanUp) cleanUp(instance);
    // Looked up again because the callback may have destroyed the root.
    if (GameObject* live = instance.Root()) {
        live->SetActive(false);
        live->GetTransform()->SetLocalScale(scale);
    }
}

void ParticlePool::Dispose() {
    for (const Templates& templates : _templateInstances)
        for (const ParticleInstance& instance : templates.instances) Platform::Destroy(instance.Root());
    // Cleared together with _index, whose values are positions in this vector.
    _templateInstances.clear();
    _index.clear();
}

}  // namespace Kivo::Core::Tools
