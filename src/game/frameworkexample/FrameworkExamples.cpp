/*
 * Registers the framework examples and describes, as code, the object trees they are built from.
 * Register enters the descriptors and the installer type in the registries and gives
 * BuildProjectContext to the prefab library under a name; the trees take shape when that function
 * and the prefabs' own lambdas run. BuildProjectContext puts a Context and two scene installers on
 * one root and hands the installers their templates. The sub-context refers to its installer by
 * text, so that type must be registered before the context looks it up.
 */
#include "game/frameworkexample/FrameworkExamples.h"

#include <memory>
#include <string>

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/view/Button.h"
#include "framework/core/view/ViewerProperties.h"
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
#include "game/frameworkexample/ExampleView.h"
#include "game/frameworkexample/ExampleViewController.h"
#include "game/frameworkexample/GameExampleSceneInstaller.h"
#include "platform/object/TypeName.h"
#include "platform/object/TypeRegistry.h"
#include "platform/render/Font.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav {

namespace {

using namespace Velmo::Tamber::Example;
using Velmo::Tamber::ServiceLocator::Context;
using Velmo::Tamber::ServiceLocator::ContextTemplate;
using Velmo::Tamber::ServiceLocator::TypeInfoExtensions;

// Makes a template of one root object carrying a single T. The lambda captures nothing, so each
// run depends only on the root it is given.
template <typename T>
std::shared_ptr<const Platform::Prefab> ComponentTemplate(const std::string& name) {
    return std::make_shared<Platform::Prefab>(name, [](Platform::GameObject& root) { root.AddComponent<T>(); });
}

// The sub-context: its installer by name and its host component below it.
ContextTemplate Subcontext() {
    // The module part must match the one Register passes to TypeRegistry for ExampleInstaller;
    // with another module this text would name a type that is not registered.
    const std::string installer = Platform::TypeRegistry::QualifiedName(Platform::FullTypeName<ExampleInstaller>(),
                                                                       ExampleModule::Name);
    // The installer name is captured by value because the lambda runs after this function has
    // returned.
    return ContextTemplate(std::make_shared<Platform::Prefab>("ExampleSubcontext", [installer](Platform::GameObject& root) {
        root.AddComponent<Context>()->SetInstallers({installer});
        Platform::GameObject* host = Platform::GameObject::Create("ExampleHostInitializable");
        // The host joins the root before its component is added, so the component has the Context
        // above it from the start.
        host->GetTransform()->SetParent(root.GetTransform(), false);
        host->AddComponent<ExampleHostInitializableClass>();
    }));
}

// The object must have been made as a UI object, so that its transform is a RectTransform; the
// cast result is used directly.
Platform::RectTransform& RectOf(Platform::GameObject& object) {
    return *dynamic_cast<Platform::RectTransform*>(object.GetTransform());
}

// The view fills its frame; its small labelled panel, a view button, hangs from the frame's top.
std::shared_ptr<const Platform::Prefab> ViewTemplate() {
    return std::make_shared<const Platform::Prefab>(
        "ExampleView",
        [](Platform::GameObject& root) {
            // The UI root asked for at the end of this call gives the root the RectTransform that
            // RectOf needs.
            Platform::RectTransform& frame = RectOf(root);
            frame.SetAnchorMin({0, 0});
            frame.SetAnchorMax({1, 1});
            frame.SetOffsetMin({0, 0});
            frame.SetOffsetMax({0, 0});
            root.AddComponent<ExampleView>();

            Platform::GameObject* panel = Platform::GameObject::CreateUI("ExampleViewPanel");
            panel->GetTransform()->SetParent(root.GetTransform(), false);
            Platform::RectTransform& rect = RectOf(*panel);
            // Anchor and pivot both sit at the top centre, so the position places the panel's top
            // edge: it lies 10 units below the frame's top, the bottom edge 60 below, and the
            // panel reaches 100 units to either side of the centre.
            rect.SetAnchorMin({0.5f, 1});
            rect.SetAnchorMax({0.5f, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetSizeDelta({200, 50});
            rect.SetAnchoredPosition({0, -10});
            auto* face = panel->AddComponent<Platform::UI::Image>();
            face->SetColor({0.16f, 0.55f, 0.35f, 1});
            // The image is made first because the button needs it as its target graphic.
            panel->AddComponent<Velmo::Tamber::View::Button>()->SetTargetGraphic(face);

            Platform::GameObject* label = Platform::GameObject::CreateUI("Label");
            label->GetTransform()->SetParent(panel->GetTransform(), false);
            Platform::RectTransform& labelRect = RectOf(*label);
            // Stretched over the whole 200 by 50 panel, so the centred text sits in the middle of
            // the button.
            labelRect.SetAnchorMin({0, 0});
            labelRect.SetAnchorMax({1, 1});
            labelRect.SetOffsetMin({0, 0});
            labelRect.SetOffsetMax({0, 0});
            auto* text = label->AddComponent<Platform::UI::Text>();
            text->SetFont(&Platform::Font::Default());
            text->SetFontSize(18);
            text->SetColor({1, 1, 1, 1});
            text->SetAlignment(Platform::TextAnchor::MiddleCenter);
            text->SetText("Example view");
        },
        Platform::Prefab::Root::UI);
}

// An overlay above the game's screens and hints, below the loading screen and the SDK's canvas: a
// camera canvas would be drawn under every overlay screen.
std::shared_ptr<Velmo::Tamber::View::ViewerProperties> ExampleViewerProperties() {
    auto properties = std::make_shared<Velmo::Tamber::View::ViewerProperties>();
    properties->renderSpace = Velmo::Tamber::View::RenderSpace::Overlay;
    properties->sortingOrder = 200;
    return properties;
}

void BuildProjectContext(Platform::GameObject& root) {
    auto* context = root.AddComponent<Context>();
    context->SetHasViewer(true);
    context->SetViewerProperties(ExampleViewerProperties());
    auto* examples = root.AddComponent<ExampleSceneInstaller>();
    // The templates go in by position: host, poolable host, sub-context, view. All but the
    // sub-context are passed as the same C++ type, so the compiler cannot tell them apart; keep
    // this order in step with ExampleSceneInstaller.
    examples->SetTemplates({ComponentTemplate<ExampleHostClass>("ExampleHost"),
                            ComponentTemplate<ExampleHostPoolableClass>("ExampleHostPoolable"), Subcontext(),
                            ViewTemplate()});
    auto* game = root.AddComponent<GameExampleSceneInstaller>();
    // The settings context is a bare Context: unlike the sub-context, its template sets no
    // installers.
    game->SetSettingsContext(ContextTemplate(ComponentTemplate<Context>("ExampleSettingsContext")));
    // Both installers already hold their templates when the context receives them.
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
    TypeInfoExtensions::RegisterType(ExampleView::Descriptor());
    ExampleViewController::RegisterDescriptors();
    Platform::TypeRegistry::Register<ExampleInstaller>(ExampleModule::Name);
    // Hands over the function, not a built object, so the registrations above are in place before
    // the tree is made.
    Platform::PrefabLibrary::Register("ProjectContext", &BuildProjectContext);
}

}  // namespace ZuvodoRazidav
