#include "platform/android/AndroidIntentFilter.h"

#include <cstdint>

#include "platform/android/AndroidJavaException.h"

namespace Platform {

namespace {

class FilterInstance : public JavaInstance {
public:
    explicit FilterInstance(std::string action)
        : JavaInstance(std::string(AndroidIntentFilter::ClassName)), _action(std::move(action)) {
        Members().AddMethod("getAction", [this](const JavaArguments& args) {
            args.ExpectCount(1);
            if (args.Get<std::int32_t>(0) != 0)
                throw AndroidJavaException("java.lang.IndexOutOfBoundsException", "the filter has one action");
            return JavaValue(_action);
        });
    }
    const std::string& Action() const { return _action; }

private:
    const std::string _action;
};

}  // namespace

std::shared_ptr<const JavaClass> AndroidIntentFilter::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->SetConstructor([](const JavaArguments& args) -> std::shared_ptr<JavaInstance> {
        args.ExpectCount(1);
        if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "IntentFilter: action");
        return std::make_shared<FilterInstance>(args.Get<std::string>(0));
    });
    return javaClass;
}

const std::string* AndroidIntentFilter::ActionOf(const std::shared_ptr<JavaInstance>& object) {
    const auto* filter = dynamic_cast<const FilterInstance*>(object.get());
    return filter ? &filter->Action() : nullptr;
}

}  // namespace Platform
