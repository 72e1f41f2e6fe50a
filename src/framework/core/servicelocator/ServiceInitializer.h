#pragma once
// A service definition ("initializer"): the key it was registered under, the keys its service will
// be entered under (one target set shared by every form of the definition and by its lazy entries,
// each target with the pointer conversion to its key's type), whether it is created eagerly, and
// the instance once created. The registry keeps one definition per key and asks it for the
// instance (ServiceLocator); the fluent verbs are in TypedServiceInitializer and the
// completing ones in IncompleteServiceInitializer.

#include <memory>
#include <vector>

#include "framework/core/servicelocator/ServiceObject.h"
#include "framework/core/servicelocator/ServiceType.h"

namespace Velmo::Tamber::ServiceLocator {

struct ServiceTables;

// One key a service is entered under, with the conversion from the service's own type to the key's.
struct ServiceTarget {
    ServiceType key;
    Converter convert = nullptr;
};
// In the order the keys were bound.
using TargetSet = std::vector<ServiceTarget>;

class ServiceInitializer {
public:
    virtual ~ServiceInitializer() = default;

    virtual bool IsInitialized() const { return _instance.IsSet(); }
    virtual bool IsLazy() const { return isLazy; }
    virtual ServiceObject CreateInstance() = 0;
    // Keeps the created instance in the definition that made it.
    virtual void KeepInstance(const ServiceObject& instance) { _instance = instance; }

    const ServiceType& MainType() const { return mainInitializerType; }
    const TargetSet& Targets() const { return *registerTargets; }
    bool HasTarget(const ServiceType& key) const;
    // Binds the main key when the definition got no target of its own (ServiceLocator::ProcessInstalls).
    void AddTarget(ServiceTarget target) { registerTargets->push_back(std::move(target)); }

protected:
    ServiceInitializer(ServiceType mainType, ServiceTables* tables)
        : registerTargets(std::make_shared<TargetSet>()), tables(tables), mainInitializerType(std::move(mainType)) {}
    // Another form of the same definition: the same key, tables, target set and laziness.
    ServiceInitializer(const ServiceInitializer& other) = default;
    ServiceInitializer& operator=(const ServiceInitializer&) = delete;

    std::shared_ptr<TargetSet> registerTargets;
    // The owning locator's definition and lazy-entry tables.
    ServiceTables* tables;
    ServiceType mainInitializerType;
    bool isLazy = true;
    ServiceObject _instance;
};

}  // namespace Velmo::Tamber::ServiceLocator
