#pragma once
// Particle effects reused per template instead of instantiated per use. A template is an object
// template with a particle system somewhere in its tree, or the template of a particle system or
// of a UI particle (Template<T>, the component on the template's root). Each template keeps the
// instances made from it, in creation order.
//
// An instance is free while its root is switched off by itself and in use otherwise: Get takes
// the first free one (activating it) or, when none is free, makes exactly one more, which stays
// active as made. Unless told not to, Get then waits in the update phase for the instance's
// particle system to stop and gives the instance back: the clean-up callback first, then the
// root switched off and its local scale put back as it was at Get. An instance without a particle
// system (a UI particle) is never given back by the pool; its holder switches it off. Instances
// whose root was destroyed elsewhere stay in the list and count as in use.
//
// An object template is built by running it, so whether it holds a particle system among its
// active objects is learnt from the first instance the pool makes of it; from then on every
// Register and Get of it without one fails the non-fatal assertion "Particle system not found in
// root object template: <name>", and it is pooled all the same.
//
// Main thread only.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "kivo/core/types/Template.h"
#include "platform/object/Ref.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/task/Task.h"
#include "platform/vendors/uiparticles/UIParticle.h"

namespace Kivo::Core::Tools {

class ParticlePool {
public:
    using UIParticleType = Platform::Vendors::UIParticles::UIParticle;
    using ParticleSystemTemplate = Types::Template<Platform::ParticleSystem>;
    using UIParticleTemplate = Types::Template<UIParticleType>;
    using Prefab = std::shared_ptr<const Platform::Prefab>;

    // One pooled effect: its particle system (none for a UI particle), its UI particle (none
    // otherwise) and the root that is switched on and off.
    class ParticleInstance {
    public:
        ParticleInstance(Platform::GameObject* root, Platform::ParticleSystem* particleSystem);
        explicit ParticleInstance(Platform::ParticleSystem* particleSystem);
        explicit ParticleInstance(UIParticleType* uiParticle);
        explicit ParticleInstance(Platform::GameObject* root);

        Platform::ParticleSystem* ParticleSystem() const { return _particleSystem.GetOrNull(); }
        UIParticleType* UIParticle() const { return _uiParticle.GetOrNull(); }
        Platform::GameObject* Root() const { return _root.GetOrNull(); }

        // Plays it again and switches it off when it has finished: a UI particle for its
        // particles' lifetime, a particle system until it has stopped; nothing while neither lives.
        void Play() const;

        friend bool operator==(const ParticleInstance&, const ParticleInstance&) = default;
        // The root's.
        std::size_t GetHashCode() const { return static_cast<std::size_t>(_rootId); }

    private:
        Platform::Ref<Platform::ParticleSystem> _particleSystem;
        Platform::Ref<UIParticleType> _uiParticle;
        Platform::Ref<Platform::GameObject> _root;
        int _rootId = 0;
    };

    using CleanUp = std::function<void(const ParticleInstance&)>;

    // Adds initialCount free instances (registering a template again adds more).
    void Register(const Prefab& rootObjectTemplate, int initialCount = 1);
    void Register(const ParticleSystemTemplate& particleTemplate, int initialCount = 1);
    void Register(const UIParticleTemplate& uiParticleTemplate, int initialCount = 1);

    // An active instance of the template, registered first when the pool has none of it.
    ParticleInstance Get(const Prefab& rootObjectTemplate, bool noAutoPlay = false, CleanUp cleanUp = {});
    ParticleInstance Get(const ParticleSystemTemplate& particleTemplate, bool noAutoPlay = false,
                         CleanUp cleanUp = {});
    ParticleInstance Get(const UIParticleTemplate& uiParticleTemplate, bool noAutoPlay = false, CleanUp cleanUp = {});

    // Destroys every instance's root still alive and forgets every template: the pool starts
    // empty again.
    void Dispose();

private:
    enum class Kind { SceneObject, ParticleSystem, UIParticle };

    struct Templates {
        Prefab templateObject;
        std::vector<ParticleInstance> instances;
        // Whether the template holds a particle system among its active objects, once known.
        bool checked = false;
        bool hasParticleSystem = false;
    };

    static Platform::Task<> WaitAndDisable(ParticleInstance instance, CleanUp cleanUp);

    void Register(const Prefab& templateObject, Kind kind, int initialCount);
    ParticleInstance Get(const Prefab& templateObject, Kind kind, bool noAutoPlay, CleanUp cleanUp);
    Templates& ListOf(const Prefab& templateObject);
    ParticleInstance Make(Templates& templates, Kind kind, bool free);
    void AssertHasParticleSystem(const Templates& templates, Kind kind) const;

    std::unordered_map<const Platform::Prefab*, std::size_t> _index;
    // In the order the templates were first seen.
    std::vector<Templates> _templateInstances;
};

}  // namespace Kivo::Core::Tools
