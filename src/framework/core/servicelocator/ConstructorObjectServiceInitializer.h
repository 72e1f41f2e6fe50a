#pragma once
// A service made by its constructor, with the arguments given to WithArguments (none by default):
// the constructor that std::is_constructible finds for them. Arguments that match no constructor
// still compile and fail at creation with ServiceCreationFailureException, which names their types;
// a constructor that throws is that exception's inner failure. A component service is instead
// added to the one scene object given as its argument.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "framework/core/servicelocator/ArgumentTypes.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/TypedServiceInitializer.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TService>
class ConstructorObjectServiceInitializer
    : public TypedServiceInitializer<ConstructorObjectServiceInitializer<TService>, TService> {
public:
    explicit ConstructorObjectServiceInitializer(const ServiceInitializer& other)
        : TypedServiceInitializer<ConstructorObjectServiceInitializer<TService>, TService>(other),
          _create([](const ServiceType& key) { return Create(key); }) {}

    // The arguments are kept by value (a C string as a std::string) and passed to the constructor
    // as lvalues.
    template <typename... Args>
    ConstructorObjectServiceInitializer& WithArguments(Args&&... arguments) {
        auto kept = std::make_shared<std::tuple<Kept<Args>...>>(std::forward<Args>(arguments)...);
        _create = [kept](const ServiceType& key) {
            return std::apply([&key](auto&... values) { return Create(key, values...); }, *kept);
        };
        return *this;
    }

    ServiceObject CreateInstance() override { return _create(this->mainInitializerType); }

private:
    template <typename A>
    using Kept = std::conditional_t<std::is_convertible_v<std::decay_t<A>, const char*> &&
                                        !std::is_null_pointer_v<std::decay_t<A>>,
                                    std::string, std::decay_t<A>>;

    template <typename... A>
    static ServiceObject Create(const ServiceType& key, A&... arguments) {
        if constexpr (std::is_base_of_v<Platform::Component, TService>) {
            if constexpr (sizeof...(A) == 1 && (std::is_convertible_v<A, Platform::GameObject*> && ...) &&
                          std::is_default_constructible_v<TService>) {
                Platform::GameObject* object = (arguments, ...);
                if (Platform::Object::IsValid(object))
                    return ServiceObject::Borrowed(object->template AddComponent<TService>());
            }
            throw ServiceCreationFailureException::Create(key, ArgumentTypeNames(arguments...));
        } else if constexpr (std::is_constructible_v<TService, A&...>) {
            try {
                return ServiceObject::Owned(std::make_shared<TService>(arguments...));
            } catch (...) {
                throw ServiceCreationFailureException::Create(key, ArgumentTypeNames(arguments...),
                                                              std::current_exception());
            }
        } else {
            throw ServiceCreationFailureException::Create(
                key, ArgumentTypeNames(arguments...),
                std::make_exception_ptr(Platform::InvalidOperationException(
                    "Constructor on type '" + Platform::FullTypeName<TService>() + "' not found.")));
        }
    }

    std::function<ServiceObject(const ServiceType&)> _create;
};

}  // namespace Velmo::Tamber::ServiceLocator
