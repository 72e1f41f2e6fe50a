#pragma once
// The examples' host component, made from its template by the scene installer. Each frame (also
// the admin method "Example/Update") it reacts to keys released in this frame: Escape sends the
// first event, S spawns a pooled component and logs through the lazy service, D despawns one.

#include <vector>

#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/Lazy.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "game/frameworkexample/ExampleHostInitializableClass.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::Example {

class ExampleHostPoolableClass;
class ExampleHostPoolableClassPool;
class ExampleInitializableClass;

class ExampleHostClass : public Platform::Component, public ServiceLocator::IInitializable {
public:
    static ServiceLocator::TypeDescriptor Descriptor();

    void Initialize() override;
    void Update() override;

private:
    ExampleHostPoolableClassPool* _hostPoolableClassPool = nullptr;
    std::vector<ExampleHostPoolableClass*> _poolInstances;
    Platform::Ref<ExampleHostInitializableClass> _hostInitializableClass;
    ServiceLocator::Lazy<ExampleInitializableClass> _lazyInitializableClass;
};

}  // namespace Velmo::Tamber::Example
