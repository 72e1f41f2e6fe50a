#pragma once
// A pooled component of the examples: it logs when it is made, spawned and despawned.

#include "framework/core/pool/IDespawnable.h"
#include "framework/core/pool/ISpawnable.h"
#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::Example {

class ExampleHostPoolableClass : public Platform::Component,
                                 public ServiceLocator::IInitializable,
                                 public Pool::ISpawnable,
                                 public Pool::IDespawnable {
public:
    static ServiceLocator::TypeDescriptor Descriptor();

    void Initialize() override;
    void OnSpawn() override;
    void OnDespawn() override;
};

}  // namespace Velmo::Tamber::Example
