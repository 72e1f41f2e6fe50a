#pragma once
// What the framework knows of a class that takes part in it, in place of reflection: its module,
// its base class, its injected fields in declaration order (with their ResolveAttribute), the
// marker interfaces it implements and its admin members. Each such class writes one descriptor
// beside its type, in a static member (so it reaches private fields), and the program registers it
// at start-up (TypeInfoExtensions::RegisterType), as it registers its entry points:
//
//   static TypeDescriptor Descriptor() {
//       return TypeDescriptor::For<ScoreService>("Spyglade.Game")
//           .Base<ServiceBase>()
//           .Field(&ScoreService::_store)
//           .Field(&ScoreService::_fallback, ResolveAttribute("backup", false))
//           .Field(&ScoreService::_clock)              // a Lazy<IClock>: resolved on first read
//           .StaticField(&ScoreService::_Shared)
//           .Interface<IScoreEvent>()
//           .AdminValue(&ScoreService::_bonus, "Score/Bonus")             // a field
//           .AdminValue("Score/Level", &ScoreService::Level, &ScoreService::SetLevel, levels)
//           .AdminMethod(&ScoreService::Grant, "Score/Grant", {"points"}, 100);
//   }
//
// An injected field is a pointer to the service (X*), a Platform::Ref<X> for an engine object, a
// Lazy<X>, or a value that is copied from the service (a float service into a float field).

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/core/admin/AdminMethodInfo.h"
#include "framework/core/admin/AdminValueInfo.h"
#include "framework/core/servicelocator/Event.h"
#include "framework/core/servicelocator/ResolveAttribute.h"
#include "framework/core/servicelocator/ServiceObject.h"
#include "framework/core/servicelocator/ServiceType.h"
#include "framework/core/servicelocator/Stream.h"
#include "framework/core/servicelocator/Timer.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;
template <typename TService>
class Lazy;

// The service of the key (type, id) as field injection resolves it, through the context and its
// parents (Context::Resolve for a run-time type): a pointer to it as that type, or nullptr.
void* ResolveForInjection(Context& context, const TypeId& type, const TypeId& resolverType, const ServiceId& id,
                          bool throwIfNotFound);

// One injectable field of a class: its declared service type and how to fill it on an object of
// the class that declares it (ignored for a static field).
struct FieldInfo {
    using Inject = std::function<void(void* object, Context& context, const TypeId& resolverType,
                                      const ServiceId& id, bool throwIfNotFound)>;

    TypeId declaredType;
    bool isStatic = false;
    bool isLazy = false;
    Inject inject;
};

// A marker interface of a class, with the framework's markers (IEvent, IStream, ITimer) it
// derives from.
struct InterfaceInfo {
    TypeId type;
    std::vector<TypeId> markers;

    bool DerivesFrom(const TypeId& marker) const;
};

class TypeDescriptor {
public:
    template <typename T>
    class Builder;

    template <typename T>
    static Builder<T> For(std::string module);

    const TypeId& Type() const { return _type; }
    const std::string& Module() const { return _module; }
    // Empty when the class names no base.
    const TypeId& BaseType() const { return _baseType; }
    // A pointer to an object of this class as one to its base class.
    void* ToBase(void* object) const { return _toBase(object); }

    const std::vector<std::pair<FieldInfo, ResolveAttribute>>& Fields() const { return _fields; }
    const std::vector<InterfaceInfo>& Interfaces() const { return _interfaces; }
    // Shared by every copy of the descriptor: the registry keys its entries by them.
    const std::vector<std::shared_ptr<const Admin::AdminValueInfo>>& AdminValues() const { return _adminValues; }
    const std::vector<std::shared_ptr<const Admin::AdminMethodInfo>>& AdminMethods() const { return _adminMethods; }

private:
    TypeId _type;
    std::string _module;
    TypeId _baseType;
    Converter _toBase = nullptr;
    std::vector<std::pair<FieldInfo, ResolveAttribute>> _fields;
    std::vector<InterfaceInfo> _interfaces;
    std::vector<std::shared_ptr<const Admin::AdminValueInfo>> _adminValues;
    std::vector<std::shared_ptr<const Admin::AdminMethodInfo>> _adminMethods;
};

namespace Detail {

template <typename T>
struct IsLazy : std::false_type {};
template <typename T>
struct IsLazy<Lazy<T>> : std::true_type {};

template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Platform::Ref<T>> : std::true_type {
    using Target = T;
};

// The key type a field of type F is resolved with.
template <typename F>
struct FieldService {
    using Type = F;
};
template <typename X>
struct FieldService<X*> {
    using Type = std::remove_cv_t<X>;
};
template <typename X>
struct FieldService<Platform::Ref<X>> {
    using Type = std::remove_cv_t<X>;
};
template <typename X>
struct FieldService<Lazy<X>> {
    using Type = X;
};

// Fills one field; Lazy's constructor is open to it alone.
struct FieldInjection {
    template <typename F>
    static void Fill(F& field, Context& context, const TypeId& resolverType, const ServiceId& id,
                     bool throwIfNotFound) {
        using Service = typename FieldService<F>::Type;
        if constexpr (IsLazy<F>::value) {
            field = F(context, resolverType, id);
        } else {
            auto* service =
                static_cast<Service*>(ResolveForInjection(context, TypeId::Of<Service>(), resolverType, id, throwIfNotFound));
            if constexpr (std::is_pointer_v<F> || IsRef<F>::value)
                field = F(service);
            else
                field = service ? *service : F();
        }
    }

    template <typename F>
    static FieldInfo Info(FieldInfo::Inject inject, bool isStatic) {
        return FieldInfo{TypeId::Of<typename FieldService<F>::Type>(), isStatic, IsLazy<F>::value, std::move(inject)};
    }
};

// Calls the method with the arguments as its parameters.
template <typename T, typename R, typename Method, typename... P, std::size_t... I>
std::any CallAdminMethod(Method method, void* owner, const std::vector<std::any>& arguments,
                         std::index_sequence<I...>) {
    if (arguments.size() != sizeof...(P))
        throw Platform::ArgumentException("The method takes " + std::to_string(sizeof...(P)) + " arguments, not " +
                                          std::to_string(arguments.size()) + ".");
    using Values = std::tuple<std::decay_t<P>...>;
    const Values held = [&]() -> Values {
        try {
            return Values(std::any_cast<std::decay_t<P>>(arguments[I])...);
        } catch (const std::bad_any_cast&) {
            throw Platform::ArgumentException("An argument does not have the type of its parameter.");
        }
    }();
    T* object = static_cast<T*>(owner);
    if constexpr (std::is_void_v<R>) {
        (object->*method)(std::get<I>(held)...);
        return {};
    } else {
        return std::any((object->*method)(std::get<I>(held)...));
    }
}

template <typename I>
std::vector<TypeId> MarkersOf() {
    std::vector<TypeId> markers;
    if constexpr (std::is_base_of_v<IEvent, I>) markers.push_back(TypeId::Of<IEvent>());
    if constexpr (std::is_base_of_v<IStream, I>) markers.push_back(TypeId::Of<IStream>());
    if constexpr (std::is_base_of_v<ITimer, I>) markers.push_back(TypeId::Of<ITimer>());
    return markers;
}

}  // namespace Detail

template <typename T>
class TypeDescriptor::Builder {
public:
    explicit Builder(std::string module) {
        _descriptor._type = TypeId::Of<T>();
        _descriptor._module = std::move(module);
    }

    // The base class, whose own descriptor lists its fields.
    template <typename TBase>
    Builder& Base() {
        static_assert(std::is_base_of_v<TBase, T> && !std::is_same_v<TBase, T>, "the base is a base class of the type");
        _descriptor._baseType = TypeId::Of<TBase>();
        _descriptor._toBase = &ConvertPointer<T, TBase>;
        return *this;
    }

    // A field declared on this class, in declaration order.
    template <typename F, typename C>
    Builder& Field(F C::*member, ResolveAttribute attribute = ResolveAttribute()) {
        static_assert(std::is_same_v<C, T>, "a descriptor lists the fields its own class declares");
        auto inject = [member](void* object, Context& context, const TypeId& resolverType, const ServiceId& id,
                               bool throwIfNotFound) {
            Detail::FieldInjection::Fill(static_cast<T*>(object)->*member, context, resolverType, id, throwIfNotFound);
        };
        _descriptor._fields.emplace_back(Detail::FieldInjection::Info<F>(std::move(inject), false), std::move(attribute));
        return *this;
    }

    // A static field of this class: filled the same way, shared by every object of the class.
    template <typename F>
    Builder& StaticField(F* field, ResolveAttribute attribute = ResolveAttribute()) {
        auto inject = [field](void*, Context& context, const TypeId& resolverType, const ServiceId& id,
                              bool throwIfNotFound) {
            Detail::FieldInjection::Fill(*field, context, resolverType, id, throwIfNotFound);
        };
        _descriptor._fields.emplace_back(Detail::FieldInjection::Info<F>(std::move(inject), true), std::move(attribute));
        return *this;
    }

    // A marker interface the class implements.
    template <typename I>
    Builder& Interface() {
        static_assert(std::is_base_of_v<I, T>, "the class implements the interface");
        _descriptor._interfaces.push_back(InterfaceInfo{TypeId::Of<I>(), Detail::MarkersOf<I>()});
        return *this;
    }

    // An admin value held in a field of this class, in declaration order; choices as
    // Admin::AdminValueAttribute::GetChoices reads them.
    template <typename F, typename C>
    Builder& AdminValue(F C::*field, std::string path, std::any choices = {}) {
        static_assert(std::is_same_v<C, T>, "a descriptor lists the members its own class declares");
        return AddAdminValue<F>(std::move(path), std::move(choices),
                                [field](void* owner) { return std::any(static_cast<T*>(owner)->*field); },
                                [field](void* owner, const std::any& value) {
                                    static_cast<T*>(owner)->*field = std::any_cast<F>(value);
                                });
    }
    // An admin value behind a getter and a setter of this class.
    template <typename V, typename C, typename S>
    Builder& AdminValue(std::string path, V (C::*getter)() const, void (C::*setter)(S), std::any choices = {}) {
        static_assert(std::is_same_v<C, T>, "a descriptor lists the members its own class declares");
        using Value = std::decay_t<V>;
        return AddAdminValue<Value>(std::move(path), std::move(choices),
                                    [getter](void* owner) { return std::any(Value((static_cast<T*>(owner)->*getter)())); },
                                    [setter](void* owner, const std::any& value) {
                                        (static_cast<T*>(owner)->*setter)(std::any_cast<Value>(value));
                                    });
    }

    // An admin method of this class with its parameter names and the fixed arguments of every call;
    // one method may be listed under several paths.
    template <typename R, typename C, typename... P, typename... A>
    Builder& AdminMethod(R (C::*method)(P...), std::string path, std::vector<std::string> parameterNames = {},
                         A&&... arguments) {
        static_assert(std::is_same_v<C, T>, "a descriptor lists the members its own class declares");
        auto info = std::make_shared<Admin::AdminMethodInfo>();
        info->path = std::move(path);
        (info->arguments.push_back(std::any(std::forward<A>(arguments))), ...);
        info->parameterNames = std::move(parameterNames);
        info->call = [method](void* owner, const std::vector<std::any>& given) {
            return Detail::CallAdminMethod<T, R, decltype(method), P...>(method, owner, given,
                                                                        std::index_sequence_for<P...>());
        };
        _descriptor._adminMethods.push_back(std::move(info));
        return *this;
    }

    operator TypeDescriptor() const { return _descriptor; }

private:
    template <typename Value, typename Get, typename Set>
    Builder& AddAdminValue(std::string path, std::any choices, Get get, Set set) {
        auto info = std::make_shared<Admin::AdminValueInfo>();
        info->path = std::move(path);
        info->choices = std::move(choices);
        info->type = Admin::AdminValueType::Of<Value>();
        info->get = std::move(get);
        info->set = std::move(set);
        _descriptor._adminValues.push_back(std::move(info));
        return *this;
    }

    TypeDescriptor _descriptor;
};

template <typename T>
TypeDescriptor::Builder<T> TypeDescriptor::For(std::string module) {
    return Builder<T>(std::move(module));
}

}  // namespace Velmo::Tamber::ServiceLocator
