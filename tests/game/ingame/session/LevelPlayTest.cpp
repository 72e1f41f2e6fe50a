// Level 1 of the generated content played through: the game started as the program starts it,
// the level built into a session over the real screen stack, the items tapped by a device script
// on the screen, as a player would tap them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/assetbundles/AssetBundleAdmin.h"
#include "game/assetbundles/BundleLoader.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/item/ItemInputController.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/GameplayScreenshotCapture.h"
#include "game/ingame/session/SessionTest.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/levelsuccess/LevelSuccessViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/app/DeviceScript.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::UI::ViewControllers::LevelSuccess::LevelSuccessViewController;

// Fixture for the tests below: each one begins with a started game at level index 1 and plays real
// sessions on the engine clock.
class LevelPlayTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        // Level index 1: past the single initial level, so the play is stored.
        Data().CurrentLevel.SetValue(1);
    }

    // One tap on the first live object of each name, 1.5 s apart from 1 s after now; the script
    // runs until its last tap's flight has landed.
    void TapObjects(const std::vector<std::string>& names) {
        // Taps are written as script text, one line per name. With the clock at 10 and three
        // names, start is 11, the taps fall at 11, 12.5 and 14, and end is 16.5, which leaves 2.5
        // s after the last tap. An empty list taps nothing and just runs about two seconds.
        std::string text;
        const double start = Engine().Clock().Now() + 1;
        for (std::size_t i = 0; i < names.size(); ++i)
            text += "at " + std::to_string(start + 1.5 * static_cast<double>(i)) + " tapobject " + names[i] + "\n";
        Platform::DeviceScript script = Platform::DeviceScript::Parse(text, "level01.script");
        const double end = start + 1.5 * static_cast<double>(names.size()) + 1;
        // Due lines are applied before the frame is run, so a tap is handled by the frame that
        // follows it. The loop ends by the engine clock, which moves on only through RunFrames.
        while (Engine().Clock().Now() < end) {
            script.ApplyDue(Engine(), Engine().Clock().Now());
            RunFrames(1);
        }
    }
    std::vector<nlohmann::ordered_json> Events(std::string_view name) { return AnalyticsEvents(name); }
    // Gives an empty list when the folder does not exist, where directory_iterator would throw.
    // The iteration order is unspecified, so a caller may rely on an index only after checking
    // that there is a single file.
    static std::vector<std::filesystem::path> Screenshots() {
        std::vector<std::filesystem::path> files;
        const std::filesystem::path folder = ZuvodoRazidav::InGame::Session::GameplayScreenshotCapture::DirectoryPath();
        if (std::filesystem::exists(folder))
            for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    }
};

TEST_F(LevelPlayTest, Level1IsPlayedToSuccessByTapsOnItsItems) {
    const auto level = Level01();
    GameSession* session = StartSession(level);
    RunFrames(60);  // the start-up zoom settles

    // The level holds two items of each name. A collected item is no longer a live object, so the
    // second round can use the same names and reach the other three.
    TapObjects({"Star", "Key", "Leaf"});
    EXPECT_EQ(session->RemainingCollectables(), 3);
    // Asserted, since the next lines dereference it. The names are compared as a vector, so the
    // record must keep them in the order of the taps.
    const auto halfway = Data().CurrentLevelSave.Value();
    ASSERT_NE(halfway, nullptr);
    EXPECT_EQ(halfway->CollectedItemDataNames, (std::vector<std::string>{"Star", "Key", "Leaf"}));
    EXPECT_EQ(halfway->ItemCollectionTimes->Count(), 3);

    TapObjects({"Key", "Leaf", "Star"});
    RunFramesSettled(90);

    EXPECT_TRUE(session->LevelSuccessCalled());
    EXPECT_EQ(Data().CurrentLevelSave.Value(), nullptr) << "the record is cleared at the success";
    EXPECT_EQ(Data().CurrentLevelIndex(), 2);
    // Each text must occur in exactly one log line. The two Star taps differ by RemainingBefore:
    // the first tap of all finds 6, the last finds 1. Texts that lead up to a varying time or file
    // name stop short of it.
    for (const char* line : {"[level01#1] Session started. Items: 6, Collectables: 6, Resumed: False, Elapsed: 0.0s",
                             "[level01#1] Item clicked: Star, RemainingBefore: 6",
                             "[level01#1] Item clicked: Star, RemainingBefore: 1", "[level01#1] LevelSuccess called",
                             "[level01#1] Level complete. Collected: 6/6, ", "Screenshot saved: gameplay_screenshots/level01_"})
        EXPECT_EQ(LogLines(line).size(), 1u) << line;
    EXPECT_TRUE(ErrorsContaining("[level01#1]") == 0) << "no error of the session";

    const auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["parameters"]["level_id"], "level01");
    const auto ends = Events("level_advanced");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["parameters"]["level_id"], "level01");
    // The parameter is a string that itself holds JSON, so it is parsed a second time. Its keys
    // are shortened ids, and a parsed object keeps one entry per key, so 6 also shows that the
    // short ids differ from each other.
    const auto times = nlohmann::json::parse(ends[0]["parameters"]["item_collection_times_1"].get<std::string>());
    EXPECT_EQ(times.size(), 6u) << "one key per collected item";
    // The first script lasts 6.5 s and the second one's last tap comes 4 s into it, so the last
    // item is tapped about 10.5 s after the first script began; 9 leaves room for whole seconds.
    EXPECT_GE(ends[0]["parameters"]["elapsed"].get<int>(), 9) << "six taps 1.5 s apart";

    const auto shots = Screenshots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].extension(), ".png");
    // With position 0, rfind can match only at the very start, which makes this a prefix test.
    EXPECT_EQ(shots[0].filename().string().rfind("level01_", 0), 0u);
    EXPECT_GT(std::filesystem::file_size(shots[0]), 0u);

    LevelSuccessViewController* success = UIAdmin::GetVisible<LevelSuccessViewController>();
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(success->ViewData().LevelName, "level01");
    EXPECT_EQ(success->ViewData().LevelInfo.LevelId, "level01");
    // The screen's data keeps the index that was played, 1, although the stored index has already
    // moved on to 2.
    EXPECT_EQ(success->ViewData().LevelInfo.LevelIndex(), 1);
    EXPECT_EQ(success->ViewData().LevelEndSprite, level->LevelEndImage());
    EXPECT_GE(success->ViewData().ElapsedTime, 9.0f);
    EXPECT_EQ(success->ViewData().EarnedStars, 0);
}

// Plays half of the level, restarts the game and finishes it. The items, collection times and play
// time of the first run must all come through the stored record.
TEST_F(LevelPlayTest, ALevelLeftHalfDoneIsResumedInTheNextRun) {
    StartSession(Level01());
    RunFrames(60);
    TapObjects({"Star", "Key", "Leaf"});
    Engine().SetFocus(false);  // the player leaves the app
    RunFrames(1);
    // Copied into a plain float, so the value can still be compared after the restart. The script
    // alone lasts 6.5 s, hence the bound of 5 on the next line.
    const float playedBefore = Data().CurrentLevelSave.Value()->ElapsedTime;
    EXPECT_GT(playedBefore, 5.0f);

    RestartGame();
    // Checked before StartSession, because a new session makes a record of its own and would hide
    // a lost one.
    ASSERT_NE(Data().CurrentLevelSave.Value(), nullptr) << "the record outlived the run";
    Data().CurrentLevel.SetValue(1);
    GameSession* session = StartSession(Level01());
    EXPECT_EQ(session->RemainingCollectables(), 3);
    EXPECT_EQ(session->GetUncollectedItems().size(), 3u);
    // A resumed session still counts all 6 items of the level; only the remaining number drops to
    // 3.
    EXPECT_EQ(LogLines("[level01#1] Session started. Items: 6, Collectables: 6, Resumed: True, Elapsed: ").size(), 1u);
    EXPECT_EQ(LogLines("Restored 3 collected items, 3 collection times, and ").size(), 1u);
    EXPECT_GE(session->GetCurrentElapsedTime(), playedBefore);
    RunFrames(60);

    TapObjects({"Star", "Key", "Leaf"});
    RunFramesSettled(90);
    EXPECT_TRUE(session->LevelSuccessCalled());
    EXPECT_EQ(Data().CurrentLevelSave.Value(), nullptr);
    LevelSuccessViewController* success = UIAdmin::GetVisible<LevelSuccessViewController>();
    ASSERT_NE(success, nullptr);
    // playedBefore is above 5, so this bound is above 10 s, more than the 6.5 s script of the
    // second run gives by itself.
    EXPECT_GE(success->ViewData().ElapsedTime, playedBefore + 5) << "both runs' play time";
    const auto ends = Events("level_advanced");
    ASSERT_EQ(ends.size(), 1u);
    // Three restored times and three new ones make the six keys.
    EXPECT_EQ(nlohmann::json::parse(ends[0]["parameters"]["item_collection_times_1"].get<std::string>()).size(), 6u);
}

// Every item of every generated level is taken by a tap on its centre: its collider covers the
// whole of what a player sees, a ring's hole and a crescent's hollow too.
TEST_F(LevelPlayTest, EveryGeneratedItemIsTakenByATapOnItsCentre) {
    using ZuvodoRazidav::AssetBundles::AssetBundleAdmin;
    using ZuvodoRazidav::AssetBundles::BundleLoader;
    const std::filesystem::path served = std::filesystem::path(SPYGLADE_CONTENT_DIR) / "server/bundles_v2/prod/levels";
    // Embedded levels are loaded by resource name and the others as bundles by id and version.
    // level05 is listed twice so that both of its versions are checked.
    const struct {
        const char* id;
        int version;  // 0: embedded
    } levels[] = {{"Level01", 0}, {"Level02", 0}, {"Level03", 0}, {"level04", 1}, {"level05", 1},
                  {"level05", 2}, {"level06", 1}, {"level07", 1}, {"level08", 1}};
    for (const auto& level : levels) {
        // Names the level and version in a failure message. A failed ASSERT inside the loop ends
        // the whole test, so the levels after it are not tried.
        SCOPED_TRACE(std::string(level.id) + " v" + std::to_string(level.version));
        std::shared_ptr<ZuvodoRazidav::InGame::Data::LevelData> data;
        if (level.version == 0) {
            std::string error;
            data = Platform::Resources::Load<ZuvodoRazidav::InGame::Data::LevelData>(
                std::string("EmbeddedLevels/") + level.id, &error);
        } else {
            const std::string name = std::string(level.id) + "_v" + std::to_string(level.version);
            // The bundle is copied to the persistent path for its id and version before the load
            // begins. For level05 version 2 the source is level05_v2/android/level05_v2.bundle
            // under the served folder. Overwriting keeps a file already there from making
            // copy_file throw.
            const std::filesystem::path mirror = AssetBundleAdmin::GetPersistentBundleFilePath(level.id, level.version);
            std::filesystem::create_directories(mirror.parent_path());
            std::filesystem::copy_file(served / name / "android" / (name + ".bundle"), mirror,
                                       std::filesystem::copy_options::overwrite_existing);
            // The load is a task that may need several frames, so frames are run until it
            // completes, and its result is read only after that.
            Platform::Task<BundleLoader::LevelLoad> load = BundleLoader::LoadLevelData(level.id, level.version);
            RunFramesUntil([&load] { return load.IsCompleted(); });
            ASSERT_TRUE(load.IsCompleted());
            data = load.GetResult().LevelData;
        }
        ASSERT_NE(data, nullptr);
        GameSession* session = StartSession(data);
        // The start-up zoom has to settle before positions are read.
        RunFrames(60);
        int tapped = 0;
        for (const auto& item : session->Items()) {
            // Items without a listener or a scene object cannot be tapped and are passed over. The
            // count of the others is checked after the loop, so a level with nothing to tap cannot
            // pass unnoticed.
            if (!item.InputListener() || !item.SceneObject()) continue;
            const Platform::Vector3 centre = item.SceneObject()->GetTransform()->Position();
            // The hit test is asked directly and no tap is sent, so every item stays in place
            // while the others are checked. The answer must be the item's own listener: a
            // neighbour lying over the centre would fail this as well.
            EXPECT_EQ(ZuvodoRazidav::InGame::Item::ItemInputController::GetItemClickListener(centre.x, centre.y),
                      item.InputListener())
                << item.SceneObject()->Name() << " at " << centre.x << ", " << centre.y;
            ++tapped;
        }
        EXPECT_GT(tapped, 0);
    }
}

}  // namespace
