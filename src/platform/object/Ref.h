#pragma once
// A reference to an engine object that knows whether the object is still alive. It reads as empty
// once the object is destroyed, and using it then throws MissingReferenceException (an unset Ref
// throws NullReferenceException) instead of touching freed memory.

#include <memory>
#include <string>
#include <type_traits>

#include "platform/object/Exceptions.h"
#include "platform/object/Object.h"
#include "platform/object/TypeName.h"

namespace Platform {

template <typename T>
class Ref {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs an engine object type");

public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : _object(object) {
        if (object) _liveness = object->LivenessState();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.GetOrNull()) {}

    // Set and not destroyed.
    bool IsAlive() const { return _liveness && _liveness->alive.load(std::memory_order_acquire); }
    explicit operator bool() const { return IsAlive(); }

    // Whether the Ref was ever given an object (alive or not).
    bool IsSet() const { return _object != nullptr; }

    T* Get() const {
        if (!_object) throw NullReferenceException("The reference to " + TypeNameOf<T>() + " is not set.");
        if (!IsAlive())
            throw MissingReferenceException("The object of type '" + TypeNameOf<T>() +
                                            "' has been destroyed but you are still trying to access it.");
        return _object;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // The object while it lives, else nullptr.
    T* GetOrNull() const { return IsAlive() ? _object : nullptr; }

    void Reset() {
        _object = nullptr;
        _liveness.reset();
    }

    // Identity: two Refs are equal when they name the same object; every empty Ref equals nullptr.
    friend bool operator==(const Ref& a, const Ref& b) { return a.GetOrNull() == b.GetOrNull(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.IsAlive(); }

private:
    T* _object = nullptr;
    std::shared_ptr<Detail::Liveness> _liveness;
};

// Shows or hides what a Ref names: a scene object, or the object a component sits on. An empty or
// destroyed Ref is passed over, as views keep optional parts this way.
template <typename T>
void SetActive(const Ref<T>& target, bool active) {
    T* alive = target.GetOrNull();
    if (!alive) return;
    if constexpr (requires { alive->GetGameObject(); })
        alive->GetGameObject()->SetActive(active);
    else
        alive->SetActive(active);
}

}  // namespace Platform
