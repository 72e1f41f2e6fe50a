#include "game/frameworkexample/FrameworkExamples.h"

#include <memory>
#include <string>

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "game/frameworkexample/ExampleClass.h"
#include "game/frameworkexample/ExampleHostClass.h"
#include "game/frameworkexample/ExampleHostInitializableClass.h"
#include "game/frameworkexample/ExampleHostPoolableClass.h"
#include "game/frameworkexample/ExampleInitializableClass.h"
#include "game/frameworkexample/ExampleInstaller.h"
#include "game/frameworkexample/ExampleModule.h"
#include "game/frameworkexample/ExamplePoolableClass.h"
#include "game/frameworkexample/ExampleSceneInstaller.h"
#include "game/frameworkexample/ExampleStreamerClass.h"
#include "game/frameworkexample/GameExampleSceneInstaller.h"
#include "platform/object/TypeName.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"

namespace ZuvodoRazidav {

namespace {

using namespace Velmo::Tamber::Example;
using Velmo::Tamber::ServiceLocator::Context;
using Velmo::Tamber::ServiceLocator::ContextTemplate;
using Velmo::Tamber::ServiceLocator::TypeInfoExtensions;

template <typename T>
std::shared_ptr<const Platform::Prefab> ComponentTemplate(const std::string& name) {
    return std::make_shared<Platform::Prefab>(name, [](Platform::GameObject& root) { root.AddComponent<T>(); });
}

// The sub-context: its installer by name and its host component below it.
ContextTemplate Subcontext() {
    const std::string installer = Platform::TypeRegistry::QualifiedName(Platform::FullTypeName<ExampleInstaller>(),
                                                                       ExampleModule::Name);
    return ContextTemplate(std::make_shared<Platform::Prefab>("ExampleSubcontext", [installer](Platform::GameObject& root) {
        root.AddComponent<Context>()->SetInstallers({installer});
        Platform::GameObject* host = Platform::GameObject::Create("ExampleHostInitializable");
        host->GetTransform()->SetParent(root.GetTransform(), false);
        host->AddComponent<ExampleHostInitializableClass>();
    }));
}

void BuildProjectContext(Platform::GameObject& root) {
    auto* context = root.AddComponent<Context>();
    auto* examples = root.AddComponent<ExampleSceneInstaller>();
    examples->SetTemplates({ComponentTemplate<ExampleHostClass>("ExampleHost"),
                            ComponentTemplate<ExampleHostPoolableClass>("ExampleHostPoolable"), Subcontext()});
    auto* game = root.AddComponent<GameExampleSceneInstaller>();
    game->SetSettingsContext(ContextTemplate(ComponentTemplate<Context>("ExampleSettingsContext")));
    context->SetSceneInstallers({examples, game});
}

}  // namespace

void FrameworkExamples::Register() {
    TypeInfoExtensions::RegisterModule(ExampleModule::Name, {std::string(TypeInfoExtensions::CORE_MODULE)});
    TypeInfoExtensions::RegisterType(ExampleClass::Descriptor());
    TypeInfoExtensions::RegisterType(ExampleInitializableClass::Descriptor());
    TypeInfoExtensions::RegisterType(ExampleHostClass::Descriptor());
    TypeInfoExtensions::RegisterType(ExampleHostInitializableClass::Descriptor());
    TypeInfoExtensions::RegisterType(ExampleHostPoolableClass::Descriptor());
    TypeInfoExtensions::RegisterType(ExamplePoolableClass::Descriptor());
    TypeInfoExtensions::RegisterType(ExampleStreamerClass::Descriptor());
    Platform::TypeRegistry::Register<ExampleInstaller>(ExampleModule::Name);
    Platform::PrefabLibrary::Register("ProjectContext", &BuildProjectContext);
}

}  // namespace ZuvodoRazidav
