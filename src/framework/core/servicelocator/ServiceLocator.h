#pragma once
// A context's registry of services. A definition is registered under its key and bound to the keys
// its service will be entered under; the service is created lazily at its first look-up, or
// eagerly when the context initialises, in the order of the definition table. A created instance
// is entered under all its keys before its fields are injected, so two services that depend on
// each other resolve to each other instead of recursing. A sub-context's keys that it exposes are
// adopted: looked up in the sub-context, which keeps creating, refreshing and dismissing them.
//
// A sub-context that provides adopted keys is held by a liveness-tested reference: once it is
// destroyed, its keys resolve as none. So does a component service whose object was destroyed.
//
// Main thread only; creation may re-enter the locator, which keeps its tables consistent before it
// calls out.

#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/IncompleteServiceInitializer.h"
#include "framework/core/servicelocator/ServiceObject.h"
#include "framework/core/servicelocator/ServiceTables.h"
#include "framework/core/servicelocator/ServiceType.h"
#include "kivo/core/tools/OrderedDictionary.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;

class ServiceLocator {
public:
    explicit ServiceLocator(Context& ownerContext);
    ServiceLocator(const ServiceLocator&) = delete;
    ServiceLocator& operator=(const ServiceLocator&) = delete;

    // ContextAlreadyInitializedException after Initialize, ServiceTypeException for a context type,
    // ServiceAlreadyRegisteredException for a key registered or created already.
    template <typename TService>
    IncompleteServiceInitializer<TService>& Register(ServiceId id = ServiceType::DEFAULT_ID) {
        ServiceType key = ServiceType::Of<TService>(std::move(id));
        CanRegister(key, std::is_base_of_v<Context, TService>);
        auto made = std::make_shared<IncompleteServiceInitializer<TService>>(key, &_tables);
        _tables.serviceInitializers.Add(key, made);
        _tables.made.push_back(made);
        return *made;
    }

    // A definition of another kind (a pool's or a factory's record), made with the key, the
    // tables and the arguments; the same checks as Register.
    template <typename TDefinition, typename... Args>
    TDefinition& RegisterDefinition(ServiceType key, Args&&... arguments) {
        CanRegister(key, false);
        auto made = std::make_shared<TDefinition>(key, &_tables, std::forward<Args>(arguments)...);
        _tables.serviceInitializers.Add(key, made);
        _tables.made.push_back(made);
        return *made;
    }

    // Binds each definition that got no target to its own key.
    void ProcessInstalls();
    // Creates every eager service, once.
    void Initialize();
    // The keys come to be served by the child's locator.
    void AdoptServices(Context& child, const std::vector<ServiceType>& keys);

    // The service entered under the key, created now when its definition is lazy, or the adopting
    // child's; nullptr when there is none.
    const ServiceObject* GetService(const ServiceType& key);

    template <typename TService>
    bool Resolve(const ServiceId& id, TService*& service) {
        const ServiceObject* found = GetService(ServiceType::Of<TService>(id));
        service = found ? static_cast<TService*>(found->Pointer()) : nullptr;
        return found != nullptr;
    }
    bool Resolve(const ServiceType& key, ServiceObject& service);

    // Dismisses every dismissible service entered (a service under two keys twice), then empties
    // the tables.
    void ResetServices();

    bool ContainsServiceInstance(const void* identity) const { return _serviceInstances.contains(identity); }
    bool IsInitialized() const { return _isInitialized; }

    void CanRegister(const ServiceType& key, bool isContextType) const;
    bool IsServiceAvailable(const ServiceType& key) const { return _services.ContainsKey(key); }
    bool IsLazyServiceAvailable(const ServiceType& key) const {
        return _tables.serviceTargetInitializers.ContainsKey(key);
    }
    bool TryGetLazyService(const ServiceType& key, std::shared_ptr<ServiceInitializer>& lazy) const;
    bool IsAdoptedServiceAvailable(const ServiceType& key) const { return _adoptedServices.ContainsKey(key); }

private:
    void InitializeService(const std::shared_ptr<ServiceInitializer>& definition);

    Kivo::Core::Tools::OrderedDictionary<ServiceType, ServiceObject> _services;
    std::unordered_set<const void*> _serviceInstances;
    ServiceTables _tables;
    // The contexts that provide adopted keys (contexts are components).
    Kivo::Core::Tools::OrderedDictionary<ServiceType, Platform::Ref<Platform::Component>> _adoptedServices;
    Context& _ownerContext;
    bool _isInitialized = false;
};

}  // namespace Velmo::Tamber::ServiceLocator
