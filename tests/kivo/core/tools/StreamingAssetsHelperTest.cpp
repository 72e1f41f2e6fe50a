/*
 * Checks how StreamingAssetsHelper finds, lists and loads packaged files, once with Android as the
 * running platform and once with a Linux player. The fixture writes a small package folder into
 * the temporary directory and hands it to the engine as the read-only data path. On Android,
 * existence and listing go through a Java asset manager reached from the player activity's class,
 * which tests can swap for a broken one. Text loads finish before the call returns, while bundle
 * loads return a task that needs frames to be run. Failures are judged by the return value
 * together with the console texts captured around the call.
 */
#include "kivo/core/tools/StreamingAssetsHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/app/Application.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaReference.h"
#include "platform/android/PlayerActivity.h"
#include "platform/object/Exceptions.h"
#include "platform/task/Task.h"
#include "support/LoopbackHttpServer.h"
#include "support/ZipFiles.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Tools::StreamingAssetsHelper;
using Names = std::vector<std::string>;

// Package URLs as the device gives them.
std::string Packaged(const std::string& relative) { return "jar:file:///data/app/base.apk!/assets/" + relative; }

// A package of levels/one.bundle, levels/two.bundle and manifest.json, with secret.txt beside it.
class StreamingAssetsHelperTest : public Testing::LoggingTest {
protected:
    // Builds the package on disk before returning the options that point to it. The platform
    // member is copied here, so a later change to it has no effect on these options.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = LoggingTest::MakeOptions();
        options.platform = platform;
        options.readOnlyDataPath = TempDir() / "package";
        // Creates the package folder and its levels folder in one call; the streams below cannot
        // create folders themselves.
        fs::create_directories(options.readOnlyDataPath / "levels");
        // Each file holds its own relative path as text, so a test that reads levels/one.bundle
        // expects exactly that string back. It also means that these two bundles are plain text,
        // which the failing bundle load relies on.
        for (const char* file : {"levels/two.bundle", "levels/one.bundle", "manifest.json"})
            std::ofstream(options.readOnlyDataPath / file) << file;
        std::ofstream(TempDir() / "secret.txt") << "not packaged";
        // The link's name lies in the package but its target does not: listings show link.txt,
        // while FileExists must refuse it.
        fs::create_symlink(TempDir() / "secret.txt", options.readOnlyDataPath / "link.txt");
        return options;
    }

    fs::path Package() const { return TempDir() / "package"; }

    // The player class with an activity whose asset manager's operations throw what f throws.
    static void BreakAssetManager(const std::function<Platform::JavaValue()>& fail) {
        // The chain mirrors what a lookup walks through: the class's currentActivity, then
        // getAssets, then list or open. The lambdas hold the asset manager by shared pointer, so
        // it outlives this function.
        auto assets = std::make_shared<Platform::JavaInstance>("android.content.res.AssetManager");
        assets->Members().AddMethod("list", [fail](const Platform::JavaArguments&) { return fail(); });
        assets->Members().AddMethod("open", [fail](const Platform::JavaArguments&) { return fail(); });
        auto activity = std::make_shared<Platform::JavaInstance>(std::string(Platform::PlayerActivity::ClassName));
        activity->Members().AddMethod("getAssets", [assets](const Platform::JavaArguments&) {
            return Platform::JavaValue(assets);
        });
        ReplaceActivity(Platform::JavaValue(activity));
    }

    // Registers a class under the player activity's own name, so that lookups by that name find
    // this one. An empty JavaValue stands for having no current activity.
    static void ReplaceActivity(Platform::JavaValue activity) {
        auto player = std::make_shared<Platform::JavaClass>(std::string(Platform::PlayerActivity::ClassName));
        player->Statics().AddField("currentActivity", [activity] { return activity; });
        Platform::JavaClassRegistry::Register(player);
    }

    // Puts the standard activity class back, because the registry is static and a replaced class
    // would otherwise carry over into the next test. This is done before the base class tears
    // down.
    void TearDown() override {
        Platform::JavaClassRegistry::Register(Platform::PlayerActivity::MakeClass());
        LoggingTest::TearDown();
    }

    // Runs frames until the task has ended (the bundle read finishes on a worker); at most 20 s.
    template <typename T>
    void Finish(const Platform::Task<T>& task) {
        // A steady clock is used so that a change of the system time can neither shorten nor
        // stretch the limit.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!task.IsCompleted() && std::chrono::steady_clock::now() < limit) RunFrames(1);
        // ASSERT_TRUE returns from the function it stands in, which is why this helper has to
        // return void.
        ASSERT_TRUE(task.IsCompleted());
    }

    // Has to hold its final value before the base SetUp runs; a derived fixture that wants another
    // platform assigns it first.
    Platform::RuntimePlatform platform = Platform::RuntimePlatform::Android;
};

// What the device's own path to its packaged files gives.
std::string InPackage(const std::string& relative) {
    return Platform::Application::StreamingAssetsPath() + "/" + relative;
}

TEST(StreamingAssetsPathTest, TheRelativePathFollowsTheFirstAssetsMarker) {
    struct Case {
        const char* full;
        const char* relative;
    };
    // The cut is made after the first "!/assets/", so "a!/assets/b!/assets/c" gives "b!/assets/c"
    // with the second marker kept. A path that ends with the marker gives an empty string, which
    // names the package's root, and a path without the marker comes back unchanged.
    for (const Case& c : std::vector<Case>{{"jar:file:///base.apk!/assets/levels/a.txt", "levels/a.txt"},
                                           {"jar:file:///base.apk!/assets/", ""},
                                           {"a!/assets/b!/assets/c", "b!/assets/c"},
                                           {"/data/levels/a.txt", "/data/levels/a.txt"},
                                           {"", ""}})
        EXPECT_EQ(StreamingAssetsHelper::GetRelativeStreamingPath(c.full), c.relative) << c.full;
}

TEST_F(StreamingAssetsHelperTest, OnTheDeviceTheAssetManagerTellsWhatIsPackaged) {
    // Taken before the first call, so the comparison at the end holds whatever references were
    // alive already.
    const int live = Platform::JavaReferenceCount::Live();
    EXPECT_TRUE(StreamingAssetsHelper::FileExists(Packaged("levels/one.bundle")));
    EXPECT_TRUE(StreamingAssetsHelper::FileExists(Packaged("manifest.json")));
    EXPECT_FALSE(StreamingAssetsHelper::FileExists(Packaged("levels/three.bundle")));
    EXPECT_FALSE(StreamingAssetsHelper::FileExists(Packaged("levels"))) << "a folder is no file";
    EXPECT_EQ(StreamingAssetsHelper::ListDirectoryEntries(Packaged("levels")), (Names{"one.bundle", "two.bundle"}));
    // An empty relative path lists the root. The list is one level deep, sorted, and names folders
    // as well as files: levels appears, but not what it holds.
    EXPECT_EQ(StreamingAssetsHelper::ListDirectoryEntries(Packaged("")),
              (Names{"levels", "link.txt", "manifest.json"}));
    EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(Packaged("missing")).empty());
    EXPECT_EQ(Platform::JavaReferenceCount::Live(), live) << "every Java object taken is released";
}

TEST_F(StreamingAssetsHelperTest, NamesFromOutsideThePackageReachNothing) {
    const std::string absolute = (TempDir() / "secret.txt").string();
    // The ways out that are tried: a parent step at the start, one after a real folder, a link to
    // the outside, an absolute path without the marker, and an absolute path behind it. The last
    // matters because joining an absolute path to a folder with std::filesystem drops the folder.
    for (const std::string& path : {Packaged("../secret.txt"), Packaged("levels/../../secret.txt"),
                                    Packaged("link.txt"), absolute, "jar:file:///base.apk!/assets/" + absolute}) {
        EXPECT_FALSE(StreamingAssetsHelper::FileExists(path)) << path;
        // Asks for the folder around each name, which must come back empty too.
        EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(path + "/..").empty()) << path;
    }
    // The parent folder does hold entries (package and secret.txt), so an empty list here means it
    // was refused.
    EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(Packaged("..")).empty());
}

TEST_F(StreamingAssetsHelperTest, JavaErrorsGiveNoFileAndAnEmptyListWithAWarning) {
    // The exception's class and message come back in the warning below as "java.io.IOException:
    // busy", next to the relative path 'levels' and not the full package URL.
    BreakAssetManager([]() -> Platform::JavaValue { throw Platform::AndroidJavaException("java.io.IOException", "busy"); });
    Testing::ConsoleCapture console;
    EXPECT_FALSE(StreamingAssetsHelper::FileExists(Packaged("manifest.json")));
    EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(Packaged("levels")).empty());
    EXPECT_EQ(console.Matching("Failed to list streaming assets directory 'levels': java.io.IOException: busy").size(),
              1u);
}

TEST_F(StreamingAssetsHelperTest, OtherErrorsReachTheCaller) {
    // Java exceptions become an empty answer, but a null reference is not caught on the way and
    // leaves both calls.
    ReplaceActivity(Platform::JavaValue());  // no current activity
    EXPECT_THROW(StreamingAssetsHelper::FileExists(Packaged("manifest.json")), Platform::NullReferenceException);
    EXPECT_THROW(StreamingAssetsHelper::ListDirectoryEntries(Packaged("levels")), Platform::NullReferenceException);
}

TEST_F(StreamingAssetsHelperTest, ATextFileIsReadWhileTheCallerWaits) {
    Testing::ConsoleCapture console;
    // No frames are run between the call and the checks, so the text has to be there on return.
    auto text = StreamingAssetsHelper::LoadTextFile(InPackage("levels/one.bundle"));
    ASSERT_TRUE(text.HasValue());
    EXPECT_EQ(text.Value(), "levels/one.bundle");
    EXPECT_TRUE(console.ErrorTexts().empty());
}

TEST_F(StreamingAssetsHelperTest, AFailedReadGivesNoneAndSaysWhyUnlessOnlyTried) {
    // Three kinds of failure: an absent file, a path that leaves the package, and a folder.
    for (const std::string& path : {InPackage("missing.json"), InPackage("../secret.txt"), InPackage("levels")}) {
        // A new capture for each path keeps the error count below at one.
        Testing::ConsoleCapture console;
        // The quiet call has to come first: both calls share the capture, and the second one logs.
        EXPECT_FALSE(StreamingAssetsHelper::LoadTextFile(path, true).HasValue()) << path;
        EXPECT_TRUE(console.ErrorTexts().empty()) << path;

        EXPECT_FALSE(StreamingAssetsHelper::LoadTextFile(path).HasValue()) << path;
        const std::vector<std::string> errors = console.ErrorTexts();
        ASSERT_EQ(errors.size(), 1u) << path;
        const std::string start = "[Kivo] Failed to load text file from StreamingAssets: path: " + path + ", request ";
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(errors[0].rfind(start, 0), 0u) << errors[0];
        // The wording differs from case to case, so only some text beyond the prefix is asked for.
        EXPECT_GT(errors[0].size(), start.size() + 5) << "the request's error follows: " << errors[0];
    }
}

TEST_F(StreamingAssetsHelperTest, AReadThatNeverEndsIsGivenUpAtTheTimeOut) {
    Testing::LoopbackHttpServer server;
    server.Stall("/hang");
    StreamingAssetsHelper::SetLoadTimeoutSeconds(0.2);
    Testing::ConsoleCapture console;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(StreamingAssetsHelper::LoadTextFile(server.Url("/hang")).HasValue());
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The lower bound shows that the call did wait. The upper bound equals the default time-out of
    // 10 seconds, so staying under it shows that the 0.2 set above was used.
    EXPECT_GE(waited, 0.2);
    EXPECT_LT(waited, 10.0) << "ended by its own time-out, not by the server";
    EXPECT_THAT(console.ErrorTexts(),
                ::testing::ElementsAre(::testing::StartsWith("[Kivo] Failed to load text file from StreamingAssets: path: " +
                                                             server.Url("/hang") + ", request Request timeout")));
    // The request did reach the server, so the failure was not a refused connection.
    EXPECT_TRUE(server.WaitForRequests("/hang", 1));
}

TEST(StreamingAssetsTimeoutTest, TheTimeOutIsTenSecondsAndMustBePositive) {
    EXPECT_EQ(StreamingAssetsHelper::LoadTimeoutSeconds(), 10.0);
    // NaN needs a check of its own, since it compares false with everything and would slip through
    // a plain "not above zero" test. Infinity would mean waiting without end.
    for (double bad : {0.0, -1.0, std::nan(""), double(INFINITY)})
        EXPECT_THROW(StreamingAssetsHelper::SetLoadTimeoutSeconds(bad), Platform::ArgumentException) << bad;
    // A refused value leaves the one in force untouched.
    EXPECT_EQ(StreamingAssetsHelper::LoadTimeoutSeconds(), 10.0);
}

TEST_F(StreamingAssetsHelperTest, ABundleIsLoadedWithoutBlockingAndAFailureIsLogged) {
    // A loadable bundle is a zip archive here. It is added after the set-up, so this test's
    // package has one file more than the others.
    Testing::WriteZip(Package() / "levels/real.bundle", {{"level.json", "{}"}});
    Platform::Task<std::shared_ptr<Platform::AssetBundle>> loading =
        StreamingAssetsHelper::LoadBundleAsync(InPackage("levels/real.bundle"));
    Finish(loading);
    std::shared_ptr<Platform::AssetBundle> bundle = loading.GetResult();
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->LoadText("level.json"), std::optional<std::string>("{}"));

    // The first path exists but holds plain text, the second does not exist. Both tasks complete
    // with a null bundle instead of throwing, and each logs exactly one error.
    for (const std::string& path : {InPackage("levels/one.bundle"), InPackage("levels/none.bundle")}) {
        Testing::ConsoleCapture console;
        Platform::Task<std::shared_ptr<Platform::AssetBundle>> failing = StreamingAssetsHelper::LoadBundleAsync(path);
        Finish(failing);
        EXPECT_EQ(failing.GetResult(), nullptr) << path;
        EXPECT_THAT(console.ErrorTexts(),
                    ::testing::ElementsAre(::testing::StartsWith(
                        "[Kivo] Failed to load bundle from StreamingAssets: path: " + path + ", request: ")))
            << "not a bundle, or no file";
    }
}

class StreamingAssetsOffAndroidTest : public StreamingAssetsHelperTest {
protected:
    // The platform is assigned before the base SetUp so that MakeOptions picks it up.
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
    // The same names in the same order as on the device, so callers need not tell the platforms
    // apart.
    EXPECT_EQ(StreamingAssetsHelper::ListDirectoryEntries(folder), (Names{"levels", "link.txt", "manifest.json"}));
    // The link and the parent steps are refused here as well, even though each of these paths
    // leads to a real file on disk.
    for (const std::string& outside : {(TempDir() / "secret.txt").string(), folder + "/../secret.txt",
                                       folder + "/link.txt", std::string("../secret.txt")})
        EXPECT_FALSE(StreamingAssetsHelper::FileExists(outside)) << outside;
    // The folder above the package has entries, so the empty list comes from its place and not
    // from its content.
    EXPECT_TRUE(StreamingAssetsHelper::ListDirectoryEntries(TempDir().string()).empty());
}

TEST_F(StreamingAssetsOffAndroidTest, ATextFileIsReadFromTheFolderPath) {
    auto text = StreamingAssetsHelper::LoadTextFile(InPackage("manifest.json"));
    ASSERT_TRUE(text.HasValue());
    EXPECT_EQ(text.Value(), "manifest.json");
}

}  // namespace
