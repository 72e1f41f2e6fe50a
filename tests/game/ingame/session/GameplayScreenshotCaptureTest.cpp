/*
 * Follows a gameplay screenshot from the request to the PNG in its folder, through the pruning of
 * older captures, to the downscaled JPGs made from the stored pictures. A capture needs both
 * frames and the thread pool to end, so the fixture's Finish alternates between them. File names
 * are built from the level name and a manually started wall clock that moves with the frames, so
 * the frame times chosen in a test also decide the names it expects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/LogFileLines.h"
#include "game/ingame/session/GameplayScreenshotCapture.h"
#include "platform/app/Application.h"
#include "platform/io/File.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace ClockTests {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Platform::DateTime;
using Platform::DateTimeKind;
using ZuvodoRazidav::InGame::Session::GameplayScreenshotCapture;

// The names in the folder, sorted.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator gives its entries in no fixed order, so the exact list comparisons
    // depend on this sort. The folder has to exist, or the iterator throws.
    std::sort(names.begin(), names.end());
    return names;
}

std::unique_ptr<Platform::Texture2D> Filled(int width, int height, Platform::Color32 color) {
    auto texture = std::make_unique<Platform::Texture2D>(width, height);
    // The width is widened before the multiplication, so the pixel count is not computed in int.
    texture->SetPixels32(std::vector<Platform::Color32>(static_cast<std::size_t>(width) * height, color));
    return texture;
}

// A small screen, so every captured frame is cheap; the wall clock at 2026-12-27 10:30:15 UTC.
class GameplayScreenshotCaptureTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.screen.width = 48;
        options.screen.height = 32;
        return options;
    }
    void SetUp() override {
        PlatformTest::SetUp();
        Platform::WallClock::SetManualStart(DateTime(2026, 12, 27, 10, 30, 15, 0, DateTimeKind::Utc));
        // Only the path is asked for here and the folder is not created. A test that writes files
        // by hand before its first capture therefore calls EnsureDirectory first.
        folder = GameplayScreenshotCapture::DirectoryPath();
    }
    void TearDown() override {
        // An injected fault is not tied to the fixture object, so it is cleared before it can
        // strike the base teardown or a later test.
        Platform::IO::FileSystemFaults::Reset();
        PlatformTest::TearDown();
    }

    // Runs frames of deltaSeconds, letting the pool write between them, until the capture ends.
    void Finish(const Platform::Task<>& capture, double deltaSeconds = 0.25) {
        // The bound makes a stuck capture fail the test instead of hanging it. A hundred frames of
        // 0.25 are 25 seconds, well past the five-second limit of a capture, so one that gives up
        // also ends within the loop.
        for (int frame = 0; frame < 100 && !capture.IsCompleted(); ++frame) {
            RunFrames(1, deltaSeconds);
            WaitForThreadPool();
        }
        ASSERT_TRUE(capture.IsCompleted());
    }
    void CaptureAndFinish(const std::string& level) { Finish(GameplayScreenshotCapture::Capture(level)); }
    // A PNG of the folder, dated.
    fs::path StorePng(const std::string& name, const Platform::Texture2D& picture, int minute) {
        const fs::path path = fs::path(folder) / name;
        const std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(picture);
        Platform::IO::File::WriteAllBytes(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
        // The date is set after the writing, which would otherwise replace it with the current
        // time. The minute alone orders the pictures, as the conversion sorts them by age.
        Platform::IO::File::SetLastWriteTimeUtc(path, DateTime(2026, 12, 27, 9, minute, 0, 0, DateTimeKind::Utc));
        return path;
    }
    static std::unique_ptr<Platform::Texture2D> LoadPicture(const std::string& path) {
        const std::string bytes = Platform::IO::File::ReadAllBytes(path);
        // The starting size does not matter, as loading gives the texture the size of the picture.
        // A failed load is recorded and the texture is still returned, since a fatal assertion
        // cannot be used in a function that returns a value.
        auto picture = std::make_unique<Platform::Texture2D>(1, 1);
        EXPECT_TRUE(Platform::ImageConversion::LoadImage(
            *picture, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
        return picture;
    }
    std::vector<std::string> Lines(std::string_view part) {
        return GameTests::LogFileLines(part, [this] { RunFrames(1); });
    }

    std::string folder;
    Testing::ConsoleCapture console;
};

TEST_F(GameplayScreenshotCaptureTest, ACaptureIsNamedFromTheLevelAndTheUtcTimeAndAwaited) {
    const Platform::Task<> capture = GameplayScreenshotCapture::Capture("Forest 01");
    EXPECT_FALSE(capture.IsCompleted()) << "the file is written a frame or more later";
    Finish(capture);
    EXPECT_THAT(Listing(folder), ElementsAre("Forest 01_20261227_103015.png"));
    EXPECT_EQ(LoadPicture(folder + "/Forest 01_20261227_103015.png")->Width(), 48) << "the whole screen";
    EXPECT_THAT(Lines("screenshot"),
                ElementsAre(HasSubstr("Capturing gameplay screenshot: gameplay_screenshots/Forest 01_20261227_103015.png"),
                            HasSubstr("Screenshot saved: gameplay_screenshots/Forest 01_20261227_103015.png")));
}

TEST_F(GameplayScreenshotCaptureTest, OnlyTheThreeNewestCapturesStayAndEveryPruneDropsTheJpgs) {
    for (const char* level : {"a", "b", "c"}) {
        CaptureAndFinish(level);
        // Four frames of 0.25 make one second, the finest step in the file name, so each capture
        // gets its own time.
        RunFrames(4, 0.25);  // a second later: another name
    }
    // Planted before the last capture, so that this capture's prune meets it. It does not take one
    // of the three places, which go to b, c and d.
    std::ofstream(folder + "/report.jpg") << "old";
    CaptureAndFinish("d");
    // The seconds are left open, as they depend on how many frames the earlier captures took. Only
    // the name of a, taken right at the start, is known in full.
    EXPECT_THAT(Listing(folder), ElementsAre(StartsWith("b_20261227_1030"), StartsWith("c_20261227_1030"),
                                             StartsWith("d_20261227_1030")));
    EXPECT_THAT(Lines("Pruning old screenshot: "), ElementsAre(HasSubstr("Pruning old screenshot: a_20261227_103015.png")));
}

TEST_F(GameplayScreenshotCaptureTest, ASecondCaptureOfTheSameSecondFindsItsFileAtOnce) {
    CaptureAndFinish("a");
    // The first capture took fewer than four frames of 0.25, so the clock still reads 10:30:15 and
    // the name is the same. The existing file satisfies the wait before any frame runs.
    const Platform::Task<> again = GameplayScreenshotCapture::Capture("a");
    EXPECT_TRUE(again.IsCompleted());
    // Pool, frame and pool again let a write started by the second call come to its end, so the
    // listing would show a second file if there were one.
    WaitForThreadPool();
    RunFrames(1);
    WaitForThreadPool();
    EXPECT_THAT(Listing(folder), ElementsAre("a_20261227_103015.png"));
}

TEST_F(GameplayScreenshotCaptureTest, ACaptureThatWritesNothingGivesUpAfterFiveSecondsOfRealTime) {
    GameplayScreenshotCapture::EnsureDirectory();
    // Each prune removes the JPGs, so this file surviving to the end shows that a capture without
    // a result does not prune.
    std::ofstream(folder + "/kept.jpg") << "kept";
    SetTimeScale(0);  // the wait counts real time, not game time
    // The first write to a .tmp path fails, so the PNG never appears and the capture keeps waiting
    // for it.
    Platform::IO::FileSystemFaults::FailNth(Platform::IO::FileOperation::Write, 1, ".tmp");
    const Platform::Task<> capture = GameplayScreenshotCapture::Capture("lost");
    for (int second = 0; second < 5; ++second) {
        RunFrames(1, 1.0);
        WaitForThreadPool();
    }
    EXPECT_FALSE(capture.IsCompleted()) << "five seconds are not more than five";
    // The five frames before add up to exactly 5.0 seconds; this one brings the wait to 5.25, the
    // first value past the limit.
    RunFrames(1, 0.25);
    EXPECT_TRUE(capture.IsCompleted());
    const auto warnings = console.Matching("Screenshot timed out: ");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].type, Platform::LogType::Warning);
    EXPECT_THAT(warnings[0].text, HasSubstr("Screenshot timed out: gameplay_screenshots/lost_20261227_103015.png"));
    EXPECT_THAT(Listing(folder), ElementsAre("kept.jpg")) << "nothing pruned";
}

TEST_F(GameplayScreenshotCaptureTest, AFailureIsLoggedAndTheCaptureStillEnds) {
    fs::create_directories(fs::path(folder).parent_path());
    // A plain file takes the folder's own path, so the folder cannot be created. The error comes
    // up inside the Capture call, which logs it and returns a task that is already complete
    // without a single frame.
    std::ofstream(folder) << "a file where the folder belongs";
    const Platform::Task<> capture = GameplayScreenshotCapture::Capture("x");
    EXPECT_TRUE(capture.IsCompleted());
    EXPECT_THAT(console.ErrorTexts(), ElementsAre(HasSubstr("Failed to capture gameplay screenshot: ")));
}

TEST(GameplayScreenshotNameTest, CharactersNoFileNameMayHoldBecomeUnderscores) {
    struct Case {
        std::string name;
        std::string sanitized;
    };
    // Separators, reserved and control characters each become one underscore, while dots, spaces
    // and the bytes of non-English letters stay. A bare ".." may stay because the time and the
    // extension follow it in the file name. The string with the zero byte needs its length of 8
    // spelled out, or it would end at that byte.
    const Case cases[] = {
        {"", "unknown"},
        {"Forest 01", "Forest 01"},
        {"Gro\xC3\x9Fstadt.v2", "Gro\xC3\x9Fstadt.v2"},
        {"../../etc/x", ".._.._etc_x"},
        {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {std::string("t\tn\nz\0d\x7F", 8), "t_n_z_d_"},
        {"..", ".."},
    };
    for (const Case& c : cases) EXPECT_EQ(GameplayScreenshotCapture::SanitizeFileName(c.name), c.sanitized) << c.name;
}

TEST_F(GameplayScreenshotCaptureTest, ALevelNameThatClimbsOutStillLandsInTheFolder) {
    // Only the slashes have to go for this: without them the dots are part of one file name and no
    // longer steps up the path.
    CaptureAndFinish("../../outside");
    EXPECT_THAT(Listing(folder), ElementsAre(".._.._outside_20261227_103015.png"));
}

TEST_F(GameplayScreenshotCaptureTest, ConversionGivesDownscaledJpgsOldestFirstAndSkipsBrokenFiles) {
    GameplayScreenshotCapture::EnsureDirectory();
    // The newer picture is stored first, dated 9:20 against 9:10, so a result in the order of
    // storing would fail.
    StorePng("wide_2.png", *Filled(2400, 1080, {200, 40, 10, 255}), 20);
    StorePng("small_1.png", *Filled(1000, 800, {10, 200, 40, 128}), 10);
    // This file cannot be decoded. It has to cost one error and stay where it is, without stopping
    // the conversion of the others.
    Platform::IO::File::WriteAllBytes(fs::path(folder) / "broken.png", "not a picture");
    // A JPG left from before, with no PNG of its name. It is missing from the listing below, so
    // the conversion clears old JPGs before it makes new ones.
    Platform::IO::File::WriteAllBytes(fs::path(folder) / "stale.jpg", "old");
    Platform::RenderTexture before(2, 2);
    // A real target is made active, because with none set a conversion that merely reset the
    // target to null would look the same as one that restores it.
    Platform::RenderTexture::SetActive(&before);

    const std::vector<std::string> jpgs = GameplayScreenshotCapture::GetScreenshotPathsAsJpg();

    EXPECT_THAT(jpgs, ElementsAre(folder + "/small_1.jpg", folder + "/wide_2.jpg"));
    const auto wide = LoadPicture(folder + "/wide_2.jpg");
    EXPECT_EQ(wide->Width(), 1080);
    // The long edge goes from 2400 to 1080, a factor of 0.45, and 1080 * 0.45 = 486.
    EXPECT_EQ(wide->Height(), 486);
    const Platform::Color32 middle = wide->GetPixel32(540, 243);
    // JPG is lossy, so even a picture of one colour comes back slightly changed and is compared
    // with a tolerance.
    EXPECT_NEAR(middle.r, 200, 6);
    EXPECT_NEAR(middle.g, 40, 6);
    const auto small = LoadPicture(folder + "/small_1.jpg");
    EXPECT_EQ(small->Width(), 1000);
    EXPECT_EQ(small->Height(), 800);
    EXPECT_THAT(Listing(folder), ElementsAre("broken.png", "small_1.jpg", "small_1.png", "wide_2.jpg", "wide_2.png"));
    EXPECT_THAT(console.ErrorTexts(), ElementsAre(HasSubstr("Failed to convert PNG to JPG: broken.png \u2014 ")));
    EXPECT_EQ(Platform::RenderTexture::Active(), &before) << "the active target is put back";
    EXPECT_EQ(Platform::RenderTexture::TemporariesInUse(), 0);
    // The texture is local to this test, so it must not stay the active target once it is
    // destroyed.
    Platform::RenderTexture::SetActive(nullptr);
}

TEST_F(GameplayScreenshotCaptureTest, ConversionWithoutPicturesGivesNothing) {
    EXPECT_THAT(GameplayScreenshotCapture::GetScreenshotPathsAsJpg(), IsEmpty()) << "no folder";
    GameplayScreenshotCapture::EnsureDirectory();
    EXPECT_THAT(GameplayScreenshotCapture::GetScreenshotPathsAsJpg(), IsEmpty());
}

TEST_F(GameplayScreenshotCaptureTest, DownscaleKeepsSmallPicturesAndScalesTheLongEdgeTo1080) {
    struct Case {
        int width, height;
        int scaledWidth, scaledHeight;  // 0: kept as it is
    };
    // A long edge of exactly 1080 is still kept. The narrow pictures test the short edge: 3 * 1080
    // / 1081 is about 2.997, which must not be cut to 2, and 1 * 1080 / 8192 is about 0.13, which
    // must not become a height of 0.
    const Case cases[] = {
        {1080, 1080, 0, 0}, {1000, 800, 0, 0}, {2400, 1080, 1080, 486}, {1080, 2400, 486, 1080}, {1081, 3, 1080, 3},
        {8192, 1, 1080, 1},
    };
    for (const Case& c : cases) {
        const auto scaled = GameplayScreenshotCapture::DownscaleIfNeeded(*Filled(c.width, c.height, {1, 2, 3, 4}));
        // A null result means that no scaling was needed and the caller goes on with its own
        // picture.
        if (c.scaledWidth == 0) {
            EXPECT_EQ(scaled, nullptr) << c.width << "x" << c.height;
            continue;
        }
        ASSERT_NE(scaled, nullptr) << c.width << "x" << c.height;
        EXPECT_EQ(scaled->Width(), c.scaledWidth) << c.width << "x" << c.height;
        EXPECT_EQ(scaled->Height(), c.scaledHeight) << c.width << "x" << c.height;
        EXPECT_EQ(scaled->Format(), Platform::TextureFormat::RGB24);
        // The source alpha of 4 is gone, as RGB24 holds none and reads back as 255; the colours
        // must come through unchanged by it.
        EXPECT_EQ(scaled->GetPixel32(0, 0), (Platform::Color32{1, 2, 3, 255}));
    }
    EXPECT_EQ(Platform::RenderTexture::Active(), nullptr);
}

}  // namespace ClockTests
