#pragma once
// A callback taking one T that can be compared, the way the system's delegates are: two
// callbacks are equal when they call the same function on the same target, or are both absent.
// - a free function: equal to the same function;
// - an owner and a member function: equal to the same owner and member;
// - any other callable: equal only to itself and its copies (keep the callback to remove it).
// Copying never allocates, so a walk over handlers can call a copy safely.

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "kivo/core/types/optional/ValueEquality.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools {

template <typename T>
class ValueCallback {
public:
    using Function = void (*)(T);

    // Absent.
    ValueCallback() = default;
    ValueCallback(std::nullptr_t) {}

    // A function pointer or a lambda without captures is a free function: equal to the same
    // function. Any other callable is equal only to this callback and its copies.
    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, ValueCallback> && std::is_invocable_v<std::decay_t<F>&, T>)
    ValueCallback(F&& callable) {
        if constexpr (std::is_convertible_v<F, Function>) {
            _function = static_cast<Function>(callable);
            if (_function) _call = &CallFunction;
        } else {
            if constexpr (requires { callable == nullptr; })
                if (callable == nullptr) return;  // an empty std::function is absent
            _callable = std::make_shared<const std::function<void(T)>>(std::forward<F>(callable));
            _call = &CallCallable;
        }
    }

    // ArgumentException for a null owner or member.
    template <typename Owner>
    ValueCallback(Owner* owner, void (Owner::*member)(T)) : _call(&CallMember<Owner>), _owner(owner) {
        if (!owner || !member) throw Platform::ArgumentException("A member callback needs an owner and a member.");
        static_assert(sizeof(member) <= sizeof(_member));
        std::memcpy(_member.data(), &member, sizeof(member));
    }

    explicit operator bool() const noexcept { return _call != nullptr; }

    // NullReferenceException when absent.
    void operator()(const T& value) const {
        if (!_call) throw Platform::NullReferenceException("The callback is absent.");
        _call(*this, value);
    }

    friend bool operator==(const ValueCallback& a, const ValueCallback& b) {
        return a._call == b._call && a._function == b._function && a._owner == b._owner && a._member == b._member &&
               a._callable == b._callable;
    }

    std::size_t GetHashCode() const {
        using Types::Optional::CombineHashes;
        std::size_t hash = std::hash<const void*>{}(reinterpret_cast<const void*>(_function));
        hash = CombineHashes(hash, std::hash<const void*>{}(_owner));
        hash = CombineHashes(hash, std::hash<const void*>{}(_callable.get()));
        for (unsigned char byte : _member) hash = CombineHashes(hash, byte);
        return hash;
    }

private:
    using Call = void (*)(const ValueCallback&, const T&);
    struct AnyClass;
    using MemberBytes = std::array<unsigned char, sizeof(void (AnyClass::*)())>;

    static void CallFunction(const ValueCallback& self, const T& value) { self._function(value); }

    template <typename Owner>
    static void CallMember(const ValueCallback& self, const T& value) {
        void (Owner::*member)(T);
        std::memcpy(&member, self._member.data(), sizeof(member));
        (static_cast<Owner*>(const_cast<void*>(self._owner))->*member)(value);
    }

    static void CallCallable(const ValueCallback& self, const T& value) { (*self._callable)(value); }

    Call _call = nullptr;
    Function _function = nullptr;
    const void* _owner = nullptr;
    MemberBytes _member{};
    std::shared_ptr<const std::function<void(T)>> _callable;
};

}  // namespace Kivo::Core::Tools
