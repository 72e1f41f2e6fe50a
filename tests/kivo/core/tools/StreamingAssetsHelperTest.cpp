#include "kivo/core/tools/StreamingAssetsHelper.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaReference.h"
#include "platform/android/PlayerActivity.h"
#include "platform/object/Exceptions.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Tools::StreamingAssetsHelper;
using Names = std::vector<std::string>;

// Package URLs as the device gives them.
std::string Packaged(const std::string& relative) { return "jar:file:///data/app/base.apk!/assets/" + relative; }

// A package of levels/one.bundle, levels/two.bundle and manifest.json, with secret.txt beside it.
class StreamingAssetsHelperTest : public Testing::LoggingTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = LoggingTest::MakeOptions();
        options.platform = platform;
        options.readOnlyDataPath = TempDir() / "package";
        fs::create_directories(options.readOnlyDataPath / "levels");
        for (const char* file : {"levels/two.bundle", "levels/one.bundle", "manifest.json"})
            std::ofstream(options.readOnlyDataPath / file) << file;
        std::ofstream(TempDir() / "secret.txt") << "not packaged";
        fs::create_symlink(TempDir() / "secret.txt", options.readOnlyDataPath / "link.txt");
        return options;
    }

    fs::path Package() const { return TempDir() / "package"; }

    // The player class with an activity whose asset manager's operations throw what f throws.
    static void BreakAssetManager(const std::function<Platform::JavaValue()>& fail) {
        auto assets = std::make_shared<Platform::JavaInstance>("android.content.res.AssetManager");
        assets->Members().AddMethod("list", [fail](const Platform::JavaArguments&) { return fail(); });
        assets->Members().AddMethod("open", [fail](const Platform::JavaArguments&) { return fail(); });
        auto activity = std::make_shared<Platform::JavaInstance>(std::string(Platform::PlayerActivity::ClassName));
        activity->Members().AddMethod("getAssets", [assets](const Platform::JavaArguments&) {
            return Platform::JavaValue(assets);
        });
        ReplaceActivity(Platform::JavaValue(activity));
    }

    static void ReplaceActivity(Platform::JavaValue activity) {
        auto player = std::make_shared<Platform::JavaClass>(std::string(Platform::PlayerActivity::ClassName));
        player->Statics().AddField("currentActivity", [activity] { return activity; });
        Platform::JavaClassRegistry::Register(player);
    }

    void TearDown() override {
        Platform::JavaClassRegistry::Register(Platform::PlayerActivity::MakeClass());
        LoggingTest::TearDown();
    }

    Platform::RuntimePlatform platform = Platform::RuntimePlatform::Android;
};

TEST(StreamingAssetsPathTest, TheRelativePathFollowsTheFirstAssetsMarker) {
    struct Case {
        const char* full;
        const char* relative;
    };
    for (const Case& c : std::vector<Case>{{"jar:file:///base.apk!/assets/levels/a.txt", "levels/a.txt"},
                                           {"jar:file:///base.apk!/assets/", ""},
                                           {"a!/assets/b!/assets/c", "b!/assets/c"},
                                           {"/data/levels/a.txt", "/data/levels/a.txt"},
                                           {"", ""}})
        EXPECT_EQ(StreamingAssetsHelper::GetRelativeStreamingPath(c.full), c.relative) << c.full;
}

TEST_F(StreamingAssetsHelperTest, OnTheDeviceTheAssetManagerTellsWhatIsPackaged) {
    const int live = Platform::JavaReferenceCount::Live();
    EXPECT_TRUE(StreamingAssetsHelper::FileExists(Packaged("levels/one.bundle")));
    EXPECT_TRUE(StreamingAssetsHelper::FileExists(Packaged("manifest.json")));
    EXPECT_FALSE(StreamingAssetsHelper::FileExists(Packaged("levels/three.bundle")));
    EXPECT_FALSE(StreamingAssetsHelper::FileExists(Packaged("levels"))) << "a folder is no file";
    EXPECT_EQ(StreamingAssetsHelper::ListDirectoryEntries(Packaged("levels")), (Names{"one.bundle", "two.bundle"}));
    EXPECT_EQ(StreamingAssetsHelper::ListDirectoryEntries(Packaged("")),
              (Names{"levels", "link.txt", "manifest.json"}));
    EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(Packaged("missing")).empty());
    EXPECT_EQ(Platform::JavaReferenceCount::Live(), live) << "every Java object taken is released";
}

TEST_F(StreamingAssetsHelperTest, NamesFromOutsideThePackageReachNothing) {
    const std::string absolute = (TempDir() / "secret.txt").string();
    for (const std::string& path : {Packaged("../secret.txt"), Packaged("levels/../../secret.txt"),
                                    Packaged("link.txt"), absolute, "jar:file:///base.apk!/assets/" + absolute}) {
        EXPECT_FALSE(StreamingAssetsHelper::FileExists(path)) << path;
        EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(path + "/..").empty()) << path;
    }
    EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(Packaged("..")).empty());
}

TEST_F(StreamingAssetsHelperTest, JavaErrorsGiveNoFileAndAnEmptyListWithAWarning) {
    BreakAssetManager([]() -> Platform::JavaValue { throw Platform::AndroidJavaException("java.io.IOException", "busy"); });
    Testing::ConsoleCapture console;
    EXPECT_FALSE(StreamingAssetsHelper::FileExists(Packaged("manifest.json")));
    EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(Packaged("levels")).empty());
    EXPECT_EQ(console.Matching("Failed to list streaming assets directory 'levels': java.io.IOException: busy").size(),
              1u);
}

TEST_F(StreamingAssetsHelperTest, OtherErrorsReachTheCaller) {
    ReplaceActivity(Platform::JavaValue());  // no current activity
    EXPECT_THROW(StreamingAssetsHelper::FileExists(Packaged("manifest.json")), Platform::NullReferenceException);
    EXPECT_THROW(StreamingAssetsHelper::ListDirectoryEntries(Packaged("levels")), Platform::NullReferenceException);
}

class StreamingAssetsOffAndroidTest : public StreamingAssetsHelperTest {
protected:
    void SetUp() override {
        platform = Platform::RuntimePlatform::LinuxPlayer;
        StreamingAssetsHelperTest::SetUp();
    }
};

TEST_F(StreamingAssetsOffAndroidTest, TheFolderItselfAnswersAndOnlyForWhatIsInIt) {
    const std::string folder = Package().string();
    EXPECT_TRUE(StreamingAssetsHelper::FileExists(folder + "/levels/one.bundle"));
    EXPECT_TRUE(StreamingAssetsHelper::FileExists("levels/two.bundle")) << "a path relative to the folder";
    EXPECT_FALSE(StreamingAssetsHelper::FileExists(folder + "/levels"));
    EXPECT_FALSE(StreamingAssetsHelper::FileExists(folder + "/missing.json"));
    EXPECT_EQ(StreamingAssetsHelper::ListDirectoryEntries(folder + "/levels"), (Names{"one.bundle", "two.bundle"}));
    EXPECT_EQ(StreamingAssetsHelper::ListDirectoryEntries(folder), (Names{"levels", "link.txt", "manifest.json"}));
    for (const std::string& outside : {(TempDir() / "secret.txt").string(), folder + "/../secret.txt",
                                       folder + "/link.txt", std::string("../secret.txt")})
        EXPECT_FALSE(StreamingAssetsHelper::FileExists(outside)) << outside;
    EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(TempDir().string()).empty());
}

}  // namespace
