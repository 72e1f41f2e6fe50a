#pragma once
// What Register returns: a definition that says only its key until a completing verb says how the
// service is made. Completing replaces it in the locator's table with the new definition, which
// shares its key, laziness and target set; the incomplete one stays usable, its binding verbs
// still acting on the shared target set. Created as it is, it fails with
// IncompleteServiceDefinitionException.

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/servicelocator/ConstructorObjectServiceInitializer.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/Getter.h"
#include "framework/core/servicelocator/InstancedObjectServiceInitializer.h"
#include "framework/core/servicelocator/ServiceTables.h"
#include "framework/core/servicelocator/TemplateObjectServiceInitializer.h"
#include "framework/core/servicelocator/TypedServiceInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TService>
class IncompleteServiceInitializer
    : public TypedServiceInitializer<IncompleteServiceInitializer<TService>, TService> {
    using Base = TypedServiceInitializer<IncompleteServiceInitializer<TService>, TService>;
    using TemplateGetter = Getter<std::shared_ptr<const Platform::Prefab>>;

public:
    IncompleteServiceInitializer(ServiceType key, ServiceTables* tables) : Base(std::move(key), tables) {}

    ServiceObject CreateInstance() override {
        throw IncompleteServiceDefinitionException::Create(this->mainInitializerType);
    }

    ConstructorObjectServiceInitializer<TService>& FromNew() {
        return Complete(std::make_shared<ConstructorObjectServiceInitializer<TService>>(*this));
    }

    // An object the caller keeps alive.
    InstancedObjectServiceInitializer<TService>& FromInstance(TService* instance) {
        ServiceObject made = ServiceObject::Borrowed(instance);
        return FromInstance(Getter<ServiceObject>("FromInstance", [made] { return made; }));
    }
    // An object the registry shares.
    InstancedObjectServiceInitializer<TService>& FromInstance(std::shared_ptr<TService> instance) {
        ServiceObject made = ServiceObject::Owned(std::move(instance));
        return FromInstance(Getter<ServiceObject>("FromInstance", [made] { return made; }));
    }
    // A value, boxed once.
    template <typename V>
        requires std::is_same_v<std::decay_t<V>, TService> && std::is_copy_constructible_v<TService>
    InstancedObjectServiceInitializer<TService>& FromInstance(V&& value) {
        ServiceObject made = ServiceObject::Owned(std::make_shared<TService>(std::forward<V>(value)));
        return FromInstance(Getter<ServiceObject>("FromInstance", [made] { return made; }));
    }
    // A getter of a pointer, a shared pointer or a value, called at creation; a null getter is
    // refused at once with ServiceCreationFailureException.
    template <typename R>
    InstancedObjectServiceInitializer<TService>& FromInstance(const Getter<R>& instanceGetter) {
        if (!instanceGetter) throw ServiceCreationFailureException::Create(this->mainInitializerType);
        if constexpr (std::is_same_v<R, ServiceObject>) {
            return Complete(std::make_shared<InstancedObjectServiceInitializer<TService>>(*this, instanceGetter));
        } else {
            Getter<ServiceObject> objects(instanceGetter.Name(), [instanceGetter] {
                return Detail::AsServiceObject<TService>(instanceGetter());
            });
            return Complete(std::make_shared<InstancedObjectServiceInitializer<TService>>(*this, std::move(objects)));
        }
    }

    TemplateObjectServiceInitializer<TService>& FromTemplate(std::shared_ptr<const Platform::Prefab> prefab) {
        return FromTemplate(TemplateGetter("FromTemplate", [prefab] { return prefab; }));
    }
    // A null getter is refused at once with ServiceCreationFailureException.
    TemplateObjectServiceInitializer<TService>& FromTemplate(const TemplateGetter& templateGetter) {
        if (!templateGetter) throw ServiceCreationFailureException::Create(this->mainInitializerType);
        return Complete(std::make_shared<TemplateObjectServiceInitializer<TService>>(*this, templateGetter));
    }

private:
    template <typename D>
    D& Complete(std::shared_ptr<D> made) {
        this->tables->serviceInitializers.Set(this->mainInitializerType, made);
        this->tables->made.push_back(made);
        return *made;
    }
};

}  // namespace Velmo::Tamber::ServiceLocator
