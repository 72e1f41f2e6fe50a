#pragma once
// The unit of the framework's dependency injection: a component on a scene object that owns a
// service registry and an event, stream and timer bus each. Contexts form a tree: services and
// buses are looked up in the context, then in its parent, grandparent and so on.
//
//   Register     makes the registry and buses, runs the installers (class references, scene
//                installers, installer templates, installer assets, each list in order), binds
//                the definitions, then makes, registers and adopts from the sub-contexts, depth
//                first: a whole tree is registered before any eager service is made.
//   Initialize   makes the eager services and initialises the sub-contexts, with event sending
//                paused for the whole program meanwhile; sending resumes whatever happens.
//   every frame  refreshes the refreshable services (each alone, SafeListenerExtensions), then
//                the timer bus.
//   destroyed    dismisses its dismissible services, leaves the registry of active contexts and
//                raises OnContextChange.
//
// Parents, children and adopting sub-contexts are held by liveness-tested references: a destroyed
// parent ends a search up the chain as the root does, and a destroyed child is left out.
//
// Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/servicelocator/ArgumentClassPoolInitializer.h"
#include "framework/core/servicelocator/AssetInstaller.h"
#include "framework/core/servicelocator/ClassPoolInitializer.h"
#include "framework/core/servicelocator/ContextFactoryInitializer.h"
#include "framework/core/servicelocator/ContextTemplate.h"
#include "framework/core/servicelocator/EventBus.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/Getter.h"
#include "framework/core/servicelocator/IncompleteContextInitializer.h"
#include "framework/core/servicelocator/NoArgFactoryInitializer.h"
#include "framework/core/servicelocator/ObjectFactoryInitializer.h"
#include "framework/core/servicelocator/ObjectPoolInitializer.h"
#include "framework/core/servicelocator/SceneInstaller.h"
#include "framework/core/servicelocator/ServiceLocator.h"
#include "framework/core/servicelocator/ServiceObject.h"
#include "framework/core/servicelocator/ServiceType.h"
#include "framework/core/servicelocator/StreamBus.h"
#include "framework/core/servicelocator/TimerBus.h"
#include "platform/object/Event.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Tamber::View {
struct ViewerProperties;
}

namespace Velmo::Tamber::ServiceLocator {

class Context : public Platform::Component {
public:
    using TemplateGetter = Getter<std::shared_ptr<const Platform::Prefab>>;

    Context();
    ~Context() override;

    // Raised with a context whenever its contents change for the admin panel: after a destroyed
    // context left the registry, and after an object with admin members was injected.
    static Platform::Event<Context*> OnContextChange;

    // The installers, set before the context registers: Installer classes by their
    // assembly-qualified names in the by-name type registry, installer components, installer
    // templates (instantiated under the context's object) and installer assets.
    void SetInstallers(std::vector<std::string> installers) { _installers = std::move(installers); }
    void SetSceneInstallers(std::vector<SceneInstaller*> installers);
    void SetTemplateInstallers(std::vector<std::shared_ptr<const Platform::Prefab>> installers) {
        _templateInstallers = std::move(installers);
    }
    void SetAssetInstallers(std::vector<std::shared_ptr<AssetInstaller>> installers) {
        _assetInstallers = std::move(installers);
    }

    // A context with a viewer makes its "Viewer" object when it registers (View::Viewer), with these
    // properties or, without them, the defaults.
    void SetHasViewer(bool hasViewer) { _hasViewer = hasViewer; }
    void SetViewerProperties(std::shared_ptr<View::ViewerProperties> properties) {
        _viewerProperties = std::move(properties);
    }

    // InvalidOperationException for a context registered already. An installer class name that is
    // not in the registry is refused with ArgumentException naming it.
    void Register(Context* parent = nullptr);
    // InvalidOperationException for a context that was never registered.
    void Initialize();
    // For a root context: a child at the scene root survives scene loads; a child neither there nor
    // under this context's object fails with SubcontextImpersistenceException.
    void CheckPersistence();
    // Appends the context to the children and registers it under this one, without initialising it.
    void LateRegisterContext(Context& context);

    IncompleteContextInitializer& RegisterContext();
    template <typename TService>
    IncompleteServiceInitializer<TService>& Register(ServiceId id = ServiceType::DEFAULT_ID) {
        return Locator().Register<TService>(std::move(id));
    }

    // Pools and factories, each registered under its own type (TPool, TFactory) and made by its
    // record with its parameterless constructor (Factory/, Pool/). A template is wrapped in a
    // getter that returns it; an object pool's free items go under this context's transform
    // unless WithParent says otherwise. The checks of Register apply.
    template <typename TItem, typename TPool>
    ClassPoolInitializer<TItem, TPool>& RegisterPool(ServiceId id = ServiceType::DEFAULT_ID) {
        return Locator().RegisterDefinition<ClassPoolInitializer<TItem, TPool>>(ServiceType::Of<TPool>(std::move(id)),
                                                                                 this);
    }
    template <typename TItem, typename TModel, typename TPool>
    ArgumentClassPoolInitializer<TItem, TModel, TPool>& RegisterPool(TModel defaultModel,
                                                                     ServiceId id = ServiceType::DEFAULT_ID) {
        return Locator().RegisterDefinition<ArgumentClassPoolInitializer<TItem, TModel, TPool>>(
            ServiceType::Of<TPool>(std::move(id)), this, std::move(defaultModel));
    }
    template <typename TPool>
    ObjectPoolInitializer<Platform::GameObject, TPool>& RegisterPool(TemplateGetter templateGetter,
                                                                     ServiceId id = ServiceType::DEFAULT_ID) {
        return RegisterPool<Platform::GameObject, TPool>(std::move(templateGetter), std::move(id));
    }
    template <typename TPool>
    ObjectPoolInitializer<Platform::GameObject, TPool>& RegisterPool(std::shared_ptr<const Platform::Prefab> prefab,
                                                                     ServiceId id = ServiceType::DEFAULT_ID) {
        return RegisterPool<TPool>(Returning(std::move(prefab)), std::move(id));
    }
    template <typename TItem, typename TPool>
    ObjectPoolInitializer<TItem, TPool>& RegisterPool(TemplateGetter templateGetter,
                                                      ServiceId id = ServiceType::DEFAULT_ID) {
        return Locator().RegisterDefinition<ObjectPoolInitializer<TItem, TPool>>(
            ServiceType::Of<TPool>(std::move(id)), this, std::move(templateGetter), GetTransform());
    }
    template <typename TItem, typename TPool>
    ObjectPoolInitializer<TItem, TPool>& RegisterPool(std::shared_ptr<const Platform::Prefab> prefab,
                                                      ServiceId id = ServiceType::DEFAULT_ID) {
        return RegisterPool<TItem, TPool>(Returning(std::move(prefab)), std::move(id));
    }

    template <typename TItem, typename TFactory>
    NoArgFactoryInitializer<TFactory>& RegisterFactory(ServiceId id = ServiceType::DEFAULT_ID) {
        return RegisterClassFactory<TFactory>(std::move(id));
    }
    template <typename TItem, typename TModel, typename TFactory>
    NoArgFactoryInitializer<TFactory>& RegisterFactory(ServiceId id = ServiceType::DEFAULT_ID) {
        return RegisterClassFactory<TFactory>(std::move(id));
    }
    template <typename TFactory>
    ObjectFactoryInitializer<Platform::GameObject, TFactory>& RegisterFactory(TemplateGetter templateGetter,
                                                                              ServiceId id = ServiceType::DEFAULT_ID) {
        return RegisterFactory<Platform::GameObject, TFactory>(std::move(templateGetter), std::move(id));
    }
    template <typename TFactory>
    ObjectFactoryInitializer<Platform::GameObject, TFactory>& RegisterFactory(
        std::shared_ptr<const Platform::Prefab> prefab, ServiceId id = ServiceType::DEFAULT_ID) {
        return RegisterFactory<TFactory>(Returning(std::move(prefab)), std::move(id));
    }
    template <typename TItem, typename TFactory>
    ObjectFactoryInitializer<TItem, TFactory>& RegisterFactory(TemplateGetter templateGetter,
                                                               ServiceId id = ServiceType::DEFAULT_ID) {
        return Locator().RegisterDefinition<ObjectFactoryInitializer<TItem, TFactory>>(
            ServiceType::Of<TFactory>(std::move(id)), this, std::move(templateGetter));
    }
    template <typename TItem, typename TFactory>
    ObjectFactoryInitializer<TItem, TFactory>& RegisterFactory(std::shared_ptr<const Platform::Prefab> prefab,
                                                               ServiceId id = ServiceType::DEFAULT_ID) {
        return RegisterFactory<TItem, TFactory>(Returning(std::move(prefab)), std::move(id));
    }
    // A context factory: the context template's root holds the context it spawns. A context placed
    // in a scene is no template and is refused with ArgumentException.
    template <typename TFactory>
    ContextFactoryInitializer<TFactory>& RegisterFactory(const Getter<ContextTemplate>& templateGetter,
                                                         ServiceId id = ServiceType::DEFAULT_ID) {
        return Locator().RegisterDefinition<ContextFactoryInitializer<TFactory>>(
            ServiceType::Of<TFactory>(std::move(id)), this, PrefabOf(templateGetter));
    }
    template <typename TFactory>
    ContextFactoryInitializer<TFactory>& RegisterFactory(const ContextTemplate& contextTemplate,
                                                         ServiceId id = ServiceType::DEFAULT_ID) {
        if (contextTemplate.IsPlaced())
            throw Platform::ArgumentException(
                "A context factory is made from a context template, not a placed context.");
        return RegisterFactory<TFactory>(
            Getter<ContextTemplate>("Template", [contextTemplate] { return contextTemplate; }), std::move(id));
    }

    template <typename TEvent>
    void RegisterEvent(bool includeInterfaces = false) {
        OwnEventBus().Register<TEvent>(includeInterfaces);
    }
    template <typename TStream>
    void RegisterStream(bool includeInterfaces = false) {
        OwnStreamBus().Register<TStream>(includeInterfaces);
    }
    template <typename TTimer>
    void RegisterTimer(bool includeInterfaces = false) {
        OwnTimerBus().Register<TTimer>(includeInterfaces);
    }

    // Joins the object's Refresh to the per-frame refresh when it is refreshable.
    void CheckRefresh(const ServiceObject& object);

    // The first active context whose registry holds the object as a created service, else the
    // context that is running the object's Initialize; ServiceNotFoundException with the object's
    // type otherwise. The object is known by its most-derived address.
    static Context& GetContextForObject(const void* identity, const TypeId& type);
    template <typename T>
    static Context& GetContextForObject(const T* object) {
        return GetContextForObject(MostDerivedAddress(object), RuntimeTypeOf(object));
    }

    // The service of the key (TService, id) from this context or the nearest parent that has it;
    // ServiceResolutionException (naming the resolver type and this context) when none has it and
    // throwIfNotFound, else nullptr. A value service is read through the pointer.
    template <typename TService>
    TService* Resolve(const TypeId& resolverType, const ServiceId& id = ServiceType::DEFAULT_ID,
                      bool throwIfNotFound = true) {
        return static_cast<TService*>(ResolvePointer(ServiceType::Of<TService>(id), resolverType, throwIfNotFound));
    }
    // The same for a type known at run time; an empty object when nothing is found.
    ServiceObject Resolve(const TypeId& serviceType, const TypeId& resolverType, const ServiceId& id,
                          bool throwIfNotFound);
    // The same as a pointer to the key's type, or nullptr (what field injection stores).
    void* ResolvePointer(const ServiceType& key, const TypeId& resolverType, bool throwIfNotFound);

    // Injects the object's fields, registers its admin members, then calls its Initialize.
    void FulfillDependencies(const ServiceObject& object);
    template <typename T>
    void FulfillDependencies(T* object) {
        FulfillDependencies(ServiceObject::Borrowed(object));
    }
    void FulfillAdminDependencies(const ServiceObject& object);
    // Registers the admin members of every component under every active context.
    static void AdjustAllAdminAttributes();

    // The bus verbs: each applies to the nearest context, this one or up the parents, whose bus of
    // that kind has the payload type, and fails with the resolution exception of the bus kind
    // (naming the resolver type and this context) when none has.
    template <typename TEvent>
    void SendEvent(std::shared_ptr<TEvent> payload, const TypeId& resolverType) {
        EventBusFor(TypeId::Of<TEvent>(), resolverType).template TrySend<TEvent>(std::move(payload));
    }
    template <typename TEvent, typename... Args>
    void FollowEvent(const Platform::Listener<Args...>& callback, const TypeId& resolverType, int invocationOrder = 0) {
        EventBusFor(TypeId::Of<TEvent>(), resolverType).template Follow<TEvent>(callback, invocationOrder);
    }
    template <typename TEvent, typename... Args>
    void UnfollowEvent(const Platform::Listener<Args...>& callback, const TypeId& resolverType) {
        EventBusFor(TypeId::Of<TEvent>(), resolverType).template Unfollow<TEvent>(callback);
    }

    template <typename TStream>
    void PlayStream(std::shared_ptr<TStream> payload, const TypeId& resolverType) {
        StreamBusFor(TypeId::Of<TStream>(), resolverType).template Play<TStream>(std::move(payload));
    }
    template <typename TStream>
    void StopStream(const TypeId& resolverType) {
        StreamBusFor(TypeId::Of<TStream>(), resolverType).Stop(TypeId::Of<TStream>());
    }
    template <typename TStream>
    void PauseStream(const TypeId& resolverType) {
        StreamBusFor(TypeId::Of<TStream>(), resolverType).Pause(TypeId::Of<TStream>());
    }
    template <typename TStream>
    void UnpauseStream(const TypeId& resolverType) {
        StreamBusFor(TypeId::Of<TStream>(), resolverType).Unpause(TypeId::Of<TStream>());
    }
    template <typename TStream, typename... Args>
    void FollowStream(const Platform::Listener<Args...>& callback, const TypeId& resolverType,
                      int invocationOrder = 0) {
        StreamBusFor(TypeId::Of<TStream>(), resolverType).template Follow<TStream>(callback, invocationOrder);
    }
    template <typename TStream, typename... Args>
    void UnfollowStream(const Platform::Listener<Args...>& callback, const TypeId& resolverType) {
        StreamBusFor(TypeId::Of<TStream>(), resolverType).template Unfollow<TStream>(callback);
    }

    template <typename TTimer>
    void StartTimer(std::shared_ptr<TTimer> timer, const TypeId& resolverType) {
        TimerBusFor(TypeId::Of<TTimer>(), resolverType).template Start<TTimer>(std::move(timer));
    }
    template <typename TTimer>
    void StopTimer(const TypeId& resolverType) {
        TimerBusFor(TypeId::Of<TTimer>(), resolverType).Stop(TypeId::Of<TTimer>());
    }
    template <typename TTimer>
    void PauseTimer(const TypeId& resolverType) {
        TimerBusFor(TypeId::Of<TTimer>(), resolverType).Pause(TypeId::Of<TTimer>());
    }
    template <typename TTimer>
    void UnpauseTimer(const TypeId& resolverType) {
        TimerBusFor(TypeId::Of<TTimer>(), resolverType).Unpause(TypeId::Of<TTimer>());
    }
    template <typename TTimer, typename... Args>
    void FollowTimer(const Platform::Listener<Args...>& callback, const TypeId& resolverType, int invocationOrder = 0) {
        TimerBusFor(TypeId::Of<TTimer>(), resolverType).template Follow<TTimer>(callback, invocationOrder);
    }
    template <typename TTimer, typename... Args>
    void UnfollowTimer(const Platform::Listener<Args...>& callback, const TypeId& resolverType) {
        TimerBusFor(TypeId::Of<TTimer>(), resolverType).template Unfollow<TTimer>(callback);
    }

    // The scene object's name at registration.
    const std::string& ObjectName() const { return objectName; }
    bool IsRegistered() const { return _serviceLocator != nullptr; }
    bool HasParent() const { return _hasParent; }
    // The parent while it lives; nullptr for a root or a destroyed parent.
    Context* ParentContext() const;
    // The sub-contexts that live, in creation order.
    std::vector<Context*> ChildContexts() const;
    // InvalidOperationException for a context that was never registered.
    ServiceLocator& Locator() const;

    // Every registered context not destroyed yet, in registration order.
    static const std::vector<Context*>& ActiveContexts();

    // Empties the registry of active contexts and the objects being initialised, and forgets the
    // OnContextChange listeners.
    static void ResetForTests();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    static TemplateGetter Returning(std::shared_ptr<const Platform::Prefab> prefab) {
        return TemplateGetter("Template", [prefab] { return prefab; });
    }
    // The getter's templates as prefabs, under its name.
    static TemplateGetter PrefabOf(const Getter<ContextTemplate>& templateGetter) {
        return TemplateGetter(templateGetter.Name(), [templateGetter] { return templateGetter().Prefab(); });
    }
    template <typename TFactory>
    NoArgFactoryInitializer<TFactory>& RegisterClassFactory(ServiceId id) {
        return Locator().RegisterDefinition<NoArgFactoryInitializer<TFactory>>(ServiceType::Of<TFactory>(std::move(id)),
                                                                                this);
    }

    const ServiceObject* FindService(const ServiceType& key);
    void RegisterViewer();
    EventBus& OwnEventBus() const;
    StreamBus& OwnStreamBus() const;
    TimerBus& OwnTimerBus() const;
    EventBus& EventBusFor(const TypeId& type, const TypeId& resolverType);
    StreamBus& StreamBusFor(const TypeId& type, const TypeId& resolverType);
    TimerBus& TimerBusFor(const TypeId& type, const TypeId& resolverType);
    void RunInstallers();
    void RegisterContexts();
    void InjectFields(const ServiceObject& object, const std::vector<ResolutionModel>& models);

    std::unique_ptr<ServiceLocator> _serviceLocator;
    std::unique_ptr<EventBus> _eventBus;
    std::unique_ptr<StreamBus> _streamBus;
    std::unique_ptr<TimerBus> _timerBus;
    std::vector<std::string> _installers;
    std::vector<Platform::Ref<SceneInstaller>> _sceneInstallers;
    bool _hasViewer = false;
    std::shared_ptr<View::ViewerProperties> _viewerProperties;
    std::vector<std::shared_ptr<const Platform::Prefab>> _templateInstallers;
    std::vector<std::shared_ptr<AssetInstaller>> _assetInstallers;
    Platform::ListenerList<> _refreshActions;
    Platform::Ref<Platform::Component> _parentContext;
    std::vector<Platform::Ref<Platform::Component>> _childContexts;
    ContextInitializers _contextInitializers;
    std::string objectName;
    bool _hasParent = false;
};

}  // namespace Velmo::Tamber::ServiceLocator
