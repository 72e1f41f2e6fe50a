/*
 * Makes the two root contexts on demand and remembers each in a file-level reference, which the
 * Try functions test first so that a living root is never made twice. LoadContexts makes the
 * bootstrap root at once and leaves the project root to a listener. Because the project root asks
 * for its parent through BootstrapContext, whichever root is requested first, the bootstrap root
 * exists before it.
 */
#include "framework/core/servicelocator/RootContextCreator.h"

#include <string>

#include "framework/core/Initializer.h"
#include "framework/core/admin/internal/Tag.h"
#include "framework/core/ostrel/Log.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"

namespace Velmo::Tamber::ServiceLocator {

namespace {

Platform::Ref<Context> BootstrapContext_;
Platform::Ref<Context> ProjectContext_;

// The root from its template, or an empty object with a Context.
Context* MakeRoot(const std::string& name) {
    if (std::shared_ptr<const Platform::Prefab> rootTemplate = Platform::PrefabLibrary::Find(name))
        return Platform::InstantiateComponent<Context>(rootTemplate.get());
    return Platform::GameObject::Create(name)->AddComponent<Context>();
}

void StartRoot(Context& context, Context* parent) {
    context.Register(parent);
    context.Initialize();
    context.CheckPersistence();
    Platform::DontDestroyOnLoad(context.GetGameObject());
}

// The result is dropped because false only means that an earlier read already made the context.
void CreateProjectContextWhenTheHoldEnds() { RootContextCreator::TryCreateProjectContext(); }

}  // namespace

void RootContextCreator::LoadContexts() {
    TryCreateBootstrapContext();
    Tamber::Initializer::AddLoaderHoldCompletedListener(
        Platform::Action("TryCreateProjectContext", &CreateProjectContextWhenTheHoldEnds));
}

Context* RootContextCreator::BootstrapContext() {
    TryCreateBootstrapContext();
    return BootstrapContext_.GetOrNull();
}

Context* RootContextCreator::ProjectContext() {
    // True means that this very call made the context, so the error is logged once, by the first
    // early reader, and the context is still returned.
    if (TryCreateProjectContext()) Ostrel::Log::Error(Admin::Internal::Tag::CONTEXT, SOONER_THAN_EXPECTED);
    return ProjectContext_.GetOrNull();
}

bool RootContextCreator::TryCreateBootstrapContext() {
    if (BootstrapContext_) return false;
    Context* context = MakeRoot("BootstrapContext");
    BootstrapContext_ = context;
    StartRoot(*context, nullptr);
    return true;
}

bool RootContextCreator::TryCreateProjectContext() {
    if (ProjectContext_) return false;
    Context* parent = BootstrapContext();
    Context* context = MakeRoot("ProjectContext");
    // Stored before StartRoot, so code that asks for the project context while it is being
    // initialised gets this one instead of making another.
    ProjectContext_ = context;
    StartRoot(*context, parent);
    return true;
}

void RootContextCreator::ResetForTests() {
    BootstrapContext_.Reset();
    ProjectContext_.Reset();
}

}  // namespace Velmo::Tamber::ServiceLocator
