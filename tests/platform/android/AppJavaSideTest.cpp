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
#include "platform/android/AppUpdateManager.h"
#include "platform/android/CustomNativeView.h"
#include "platform/android/GmsTask.h"
#include "platform/android/JavaThread.h"
#include "platform/android/NativeFileManager.h"
#include "platform/android/PlayerActivity.h"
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
    JavaValue Invoke(std::string_view, const JavaArguments&) override {
        ++calls;
        return Platform::JavaNull{};
    }
    std::atomic<int> calls{0};
};

class AppJavaSideTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.device = device;
        return options;
    }
    static AndroidJavaObject Activity() {
        return AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
    }
    template <typename T>
    static T FileManager(const char* method) {
        return AndroidJavaClass(Platform::NativeFileManager::ClassName).CallStatic<T>(method, Activity());
    }

    Platform::DeviceProfile device;
};

TEST_F(AppJavaSideTest, ATaskCompletesOnTheJavaThreadAndTellsLateListenersToo) {
    AndroidJavaObject task = AndroidJavaClass(Platform::AppUpdateManager::FactoryClassName)
                                 .CallStatic<AndroidJavaObject>("create", Activity())
                                 .Call<AndroidJavaObject>("getAppUpdateInfo");
    auto completed = std::make_shared<Told>(GmsTask::CompleteListener);
    task.Call<AndroidJavaObject>("addOnCompleteListener", completed);
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    EXPECT_EQ(completed->calls, 1);
    EXPECT_TRUE(task.Call<bool>("isSuccessful"));
    EXPECT_EQ(task.Call<AndroidJavaObject>("getResult").Call<std::int32_t>("updateAvailability"),
              Platform::AppUpdateManager::UPDATE_NOT_AVAILABLE);
    task.Call<AndroidJavaObject>("addOnCompleteListener", completed);
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    EXPECT_EQ(completed->calls, 2) << "added after the completion";

    device.updateCheckFailure = "no store";
    RestartEngine();
    AndroidJavaObject failed = AndroidJavaClass(Platform::AppUpdateManager::FactoryClassName)
                                   .CallStatic<AndroidJavaObject>("create", Activity())
                                   .Call<AndroidJavaObject>("getAppUpdateInfo");
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    EXPECT_FALSE(failed.Call<bool>("isSuccessful"));
    EXPECT_EQ(failed.Call<AndroidJavaObject>("getException").Call<std::string>("getMessage"), "no store");
    EXPECT_EQ(JavaError([&] { failed.Call<AndroidJavaObject>("getResult"); }),
              "com.google.android.gms.tasks.RuntimeExecutionException: the task failed");
}

TEST_F(AppJavaSideTest, TheFileManagerMeasuresTheDevicesRealFilesOrFailsAsTheProfileSays) {
    const std::int64_t before = FileManager<std::int64_t>("getDataSize");
    std::ofstream(DataDir() / "note.bin", std::ios::binary) << std::string(5000, 'x');
    EXPECT_EQ(FileManager<std::int64_t>("getDataSize"), before + 5000);
    Platform::PlayerPrefs::SetInt("a", 1);
    Platform::PlayerPrefs::SetString("b", "two");
    EXPECT_EQ(FileManager<std::int32_t>("getPrefsKeyCount"), 2);
    EXPECT_GT(FileManager<std::int64_t>("getPrefsFileSize"), 0);
    EXPECT_GE(FileManager<std::int64_t>("getAllPrefsFileSize"), FileManager<std::int64_t>("getPrefsFileSize"));
    EXPECT_GT(FileManager<std::int64_t>("getAppSize"), 0) << "the packaged files";

    device.fileManagerFailure = "storage unmounted";
    RestartEngine();
    EXPECT_EQ(JavaError([] { FileManager<std::int64_t>("getCacheSize"); }), "java.io.IOException: storage unmounted");
}

TEST_F(AppJavaSideTest, NativeViewCallsAreWrittenWhereAPersonCanReadThem) {
    AndroidJavaObject view(Platform::CustomNativeView::ClassName, Activity());
    view.Call("createView", 120);
    view.Call("hideView");
    view.Call("destroyView");
    std::ifstream in(DataDir() / "android" / "native_views.jsonl");
    std::vector<json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "create");
    EXPECT_EQ(lines[0]["height"], 120);
    EXPECT_EQ(lines[1]["call"], "hide");
    EXPECT_EQ(lines[2]["call"], "destroy");
    EXPECT_EQ(lines[0]["view"], lines[2]["view"]);
}

TEST_F(AppJavaSideTest, TheAutoRotateSettingIsTheScreensSwitchReadThroughAContentResolver) {
    AndroidJavaClass settings(Platform::AndroidSettings::SystemClassName);
    const AndroidJavaObject resolver = Activity().Call<AndroidJavaObject>("getContentResolver");
    EXPECT_EQ(settings.CallStatic<std::int32_t>("getInt", resolver, "accelerometer_rotation", 0), 1);
    Platform::Screen::SetSystemAutoRotation(false);
    EXPECT_EQ(settings.CallStatic<std::int32_t>("getInt", resolver, "accelerometer_rotation", 0), 0);
    EXPECT_EQ(settings.CallStatic<std::int32_t>("getInt", resolver, "screen_brightness", 7), 7) << "the default";
    EXPECT_EQ(JavaError([&] { settings.CallStatic<std::int32_t>("getInt", Activity(), "accelerometer_rotation", 0); }),
              "java.lang.IllegalArgumentException: getInt: not a content resolver");
}

}  // namespace
