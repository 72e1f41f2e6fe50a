#pragma once
// A pooled plain object of the examples, made with an int model; it logs its value and its life.

#include "framework/core/pool/IDespawnable.h"
#include "framework/core/pool/ISpawnable.h"
#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"

namespace Velmo::Tamber::Example {

class ExampleInitializableClass;

class ExamplePoolableClass : public ServiceLocator::IInitializable, public Pool::ISpawnable, public Pool::IDespawnable {
public:
    explicit ExamplePoolableClass(int value);
    static ServiceLocator::TypeDescriptor Descriptor();

    void Initialize() override;
    void OnSpawn() override;
    void OnDespawn() override;

    int value = 0;

private:
    // Never set.
    [[maybe_unused]] ExampleInitializableClass* _initializableClass = nullptr;
};

}  // namespace Velmo::Tamber::Example
