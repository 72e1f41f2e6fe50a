#pragma once
// The one place where the framework calls listeners it does not own: each listener alone, on a
// snapshot of its list, so that listeners added or removed meanwhile change the next pass only. A
// listener that throws goes to OnCatch, which writes "<method name> method is broken." under
// "CTX" through the SDK's logger; in a development build it then throws the failure on, which
// ends the pass, and otherwise the pass goes on with the next listener. (Reporting the failure to
// analytics comes with the analytics facade.)

#include <exception>
#include <string_view>

#include "framework/core/tools/Delegate.h"
#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"

namespace Velmo::Tamber::Tools {

class SafeListenerExtensions {
public:
    SafeListenerExtensions() = delete;

    static void SafeInvoke(const Platform::ListenerList<>& listeners) {
        Platform::ListenerList<>::Snapshot invocation = listeners.Invocation();
        for (const Platform::Action& listener : *invocation) SafeInvoke(listener);
    }

    // One listener; an empty one does nothing.
    static void SafeInvoke(const Platform::Action& listener) {
        if (!listener) return;
        try {
            listener();
        } catch (...) {
            OnCatch(std::current_exception(), listener.Name());
        }
    }

    // A bus listener with the payload (when its method takes it).
    template <typename TBase>
    static void SafeInvoke(const Delegate<TBase>& listener, TBase& payload) {
        if (!listener) return;
        try {
            listener(payload);
        } catch (...) {
            OnCatch(std::current_exception(), listener.Name());
        }
    }

    static void OnCatch(std::exception_ptr exception, std::string_view methodName);
};

}  // namespace Velmo::Tamber::Tools
