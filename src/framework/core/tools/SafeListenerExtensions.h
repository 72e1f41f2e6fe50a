#pragma once
// The one place where the framework calls listeners it does not own: each listener alone, on a
// snapshot of its list, so that listeners added or removed meanwhile change the next pass only. An
// empty listener, list or function is allowed everywhere and does nothing.
//
//   SafeInvoke (list or one listener, 0 to 3 arguments)   each listener with the arguments
//   SafeInvoke (bus delegates and their payload)          each delegate with the payload
//   CleanInvoke (list, 0 to 3 arguments)                   the same; returns the list without the
//                                                          listeners that threw (empty when none
//                                                          is left)
//   SafeInvoke (function, 0 to 3 arguments)                its result; the result type's default
//                                                          value after a failure
//
// A listener that throws goes to OnCatch, which writes "<method name> method is broken." under
// "CTX" through the log facade; in a development build it then throws the failure on, which ends
// the pass, and otherwise it reports the innermost failure (inside any std::nested_exception
// wrappers) through the analytics facade, and the pass goes on with the next listener.

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/tools/Delegate.h"
#include "framework/core/tools/Function.h"
#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"

namespace Velmo::Tamber::Tools {

class SafeListenerExtensions {
public:
    SafeListenerExtensions() = delete;

    template <typename... Args, typename... Values>
        requires(sizeof...(Args) <= 3)
    static void SafeInvoke(const Platform::ListenerList<Args...>& listeners, Values&&... arguments) {
        typename Platform::ListenerList<Args...>::Snapshot invocation = listeners.Invocation();
        for (const Platform::Listener<Args...>& listener : *invocation) Call(listener, arguments...);
    }

    template <typename... Args, typename... Values>
        requires(sizeof...(Args) <= 3)
    static void SafeInvoke(const Platform::Listener<Args...>& listener, Values&&... arguments) {
        if (listener) Call(listener, arguments...);
    }

    // A bus's listeners, in the order given, each with the payload when its method takes it.
    template <typename TBase>
    static void SafeInvoke(const std::vector<Delegate<TBase>>& listeners, TBase& payload) {
        for (const Delegate<TBase>& listener : listeners) SafeInvoke(listener, payload);
    }
    template <typename TBase>
    static void SafeInvoke(const Delegate<TBase>& listener, TBase& payload) {
        if (!listener) return;
        try {
            listener(payload);
        } catch (...) {
            OnCatch(std::current_exception(), listener.Name());
        }
    }

    template <typename... Args, typename... Values>
        requires(sizeof...(Args) <= 3)
    [[nodiscard]] static Platform::ListenerList<Args...> CleanInvoke(const Platform::ListenerList<Args...>& listeners,
                                                                     Values&&... arguments) {
        Platform::ListenerList<Args...> remaining = listeners;
        typename Platform::ListenerList<Args...>::Snapshot invocation = listeners.Invocation();
        for (const Platform::Listener<Args...>& listener : *invocation) {
            try {
                listener(arguments...);
            } catch (...) {
                remaining.Remove(listener);
                OnCatch(std::current_exception(), listener.Name());
            }
        }
        return remaining;
    }

    template <typename R, typename... Args, typename... Values>
        requires(sizeof...(Args) <= 3)
    static R SafeInvoke(const Function<R, Args...>& function, Values&&... arguments) {
        if (!function) return R{};
        try {
            return function(std::forward<Values>(arguments)...);
        } catch (...) {
            OnCatch(std::current_exception(), function.Name());
            return R{};
        }
    }

    static void OnCatch(std::exception_ptr exception, std::string_view methodName);

private:
    template <typename... Args, typename... Values>
    static void Call(const Platform::Listener<Args...>& listener, Values&... arguments) {
        try {
            listener(arguments...);
        } catch (...) {
            OnCatch(std::current_exception(), listener.Name());
        }
    }
};

}  // namespace Velmo::Tamber::Tools
