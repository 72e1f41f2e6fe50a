/*
 * Exercises the Java classes an app calls through the bridge: the update check and its task, the
 * file manager, the native view, the system settings and the window. The tests make the calls on
 * their own thread, then wait for the Java or UI thread to go idle before reading what those
 * threads did. The device profile in the fixture decides how the calls turn out, and it is read
 * when the engine is made, so a test that changes it restarts the engine. Recorded calls are read
 * back as one JSON object per line.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidSettings.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/android/AndroidWindow.h"
#include "platform/android/AppUpdateManager.h"
#include "platform/android/CustomNativeView.h"
#include "platform/android/GmsTask.h"
#include "platform/android/JavaThread.h"
#include "platform/android/NativeFileManager.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/DeviceScript.h"
#include "platform/render/Screen.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/JavaError.h"
#include "support/PlatformTest.h"

namespace {

using nlohmann::json;
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::GmsTask;
using Platform::JavaArguments;
using Platform::JavaValue;
using Testing::JavaError;

// Counts the calls of the one method it stands for.
class Told : public Platform::AndroidJavaProxy {
public:
    explicit Told(std::string_view javaInterface) : AndroidJavaProxy(std::string(javaInterface)) {}
    // Counts whichever method is called, without looking at its name, so it fits interfaces with a
    // single method.
    JavaValue Invoke(std::string_view, const JavaArguments&) override {
        ++calls;
        return Platform::JavaNull{};
    }
    // Atomic because the call can come on the Java thread while the test reads on its own.
    std::atomic<int> calls{0};
};

class AppJavaSideTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        // The profile is handed over when the options are made. Changing the member later has no
        // effect until RestartEngine makes them again.
        options.device = device;
        return options;
    }
    static AndroidJavaObject Activity() {
        return AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
    }
    // The type argument is the Java return type the caller expects, such as a 64-bit size or a
    // 32-bit count.
    template <typename T>
    static T FileManager(const char* method) {
        return AndroidJavaClass(Platform::NativeFileManager::ClassName).CallStatic<T>(method, Activity());
    }

    Platform::DeviceProfile device;
};

TEST_F(AppJavaSideTest, ATaskCompletesOnTheJavaThreadAndTellsLateListenersToo) {
    // Tasks come from the chain an app uses: the factory's "create", then the manager's
    // "getAppUpdateInfo".
    AndroidJavaObject task = AndroidJavaClass(Platform::AppUpdateManager::FactoryClassName)
                                 .CallStatic<AndroidJavaObject>("create", Activity())
                                 .Call<AndroidJavaObject>("getAppUpdateInfo");
    auto completed = std::make_shared<Told>(GmsTask::CompleteListener);
    task.Call<AndroidJavaObject>("addOnCompleteListener", completed);
    // The listener runs on the Java thread, so the count means nothing until that thread is idle.
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    EXPECT_EQ(completed->calls, 1);
    EXPECT_TRUE(task.Call<bool>("isSuccessful"));
    EXPECT_EQ(task.Call<AndroidJavaObject>("getResult").Call<std::int32_t>("updateAvailability"),
              Platform::AppUpdateManager::UPDATE_NOT_AVAILABLE);
    // The same listener is added again to a task that is already complete. It is told once more,
    // which brings the count from 1 to 2.
    task.Call<AndroidJavaObject>("addOnCompleteListener", completed);
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    EXPECT_EQ(completed->calls, 2) << "added after the completion";

    // A non-empty failure text in the profile makes the check fail with that text as its message.
    device.updateCheckFailure = "no store";
    RestartEngine();
    // A new task is needed, since the first one belongs to the engine before the restart.
    AndroidJavaObject failed = AndroidJavaClass(Platform::AppUpdateManager::FactoryClassName)
                                   .CallStatic<AndroidJavaObject>("create", Activity())
                                   .Call<AndroidJavaObject>("getAppUpdateInfo");
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    EXPECT_FALSE(failed.Call<bool>("isSuccessful"));
    EXPECT_EQ(failed.Call<AndroidJavaObject>("getException").Call<std::string>("getMessage"), "no store");
    // Asking a failed task for its result throws a wrapper with a fixed text. The cause is read
    // through getException, as above.
    EXPECT_EQ(JavaError([&] { failed.Call<AndroidJavaObject>("getResult"); }),
              "com.google.android.gms.tasks.RuntimeExecutionException: the task failed");
}

TEST_F(AppJavaSideTest, TheFileManagerMeasuresTheDevicesRealFilesOrFailsAsTheProfileSays) {
    // The folder may already hold files of the engine, so the test compares with this first size
    // and not with zero.
    const std::int64_t before = FileManager<std::int64_t>("getDataSize");
    // 5000 characters of one byte each, written in binary mode, add exactly 5000 bytes.
    std::ofstream(DataDir() / "note.bin", std::ios::binary) << std::string(5000, 'x');
    EXPECT_EQ(FileManager<std::int64_t>("getDataSize"), before + 5000);
    Platform::PlayerPrefs::SetInt("a", 1);
    Platform::PlayerPrefs::SetString("b", "two");
    EXPECT_EQ(FileManager<std::int32_t>("getPrefsKeyCount"), 2);
    EXPECT_GT(FileManager<std::int64_t>("getPrefsFileSize"), 0);
    // The second size is that of one preferences file and the first covers them all, so they may
    // be equal.
    EXPECT_GE(FileManager<std::int64_t>("getAllPrefsFileSize"), FileManager<std::int64_t>("getPrefsFileSize"));
    EXPECT_GT(FileManager<std::int64_t>("getAppSize"), 0) << "the packaged files";

    // With this set the file manager throws in place of answering, and the text becomes the
    // message of the Java IOException.
    device.fileManagerFailure = "storage unmounted";
    RestartEngine();
    EXPECT_EQ(JavaError([] { FileManager<std::int64_t>("getCacheSize"); }), "java.io.IOException: storage unmounted");
}

TEST_F(AppJavaSideTest, NativeViewCallsAreWrittenWhereAPersonCanReadThem) {
    // The view takes the activity as its constructor argument, as Android views take their
    // context.
    AndroidJavaObject view(Platform::CustomNativeView::ClassName, Activity());
    view.Call("createView", 120);
    view.Call("hideView");
    view.Call("destroyView");
    std::ifstream in(DataDir() / "android" / "native_views.jsonl");
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    // One line per call, in the order of the calls.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "create");
    EXPECT_EQ(lines[0]["height"], 120);
    EXPECT_EQ(lines[1]["call"], "hide");
    EXPECT_EQ(lines[2]["call"], "destroy");
    // The same view number on the first and the last line lets a reader follow one view through
    // the file.
    EXPECT_EQ(lines[0]["view"], lines[2]["view"]);
}

TEST_F(AppJavaSideTest, TheAutoRotateSettingIsTheScreensSwitchReadThroughAContentResolver) {
    AndroidJavaClass settings(Platform::AndroidSettings::SystemClassName);
    const AndroidJavaObject resolver = Activity().Call<AndroidJavaObject>("getContentResolver");
    // The last argument is the value returned when the setting is unknown. It is 0 here, so the 1
    // must come from the screen's switch.
    EXPECT_EQ(settings.CallStatic<std::int32_t>("getInt", resolver, "accelerometer_rotation", 0), 1);
    Platform::Screen::SetSystemAutoRotation(false);
    EXPECT_EQ(settings.CallStatic<std::int32_t>("getInt", resolver, "accelerometer_rotation", 0), 0);
    // A name that is not known gives back the caller's default and does not throw.
    EXPECT_EQ(settings.CallStatic<std::int32_t>("getInt", resolver, "font_scale", 7), 7) << "the default";
    // The activity stands where the resolver belongs, and the argument's class is checked before
    // the setting is looked up.
    EXPECT_EQ(JavaError([&] { settings.CallStatic<std::int32_t>("getInt", Activity(), "accelerometer_rotation", 0); }),
              "java.lang.IllegalArgumentException: getInt: not a content resolver");
}

TEST_F(AppJavaSideTest, TheBrightnessSettingIsTheDevicesAndTheScriptLineChangesIt) {
    AndroidJavaClass settings(Platform::AndroidSettings::SystemClassName);
    const AndroidJavaObject resolver = Activity().Call<AndroidJavaObject>("getContentResolver");
    // The default 7 differs from each value expected below, so a setting that was not found would
    // show.
    auto brightness = [&] { return settings.CallStatic<std::int32_t>("getInt", resolver, "screen_brightness", 7); };
    EXPECT_EQ(brightness(), 128) << "a new device's";
    // Two lines due at different times, with an extra space in the second that the parser accepts.
    Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 brightness 40\nat 1 brightness  255\n", "s");
    // At time 0 only the first line is due, so the brightness is 40 and not yet 255.
    script.ApplyDue(Engine(), 0);
    EXPECT_EQ(brightness(), 40);
    script.ApplyDue(Engine(), 1);
    EXPECT_EQ(brightness(), 255);
    // These are refused while parsing, before anything is applied: no value, one above 255, one
    // below 0, a fraction, and two values.
    for (const char* text : {"at 1 brightness\n", "at 1 brightness 256\n", "at 1 brightness -1\n",
                             "at 1 brightness 0.5\n", "at 1 brightness 1 2\n"})
        EXPECT_THROW(Platform::DeviceScript::Parse(text, "s"), Platform::DeviceScriptError) << text;
}

TEST_F(AppJavaSideTest, TheWindowsBrightnessAttributeAppliesOnTheUiThreadAndIsRecorded) {
    using Platform::AndroidWindow;
    const AndroidJavaObject window = Activity().Call<AndroidJavaObject>("getWindow");
    // This is a copy of the window's attributes. Setting a field changes the copy, and the window
    // follows only when it is handed to setAttributes.
    const AndroidJavaObject attributes = window.Call<AndroidJavaObject>("getAttributes");
    EXPECT_EQ(attributes.ClassName(), "android.view.WindowManager$LayoutParams");
    EXPECT_EQ(attributes.Get<float>("screenBrightness"), -1.0f) << "the system's brightness";
    attributes.Set("screenBrightness", 0.75f);
    EXPECT_EQ(attributes.Get<float>("screenBrightness"), 0.75f);
    EXPECT_EQ(AndroidWindow::ScreenBrightness(), -1.0f) << "a copy until applied";
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with that class name.
    EXPECT_EQ(JavaError([&] { window.Call("setAttributes", attributes); }).rfind(
                  "android.view.ViewRootImpl$CalledFromWrongThreadException", 0),
              0u);
    // A field keeps its type, and the message names both the expected and the given one.
    EXPECT_EQ(JavaError([&] { attributes.Set("screenBrightness", std::string("bright")); }),
              "java.lang.IllegalArgumentException: screenBrightness is a float, not a String");
    std::string uiError;
    // The exception is caught inside the posted work and its text carried out in uiError, which
    // the test reads after WaitIdle.
    Platform::AndroidUiThread::Post([&] {
        try {
            window.Call("setAttributes", attributes);
            // An empty object reaches Java as null. It comes after the valid call, so the checks
            // below also show that the failure leaves the applied value in place.
            window.Call("setAttributes", AndroidJavaObject());
        } catch (const Platform::AndroidJavaException& e) {
            uiError = e.what();
        }
    });
    ASSERT_TRUE(Platform::AndroidUiThread::WaitIdle());
    EXPECT_EQ(uiError, "java.lang.NullPointerException: setAttributes: params");
    EXPECT_EQ(AndroidWindow::ScreenBrightness(), 0.75f);
    // A fresh copy from the window carries the new value.
    EXPECT_EQ(window.Call<AndroidJavaObject>("getAttributes").Get<float>("screenBrightness"), 0.75f);
    std::ifstream calls(AndroidWindow::CallsFilePath());
    std::string line;
    ASSERT_TRUE(std::getline(calls, line));
    EXPECT_EQ(json::parse(line), json::parse(R"({"call": "setAttributes", "screenBrightness": 0.75})"));
    // The call on the wrong thread and the one with null were refused, so neither left a line.
    EXPECT_FALSE(std::getline(calls, line)) << "one line per applied change";
}

TEST_F(AppJavaSideTest, WritingAFinalOrMissingFieldIsAJavaError) {
    auto instance = std::make_shared<Platform::JavaInstance>("x.Thing");
    // The field is given a way to be read but none to be written, which makes it final on the Java
    // side.
    instance->Members().AddField("size", [] { return JavaValue(std::int32_t{3}); });
    const AndroidJavaObject thing(instance);
    EXPECT_EQ(JavaError([&] { thing.Set("size", 4); }), "java.lang.IllegalAccessException: x.Thing.size is final");
    EXPECT_EQ(JavaError([&] { thing.Set("colour", 4); }), "java.lang.NoSuchFieldError: x.Thing.colour");
    // The refused writes left the value as it was.
    EXPECT_EQ(thing.Get<std::int32_t>("size"), 3);
}

}  // namespace
