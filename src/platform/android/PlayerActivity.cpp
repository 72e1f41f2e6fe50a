#include "platform/android/PlayerActivity.h"

#include <string>

namespace Platform {

std::shared_ptr<const JavaClass> PlayerActivity::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddField("currentActivity", [] { return JavaValue(Current()); });
    return javaClass;
}

const std::shared_ptr<JavaInstance>& PlayerActivity::Current() {
    static const std::shared_ptr<JavaInstance> activity = std::make_shared<JavaInstance>(std::string(ClassName));
    return activity;
}

}  // namespace Platform
