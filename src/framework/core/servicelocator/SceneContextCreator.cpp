/*
 * Keeps the latest scene context in a file-level reference that Initialize fills and sceneContext
 * reads. Both Awake and an early sceneContext call go through Initialize, and the creator's flag
 * makes the second of them skip straight past instantiation. The early path stops after
 * registration; initialising the context is left to Awake.
 */
#include "framework/core/servicelocator/SceneContextCreator.h"

#include <vector>

#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/RootContextCreator.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "platform/scene/FindObjects.h"

namespace Velmo::Tamber::ServiceLocator {

namespace {
Platform::Ref<Context> SceneContext_;
}  // namespace

Context* SceneContextCreator::sceneContext() {
    if (!SceneContext_) {
        std::vector<SceneContextCreator*> creators = Platform::FindObjectsOfType<SceneContextCreator>();
        if (!creators.empty()) creators.front()->Initialize();
    }
    return SceneContext_.GetOrNull();
}

void SceneContextCreator::Awake() {
    Initialize();
    Context* context = SceneContext_.GetOrNull();
    // A context left unregistered (an unknown bound context) has nothing to initialise.
    if (context && context->IsRegistered()) context->Initialize();
}

void SceneContextCreator::Initialize() {
    if (_isInitialized) return;
    // Set before the template is checked, so a creator whose template was refused throws once and
    // later calls return without another attempt.
    _isInitialized = true;
    if (_contextTemplate.IsPlaced()) throw SceneContextCreationException::Create();
    if (!_contextTemplate.Prefab()) throw Platform::NullReferenceException("The scene context's template is not set.");
    Context* context = Platform::InstantiateComponent<Context>(_contextTemplate.Prefab().get(), GetTransform());
    // Stored before registration, so a sceneContext call made while the context registers finds
    // it.
    SceneContext_ = context;
    switch (_boundContext) {
        case BoundContext::Project: context->Register(RootContextCreator::ProjectContext()); break;
        case BoundContext::Bootstrap: context->Register(RootContextCreator::BootstrapContext()); break;
        case BoundContext::None: context->Register(); break;
        default: break;
    }
}

void SceneContextCreator::ResetForTests() { SceneContext_.Reset(); }

}  // namespace Velmo::Tamber::ServiceLocator
