#pragma once
// A service object as the registry holds it, in place of a managed object reference: a pointer to
// the object as the type of one key (each key a service is entered under holds its own view,
// converted when the key was bound), beside what all views share: the object's identity (its
// most-derived address), its run-time type, the interfaces the registry calls on it and, for an
// engine object, its liveness. A view of a destroyed engine object reads as none, never as a
// freed object.
//
// The registry owns what it creates (an object made by constructor, a value boxed from an
// instance); an instance handed in by pointer stays its caller's.

#include <memory>
#include <type_traits>
#include <typeinfo>

#include "framework/core/servicelocator/IDismissible.h"
#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/IRefreshable.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::ServiceLocator {

// Turns a pointer to one type (as void*) into a pointer to another; nullptr is no conversion.
using Converter = void* (*)(void*);

template <typename From, typename To>
void* ConvertPointer(void* pointer) {
    return static_cast<To*>(static_cast<From*>(pointer));
}

// The object's identity: its most-derived address.
template <typename T>
void* MostDerivedAddress(T* object) {
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<void*>(const_cast<std::remove_const_t<T>*>(object));
    else
        return const_cast<std::remove_const_t<T>*>(object);
}

template <typename T>
Platform::TypeId RuntimeTypeOf(T* object) {
    if constexpr (std::is_polymorphic_v<T>)
        return Platform::TypeId::Of(typeid(*object));
    else
        return Platform::TypeId::Of<std::remove_const_t<T>>();
}

class ServiceObject {
public:
    ServiceObject() = default;

    // An object the registry keeps alive.
    template <typename T>
    static ServiceObject Owned(std::shared_ptr<T> object) {
        T* pointer = object.get();
        return Make(pointer, std::shared_ptr<void>(std::move(object)));
    }
    // An object someone else keeps alive (an engine object is tested for liveness).
    template <typename T>
    static ServiceObject Borrowed(T* object) {
        return Make(object, nullptr);
    }

    // Set, and not a destroyed engine object.
    bool HasValue() const { return _pointer != nullptr && _shared->IsAlive(); }
    explicit operator bool() const { return HasValue(); }

    // The object as the type of its view; nullptr when there is none or it was destroyed.
    void* Pointer() const { return HasValue() ? _pointer : nullptr; }
    // Whether the view was ever given an object (destroyed or not).
    bool IsSet() const { return _pointer != nullptr; }

    void* Identity() const { return _shared ? _shared->identity : nullptr; }
    Platform::TypeId RuntimeType() const { return _shared ? _shared->runtimeType : Platform::TypeId(); }
    IInitializable* AsInitializable() const { return HasValue() ? _shared->initializable : nullptr; }
    IRefreshable* AsRefreshable() const { return HasValue() ? _shared->refreshable : nullptr; }
    IDismissible* AsDismissible() const { return HasValue() ? _shared->dismissible : nullptr; }

    // The same object seen as another type; no converter keeps the view.
    ServiceObject Converted(Converter converter) const {
        ServiceObject view = *this;
        if (converter && _pointer) view._pointer = converter(_pointer);
        return view;
    }

private:
    struct Shared {
        std::shared_ptr<void> owner;
        std::shared_ptr<Platform::Detail::Liveness> liveness;  // engine objects only
        void* identity = nullptr;
        Platform::TypeId runtimeType;
        IInitializable* initializable = nullptr;
        IRefreshable* refreshable = nullptr;
        IDismissible* dismissible = nullptr;

        bool IsAlive() const { return !liveness || liveness->alive.load(std::memory_order_acquire); }
    };

    template <typename T>
    static ServiceObject Make(T* object, std::shared_ptr<void> owner) {
        ServiceObject made;
        if (!object) return made;
        auto shared = std::make_shared<Shared>();
        shared->owner = std::move(owner);
        shared->identity = MostDerivedAddress(object);
        shared->runtimeType = RuntimeTypeOf(object);
        if constexpr (std::is_polymorphic_v<T>) {
            auto* mutableObject = const_cast<std::remove_const_t<T>*>(object);
            if (auto* engineObject = dynamic_cast<Platform::Object*>(mutableObject))
                shared->liveness = engineObject->LivenessState();
            shared->initializable = dynamic_cast<IInitializable*>(mutableObject);
            shared->refreshable = dynamic_cast<IRefreshable*>(mutableObject);
            shared->dismissible = dynamic_cast<IDismissible*>(mutableObject);
        }
        made._shared = std::move(shared);
        made._pointer = const_cast<std::remove_const_t<T>*>(object);
        return made;
    }

    std::shared_ptr<const Shared> _shared;
    void* _pointer = nullptr;
};

}  // namespace Velmo::Tamber::ServiceLocator
