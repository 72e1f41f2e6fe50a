/*
 * Takes definitions to live services through two tables, one of definitions by main key and one of
 * lazy entries by target key. ProcessInstalls gives unbound definitions their entry, Initialize
 * creates the eager ones and GetService the lazy ones. Both end in InitializeService, which moves
 * the keys from those tables into _services. Adopted keys sit in a table of their own and are
 * passed on to a child's locator.
 */
#include "framework/core/servicelocator/ServiceLocator.h"

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/TargetTypeServiceInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

ServiceLocator::ServiceLocator(Context& ownerContext) : _ownerContext(ownerContext) {}

void ServiceLocator::CanRegister(const ServiceType& key, bool isContextType) const {
    if (_isInitialized) throw ContextAlreadyInitializedException::Create(key);
    if (isContextType) throw ServiceTypeException::Create(key);
    if (_tables.serviceInitializers.ContainsKey(key) || _services.ContainsKey(key))
        throw ServiceAlreadyRegisteredException::Create(key);
}

void ServiceLocator::ProcessInstalls() {
    std::vector<std::shared_ptr<ServiceInitializer>> definitions;
    for (const auto& [key, definition] : _tables.serviceInitializers) definitions.push_back(definition);
    for (const std::shared_ptr<ServiceInitializer>& definition : definitions) {
        if (!definition->Targets().empty()) continue;
        const ServiceType& key = definition->MainType();
        // CanRegister does not look at the lazy entries, so this clash shows up only here: for
        // example, one definition bound to key B while another was registered as B without a
        // target.
        if (_tables.serviceTargetInitializers.ContainsKey(key)) throw ServiceAlreadyRegisteredException::Create(key);
        definition->AddTarget(ServiceTarget{key, nullptr});
        _tables.serviceTargetInitializers.Add(key, std::make_shared<TargetTypeServiceInitializer>(*definition));
    }
}

void ServiceLocator::Initialize() {
    if (_isInitialized) return;
    // Set before anything is created, so a service that registers another during its creation is
    // refused, and a nested call returns at once.
    _isInitialized = true;
    // The keys are copied because creation removes entries from the table. Each is looked up again
    // below: if eager A needs eager B, injecting A already creates B, and B's key is gone when its
    // turn comes.
    std::vector<ServiceType> keys;
    for (const ServiceType& key : _tables.serviceInitializers.Keys()) keys.push_back(key);
    for (const ServiceType& key : keys) {
        std::shared_ptr<ServiceInitializer> definition;
        if (!_tables.serviceInitializers.TryGetValue(key, definition) || definition->IsLazy()) continue;
        if (definition->IsInitialized())
            _tables.serviceInitializers.Remove(key);
        else
            InitializeService(definition);
    }
}

// A service bound to two keys is created once and entered as two views of one object, with a
// single identity. If CreateInstance throws, no table has changed yet, so a later look-up tries
// again.
void ServiceLocator::InitializeService(const std::shared_ptr<ServiceInitializer>& definition) {
    ServiceObject instance = definition->CreateInstance();
    definition->KeepInstance(instance);
    const TargetSet targets = definition->Targets();
    for (const ServiceTarget& target : targets) {
        _services.Set(target.key, instance.Converted(target.convert));
        _tables.serviceTargetInitializers.Remove(target.key);
    }
    // A lazy entry has the same main key as its definition, so creation through any target also
    // takes the definition out, and Initialize cannot create it a second time.
    _tables.serviceInitializers.Remove(definition->MainType());
    _serviceInstances.insert(instance.Identity());
    _ownerContext.FulfillDependencies(instance);
    _ownerContext.CheckRefresh(instance);
}

const ServiceObject* ServiceLocator::GetService(const ServiceType& key) {
    // A key once entered is answered here for good: when its object was destroyed the result is
    // nullptr, with no new creation and no look at adopted keys.
    if (const ServiceObject* service = _services.ValueOrNull(key)) return service->HasValue() ? service : nullptr;
    if (std::shared_ptr<TargetTypeServiceInitializer>* lazy = _tables.serviceTargetInitializers.ValueOrNull(key)) {
        // This copy keeps the entry alive while InitializeService removes it from the table.
        std::shared_ptr<ServiceInitializer> entry = *lazy;
        InitializeService(entry);
        const ServiceObject* service = _services.ValueOrNull(key);
        return service && service->HasValue() ? service : nullptr;
    }
    if (const Platform::Ref<Platform::Component>* provider = _adoptedServices.ValueOrNull(key)) {
        // The cast holds because AdoptServices, which alone fills this table, stores contexts
        // only. The child may in turn create the service or pass the key on to its own child.
        auto* child = static_cast<Context*>(provider->GetOrNull());
        return child ? child->Locator().GetService(key) : nullptr;
    }
    return nullptr;
}

bool ServiceLocator::Resolve(const ServiceType& key, ServiceObject& service) {
    const ServiceObject* found = GetService(key);
    service = found ? *found : ServiceObject();
    return found != nullptr;
}

bool ServiceLocator::TryGetLazyService(const ServiceType& key, std::shared_ptr<ServiceInitializer>& lazy) const {
    const std::shared_ptr<TargetTypeServiceInitializer>* found = _tables.serviceTargetInitializers.ValueOrNull(key);
    lazy = found ? *found : nullptr;
    return found != nullptr;
}

void ServiceLocator::AdoptServices(Context& child, const std::vector<ServiceType>& keys) {
    // Keys are checked and added one by one, so when the third clashes the first two stay adopted.
    for (const ServiceType& key : keys) {
        if (_adoptedServices.ContainsKey(key)) throw ServiceAlreadyAdoptedException::Create(key);
        if (_services.ContainsKey(key) || _tables.serviceTargetInitializers.ContainsKey(key))
            throw ServiceAlreadyRegisteredException::Create(key);
        _adoptedServices.Add(key, Platform::Ref<Platform::Component>(&child));
    }
}

void ServiceLocator::ResetServices() {
    for (const auto& [key, service] : _services)
        if (IDismissible* dismissible = service.AsDismissible()) dismissible->Dismiss();
    // The adopted keys and the initialised flag are left as they are, so once Initialize has run,
    // registering still throws after a reset.
    _tables.serviceInitializers.Clear();
    _tables.serviceTargetInitializers.Clear();
    _services.Clear();
    _serviceInstances.clear();
}

}  // namespace Velmo::Tamber::ServiceLocator
