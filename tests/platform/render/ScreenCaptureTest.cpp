/*
 * Exercises screenshot capture from request to file, and the copying of a pixel rectangle out of a
 * rendered frame into a texture. A capture test makes a request, runs one frame so that there is a
 * picture to take, then waits for the thread pool before it looks at the disk, the progress flag
 * or the log. The fixture puts one red square in the scene and gathers error messages under a
 * lock, so that a failed write can be checked through what it logged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "platform/app/Application.h"
#include "platform/io/FileSystemFaults.h"
#include "platform/object/Exceptions.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/ScreenCapture.h"

namespace {

namespace fs = std::filesystem;
using Platform::ScreenCapture;
using RenderTests::Byte;
using RenderTests::Color32;

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
    // Binary mode stops platforms that translate line endings from altering the PNG bytes.
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take every byte, whitespace included; a file that cannot be opened
    // gives an empty vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in a folder, sorted.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    // A directory iterator promises no order, so sorting is what makes the list comparable with a
    // fixed one.
    std::sort(names.begin(), names.end());
    return names;
}

class ScreenCaptureTest : public RenderTests::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Four units at ten pixels each make a 40-pixel square around (100, 50), covering x 80 to
        // 119 and y 30 to 69.
        MakeSprite("Square", {1, 0, 0, 1}, {0, 0, 0});
        token = Platform::Application::LogMessageReceivedThreaded.Add(
            [this](std::string_view text, std::string_view, Platform::LogType type) {
                std::lock_guard lock(mutex);
                if (type == Platform::LogType::Error) errors.emplace_back(text);
            });
    }

    void TearDown() override {
        // The handler captures this fixture, so it is unsubscribed before the base class tears
        // down and before its members are destroyed.
        Platform::Application::LogMessageReceivedThreaded.Remove(token);
        SceneTest::TearDown();
    }

    // Returns a copy made under the lock, so the caller can inspect it while the handler goes on
    // appending.
    std::vector<std::string> Errors() {
        std::lock_guard lock(mutex);
        return errors;
    }

    std::mutex mutex;
    std::vector<std::string> errors;
    Platform::SubscriptionToken token;
};

TEST_F(ScreenCaptureTest, CaptureWritesThePngOfTheFrameOfTheRequestAFrameLater) {
    // The folder has to exist first: a capture into a missing one fails, as a later test shows.
    fs::create_directories(DataDir() / "shots");
    ScreenCapture::CaptureScreenshot("shots/first.png");
    const fs::path file = DataDir() / "shots" / "first.png";
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before the frame is drawn";
    EXPECT_TRUE(ScreenCapture::HasCapturesInProgress());
    RunFrames(1);
    WaitForThreadPool();
    ASSERT_TRUE(fs::exists(file));
    EXPECT_FALSE(ScreenCapture::HasCapturesInProgress());

    // Starts at 2 x 2, so the size checks below prove that loading took the dimensions from the
    // file.
    Platform::Texture2D picture(2, 2);
    ASSERT_TRUE(Platform::ImageConversion::LoadImage(picture, ReadFile(file)));
    const Platform::RenderTarget& frame = Platform::SceneRenderer::Current().Frame();
    ASSERT_EQ(picture.Width(), Width);
    ASSERT_EQ(picture.Height(), Height);
    // This form of std::equal does not check the length of the second range, which is why the
    // sizes are asserted first.
    EXPECT_TRUE(std::equal(frame.Pixels().begin(), frame.Pixels().end(), picture.PixelData().begin()));
    EXPECT_EQ(picture.GetPixel32(100, 50), Byte({1, 0, 0, 1}));
    EXPECT_EQ(picture.GetPixel32(5, 5), Byte(Backdrop));
    EXPECT_EQ(Listing(DataDir() / "shots"), std::vector<std::string>{"first.png"}) << "no temporary file is left";
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ScreenCaptureTest, ACaptureReplacesTheFileAndAnAbsolutePathIsKept) {
    // The inner block closes the stream, so the old text is on disk before the capture is
    // requested. Loading the file as an image then shows that the text was replaced.
    const fs::path file = TempDir() / "screen.png";
    { std::ofstream(file) << "an older picture"; }
    ScreenCapture::CaptureScreenshot(file.string());
    RunFrames(1);
    WaitForThreadPool();
    Platform::Texture2D picture(2, 2);
    EXPECT_TRUE(Platform::ImageConversion::LoadImage(picture, ReadFile(file)));
    EXPECT_EQ(picture.Width(), Width);
}

TEST_F(ScreenCaptureTest, AFailedWriteLeavesNoFileAndIsLogged) {
    struct Case {
        const char* name;
        const char* path;
        std::optional<Platform::IO::FileOperation> fault;
    };
    const std::vector<Case> cases{
        {"the folder is missing", "missing/shot.png", std::nullopt},
        {"the disk fills up", "full.png", Platform::IO::FileOperation::Write},
        {"the rename fails", "moved.png", Platform::IO::FileOperation::Move},
    };
    for (const Case& c : cases) {
        errors.clear();
        // The missing folder needs no injected fault, since nothing here creates it.
        if (c.fault) Platform::IO::FileSystemFaults::FailNth(*c.fault, 1, ".tmp");
        ScreenCapture::CaptureScreenshot(c.path);
        RunFrames(1);
        WaitForThreadPool();
        EXPECT_FALSE(fs::exists(DataDir() / c.path)) << c.name;
        EXPECT_FALSE(ScreenCapture::HasCapturesInProgress()) << c.name;
        // An assertion rather than an expectation, because the next line indexes the first
        // message.
        ASSERT_EQ(Errors().size(), 1u) << c.name;
        EXPECT_NE(Errors()[0].find(c.path), std::string::npos) << c.name << ": " << Errors()[0];
    }
    // Checked after all cases, so it also shows that the failed capture did not create the missing
    // folder.
    EXPECT_TRUE(Listing(DataDir()).empty()) << "no temporary file is left";
}

TEST_F(ScreenCaptureTest, RequestsAreRefusedWithoutANameAndDroppedByANewEngine) {
    EXPECT_THROW(ScreenCapture::CaptureScreenshot(""), Platform::ArgumentException);
    ScreenCapture::CaptureScreenshot("late.png");
    // The restart falls between the request and the frame that would have served it.
    RestartEngine();
    RunFrames(1);
    WaitForThreadPool();
    EXPECT_FALSE(fs::exists(DataDir() / "late.png"));
    EXPECT_FALSE(Platform::SceneRenderer::Current().HasFrame()) << "nothing waits for a frame any more";
}

TEST_F(ScreenCaptureTest, ReadPixelsCopiesARectangleOrRefusesOneThatDoesNotFit) {
    // Refers to the fixture's own target, which stays unchanged through the loop because nothing
    // renders again.
    const Platform::RenderTarget& frame = Render();
    struct Case {
        const char* name;
        Platform::RectInt rect;
        int destX;
        int destY;
        bool fits;
    };
    // The screen is 200 x 100 and the texture 30 x 30. A 20-pixel side from x 190 ends at 210, and
    // one placed at 15 ends at 35, so neither fits. In the last case 10 + 2147483647 exceeds the
    // int range, so a plain sum could not be relied on to reject it.
    const std::vector<Case> cases{
        {"the square's corner", {90, 40, 20, 20}, 2, 3, true},
        {"whole rows", {0, 0, 30, 20}, 0, 0, true},
        {"beyond the frame", {190, 90, 20, 20}, 0, 0, false},
        {"beyond the texture", {0, 0, 20, 20}, 15, 0, false},
        {"a negative corner", {-1, 0, 5, 5}, 0, 0, false},
        {"no size", {0, 0, 0, 5}, 0, 0, false},
        {"a side that overflows", {10, 10, 2147483647, 5}, 0, 0, false},
    };
    for (const Case& c : cases) {
        // A new texture for each case keeps earlier copies out of the check on untouched pixels.
        Platform::Texture2D texture(30, 30);
        if (!c.fits) {
            EXPECT_THROW(ScreenCapture::ReadPixels(frame, c.rect, texture, c.destX, c.destY),
                         Platform::ArgumentException)
                << c.name;
            continue;
        }
        ScreenCapture::ReadPixels(frame, c.rect, texture, c.destX, c.destY);
        for (int y = 0; y < c.rect.height; ++y)
            for (int x = 0; x < c.rect.width; ++x)
                ASSERT_EQ(texture.GetPixel32(c.destX + x, c.destY + y), frame.GetPixel(c.rect.x + x, c.rect.y + y))
                    << c.name << " at (" << x << ", " << y << ")";
        // Row 29 lies outside both copies: the first fills rows 3 to 22, the second rows 0 to 19.
        EXPECT_EQ(texture.GetPixel32(0, 29), Color32{}) << c.name << ": the rest stays";
    }
}

}  // namespace
