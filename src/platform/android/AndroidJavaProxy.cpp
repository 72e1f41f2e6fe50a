#include "platform/android/AndroidJavaProxy.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaConversion.h"
#include "platform/android/JavaThread.h"

namespace Platform {

namespace {

// The Java object of a proxy: it carries the proxy and is of the interface's class.
class ProxyInstance : public JavaInstance {
public:
    explicit ProxyInstance(std::shared_ptr<AndroidJavaProxy> proxy)
        : JavaInstance(proxy->JavaInterface()), _proxy(std::move(proxy)) {}
    const std::shared_ptr<AndroidJavaProxy>& Proxy() const { return _proxy; }

private:
    std::shared_ptr<AndroidJavaProxy> _proxy;
};

}  // namespace

JavaValue AndroidJavaProxy::Invoke(std::string_view method, const JavaArguments&) {
    throw AndroidJavaException("java.lang.NoSuchMethodError", _javaInterface + "." + std::string(method));
}

JavaValue AndroidJavaProxy::ToJavaValue(std::shared_ptr<AndroidJavaProxy> proxy) {
    if (!proxy) return JavaNull{};
    return std::shared_ptr<JavaInstance>(std::make_shared<ProxyInstance>(std::move(proxy)));
}

std::shared_ptr<AndroidJavaProxy> AndroidJavaProxy::Expect(const JavaArguments& args, std::size_t index,
                                                           std::string_view javaInterface) {
    if (args.IsNull(index)) throw AndroidJavaException("java.lang.NullPointerException", javaInterface);
    const auto* instance = dynamic_cast<const ProxyInstance*>(args.Get<std::shared_ptr<JavaInstance>>(index).get());
    if (!instance || instance->Proxy()->JavaInterface() != javaInterface)
        throw AndroidJavaException(
            "java.lang.ClassCastException",
            args.Get<std::shared_ptr<JavaInstance>>(index)->ClassName() + " is no " + std::string(javaInterface));
    return instance->Proxy();
}

JavaValue JavaConversion::ProxyToJava(std::shared_ptr<AndroidJavaProxy> proxy) {
    return AndroidJavaProxy::ToJavaValue(std::move(proxy));
}

void AndroidJavaProxy::Post(std::shared_ptr<AndroidJavaProxy> proxy, std::string method, std::vector<JavaValue> args) {
    JavaThread::Post([proxy = std::move(proxy), method = std::move(method), args = std::move(args)] {
        proxy->Invoke(method, JavaArguments(method, args));
    });
}

}  // namespace Platform
