/*
 * Makes a service by instantiating a template. CreateInstance asks the getter for the template,
 * lets the placement create the instance and then takes the service from its root. The With
 * methods only record the placement and return the initializer for chaining, so they affect the
 * instances made afterwards. The template is not kept: each new instance asks the getter again.
 */
#pragma once
// A service found in a new instance of a template: the instance itself when the service is a scene
// object, else the service's component on the instance's root. A template getter that throws or
// yields no template fails with ServiceCreationFailureException naming the getter; an instance
// without the component fails with ServiceNotFoundInTemplateException, and stays in the scene.

#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/Getter.h"
#include "framework/core/servicelocator/TemplateInstantiation.h"
#include "framework/core/servicelocator/TypedServiceInitializer.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TService>
class TemplateObjectServiceInitializer
    : public TypedServiceInitializer<TemplateObjectServiceInitializer<TService>, TService> {
    static_assert(std::is_same_v<TService, Platform::GameObject> || std::is_polymorphic_v<TService>,
                  "a service made from a template is its scene object or one of its components");

public:
    using TemplateGetter = Getter<std::shared_ptr<const Platform::Prefab>>;

    TemplateObjectServiceInitializer(const ServiceInitializer& other, TemplateGetter templateGetter)
        : TypedServiceInitializer<TemplateObjectServiceInitializer<TService>, TService>(other),
          _templateGetter(std::move(templateGetter)) {}

    TemplateObjectServiceInitializer& WithParent(Platform::Transform* parent) {
        _placement.parent = parent;
        return *this;
    }
    // Sets both values together, because TemplatePlacement applies a pose only when both are
    // present.
    TemplateObjectServiceInitializer& WithPositionAndRotation(const Platform::Vector3& position,
                                                              const Platform::Quaternion& rotation) {
        _placement.position = position;
        _placement.rotation = rotation;
        return *this;
    }

    ServiceObject CreateInstance() override {
        // Fetched before anything is instantiated, so a getter that fails leaves no new instance
        // behind.
        std::shared_ptr<const Platform::Prefab> prefab = Template();
        Platform::GameObject* root = _placement.Instantiate(*prefab);
        // Decided at compile time: for a GameObject service the component lookup is not even
        // instantiated.
        if constexpr (std::is_same_v<TService, Platform::GameObject>) {
            return ServiceObject::Borrowed(root);
        } else {
            TService* service = root->GetComponent<TService>();
            if (!service)
                throw ServiceNotFoundInTemplateException::Create(prefab->Name(), Platform::TypeId::Of<TService>());
            return ServiceObject::Borrowed(service);
        }
    }

private:
    std::shared_ptr<const Platform::Prefab> Template() const {
        // The this-> is needed: the base class depends on TService, so a plain name would not be
        // looked up in it.
        const ServiceType& key = this->mainInitializerType;
        std::shared_ptr<const Platform::Prefab> prefab;
        try {
            prefab = _templateGetter();
        } catch (...) {
            // Catches whatever the getter throws, of any type, and passes the original along as
            // the cause.
            throw ServiceCreationFailureException::Create(key, _templateGetter.Name(), std::current_exception());
        }
        // An empty result is reported like a throwing getter, with a NullReferenceException built
        // here as the cause, so callers meet one exception type for both cases. Past this check
        // the prefab is non-null, which CreateInstance relies on when it dereferences it.
        if (!prefab)
            throw ServiceCreationFailureException::Create(
                key, _templateGetter.Name(),
                std::make_exception_ptr(
                    Platform::NullReferenceException("The getter " + _templateGetter.Name() + " yielded no template.")));
        return prefab;
    }

    TemplateGetter _templateGetter;
    TemplatePlacement _placement;
};

}  // namespace Velmo::Tamber::ServiceLocator
