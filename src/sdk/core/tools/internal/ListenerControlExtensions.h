#pragma once
// Calls listeners so that one failing listener never stops the others. Every SDK event, and every
// relay of the host object and of the main-thread queue, goes through here.
//
// SafeInvoke takes the list's invocation list once and calls each listener in order with the
// arguments; a listener that throws goes to OnCatch and the next one runs. CleanInvoke does the
// same and returns the list without the listeners that threw (the caller keeps that list in place
// of its own). Both take no lock and run on the calling thread.
//
// OnCatch logs "<name> method is broken." under "EXEC". In a development build
// (Internal::Initializer::IsDebug) it then rethrows the exception to the caller of the invoke
// routine, so the remaining listeners do not run; otherwise it reports the innermost exception (a
// listener's own, inside any std::nested_exception wrappers) to the analytics service.

#include <exception>
#include <string_view>
#include <utility>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Tools::Internal {

class ListenerControlExtensions {
public:
    template <typename... Args, typename... Values>
    static void SafeInvoke(const ListenerList<Args...>& listeners, Values&&... arguments) {
        typename ListenerList<Args...>::Snapshot invocation = listeners.Invocation();
        for (const Listener<Args...>& listener : *invocation) Call(listener, arguments...);
    }

    // One listener; an empty one does nothing.
    template <typename... Args, typename... Values>
    static void SafeInvoke(const Listener<Args...>& listener, Values&&... arguments) {
        if (listener) Call(listener, arguments...);
    }

    template <typename... Args, typename... Values>
    [[nodiscard]] static ListenerList<Args...> CleanInvoke(const ListenerList<Args...>& listeners,
                                                           Values&&... arguments) {
        ListenerList<Args...> remaining = listeners;
        typename ListenerList<Args...>::Snapshot invocation = listeners.Invocation();
        for (const Listener<Args...>& listener : *invocation) {
            try {
                listener(arguments...);
            } catch (...) {
                remaining.Remove(listener);
                OnCatch(std::current_exception(), listener.Name());
            }
        }
        return remaining;
    }

    static void OnCatch(std::exception_ptr exception, std::string_view methodName);

private:
    template <typename... Args, typename... Values>
    static void Call(const Listener<Args...>& listener, Values&... arguments) {
        try {
            listener(arguments...);
        } catch (...) {
            OnCatch(std::current_exception(), listener.Name());
        }
    }
};

}  // namespace Velmo::Ostrel::Tools::Internal
