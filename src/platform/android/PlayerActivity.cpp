#include "platform/android/PlayerActivity.h"

#include <string>

#include "platform/android/AndroidAssetManager.h"
#include "platform/android/AndroidWindowManager.h"

namespace Platform {

std::shared_ptr<const JavaClass> PlayerActivity::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddField("currentActivity", [] { return JavaValue(Current()); });
    return javaClass;
}

namespace {

std::shared_ptr<JavaInstance> MakeActivity() {
    auto activity = std::make_shared<JavaInstance>(std::string(PlayerActivity::ClassName));
    activity->Members().AddMethod("getAssets", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(AndroidAssetManager::MakeInstance());
    });
    activity->Members().AddMethod("getWindowManager", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(AndroidWindowManager::MakeInstance());
    });
    return activity;
}

}  // namespace

const std::shared_ptr<JavaInstance>& PlayerActivity::Current() {
    static const std::shared_ptr<JavaInstance> activity = MakeActivity();
    return activity;
}

}  // namespace Platform
