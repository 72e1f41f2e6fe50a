#pragma once
// One listener: a callable with the method name its failure lines print (C++ keeps no
// method names at run time, so the name is given when the listener is made). Two listeners are the
// same listener when they call the same free function, or the same member on the same object, or
// when one is a copy of the other (a lambda or other callable gets an identity of its own when it
// is wrapped). An empty listener (made without a function) stands for none.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/object/Exceptions.h"

namespace Platform {

template <typename... Args>
class Listener {
public:
    using Function = std::function<void(Args...)>;

    Listener() = default;

    Listener(std::string name, void (*function)(Args...)) : _name(std::move(name)) {
        if (!function) return;
        _function = function;
        _identity.function = reinterpret_cast<const void*>(function);
    }

    template <typename Owner>
    Listener(std::string name, Owner* owner, void (Owner::*member)(Args...)) : _name(std::move(name)) {
        if (!owner || !member) return;
        _function = [owner, member](Args... args) { (owner->*member)(args...); };
        static_assert(sizeof(member) <= sizeof(Identity::member));
        _identity.owner = owner;
        std::memcpy(_identity.member.data(), &member, sizeof(member));
    }

    template <typename F>
        requires(!std::is_pointer_v<std::decay_t<F>> && !std::is_same_v<std::decay_t<F>, Function> &&
                 std::is_invocable_v<F&, Args...>)
    Listener(std::string name, F function) : _name(std::move(name)), _function(std::move(function)) {
        _identity.id = NextId();
    }

    // An empty std::function makes an empty listener.
    Listener(std::string name, Function function) : _name(std::move(name)), _function(std::move(function)) {
        if (_function) _identity.id = NextId();
    }

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_function); }

    // Calling an empty listener throws NullReferenceException.
    void operator()(Args... args) const {
        if (!_function) throw Platform::NullReferenceException("The listener " + _name + " has no function.");
        _function(args...);
    }

    // Empty listeners are equal to each other only.
    bool operator==(const Listener& other) const { return _identity == other._identity; }
    // Equal listeners hash alike, so a listener can key a hash table.
    std::size_t Hash() const {
        std::size_t hash = std::hash<const void*>()(_identity.function);
        auto mix = [&hash](std::size_t value) { hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2); };
        mix(std::hash<const void*>()(_identity.owner));
        mix(std::hash<std::string_view>()(
            std::string_view(reinterpret_cast<const char*>(_identity.member.data()), _identity.member.size())));
        mix(std::hash<std::uint64_t>()(_identity.id));
        return hash;
    }

private:
    struct Identity {
        const void* function = nullptr;
        const void* owner = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> member{};
        std::uint64_t id = 0;
        bool operator==(const Identity&) const = default;
    };

    // Each thread takes its ids in blocks, so threads that make listeners at once do not contend.
    static std::uint64_t NextId() {
        constexpr std::uint64_t Block = 1024;
        static std::atomic<std::uint64_t> blocks{1};
        thread_local std::uint64_t next = 0;
        thread_local std::uint64_t end = 0;
        if (next == end) {
            next = blocks.fetch_add(Block, std::memory_order_relaxed);
            end = next + Block;
        }
        return next++;
    }

    std::string _name;
    Function _function;
    Identity _identity;
};

// A parameterless listener: an action.
using Action = Listener<>;

}  // namespace Platform
