#pragma once
// A listener of a bus: a platform listener that takes no argument or one payload reference,
// called with a payload of the bus's base type. It keeps its listener's identity, so following the
// same listener twice is seen as the same delegate and unfollowing finds it; a listener that takes
// the payload as one of its interfaces is reached through a cross cast, which throws std::bad_cast
// for a payload without that interface.

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "platform/object/Listener.h"

namespace Velmo::Tamber::Tools {

template <typename TBase>
class Delegate {
public:
    Delegate() = default;

    template <typename... Args>
    static Delegate Of(const Platform::Listener<Args...>& listener) {
        static_assert(sizeof...(Args) <= 1, "a bus listener takes no argument or the payload");
        if constexpr (sizeof...(Args) == 1) {
            static_assert((std::is_lvalue_reference_v<Args> && ...), "a bus listener takes the payload by reference");
        }
        Delegate made;
        made._holder = std::make_shared<const Holder<Args...>>(listener);
        return made;
    }

    explicit operator bool() const { return _holder != nullptr; }
    const std::string& Name() const;
    // Whether the listener's method takes the payload.
    bool TakesArgument() const { return _holder && _holder->TakesArgument(); }

    // Calls the listener, with the payload when it takes it.
    void operator()(TBase& payload) const {
        if (_holder) _holder->Invoke(payload);
    }

    bool operator==(const Delegate& other) const {
        if (!_holder || !other._holder) return _holder == other._holder;
        return _holder->Equals(*other._holder);
    }
    std::size_t Hash() const { return _holder ? _holder->Hash() : 0; }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
        virtual void Invoke(TBase& payload) const = 0;
        virtual bool Equals(const HolderBase& other) const = 0;
        virtual std::size_t Hash() const = 0;
        virtual const std::string& Name() const = 0;
        virtual bool TakesArgument() const = 0;
    };

    template <typename... Args>
    struct Holder final : HolderBase {
        explicit Holder(Platform::Listener<Args...> listener) : listener(std::move(listener)) {}

        void Invoke(TBase& payload) const override {
            if constexpr (sizeof...(Args) == 0) {
                listener();
            } else {
                using Payload = std::remove_reference_t<std::tuple_element_t<0, std::tuple<Args...>>>;
                if constexpr (std::is_base_of_v<TBase, std::remove_cv_t<Payload>>)
                    listener(static_cast<Payload&>(payload));
                else
                    listener(dynamic_cast<Payload&>(payload));
            }
        }
        bool Equals(const HolderBase& other) const override {
            auto* same = dynamic_cast<const Holder*>(&other);
            return same && same->listener == listener;
        }
        std::size_t Hash() const override { return listener.Hash() ^ typeid(Holder).hash_code(); }
        const std::string& Name() const override { return listener.Name(); }
        bool TakesArgument() const override { return sizeof...(Args) == 1; }

        Platform::Listener<Args...> listener;
    };

    std::shared_ptr<const HolderBase> _holder;
};

template <typename TBase>
const std::string& Delegate<TBase>::Name() const {
    static const std::string none;
    return _holder ? _holder->Name() : none;
}

}  // namespace Velmo::Tamber::Tools

template <typename TBase>
struct std::hash<Velmo::Tamber::Tools::Delegate<TBase>> {
    std::size_t operator()(const Velmo::Tamber::Tools::Delegate<TBase>& delegate) const { return delegate.Hash(); }
};
