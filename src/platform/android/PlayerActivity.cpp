/*
 * Builds the two Java objects through which app code reaches the simulated device, the activity
 * and the application, as tables of methods that hand each call on to the device's other classes.
 * A caller starts at the class's static field, which gives the activity, and gets from there to
 * the application. Both objects are made on first use and then kept for the life of the process.
 * ExpectContext depends on that, since it knows a context by its being one of these two objects.
 */
#include "platform/android/PlayerActivity.h"

#include <string>

#include "platform/android/ActivityStarts.h"
#include "platform/android/AndroidAssetManager.h"
#include "platform/android/AndroidAudioManager.h"
#include "platform/android/AndroidBatteryManager.h"
#include "platform/android/AndroidIntent.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidPackageManager.h"
#include "platform/android/AndroidResources.h"
#include "platform/android/AndroidSettings.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/android/AndroidWindow.h"
#include "platform/android/AndroidWindowManager.h"
#include "platform/net/PackagedPath.h"

namespace Platform {

std::shared_ptr<const JavaClass> PlayerActivity::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    // The field is given as a function, not a value, so the class can be built before there is an
    // activity.
    javaClass->Statics().AddField("currentActivity", [] { return JavaValue(Current()); });
    return javaClass;
}

namespace {

// What the activity and the application both answer.
void AddContextMethods(JavaInstance& context) {
    context.Members().AddMethod("getPackageName", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(std::string(PackagedPath::PackageName));
    });
    // Application() must be called inside the lambda. Called while the methods are being added, it
    // would enter MakeApplication again while the static it fills is still being initialised.
    context.Members().AddMethod("getApplicationContext", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(PlayerActivity::Application());
    });
    context.Members().AddMethod("getContentResolver", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(AndroidSettings::ContentResolver());
    });
    context.Members().AddMethod("getPackageManager", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(AndroidPackageManager::MakeInstance());
    });
    context.Members().AddMethod("getResources", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(AndroidResources::MakeInstance());
    });
    // A null name and a name that matches no service both answer null instead of throwing, so
    // callers have to test the result.
    context.Members().AddMethod("getSystemService", [](const JavaArguments& args) {
        args.ExpectCount(1);
        if (args.IsNull(0)) return JavaValue(JavaNull{});
        const std::string& name = args.Get<std::string>(0);
        if (name == AndroidAudioManager::ServiceName) return JavaValue(AndroidAudioManager::MakeInstance());
        if (name == AndroidBatteryManager::ServiceName) return JavaValue(AndroidBatteryManager::MakeInstance());
        return JavaValue(JavaNull{});
    });
    context.Members().AddMethod("registerReceiver", &AndroidBatteryManager::RegisterReceiver);
}

JavaValue StartActivity(const JavaArguments& args) {
    args.ExpectCount(1);
    // The null is caught before the argument is read as an object, so the caller gets Java's own
    // exception type.
    if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "startActivity: intent");
    ActivityStarts::Start(AndroidIntent::From(args.Get<std::shared_ptr<JavaInstance>>(0)));
    return JavaNull{};
}

// The runnable runs on the UI thread: at once when called there, else posted to it.
JavaValue RunOnUiThread(const JavaArguments& args) {
    args.ExpectCount(1);
    std::shared_ptr<AndroidJavaProxy> runnable = AndroidJavaProxy::Expect(args, 0, "java.lang.Runnable");
    // The lambda holds its own reference to the proxy, which keeps the runnable alive until the UI
    // thread gets to it, after this call has returned.
    auto run = [runnable] { runnable->Invoke("run", JavaArguments("run", {})); };
    // On the UI thread the work is finished before the call returns. From another thread the call
    // returns after posting and doesn't wait for it.
    if (AndroidUiThread::IsCurrent())
        run();
    else
        AndroidUiThread::Post(std::move(run));
    return JavaNull{};
}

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
    activity->Members().AddMethod("getWindow", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(AndroidWindow::MakeInstance());
    });
    activity->Members().AddMethod("startActivity", &StartActivity);
    activity->Members().AddMethod("runOnUiThread", &RunOnUiThread);
    AddContextMethods(*activity);
    return activity;
}

std::shared_ptr<JavaInstance> MakeApplication() {
    auto application = std::make_shared<JavaInstance>(std::string(PlayerActivity::ApplicationClassName));
    // The application gets the shared methods only; assets, windows, startActivity and
    // runOnUiThread belong to the activity.
    AddContextMethods(*application);
    return application;
}

}  // namespace

const std::shared_ptr<JavaInstance>& PlayerActivity::Current() {
    static const std::shared_ptr<JavaInstance> activity = MakeActivity();
    return activity;
}

const std::shared_ptr<JavaInstance>& PlayerActivity::Application() {
    static const std::shared_ptr<JavaInstance> application = MakeApplication();
    return application;
}

void PlayerActivity::ExpectContext(const JavaArguments& args, std::size_t index) {
    if (args.IsNull(index)) throw AndroidJavaException("java.lang.NullPointerException", "a context is needed");
    const auto& object = args.Get<std::shared_ptr<JavaInstance>>(index);
    // The comparison is by identity, not by class name: another JavaInstance made with the
    // activity's class name is still refused.
    if (object != Current() && object != Application())
        throw AndroidJavaException("java.lang.IllegalArgumentException",
                                   "not an android.content.Context: " + JavaTypeName(JavaValue(object)));
}

}  // namespace Platform
