#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "OstrelAdapterTest.h"
#include "kivo/core/tools/routinerunner/RoutineRunner.h"
#include "kivo/systems/ostrel/OstrelInitializer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/cloud/UserDataSynchronizer.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/privacy/TCFManager.h"

namespace KivoTests {
namespace {

using Kivo::Core::Tools::RoutineRunner::RoutineRunner;
using Kivo::Systems::Ostrel::OstrelInitializer;
using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::Internal::Initializer;
using Velmo::Ostrel::GameData::RemoteConfigManager;
using Velmo::Ostrel::Tools::Cloud::UserDataSynchronizer;

// Frames of a quarter second: the loader hold of a 5 s budget ends on its 21st frame.
constexpr double Frame = 0.25;

class OstrelInitializerTest : public OstrelAdapterTest {
protected:
    // A device where no consent form is asked, so privacy holds the loader only while its TCF
    // platform has not loaded (HoldFor loads it).
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = OstrelAdapterTest::MakeOptions();
        options.device.region = "US";
        return options;
    }
    // The SDK's loader hold, running until its budget is spent.
    void HoldFor(float budget) {
        Velmo::Ostrel::Privacy::TCFManager::LoadCMP();
        Initializer::SetMaxInitialWaitTime(budget);
        Initializer::StartLoadingProcess();
    }
    void Start(float minDuration) {
        RoutineRunner::Run(initializer.InitializeOstrel(
            minDuration, [this] { ++called; }, [this](float p) { progress.push_back(p); }));
    }
    // Runs frames until the callback came; the frames it took.
    int RunUntilCalled(int limit = 200) {
        for (int frame = 1; frame <= limit; ++frame) {
            RunFrames(1, Frame);
            if (called > 0) return frame;
        }
        return -1;
    }
    std::vector<std::string> Lines() {
        std::vector<std::string> lines = DomainLines("OstrelInitializer");
        // "<message> - <seconds> seconds" without the seconds
        for (std::string& line : lines)
            if (std::size_t at = line.rfind(" - "); at != std::string::npos && line.ends_with(" seconds"))
                line.erase(at);
        return lines;
    }

    OstrelInitializer initializer;
    std::vector<float> progress;
    int called = 0;
};

TEST_F(OstrelInitializerTest, AHoldLongerThanTheMinimumShowsHalfABarThenAFullOne) {
    HoldFor(5);
    Start(3);
    ASSERT_GT(RunUntilCalled(), 0);
    EXPECT_EQ(called, 1);
    ASSERT_GE(progress.size(), 3u);
    EXPECT_EQ(progress.back(), 1.0f);
    const float beforeFull = progress[progress.size() - 2];
    EXPECT_GT(beforeFull, 0.5f);
    EXPECT_LT(beforeFull, 0.6f);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_FLOAT_EQ(progress[0], 0.025f) << "a quarter second of the ten the bar stands for";

    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "Waiting for Loader Hold.",
                           "Loader Hold completed.",
                           "[CLOUDDATA] Cloud save status, status: Not Complete",
                           "[CLOUDDATA] Not requesting and not fetched. Fetching manually.",
                           "[CLOUDDATA] Manual fetch completed: NotActivated",
                           "[CLOUDDATA] Cloud save check completed.",
                           "First run detected.",
                           "InitializeOstrel completed.",
                       }));
    EXPECT_EQ(PlayerPrefs::GetString("isFirstRun", ""), "False");
}

TEST_F(OstrelInitializerTest, TheBarIsFullAtTenSecondsAndStaysUntilTheMinimumHasPassed) {
    RemoteConfigManager::Instance().SetFetchStatus(true);  // the hold ends at once
    HoldFor(6);
    Start(12);
    const int frames = RunUntilCalled();
    EXPECT_GT(frames, 12 / Frame);
    const auto full = std::find(progress.begin(), progress.end(), 1.0f);
    ASSERT_NE(full, progress.end());
    EXPECT_EQ(full - progress.begin() + 1, 40) << "10 s of quarter-second frames";
    EXPECT_TRUE(std::all_of(full, progress.end(), [](float p) { return p == 1.0f; }));
}

TEST_F(OstrelInitializerTest, ARunningCloudRequestIsNotWaitedFor) {
    RemoteConfigManager::Instance().SetFetchStatus(true);
    UserDataSynchronizer::SetIsRequesting(true);  // this also holds the loader to its budget
    HoldFor(5);
    Start(0);
    ASSERT_GT(RunUntilCalled(), 0);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[CLOUDDATA] Cloud save check completed."), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[CLOUDDATA] Cloud save status, status: Not Complete"), 1);
}

// Cloud save is active for a verified player, and the games cloud never answers: the stamp read's
// slot is taken by a read whose answer waits in the SDK's main-thread queue, which this test never
// drains, so the manual fetch's read is dropped. The routine goes on after 10 seconds of realtime,
// which half-speed game time counts as 5. A late answer would have been merged under the values
// the game reads next: the cloud data is locked, and no request is left running.
TEST_F(OstrelInitializerTest, AFetchThatNeverAnswersIsWaitedForTenSecondsOfRealtime) {
    Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict["OST_user_data_config"] = R"({"dbActive": true})";
    PlayerPrefs::SetString("OST.VelmoID", "0b6f1a52-7c3e-4d9a-8e21-5f4b3c2d1e0f");
    PlayerPrefs::SetInt("OST.VelmoIDVerified", 1);
    Velmo::Ostrel::Core::UserIdentification::Init();
    UserDataSynchronizer::Instance().SetRemoteConfig();
    UserDataSynchronizer::Instance().GetLastCloudUpdateTimestamp(nullptr, nullptr);
    RemoteConfigManager::Instance().SetFetchStatus(true);
    HoldFor(6);
    SetTimeScale(0.5);
    Start(0);
    for (int frame = 0; frame < 200 && called == 0; ++frame) {
        RunFrames(1, Frame);
        if (!Initializer::LoaderHoldRequired())
            Platform::DestroyImmediate(Velmo::Ostrel::Core::RoutineManager::Instance().GetGameObject());
    }
    ASSERT_EQ(called, 1);
    // "<message> - <seconds> seconds": the seconds of the line that begins with the text.
    const std::vector<std::string> lines = DomainLines("OstrelInitializer");
    const auto secondsAt = [&lines](std::string_view text) {
        for (const std::string& line : lines)
            if (line.starts_with(text)) return std::stof(line.substr(line.rfind(" - ") + 3));
        ADD_FAILURE() << "no line " << text;
        return 0.0f;
    };
    const float waited = secondsAt("[CLOUDDATA] Cloud save check completed.") -
                         secondsAt("[CLOUDDATA] Not requesting and not fetched. Fetching manually.");
    EXPECT_NEAR(waited, 5, 2 * Frame * 0.5);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.starts_with("[CLOUDDATA] Manual fetch completed"); }),
              0);
    EXPECT_FALSE(UserDataSynchronizer::IsRequesting()) << "locked at the wait's end";
}

TEST_F(OstrelInitializerTest, ALaterLaunchFindsNoFirstRun) {
    PlayerPrefs::SetString("isFirstRun", " false ");
    RemoteConfigManager::Instance().SetFetchStatus(true);
    HoldFor(6);
    Start(0);
    ASSERT_GT(RunUntilCalled(), 0);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "First run detected."), 0);
    EXPECT_EQ(PlayerPrefs::GetString("isFirstRun", ""), " false ") << "read, not written";
}

TEST_F(OstrelInitializerTest, AStoredFlagThatDoesNotParseReadsAsAFirstRun) {
    PlayerPrefs::SetString("isFirstRun", "maybe");
    RemoteConfigManager::Instance().SetFetchStatus(true);
    HoldFor(6);
    Start(0);
    ASSERT_GT(RunUntilCalled(), 0);
    EXPECT_EQ(PlayerPrefs::GetString("isFirstRun", ""), "False");
}

TEST_F(OstrelInitializerTest, EmptyCallbacksAreAllowedAndAThrowingOneEndsTheRoutine) {
    RemoteConfigManager::Instance().SetFetchStatus(true);
    HoldFor(6);
    RoutineRunner::Run(initializer.InitializeOstrel(0, nullptr, nullptr));
    RunFrames(10, Frame);
    const std::vector<std::string> lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "InitializeOstrel completed."), 1);

    int after = 0;
    RoutineRunner::Run(initializer.InitializeOstrel(
        0, [&] { ++after; }, [](float p) {
            if (p == 1.0f) throw std::runtime_error("progress");
        }));
    RunFrames(10, Frame);
    EXPECT_EQ(after, 0) << "the routine ended at the throwing progress callback";
}

}  // namespace
}  // namespace KivoTests
