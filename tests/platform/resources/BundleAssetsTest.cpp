/*
 * Packs a small set of assets into a zip in memory, opens it as an AssetBundle and checks what
 * loading, unloading and releasing do to the objects. Boards refer to sprites and to other boards
 * by name, and sprites to a texture, so loading one asset pulls in a chain. The tests compare
 * pointers to show that an asset is loaded once, and use Ref handles to see when it dies. Two
 * tables cover damage: a bad asset fails alone when it is loaded, while a bad index keeps the
 * bundle from opening.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/AssetBundle.h"
#include "platform/resources/TextAsset.h"
#include "support/AssetFiles.h"
#include "support/PlatformTest.h"

namespace {

using Platform::AssetBundle;
using Platform::Ref;
using Platform::Sprite;
using Platform::TextAsset;
using Platform::Texture2D;
using Testing::AssetFiles;
using Testing::TestBoard;

// Two sprites of one 8 × 4 picture, the picture as a texture, a text and two boards naming them.
AssetFiles LevelFiles() {
    // The picture must stay the first file added, because the damage table edits files[0] and the
    // index table erases the first file. The board main names the sprite Board and the board
    // second; second names Corner and ends the chain with null.
    AssetFiles files;
    files.File("sprites/board.png", AssetFiles::Png(8, 4))
        .Sprite("Board", "sprites/board.png", {0, 0, 8, 4}, {{{-0.25f, -0.125f}, {0.25f, -0.125f}, {0, 0.125f}}})
        .Sprite("Corner", "sprites/board.png", {4, 0, 4, 4})
        .Add({"Board", "Texture2D", "sprites/board.png", std::nullopt})
        .Add({"Notes", "TextAsset", "notes.txt", std::nullopt})
        .File("notes.txt", "\xEF\xBB\xBFsome notes")
        .Board("main", R"({"Picture": "Board", "Next": "second", "Label": "first"})")
        .Board("second", R"({"Picture": "Corner", "Next": null, "Label": "second"})");
    return files;
}

class BundleAssetsTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // JSON assets load only through a reader registered for their type; without this step each
        // TestBoard load would fail as the type Unheard does below.
        TestBoard::Register();
    }

    // The name level01_v1 is passed because error texts quote it. A failure to open is recorded
    // with EXPECT, since a fatal ASSERT cannot be used in a function that returns a value; the
    // caller then gets null.
    std::shared_ptr<AssetBundle> Open(const AssetFiles& files, const AssetBundle::Limits& limits = {}) {
        std::string error;
        auto bundle = AssetBundle::LoadFromMemory(files.Zip(), &error, limits, "level01_v1");
        EXPECT_NE(bundle, nullptr) << error;
        return bundle;
    }

    // Runs frames until the task is done (the load runs on the thread pool).
    template <typename T>
    T Await(Platform::Task<T> task) {
        // Each round lets the pool finish its work and then runs a frame, in which code waiting
        // for the main thread can resume. The bound of 600 frames turns a task that never
        // completes into a failed check, not an endless loop.
        for (int frame = 0; frame < 600 && !task.IsCompleted(); ++frame) {
            WaitForThreadPool();
            RunFrames(1);
        }
        EXPECT_TRUE(task.IsCompleted());
        // Rethrows an exception that ended the task, which the last check of the asynchronous test
        // relies on.
        return task.GetResult();
    }
};

TEST_F(BundleAssetsTest, LoadsTypedAssetsByNameWithTheirReferences) {
    auto bundle = Open(LevelFiles());
    std::string error;
    auto board = bundle->LoadAsset<Sprite>("Board", &error);
    ASSERT_NE(board, nullptr) << error;
    EXPECT_EQ(board->Name(), "Board");
    EXPECT_EQ(board->rect, (Platform::Rect{0, 0, 8, 4}));
    // LevelFiles gives no value for this, so 16 is what the AssetFiles helper writes when none is
    // passed.
    EXPECT_EQ(board->pixelsPerUnit, 16);
    ASSERT_EQ(board->GetPhysicsShapeCount(), 1);
    EXPECT_EQ(board->physicsShape[0].size(), 3u);
    ASSERT_NE(board->texture, nullptr);
    EXPECT_EQ(board->texture->Width(), 8);
    EXPECT_EQ(board->texture->Height(), 4);
    EXPECT_EQ(board->texture->GetPixel32(0, 0), (Platform::Color32{255, 0, 0, 128}));

    auto corner = bundle->LoadAsset<Sprite>("Corner");
    ASSERT_NE(corner, nullptr);
    // Both sides are pointers, so this asks for the same texture object and not merely equal
    // pixels.
    EXPECT_EQ(corner->texture, board->texture) << "sprites of one file share its texture";
    // Board names both a sprite and a texture; the type asked for picks the one that is meant.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("Board"), board->texture);
    // The file begins with the three bytes of a UTF-8 byte order mark, which Text() must leave
    // out.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Notes")->Text(), "some notes");

    auto main = bundle->LoadAsset<TestBoard>("main", &error);
    ASSERT_NE(main, nullptr) << error;
    EXPECT_EQ(main->label, "first");
    EXPECT_EQ(main->picture, board) << "a reference is the asset loaded by name";
    ASSERT_NE(main->next, nullptr);
    // Loading main has already created second through its Next reference, so asking by name must
    // find that object and not build another.
    EXPECT_EQ(main->next, bundle->LoadAsset<TestBoard>("second"));
    EXPECT_EQ(main->next->picture, corner);
    EXPECT_EQ(main->next->next, nullptr);
    EXPECT_EQ(bundle->LoadAsset<TestBoard>("main"), main) << "loaded twice, one object";
}

TEST_F(BundleAssetsTest, AnAssetOfAnotherNameOrTypeIsNoneWithTheReason) {
    auto bundle = Open(LevelFiles());
    std::string error;
    EXPECT_EQ(bundle->LoadAsset<Sprite>("Nothing", &error), nullptr);
    EXPECT_EQ(error, "There is no Sprite named 'Nothing' in the asset bundle 'level01_v1'.");
    // Corner exists, but as a Sprite. A lookup by name alone would find it and hand back an object
    // of the wrong type.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Corner", &error), nullptr);
    EXPECT_NE(error.find("TextAsset named 'Corner'"), std::string::npos) << error;
    EXPECT_TRUE(bundle->ContainsAsset("Corner", "Sprite"));
    EXPECT_FALSE(bundle->ContainsAsset("Corner", "TextAsset"));
}

TEST_F(BundleAssetsTest, LoadsEveryAssetOfATypeInIndexOrder) {
    auto bundle = Open(LevelFiles());
    // Starts with a leftover text to show that a successful load clears the error.
    std::string error = "stale";
    auto sprites = bundle->LoadAllAssets<Sprite>(&error);
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0]->Name(), "Board");
    EXPECT_EQ(sprites[1]->Name(), "Corner");
    EXPECT_EQ(error, "");
    EXPECT_EQ(bundle->LoadAllAssets<TestBoard>().size(), 2u);
    EXPECT_TRUE(bundle->LoadAllAssets<Platform::TextAsset>().size() == 1u);
}

TEST_F(BundleAssetsTest, UnloadingDestroysEveryAssetLoadedFromTheBundle) {
    auto bundle = Open(LevelFiles());
    auto main = bundle->LoadAsset<TestBoard>("main");
    ASSERT_NE(main, nullptr);
    // The Ref handles are taken before Unload and hold nothing themselves. The local main still
    // owns its board meanwhile, so the checks below show that Unload destroys assets even while
    // someone holds them.
    Ref<TestBoard> board(main.get());
    Ref<Sprite> picture(main->picture.get());
    Ref<Texture2D> texture(main->picture->texture.get());
    Ref<TestBoard> next(main->next.get());
    bundle->Unload();
    EXPECT_FALSE(board.IsAlive());
    EXPECT_FALSE(picture.IsAlive());
    EXPECT_FALSE(texture.IsAlive());
    EXPECT_FALSE(next.IsAlive());
    // After Unload, a load throws and does not return null, which sets it apart from asking for a
    // name that is not there.
    EXPECT_THROW(bundle->LoadAsset<TestBoard>("main"), Platform::MissingReferenceException);
    EXPECT_THROW(bundle->LoadAllAssets<Sprite>(), Platform::MissingReferenceException);
}

TEST_F(BundleAssetsTest, AFreedBundleLeavesItsAssetsToTheirHolders) {
    // The bundle is a temporary that goes at the end of this statement. Unlike Unload, that leaves
    // the sprite alive, and with it the texture it holds.
    std::shared_ptr<Sprite> sprite = Open(LevelFiles())->LoadAsset<Sprite>("Corner");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->IsAlive());
    EXPECT_EQ(sprite->texture->Width(), 8);
}

TEST_F(BundleAssetsTest, AsynchronousLoadsReadOnThePoolAndResumeOnTheMainThread) {
    auto bundle = Open(LevelFiles());
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id resumedOn;
    // The lambda captures by reference and is itself a coroutine, so it must be a named local that
    // outlives the task. Called as a temporary, it would be gone by the time the coroutine resumes
    // and reads its captures.
    auto load = [&]() -> Platform::Task<Platform::LoadedAsset<TestBoard>> {
        auto loaded = co_await bundle->LoadAssetAsync<TestBoard>("main");
        // Taken directly after co_await, so it names the thread on which the coroutine resumed.
        resumedOn = std::this_thread::get_id();
        co_return loaded;
    };
    Platform::LoadedAsset<TestBoard> loaded = Await(load());
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(loaded.asset->picture->Name(), "Board");
    EXPECT_EQ(resumedOn, mainThread);

    // An asset that is not there is an ordinary result that tests false and carries its reason;
    // only the unloaded bundle below makes the load throw.
    Platform::LoadedAsset<Sprite> missing = Await(bundle->LoadAssetAsync<Sprite>("Nothing"));
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error.find("no Sprite named 'Nothing'"), std::string::npos) << missing.error;

    Platform::LoadedAssets<Sprite> all = Await(bundle->LoadAllAssetsAsync<Sprite>());
    EXPECT_EQ(all.assets.size(), 2u);

    bundle->Unload();
    // The call and the wait both stand inside EXPECT_THROW, so it does not matter which of them
    // throws.
    EXPECT_THROW(Await(bundle->LoadAssetAsync<Sprite>("Board")), Platform::MissingReferenceException);
}

TEST_F(BundleAssetsTest, ABundleFileOpensAsynchronously) {
    const std::filesystem::path path = TempDir() / "level01_v1.bundle";
    Testing::WriteZip(path, LevelFiles().Entries());
    Platform::LoadedBundle opened = Await(AssetBundle::LoadFromFileAsync(path));
    ASSERT_NE(opened.bundle, nullptr) << opened.error;
    EXPECT_NE(opened.bundle->LoadAsset<Sprite>("Board"), nullptr);
    // The path is valid but nothing was written there, so the failure comes back as a null bundle
    // with a reason.
    Platform::LoadedBundle missing = Await(AssetBundle::LoadFromFileAsync(TempDir() / "missing.bundle"));
    EXPECT_EQ(missing.bundle, nullptr);
    EXPECT_NE(missing.error.find("there is no file"), std::string::npos) << missing.error;
}

// A type of JSON asset whose reader nobody registered.
class Unheard final : public Platform::Object {};

struct DamagedCase {
    std::string name;
    // Runs on a fresh LevelFiles before it is packed, so one case cannot affect the next. Cases
    // that only tighten a limit change nothing here.
    std::function<void(AssetFiles&)> change;
    std::string asset;  // the board, sprite or unheard asset that fails
    std::string reason;  // part of the error text
    AssetBundle::Limits limits = {};
};

// Loads the asset by the type its index gives; whether it loaded.
bool LoadAsIndexed(const AssetBundle& bundle, const std::string& name, std::string* error) {
    // LoadAsset needs its type at compile time, so the type name in the index is matched by hand.
    // Whatever is neither a TestBoard nor an Unheard is loaded as a Sprite, which is also how
    // Board, a sprite and a texture, is taken.
    if (bundle.ContainsAsset(name, "TestBoard")) return bundle.LoadAsset<TestBoard>(name, error) != nullptr;
    if (bundle.ContainsAsset(name, "Unheard")) return bundle.LoadAsset<Unheard>(name, error) != nullptr;
    return bundle.LoadAsset<Sprite>(name, error) != nullptr;
}

TEST_F(BundleAssetsTest, AnAssetThatCannotBeReadGivesNoAssetAndTheReason) {
    // The numbers sit just past a bound: 8 x 4 is 32 pixels against a limit of 31, and a rect at x
    // 4 with width 5 ends at 9 in a picture 8 wide. The mystery entry borrows the file of the
    // board main, so that only its missing reader can fail. A JSON limit of 20 bytes stops main,
    // while the text Notes, 13 bytes with its mark, stays below it.
    const std::vector<DamagedCase> cases = {
        {"a picture cut short", [](AssetFiles& f) { f.files[0].bytes.resize(f.files[0].bytes.size() / 2); }, "Board",
         "'sprites/board.png' is damaged"},
        {"a picture that is no PNG", [](AssetFiles& f) { f.files[0].bytes = "GIF89a..."; }, "Board", "not a PNG"},
        {"a picture larger than allowed", [](AssetFiles&) {}, "Board", "8 x 4 pixels is larger", {.maxTexturePixels = 31}},
        {"a picture whose header claims a huge size",
         [](AssetFiles& f) {
             // A PNG starts with an 8-byte signature, then the length and the type of its first
             // chunk at 4 bytes each, so the width begins at byte 16, highest byte first. Width 8
             // becomes 0x7F000008, over two thousand million. The chunk's checksum no longer fits
             // either, but the size is the reason expected.
             std::string& png = f.files[0].bytes;
             png[16] = 0x7F;  // the width's top byte
         },
         "Board", "larger than a texture may be"},
        {"a rect past the picture", [](AssetFiles& f) { f.Sprite("Wide", "sprites/board.png", {4, 0, 5, 4}); }, "Wide",
         "reaches past its 8 x 4 texture"},
        {"JSON that is not JSON", [](AssetFiles& f) { f.Board("broken", "{\"Picture\": "); }, "broken", "is not JSON"},
        {"JSON its reader refuses", [](AssetFiles& f) { f.Board("short", R"({"Picture": null})"); }, "short", "Next"},
        {"a reference to nothing", [](AssetFiles& f) { f.Board("lost", R"({"Picture": "Gone", "Next": null, "Label": ""})"); },
         "lost", "names the Sprite 'Gone'"},
        {"a reference that is no text", [](AssetFiles& f) { f.Board("odd", R"({"Picture": 7, "Next": null, "Label": ""})"); },
         "odd", "JSON number"},
        {"a reference to a broken asset",
         [](AssetFiles& f) {
             // The outer board is sound in itself. Its load must fail with the reason of the inner
             // one, not come back with an empty reference.
             f.Board("outer", R"({"Picture": null, "Next": "inner", "Label": ""})");
             f.Board("inner", "not json");
         },
         "outer", "is not JSON"},
        {"boards that name each other",
         [](AssetFiles& f) {
             // Loading ping needs pong, which needs ping again before it is finished. The loader
             // has to notice this and report it, or it would recurse without end.
             f.Board("ping", R"({"Picture": null, "Next": "pong", "Label": ""})");
             f.Board("pong", R"({"Picture": null, "Next": "ping", "Label": ""})");
         },
         "ping", "refers back to itself"},
        {"a type without a reader", [](AssetFiles& f) { f.Add({"mystery", "Unheard", "boards/main.json", std::nullopt}); },
         "mystery", "no reader of the type 'Unheard' is registered"},
        {"a JSON asset over the limit", [](AssetFiles&) {}, "main", "more than the limit of 20", {.maxDataBytes = 20}},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        AssetFiles files = LevelFiles();
        c.change(files);
        auto bundle = Open(files, c.limits);
        // The bundle must open in spite of the damage: contents are judged when an asset is
        // loaded, not when the bundle is opened.
        ASSERT_NE(bundle, nullptr);
        std::string error;
        EXPECT_FALSE(LoadAsIndexed(*bundle, c.asset, &error));
        EXPECT_NE(error.find("Cannot load"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // Asked for after the failed load and from the same bundle, so a failure must not spoil
        // its state.
        EXPECT_NE(bundle->LoadAsset<TextAsset>("Notes"), nullptr) << "the other assets still load";
    }
}

TEST_F(BundleAssetsTest, AnIndexThatBreaksARuleGivesNoBundle) {
    struct Case {
        std::string name;
        std::function<std::vector<Testing::ZipEntry>()> entries;
        std::string reason;
        AssetBundle::Limits limits = {};
    };
    const std::vector<Case> cases = {
        {"an index that is not JSON", [] { return std::vector<Testing::ZipEntry>{{"assets.json", "[{"}}; },
         "not JSON"},
        {"an index naming a file the bundle lacks",
         [] {
             AssetFiles files = LevelFiles();
             // Drops the picture while the index still names it. This is found on opening, before
             // an asset is asked for.
             files.files.erase(files.files.begin());
             return files.Entries();
         },
         "names the file 'sprites/board.png' for the asset 'Board'"},
        {"an index over its limit", [] { return LevelFiles().Entries(); }, "more than the limit of 64", {.maxIndexBytes = 64}},
        {"an entry that is not an object", [] { return std::vector<Testing::ZipEntry>{{"assets.json", "[1]"}}; },
         "Entry 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // LoadFromMemory is called directly, since Open would record the expected null as a
        // failure.
        EXPECT_EQ(AssetBundle::LoadFromMemory(Testing::ZipBytes(c.entries()), &error, c.limits, "level01_v1"), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(BundleAssetsTest, ReleasingUnusedAssetsKeepsTheHeldOnes) {
    auto bundle = Open(LevelFiles());
    std::shared_ptr<TestBoard> second = bundle->LoadAsset<TestBoard>("second");
    Ref<Sprite> corner(second->picture.get());
    // The shared pointers returned here and in the next line end with their statements, so
    // afterwards only the bundle and other assets hold these objects.
    Ref<TestBoard> main(bundle->LoadAsset<TestBoard>("main").get());
    Ref<Sprite> board(bundle->LoadAsset<Sprite>("Board").get());
    // main, its Board sprite, and the texture stay with second's Corner.
    EXPECT_EQ(bundle->ReleaseUnusedAssets(), 2u);
    EXPECT_FALSE(main.IsAlive());
    EXPECT_FALSE(board.IsAlive());
    EXPECT_TRUE(corner.IsAlive());
    EXPECT_TRUE(second->picture->texture->IsAlive());
    auto again = bundle->LoadAsset<TestBoard>("main");
    ASSERT_NE(again, nullptr);
    // The new main is a different object from the destroyed one, but its Next must lead to the
    // second that survived, or there would be two boards for one name.
    EXPECT_EQ(again->next, second) << "loaded anew, it finds the one still held";
}

}  // namespace
