#pragma once
// A sub-context definition: how a context's child is made during the context's registration, and
// which of the child's keys the context adopts (Expose). RegisterContext appends an incomplete one
// to the context's list; completing it moves the new definition to the end of the list, so the
// children are made in the order their definitions were completed.

#include <memory>
#include <vector>

#include "framework/core/servicelocator/ServiceType.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;
class ContextInitializer;

// A context's sub-context definitions, in the order their children are made, and every definition
// made, kept alive for the installers that hold them.
struct ContextInitializers {
    std::vector<std::shared_ptr<ContextInitializer>> list;
    std::vector<std::shared_ptr<ContextInitializer>> made;
};

class ContextInitializer {
public:
    virtual ~ContextInitializer() = default;

    virtual Context* CreateInstance() = 0;

    const std::vector<ServiceType>& ExposedServiceTypes() const { return exposedServiceTypes; }
    // The child made from the definition, while it lives.
    Context* Instance() const;
    void SetInstance(Context* instance);

protected:
    explicit ContextInitializer(ContextInitializers* initializersRef) : initializersRef(initializersRef) {}

    ContextInitializers* initializersRef;
    std::vector<ServiceType> exposedServiceTypes;

private:
    Platform::Ref<Platform::Component> _instance;
};

// The definitions whose children can expose keys to their parent; the same key may be exposed
// twice, and its second adoption then fails.
template <typename TInitializer>
class ExposingContextInitializer : public ContextInitializer {
public:
    template <typename TService>
    TInitializer& Expose(ServiceId id = ServiceType::DEFAULT_ID) {
        exposedServiceTypes.push_back(ServiceType::Of<TService>(std::move(id)));
        return static_cast<TInitializer&>(*this);
    }

protected:
    using ContextInitializer::ContextInitializer;
};

}  // namespace Velmo::Tamber::ServiceLocator
