#pragma once
// Adds a scene context under one of the root contexts: when the creator's object first becomes
// active, it instantiates its context template under itself and registers the new context under
// the bound root (the project context, by default; none registers it as a root of its own; any
// other value leaves it unregistered), then initialises it. Set its template and bound context
// before the object is active (a template builder adds the creator to an inactive object).
//
// A template that names a context placed in a scene is refused with SceneContextCreationException,
// and nothing is instantiated. One scene context is known at a time: a later creator replaces it.

#include "framework/core/servicelocator/BoundContext.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ContextTemplate.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::ServiceLocator {

class SceneContextCreator : public Platform::Component {
public:
    void SetContextTemplate(ContextTemplate contextTemplate) { _contextTemplate = std::move(contextTemplate); }
    void SetBoundContext(BoundContext boundContext) { _boundContext = boundContext; }

    // The scene context while it lives; when none does, the first creator of the loaded scenes
    // registers its context (without initialising it) and that context is returned.
    static Context* sceneContext();

    // Once per creator: instantiates the template and registers the new context.
    void Initialize();

    // Forgets the scene context.
    static void ResetForTests();

protected:
    void Awake() override;

private:
    ContextTemplate _contextTemplate;
    BoundContext _boundContext = BoundContext::Project;
    bool _isInitialized = false;
};

}  // namespace Velmo::Tamber::ServiceLocator
