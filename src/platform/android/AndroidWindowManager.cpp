/*
 * Makes the window manager and its display, whose getMetrics writes the current metrics into the
 * object the caller passes and returns null.
 */
#include "platform/android/AndroidWindowManager.h"

#include <string>

#include "platform/android/AndroidDisplayMetrics.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/app/Engine.h"

namespace Platform {

namespace {

JavaValue GetMetrics(const JavaArguments& args) {
    args.ExpectCount(1);
    // Both checks come before Fill, so a call refused here leaves the caller's object untouched; a
    // null argument is reported ahead of a missing engine.
    if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "getMetrics: outMetrics");
    if (!Engine::TryInstance()) throw AndroidJavaException("java.lang.IllegalStateException", "the display is not attached");
    AndroidDisplayMetrics::Fill(args.Get<std::shared_ptr<JavaInstance>>(0), AndroidDisplayMetrics::Current());
    return JavaNull{};
}

std::shared_ptr<JavaInstance> MakeDisplay() {
    auto display = std::make_shared<JavaInstance>(std::string(AndroidWindowManager::DisplayClassName));
    display->Members().AddMethod("getMetrics", &GetMetrics);
    return display;
}

}  // namespace

std::shared_ptr<JavaInstance> AndroidWindowManager::MakeInstance() {
    auto manager = std::make_shared<JavaInstance>(std::string(ClassName));
    // A new display is made for each call; it holds no data of its own, so two of them answer
    // alike.
    manager->Members().AddMethod("getDefaultDisplay", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(MakeDisplay());
    });
    return manager;
}

}  // namespace Platform
