/*
 * Builds a tree of contexts and uses it to find services and buses and to inject objects. Register
 * fills a context and then its children, and Initialize must come later, since it walks the same
 * tree through the stored child references. Lookups start at one context and climb ParentContext
 * until a registry or bus has the type, so the nearest match wins. Injection resolves fields by
 * that climb, then registers admin members, then runs the object's own Initialize. Two
 * program-wide collections, the active contexts and the objects being initialised, lead from a
 * bare object address back to its context.
 */
#include "framework/core/servicelocator/Context.h"

#include <algorithm>
#include <unordered_map>

#include "framework/core/admin/AdminMethodRegistry.h"
#include "framework/core/admin/AdminValueAttribute.h"
#include "framework/core/admin/AdminValueRegistry.h"
#include "framework/core/servicelocator/Installer.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/tools/SafeListenerExtensions.h"
#include "framework/core/view/Viewer.h"
#include "framework/core/view/ViewerProperties.h"
#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/scene/Transform.h"

namespace Velmo::Tamber::ServiceLocator {

Platform::Event<Context*> Context::OnContextChange;

namespace {

// Holds raw pointers in registration order. Register appends and OnDestroy removes, so an entry
// must not outlive its component. A parent stands before its children because it is appended
// before they are made.
std::vector<Context*>& Active() {
    static std::vector<Context*> contexts;
    return contexts;
}

// The objects whose Initialize runs now, with the context that injected them.
std::unordered_map<const void*, Platform::Ref<Platform::Component>>& TempDependentObjects() {
    // Keyed by the object's address. The liveness-tested reference lets a lookup pass over a
    // context that was destroyed while the object was still initialising.
    static std::unordered_map<const void*, Platform::Ref<Platform::Component>> objects;
    return objects;
}

// Runs the step when the scope ends, however it ends.
template <typename Step>
class Finally {
public:
    explicit Finally(Step step) : _step(std::move(step)) {}
    // Destructors are noexcept by default, so a step that throws here would end the program; steps
    // must not throw.
    ~Finally() { _step(); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Step _step;
};

Context* AsContext(const Platform::Ref<Platform::Component>& reference) {
    // The cast is unchecked, so such a reference may hold nothing but a Context. The parent, the
    // children and the objects being initialised are all stored from a Context pointer. A
    // destroyed target gives nullptr.
    return static_cast<Context*>(reference.GetOrNull());
}

}  // namespace

void* ResolveForInjection(Context& context, const TypeId& type, const TypeId& resolverType, const ServiceId& id,
                          bool throwIfNotFound) {
    // Packs type and id into one key. With throwIfNotFound false, a miss comes back as nullptr
    // instead of an exception.
    return context.ResolvePointer(ServiceType(type, id), resolverType, throwIfNotFound);
}

Context::Context() = default;
Context::~Context() = default;

void Context::SetSceneInstallers(std::vector<SceneInstaller*> installers) {
    _sceneInstallers.assign(installers.begin(), installers.end());
}

void Context::Register(Context* parent) {
    // The locator doubles as the registered mark that IsRegistered and Locator test, and nothing
    // in this class clears it again, so a context registers at most once.
    if (_serviceLocator)
        throw Platform::InvalidOperationException("The context '" + objectName + "' is registered already.");
    // The locator and buses must exist before the installers run, because the Register,
    // RegisterEvent, RegisterStream and RegisterTimer calls go through Locator(), which throws
    // without them.
    _serviceLocator = std::make_unique<ServiceLocator>(*this);
    _eventBus = std::make_unique<EventBus>();
    _streamBus = std::make_unique<StreamBus>();
    _timerBus = std::make_unique<TimerBus>();
    Active().push_back(this);
    _parentContext = Platform::Ref<Platform::Component>(parent);
    _hasParent = parent != nullptr;
    objectName = GetGameObject()->Name();
    RunInstallers();
    // The viewer adds definitions of its own, so it has to come before ProcessInstalls, as the
    // installers do.
    if (_hasViewer) RegisterViewer();
    _serviceLocator->ProcessInstalls();
    RegisterContexts();
}

void Context::RunInstallers() {
    for (const std::string& name : _installers) {
        std::shared_ptr<const Platform::RegisteredType> type = Platform::TypeRegistry::Find(name);
        if (!type) throw Platform::ArgumentException("The installer class '" + name + "' is not in this build.");
        // The instance is owned by this loop pass and destroyed at its end, so nothing an
        // installer registers may keep a pointer or reference to the installer itself.
        std::unique_ptr<Platform::ReflectedObject> made = type->CreateInstance();
        auto* installer = dynamic_cast<Installer*>(made.get());
        if (!installer) throw Platform::InvalidCastException("The class '" + name + "' is not an Installer.");
        installer->Install(*this);
    }
    for (const Platform::Ref<SceneInstaller>& installer : _sceneInstallers) installer->Install(*this);
    for (const std::shared_ptr<const Platform::Prefab>& installerTemplate : _templateInstallers)
        Platform::InstantiateComponent<SceneInstaller>(installerTemplate.get(), GetTransform())->Install(*this);
    for (const std::shared_ptr<AssetInstaller>& installer : _assetInstallers) {
        if (!installer) throw Platform::NullReferenceException("An installer asset of '" + objectName + "' is not set.");
        installer->Install(*this);
    }
}

void Context::RegisterViewer() {
    Platform::GameObject* viewerObject = Platform::GameObject::CreateUI("Viewer");
    viewerObject->GetTransform()->SetParent(GetTransform(), false);
    viewerObject->AddComponent<Platform::UI::Canvas>();
    viewerObject->AddComponent<Platform::UI::CanvasScaler>();
    auto* viewer = viewerObject->AddComponent<View::Viewer>();
    viewer->SetContext(this);
    // Descriptors are shared by the whole program: the first context with a viewer registers this
    // one, and later contexts find it already there.
    if (!TypeInfoExtensions::FindDescriptor(TypeId::Of<View::Viewer>()))
        TypeInfoExtensions::RegisterType(View::Viewer::Descriptor());
    if (!_viewerProperties) _viewerProperties = std::make_shared<View::ViewerProperties>();
    Register<View::ViewerProperties>().FromInstance(_viewerProperties).NonLazy();
    Register<View::Viewer>().FromInstance(viewer).NonLazy();
    RegisterStream<View::ViewStream>();
}

void Context::RegisterContexts() {
    // A definition completed while the children are made goes to the end of the list.
    for (std::size_t index = 0; index < _contextInitializers.list.size(); ++index) {
        // A copy of the shared pointer, not a reference: an append during the child's registration
        // may reallocate the list.
        std::shared_ptr<ContextInitializer> definition = _contextInitializers.list[index];
        Context* child = definition->CreateInstance();
        definition->SetInstance(child);
        _childContexts.emplace_back(child);
        // Recursive, so the child has already adopted from its own children when this context
        // adopts from it. In a chain A, B, C, B first adopts what C exposes, and only then does A
        // adopt from B.
        child->Register(this);
        _serviceLocator->AdoptServices(*child, definition->ExposedServiceTypes());
    }
}

void Context::Initialize() {
    // Fetched before the pause, so an unregistered context throws while no pause is open.
    ServiceLocator& locator = Locator();
    // Sending resumes however the initialisation ends; the sends it held then run, and a failure of
    // theirs takes the place of the initialisation's own.
    EventBus::PauseSending();
    try {
        locator.Initialize();
        // ChildContexts returns a fresh list, so a child added while this loop runs is not
        // initialised by it. Each level makes its own pause and unpause pair: a root with one
        // child pauses twice, then unpauses twice.
        for (Context* child : ChildContexts()) child->Initialize();
    } catch (...) {
        EventBus::UnpauseSending();
        throw;
    }
    // Outside the try block, so an exception thrown by this call does not lead to a second unpause
    // in the handler.
    EventBus::UnpauseSending();
}

void Context::CheckPersistence() {
    // Looks at direct children only. A child under this context's object needs no call of its own,
    // while a child under some other object throws and ends the loop, leaving the children after
    // it unchecked.
    for (Context* child : ChildContexts()) {
        Platform::GameObject* object = child->GetGameObject();
        if (!object->GetTransform()->Parent())
            Platform::DontDestroyOnLoad(object);
        else if (!object->GetTransform()->IsChildOf(GetTransform()))
            throw SubcontextImpersistenceException::Create(object->Name());
    }
}

void Context::LateRegisterContext(Context& context) {
    // Unlike RegisterContexts, this adopts no services from the child, so the parent's lookups do
    // not see them.
    _childContexts.emplace_back(&context);
    context.Register(this);
}

IncompleteContextInitializer& Context::RegisterContext() {
    auto made = std::make_shared<IncompleteContextInitializer>(&_contextInitializers);
    // Both lists share one heap record, so the returned reference stays valid when either vector
    // grows.
    _contextInitializers.list.push_back(made);
    _contextInitializers.made.push_back(made);
    return *made;
}

void Context::CheckRefresh(const ServiceObject& object) {
    if (!object.AsRefreshable()) return;
    // Through the object, so a destroyed component is passed over instead of called.
    _refreshActions.Add(Platform::Action("Refresh", [object] {
        if (IRefreshable* refreshable = object.AsRefreshable()) refreshable->Refresh();
    }));
}

Context& Context::GetContextForObject(const void* identity, const TypeId& type) {
    // Created services are searched first, so an object that is a service of one context but was
    // injected by another is attributed to the former. The second lookup serves objects that no
    // registry holds while their Initialize runs.
    for (Context* context : Active())
        if (context->_serviceLocator && context->_serviceLocator->ContainsServiceInstance(identity)) return *context;
    auto found = TempDependentObjects().find(identity);
    if (found != TempDependentObjects().end())
        if (Context* context = AsContext(found->second)) return *context;
    throw ServiceNotFoundException::Create(type);
}

const ServiceObject* Context::FindService(const ServiceType& key) {
    // The search only climbs. A child's service is visible to its parent only if it was adopted,
    // and a key present in both child and parent gives the child's service to the child.
    for (Context* context = this; context; context = context->ParentContext())
        if (const ServiceObject* found = context->Locator().GetService(key)) return found;
    return nullptr;
}

ServiceObject Context::Resolve(const TypeId& serviceType, const TypeId& resolverType, const ServiceId& id,
                               bool throwIfNotFound) {
    ServiceType key(serviceType, id);
    if (const ServiceObject* found = FindService(key)) return *found;
    if (throwIfNotFound) throw ServiceResolutionException::Create(key, resolverType, objectName);
    return ServiceObject();
}

void* Context::ResolvePointer(const ServiceType& key, const TypeId& resolverType, bool throwIfNotFound) {
    if (const ServiceObject* found = FindService(key)) return found->Pointer();
    if (throwIfNotFound) throw ServiceResolutionException::Create(key, resolverType, objectName);
    return nullptr;
}

void Context::FulfillDependencies(const ServiceObject& object) {
    if (!object.HasValue()) throw Platform::ArgumentNullException("object");
    std::optional<std::vector<ResolutionModel>> models = TypeInfoExtensions::GetResolutionModels(object.RuntimeType());
    // Without resolution models the object gets its admin members only; its Initialize is not
    // called on this path.
    if (!models) {
        FulfillAdminDependencies(object);
        return;
    }
    InjectFields(object, *models);
    FulfillAdminDependencies(object);
    if (IInitializable* initializable = object.AsInitializable()) {
        // Entered before Initialize so that code called from there can find this context through
        // GetContextForObject, even for an object that is no service.
        TempDependentObjects().insert_or_assign(object.Identity(), Platform::Ref<Platform::Component>(this));
        // Erased on a throw as well. An entry left behind could match a later object allocated at
        // the same address and give it the wrong context.
        Finally leave([identity = object.Identity()] { TempDependentObjects().erase(identity); });
        initializable->Initialize();
    }
}

void Context::InjectFields(const ServiceObject& object, const std::vector<ResolutionModel>& models) {
    const TypeId resolverType = object.RuntimeType();
    // The models come class by class, the object's own first: the pointer follows them down the
    // base classes.
    void* declaring = object.Identity();
    const TypeDescriptor* current = models.empty() ? nullptr : models.front().declaringType;
    for (const ResolutionModel& model : models) {
        // One pass per inheritance step, so classes without injected fields are crossed too: going
        // from a class to its grandparent runs ToBase twice. The walk never turns back, so models
        // must be ordered from derived to base. The pointer has to be converted because a base
        // part may lie at another address than the whole object.
        while (model.declaringType != current) {
            declaring = current->ToBase(declaring);
            current = TypeInfoExtensions::FindDescriptor(current->BaseType());
        }
        model.fieldInfo->inject(declaring, *this, resolverType, model.id, model.throwIfNotFound);
    }
}

namespace {

// The object (its most-derived address, of the class the first descriptor describes) as the class
// that declares a member, down the chain of base classes.
void* AsDeclaringClass(void* object, const TypeDescriptor* own, const TypeDescriptor* declaring) {
    // No step is taken when the declaring class is the object's own, one for its direct base, two
    // for the base above that. Without a descriptor of its own the pointer comes back unchanged.
    for (const TypeDescriptor* current = own; current && current != declaring;
         current = TypeInfoExtensions::FindDescriptor(current->BaseType()))
        object = current->ToBase(object);
    return object;
}

}  // namespace

void Context::FulfillAdminDependencies(const ServiceObject& object) {
    const TypeId type = object.RuntimeType();
    auto values = TypeInfoExtensions::GetAdminValueMembers(type);
    auto methods = TypeInfoExtensions::GetAdminMethods(type);
    const TypeDescriptor* own = TypeInfoExtensions::FindDescriptor(type);
    bool any = false;
    if (values) {
        for (const auto& [info, declaringType] : *values) {
            const Admin::AdminValueAttribute attribute(info->path, info->choices);
            // A new owner for each member, since it is moved into the registry. The context given
            // here is the one that OnDestroy later passes to RemoveByContext.
            Admin::AdminOwner owner(object, AsDeclaringClass(object.Identity(), own, declaringType), this);
            Admin::AdminValueRegistry::RegisterMember(info, attribute.Path, attribute.Choices, std::move(owner));
        }
        any = any || !values->empty();
    }
    if (methods) {
        for (const auto& [info, declaringType] : *methods) {
            Admin::AdminOwner owner(object, AsDeclaringClass(object.Identity(), own, declaringType), this);
            Admin::AdminMethodRegistry::RegisterMethod(std::move(owner), info, info->path, info->arguments);
        }
        any = any || !methods->empty();
    }
    // Raised once per object, however many members it has, and not at all for an object with none.
    if (any) OnContextChange.Invoke(this);
}

void Context::AdjustAllAdminAttributes() {
    // A copy, because FulfillAdminDependencies raises OnContextChange, and a listener that
    // registers or destroys a context would change the live list during the loop.
    const std::vector<Context*> contexts = Active();
    for (Context* context : contexts) {
        std::vector<Platform::Component*> components;
        context->GetGameObject()->GetComponentsInChildren(false, components);
        for (Platform::Component* component : components)
            context->FulfillAdminDependencies(ServiceObject::Borrowed(component));
    }
}

// HasParent keeps answering true after the parent is destroyed, while this then gives nullptr.
Context* Context::ParentContext() const { return _hasParent ? AsContext(_parentContext) : nullptr; }

std::vector<Context*> Context::ChildContexts() const {
    std::vector<Context*> children;
    for (const Platform::Ref<Platform::Component>& child : _childContexts)
        if (Context* context = AsContext(child)) children.push_back(context);
    return children;
}

ServiceLocator& Context::Locator() const {
    if (!_serviceLocator)
        throw Platform::InvalidOperationException("The context on '" + GetGameObject()->Name() + "' is not registered.");
    return *_serviceLocator;
}

EventBus& Context::OwnEventBus() const {
    // Called only for its exception: Register makes the buses right after the locator, so past
    // this check the bus is there.
    Locator();
    return *_eventBus;
}
StreamBus& Context::OwnStreamBus() const {
    Locator();
    return *_streamBus;
}
TimerBus& Context::OwnTimerBus() const {
    Locator();
    return *_timerBus;
}

EventBus& Context::EventBusFor(const TypeId& type, const TypeId& resolverType) {
    for (Context* context = this; context; context = context->ParentContext())
        if (context->OwnEventBus().HasType(type)) return *context->_eventBus;
    // Names the context where the search began, not the last ancestor tried.
    throw EventResolutionException::Create(type, resolverType, objectName);
}

StreamBus& Context::StreamBusFor(const TypeId& type, const TypeId& resolverType) {
    // A stream type registered in both a child and its parent is served by the child's bus alone
    // when the call starts at the child.
    for (Context* context = this; context; context = context->ParentContext())
        if (context->OwnStreamBus().HasType(type)) return *context->_streamBus;
    throw StreamResolutionException::Create(type, resolverType, objectName);
}

TimerBus& Context::TimerBusFor(const TypeId& type, const TypeId& resolverType) {
    // The bus found is refreshed by its own context's Update, so a timer started from a child may
    // be driven by an ancestor.
    for (Context* context = this; context; context = context->ParentContext())
        if (context->OwnTimerBus().HasType(type)) return *context->_timerBus;
    throw TimerResolutionException::Create(type, resolverType, objectName);
}

// This is the live list, so a caller that may cause contexts to register or be destroyed while
// iterating needs a copy, as AdjustAllAdminAttributes makes.
const std::vector<Context*>& Context::ActiveContexts() { return Active(); }

void Context::Update() {
    // Frames can pass before the context is registered, when there is no bus yet.
    if (!_timerBus) return;
    if (!_refreshActions.IsEmpty()) Tools::SafeListenerExtensions::SafeInvoke(_refreshActions);
    _timerBus->Refresh();
}

void Context::OnDestroy() {
    // The context leaves the registry even when a dismissal throws: nothing may find it afterwards.
    // The failure goes to the console, as the engine reports a failing callback of an object.
    std::exception_ptr failure;
    try {
        if (_serviceLocator) _serviceLocator->ResetServices();
    } catch (...) {
        failure = std::current_exception();
    }
    Admin::AdminValueRegistry::RemoveByContext(this);
    Admin::AdminMethodRegistry::RemoveByContext(this);
    auto& active = Active();
    // Does nothing for a context that was never registered, as it is not in the list.
    active.erase(std::remove(active.begin(), active.end(), this), active.end());
    // Raised after the removals, so listeners no longer see this context or its admin members. The
    // stored failure is logged last so that it cannot hold up these steps.
    OnContextChange.Invoke(this);
    if (failure) Platform::Debug::LogException(failure);
}

void Context::ResetForTests() {
    // Only the list is emptied. The contexts themselves stay registered, and calling Register on
    // one of them still throws.
    Active().clear();
    TempDependentObjects().clear();
    OnContextChange.Clear();
}

}  // namespace Velmo::Tamber::ServiceLocator
