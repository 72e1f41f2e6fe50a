#pragma once
// A script's object that implements a Java interface for the Java side: a callback or listener a
// Java method is given, as the engine's proxies are. Derive, name the interface, and answer the
// methods the Java side calls in Invoke. Passed as an argument of a Java call (as a
// std::shared_ptr, which the Java side keeps for as long as it needs it), it arrives there as an
// object of the interface's class; the Java side calls it through Post, which runs Invoke on the
// device's Java thread (JavaThread.h), never on the caller's thread and never on the main thread.
//
//   class Done : public AndroidJavaProxy {
//   public:
//       Done() : AndroidJavaProxy("com.example.Callback") {}
//       JavaValue Invoke(std::string_view method, const JavaArguments& args) override;
//   };
//   manager.Call("start", std::make_shared<Done>());

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaArguments.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/JavaValue.h"

namespace Platform {

class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string javaInterface) : _javaInterface(std::move(javaInterface)) {}
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    const std::string& JavaInterface() const { return _javaInterface; }

    // A method of the interface, called on the Java thread. The default answers none: a method the
    // proxy does not implement throws AndroidJavaException java.lang.NoSuchMethodError.
    virtual JavaValue Invoke(std::string_view method, const JavaArguments& args);

    // The Java object standing for the proxy, as a call's argument (a Java null for none).
    static JavaValue ToJavaValue(std::shared_ptr<AndroidJavaProxy> proxy);

    // For the Java side: the proxy an argument holds, checked to implement the interface; throws
    // AndroidJavaException (java.lang.NullPointerException for a null, java.lang.ClassCastException
    // for anything else) as a Java method given the wrong object would.
    static std::shared_ptr<AndroidJavaProxy> Expect(const JavaArguments& args, std::size_t index,
                                                    std::string_view javaInterface);
    // For the Java side: calls the method of the proxy on the Java thread, later.
    static void Post(std::shared_ptr<AndroidJavaProxy> proxy, std::string method, std::vector<JavaValue> args);

private:
    std::string _javaInterface;
};

}  // namespace Platform
