/*
 * Fills the scene's context with everything the examples resolve, follow or spawn. SetTemplates
 * must run before Install, because Install reads the four stored templates. Some objects are made
 * during Install itself, such as the example class and the streamer component, while others are
 * only described by a template or by constructor arguments.
 */
#include "game/frameworkexample/ExampleSceneInstaller.h"

#include <string>
#include <utility>
#include <vector>

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/Getter.h"
#include "game/frameworkexample/ExampleClass.h"
#include "game/frameworkexample/ExampleEvents.h"
#include "game/frameworkexample/ExampleHostClass.h"
#include "game/frameworkexample/ExampleHostInitializableClass.h"
#include "game/frameworkexample/ExampleHostPoolableClassPool.h"
#include "game/frameworkexample/ExampleInitializableClass.h"
#include "game/frameworkexample/ExampleStreamerClass.h"
#include "game/frameworkexample/ExampleStreams.h"
#include "game/frameworkexample/ExampleView.h"
#include "game/frameworkexample/ExampleViewController.h"
#include "game/frameworkexample/ExampleViewFactory.h"
#include "game/frameworkexample/IExampleInterface.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Velmo::Tamber::Example {

// The templates arrive by value and are moved into the members, so the installer shares ownership
// of the prefabs without further copies.
void ExampleSceneInstaller::SetTemplates(Templates templates) {
    _template = std::move(templates.host);
    _poolableObjectTemplate = std::move(templates.poolableObject);
    _subcontext = std::move(templates.subcontext);
    _viewTemplate = std::move(templates.view);
}

void ExampleSceneInstaller::Install(ServiceLocator::Context& context) {
    context.Register<ExampleHostClass>().FromTemplate(_template).WithParent(GetTransform());
    // The event types that ExampleClass follows and the host components send are registered here.
    context.RegisterEvent<ExampleFirstEventClass>();
    context.RegisterEvent<ExampleSecondEventClass>();
    context.RegisterEvent<ExampleThirdEventClass>();
    context.RegisterPool<ExampleHostPoolableClass, ExampleHostPoolableClassPool>(_poolableObjectTemplate)
        .WithMinimumCount(20)
        .NonLazy();

    context.RegisterContext().FromTemplate(_subcontext.Prefab()).Expose<ExampleHostInitializableClass>();
    // ExampleInitializableClass::Initialize resolves this float and prints it in each of its logs.
    context.Register<float>().FromInstance(1.2323f);

    context.Register<std::vector<std::string>>().FromNew().WithArguments();
    // Registered without an id, bound both to its interface and to itself. Its constructor logs
    // "new class initialized with arguments: example 12000".
    context.Register<ExampleInitializableClass>()
        .To<IExampleInterface>()
        .ToSelf()
        .NonLazy()
        .FromNew()
        .WithArguments(std::string("example"), 12000);
    // The ids cross: this registration is "foo" but binds its interface and itself as "bar", and
    // the next one does the reverse. The numbers 12122 and 12211 tell the two apart in the log.
    context.Register<ExampleInitializableClass>("foo")
        .To<IExampleInterface>("bar")
        .ToSelf("bar")
        .NonLazy()
        .FromNew()
        .WithArguments(std::string("example"), 12122);
    context.Register<ExampleInitializableClass>("bar")
        .To<IExampleInterface>("foo")
        .ToSelf("foo")
        .NonLazy()
        .FromNew()
        .WithArguments(std::string("example"), 12211);
    // The object is constructed on this line, so its "new class initialized" is logged during
    // Install; its listeners are added only in Initialize.
    context.Register<ExampleClass>().FromInstance(std::make_shared<ExampleClass>()).NonLazy();

    // The streamer is added to the installer's own game object.
    context.Register<ZuvodoRazidav::ExampleStreamerClass>()
        .FromInstance(GetGameObject()->AddComponent<ZuvodoRazidav::ExampleStreamerClass>())
        .NonLazy();
    context.RegisterStream<ZuvodoRazidav::ExampleStream>();

    context.Register<ZuvodoRazidav::ExampleViewController>().FromNew().NonLazy();
    // The factory is also bound as the source of example views, so it can be asked for through
    // that interface.
    context.RegisterFactory<ZuvodoRazidav::ExampleView, ZuvodoRazidav::ExampleViewFactory>(_viewTemplate)
        .NonLazy()
        .To<View::IViewSource<ZuvodoRazidav::ExampleView>>();

    // Read when first resolved: there may be no camera while the context installs.
    context.Register<Platform::Camera>().FromInstance(
        ServiceLocator::Getter<Platform::Camera*>("MainCamera", [] { return Platform::Camera::main(); }));
}

}  // namespace Velmo::Tamber::Example
