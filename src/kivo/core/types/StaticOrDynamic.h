#pragma once
// A fixed value or a provider asked on every read, so a user can follow a moving target as
// easily as a fixed one.

#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace Kivo::Core::Types {

template <typename T>
class StaticOrDynamic {
public:
    using Provider = std::function<T()>;

    StaticOrDynamic(T staticValue) : _static(std::move(staticValue)) {}
    // An empty provider reads as the default of T.
    StaticOrDynamic(Provider dynamicValue) : _static(), _dynamic(std::move(dynamicValue)), _isDynamic(true) {}
    // Any callable giving a T is a provider, also where it would convert to T (a lambda to bool).
    template <typename F>
        requires(!std::same_as<std::remove_cvref_t<F>, StaticOrDynamic> && !std::same_as<std::remove_cvref_t<F>, T> &&
                 !std::same_as<std::remove_cvref_t<F>, Provider> && std::is_invocable_r_v<T, F&>)
    StaticOrDynamic(F&& dynamicValue) : StaticOrDynamic(Provider(std::forward<F>(dynamicValue))) {}

    // Asks the provider each time; nothing is cached.
    T Value() const {
        if (!_isDynamic) return _static;
        return _dynamic ? _dynamic() : T();
    }

private:
    T _static;
    Provider _dynamic;
    bool _isDynamic = false;
};

}  // namespace Kivo::Core::Types
