#pragma once
// The component of the examples' sub-context. Each frame it reacts to keys released in this
// frame: Return sends the first event and logs through the interface, X spawns a pooled object
// with a random model, C despawns one.

#include <vector>

#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::Example {

class IExampleInterface;
class ExamplePoolableClass;
class ExamplePoolableClassPool;

class ExampleHostInitializableClass : public Platform::Component, public ServiceLocator::IInitializable {
public:
    static ServiceLocator::TypeDescriptor Descriptor();

    void Initialize() override;
    void Update() override;

private:
    IExampleInterface* _interface = nullptr;
    ExamplePoolableClassPool* _poolableClassPool = nullptr;
    std::vector<ExamplePoolableClass*> _poolInstances;
};

}  // namespace Velmo::Tamber::Example
