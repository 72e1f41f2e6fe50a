/*
 * Loads assets through Resources from folders on disk that have an assets.json index, written
 * under the test's temporary directory. A resource name may stand for such a folder, which gives
 * its first asset of the type, or for a named asset inside it. The tests also check which failures
 * are silent, which give a reason and which throw, and that files outside a folder stay out of
 * reach. The rest covers lifetime: asynchronous loads, an engine that ends during a load, and
 * freeing assets that nothing holds.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <fstream>
#include <string>
#include <thread>

#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextAsset.h"
#include "platform/task/ThreadPool.h"
#include "support/AssetFiles.h"
#include "support/PlatformTest.h"

namespace {

namespace fs = std::filesystem;
using Platform::Ref;
using Platform::Resources;
using Platform::Sprite;
using Testing::AssetFiles;
using Testing::TestBoard;

// level01 is added before spare, and the test that loads the folder by its own name relies on that
// order to get level01.
AssetFiles LevelFolder() {
    AssetFiles files;
    files.File("sprites/board.png", AssetFiles::Png(8, 4))
        .Sprite("Board", "sprites/board.png", {0, 0, 8, 4})
        .Board("level01", R"({"Picture": "Board", "Next": null, "Label": "embedded"})")
        .Board("spare", R"({"Picture": null, "Next": null, "Label": "spare"})");
    return files;
}

// A folder of assets in the read-only data folder of the test's own.
class ResourceAssetsTest : public Testing::PlatformTest {
protected:
    // Both data paths lead into the temporary directory, so the tests see only the resources they
    // write themselves.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.readOnlyDataPath = TempDir() / "assets";
        options.generatedResourcesPath = TempDir() / "generated";
        return options;
    }
    void SetUp() override {
        PlatformTest::SetUp();
        TestBoard::Register();
        // Written before a test body runs, so the folder is complete when the first Load looks for
        // it.
        LevelFolder().WriteFolder(Levels() / "Level01");
    }
    // Resource names are relative to the Resources folder below the read-only data path, so
    // EmbeddedLevels/Level01 means Levels() / "Level01".
    fs::path Levels() const { return TempDir() / "assets" / "Resources" / "EmbeddedLevels"; }

    template <typename T>
    T Await(Platform::Task<T> task) {
        // Gives up after 600 frames, so a stuck load fails the check below and does not hang the
        // run.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
            WaitForThreadPool();
            RunFrames(1);
        }
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
};

TEST_F(ResourceAssetsTest, AFolderOfAssetsGivesItsFirstAssetOfTheTypeAndItsAssetsByName) {
    std::string error;
    auto level = Resources::Load<TestBoard>("EmbeddedLevels/Level01", &error);
    ASSERT_NE(level, nullptr) << error;
    EXPECT_EQ(level->Name(), "level01");
    EXPECT_EQ(level->label, "embedded");
    ASSERT_NE(level->picture, nullptr);
    EXPECT_EQ(level->picture->texture->Width(), 8);
    // The last step of the name is the asset's name in the index, not a file name. It leads to the
    // sprite that the level already holds.
    EXPECT_EQ(Resources::Load<Sprite>("EmbeddedLevels/Level01/Board"), level->picture);
    EXPECT_EQ(Resources::Load<TestBoard>("EmbeddedLevels/Level01/spare")->label, "spare");
    EXPECT_EQ(Resources::Load<TestBoard>("EmbeddedLevels/Level01"), level) << "loaded twice, one object";
}

TEST_F(ResourceAssetsTest, WhatIsNotThereIsNoneAndABrokenFolderSaysWhy) {
    std::string error = "stale";
    EXPECT_EQ(Resources::Load<TestBoard>("EmbeddedLevels/Level09", &error), nullptr);
    // A name that matches nothing is no error: the result is null and the old text is cleared. A
    // folder that exists but cannot serve the request gives a reason, as the next checks show.
    EXPECT_EQ(error, "");
    EXPECT_EQ(Resources::Load<Platform::TextAsset>("EmbeddedLevels/Level01", &error), nullptr);
    EXPECT_NE(error.find("holds no TextAsset"), std::string::npos) << error;
    EXPECT_EQ(Resources::Load<Sprite>("EmbeddedLevels/Level01/Nothing", &error), nullptr);
    EXPECT_NE(error.find("no Sprite named 'Nothing'"), std::string::npos) << error;

    fs::create_directories(Levels() / "Level02");
    // The temporary stream closes at the end of the statement, so the cut-off JSON is on disk
    // before Load reads it.
    std::ofstream(Levels() / "Level02" / "assets.json") << "[{\"name\": ";
    EXPECT_EQ(Resources::Load<TestBoard>("EmbeddedLevels/Level02", &error), nullptr);
    EXPECT_NE(error.find("'EmbeddedLevels/Level02' cannot be read"), std::string::npos) << error;
    // A name that climbs out is a misuse by the caller and throws, where bad contents on disk only
    // give null and a reason.
    EXPECT_THROW(Resources::Load<TestBoard>("../outside"), Platform::ArgumentException);
}

TEST_F(ResourceAssetsTest, AnIndexCannotReachOutsideItsFolder) {
    fs::create_directories(Levels() / "Level03");
    // The index refuses a climbing path; a link out of the folder names nothing.
    std::ofstream(Levels() / "Level03" / "assets.json")
        << R"([{"name": "a", "type": "TextAsset", "file": "leak.txt"}, {"name": "b", "type": "TextAsset", "file": "../Level01/assets.json"}])";
    std::ofstream(TempDir() / "secret.txt") << "secret";
    // The link's target exists and can be read, so the final check proves that the link is refused
    // and not simply broken.
    fs::create_symlink(TempDir() / "secret.txt", Levels() / "Level03" / "leak.txt");
    std::string error;
    // Asks for a, yet it is entry b that climbs: one bad path makes the whole index unreadable.
    EXPECT_EQ(Resources::Load<Platform::TextAsset>("EmbeddedLevels/Level03/a", &error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;

    // Now the index is valid, which leaves the link as the only obstacle.
    std::ofstream(Levels() / "Level03" / "assets.json") << R"([{"name": "a", "type": "TextAsset", "file": "leak.txt"}])";
    // A new engine starts without anything the old one learned of this folder, so the rewritten
    // index is what gets read.
    RestartEngine();
    EXPECT_EQ(Resources::Load<Platform::TextAsset>("EmbeddedLevels/Level03/a", &error), nullptr);
    EXPECT_NE(error.find("'leak.txt' is missing"), std::string::npos) << error;
}

TEST_F(ResourceAssetsTest, LoadsAsynchronouslyAndResumesOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;
    // Captures by reference, so the lambda and both thread ids must live until Await returns.
    auto load = [&]() -> Platform::Task<Platform::LoadedAsset<TestBoard>> {
        auto loaded = co_await Resources::LoadAsync<TestBoard>("EmbeddedLevels/Level01");
        resumedOn = std::this_thread::get_id();
        co_return loaded;
    };
    Platform::LoadedAsset<TestBoard> loaded = Await(load());
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.asset->label, "embedded");
    EXPECT_EQ(resumedOn, mainThread);
    EXPECT_FALSE(Await(Resources::LoadAsync<TestBoard>("EmbeddedLevels/Level09")));
}

// A program that ends while a level is read on the pool: the engine waits for the read before
// its resources go.
TEST_F(ResourceAssetsTest, AnEngineThatGoesWaitsForALoadOnThePool) {
    // Holds the posted work back until the main thread is about to restart the engine, so that the
    // load and the shutdown overlap.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<bool> loadedWithTheEngine = false;
    // The future is copied into the work, but the flag is captured by reference. The work must
    // therefore end before this test returns.
    Platform::ThreadPool::Shared().Post([&, released] {
        released.wait();
        std::shared_ptr<TestBoard> level = Resources::Load<TestBoard>("EmbeddedLevels/Level01");
        // Asked after the load, so the flag becomes true only if the level was read and the engine
        // was still there afterwards. It is atomic because the main thread reads it.
        loadedWithTheEngine = level != nullptr && Platform::Engine::TryInstance() != nullptr;
    });
    release.set_value();
    RestartEngineWithWorkOnThePool();
    EXPECT_TRUE(loadedWithTheEngine);
}

TEST_F(ResourceAssetsTest, UnloadingUnusedAssetsFreesWhatNothingHoldsInFoldersAndBundles) {
    auto level = Resources::Load<TestBoard>("EmbeddedLevels/Level01");
    // The returned pointer ends with the statement, leaving spare with no holder outside
    // Resources.
    Ref<TestBoard> spare(Resources::Load<TestBoard>("EmbeddedLevels/Level01/spare").get());
    Ref<Sprite> picture(level->picture.get());

    auto bundle = Platform::AssetBundle::LoadFromMemory(LevelFolder().Zip());
    ASSERT_NE(bundle, nullptr);
    Ref<TestBoard> fromBundle(bundle->LoadAsset<TestBoard>("level01").get());
    // Shows that the bundle keeps the board alive by itself; otherwise its death below would prove
    // nothing about unloading.
    ASSERT_TRUE(fromBundle.IsAlive());

    Platform::Task<> unloading = Resources::UnloadUnusedAssets();
    // Complete on return, without a frame having run, so the checks can follow at once.
    EXPECT_TRUE(unloading.IsCompleted());
    EXPECT_FALSE(spare.IsAlive());
    EXPECT_FALSE(fromBundle.IsAlive());
    EXPECT_TRUE(picture.IsAlive()) << "held by the level that is held";

    // The level was the picture's last holder outside Resources. The next unload has to free the
    // level first and then, in the same pass, the picture.
    level.reset();
    Await(Resources::UnloadUnusedAssets());
    EXPECT_FALSE(picture.IsAlive()) << "an asset held only by a freed one goes with it";
    // Freed assets are not lost for good: the same name reads them from the folder again, picture
    // included.
    auto again = Resources::Load<TestBoard>("EmbeddedLevels/Level01");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->picture->IsAlive());
}

}  // namespace
