#pragma once
// A Java interface proxy that carries one callback of the SDK. The Java side calls its one method
// on a Java thread; the proxy does no work there: it takes the arguments and queues one action on
// the main thread (MainThreadDispatcher), which calls the callback through SafeInvoke when it is
// set. Texts arrive as they are (a Java null as the empty text), ints as they are, objects as the
// Java value holding them.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/android/AndroidJavaProxy.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

namespace Velmo::Ostrel::Android {

template <typename... Args>
class JavaCallbackProxy : public Platform::AndroidJavaProxy {
public:
    using Callback = Tools::Internal::Listener<Args...>;

    JavaCallbackProxy(std::string_view javaInterface, std::string_view method, Callback callback)
        : AndroidJavaProxy(std::string(javaInterface)), _method(method), _callback(std::move(callback)) {}

    Platform::JavaValue Invoke(std::string_view method, const Platform::JavaArguments& args) override {
        if (method != _method) return AndroidJavaProxy::Invoke(method, args);
        args.ExpectCount(sizeof...(Args));
        Deliver(args, std::index_sequence_for<Args...>{});
        return Platform::JavaNull{};
    }

private:
    template <typename T>
    static T Argument(const Platform::JavaArguments& args, std::size_t index) {
        if constexpr (std::is_same_v<T, std::string>)
            return args.IsNull(index) ? std::string() : args.Get<std::string>(index);
        else if constexpr (std::is_same_v<T, int>)
            return args.Get<std::int32_t>(index);
        else
            return args.At(index);
    }

    template <std::size_t... I>
    void Deliver(const Platform::JavaArguments& args, std::index_sequence<I...>) {
        Tools::Misc::MainThreadDispatcher::Enqueue(Tools::Internal::Action(
            _method, [callback = _callback, values = std::make_tuple(Argument<Args>(args, I)...)] {
                std::apply(
                    [&](const auto&... value) {
                        Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, value...);
                    },
                    values);
            }));
    }

    std::string _method;
    Callback _callback;
};

}  // namespace Velmo::Ostrel::Android
