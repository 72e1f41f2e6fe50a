/*
 * Shares an image through a Java class and checks each step on the way: the image file in the
 * cache folder, the request the Java side receives, and the line appended to a share log. Other
 * tests make one step fail and check that the exception reaches the caller. Counts of live Java
 * references, taken before and after a share, show that none is left behind.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../logging/LoggingTestSupport.h"
#include "kivo/core/environment/KivoNativeShare.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaReference.h"
#include "platform/android/KivoNativeShareHelper.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Core::Environment::KivoNativeShare;
using Platform::JavaReferenceCount;
using Platform::KivoNativeShareHelper;
using Platform::ShareRequest;

// Binary mode keeps zero bytes and line ends as they are, which matters because this reads image
// data as well as text.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class KivoNativeShareTest : public Testing::PlatformTest {
protected:
    fs::path ImagePath() const {
        return fs::path(Platform::Application::TemporaryCachePath()) / "kivo_share_image.png";
    }
    // Builds the expected log line with its line end. Text and path are inserted without JSON
    // escaping, so tests should use texts free of quotes and backslashes.
    std::string JsonLine(const std::string& text, std::size_t size) const {
        return R"({"filePath":")" + ImagePath().string() + R"(","text":")" + text +
               R"(","fileExists":true,"fileSize":)" + std::to_string(size) + "}\n";
    }
};

TEST_F(KivoNativeShareTest, TheImageIsWrittenAndTheRequestReachesTheJavaShareClass) {
    // The zero byte in the middle would cut the data short if it were handled as a C string; the
    // comparison below covers all seven bytes.
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0, 1, 2};
    const int referencesBefore = JavaReferenceCount::Live();
    KivoNativeShare::ShareImageWithText(png, "Found them all!");

    // Ties the helper's path to the test's own data folder, so the share does not write to a place
    // shared with other runs.
    EXPECT_EQ(ImagePath(), DataDir() / "cache" / "kivo_share_image.png");
    EXPECT_EQ(ReadAll(ImagePath()), std::string(png.begin(), png.end()));
    EXPECT_EQ(KivoNativeShareHelper::Requests(),
              (std::vector<ShareRequest>{{ImagePath().string(), "Found them all!", true, png.size()}}));
    EXPECT_EQ(ReadAll(DataDir() / "android" / "shares.jsonl"), JsonLine("Found them all!", png.size()));
    EXPECT_EQ(JavaReferenceCount::Live(), referencesBefore);
}

TEST_F(KivoNativeShareTest, ALaterShareReplacesTheImageAndAddsALine) {
    // The first image is the longer one on purpose: if the file were overwritten without being
    // truncated, 98 old bytes would remain after the second share.
    KivoNativeShare::ShareImageWithText(std::vector<std::uint8_t>(100, 7), "first");
    KivoNativeShare::ShareImageWithText(std::vector<std::uint8_t>{1, 2}, "second");
    EXPECT_EQ(ReadAll(ImagePath()), std::string("\x01\x02"));
    // The log grows while the image is replaced, so both lines are expected, in the order of the
    // calls.
    EXPECT_EQ(ReadAll(DataDir() / "android" / "shares.jsonl"), JsonLine("first", 100) + JsonLine("second", 2));
}

TEST_F(KivoNativeShareTest, AFailedImageWriteReachesTheCallerBeforeAnyJavaCall) {
    // A directory at the file's path makes opening it for writing fail.
    fs::create_directories(ImagePath());  // a folder stands where the image goes
    EXPECT_THROW(KivoNativeShare::ShareImageWithText(std::vector<std::uint8_t>{1}, "t"), Platform::IOException);
    // No request arrived, which shows that the image is written before Java is called.
    EXPECT_TRUE(KivoNativeShareHelper::Requests().empty());
}

TEST_F(KivoNativeShareTest, AFailingJavaSideReachesTheCallerAndTheReferencesAreReleased) {
    // Takes the place of the share class by registering under the same name, with a method that
    // throws as Java would when nothing can handle the share.
    auto broken = std::make_shared<Platform::JavaClass>(std::string(KivoNativeShareHelper::ClassName));
    broken->Statics().AddMethod("shareImageWithText", [](const Platform::JavaArguments&) -> Platform::JavaValue {
        throw Platform::AndroidJavaException("android.content.ActivityNotFoundException", "no share target");
    });
    Platform::JavaClassRegistry::Register(broken);
    // Counted after the registration, so that references held by the replacement class itself
    // don't disturb the comparison.
    const int referencesBefore = JavaReferenceCount::Live();
    EXPECT_THROW(KivoNativeShare::ShareImageWithText(std::vector<std::uint8_t>{1}, "t"),
                 Platform::AndroidJavaException);
    // The exception leaves through the share code, so the references have to be released during
    // unwinding and not just on the normal path.
    EXPECT_EQ(JavaReferenceCount::Live(), referencesBefore);
}

TEST_F(KivoNativeShareTest, SharingAFileOnlyLogsThatItIsNotSupported) {
    Testing::ConsoleCapture console;
    KivoNativeShare::ShareFile("/logs/kivo_logs.log");
    EXPECT_EQ(console.Messages(),
              (std::vector<Testing::ConsoleCapture::Message>{
                  {"[KivoNativeShare] Share not supported on this platform. File: /logs/kivo_logs.log", "",
                   Platform::LogType::Log}}));
    // The log line is the only effect; the Java helper is not called for files.
    EXPECT_TRUE(KivoNativeShareHelper::Requests().empty());
}

class KivoNativeShareOffAndroidTest : public Testing::PlatformTest {
protected:
    // The platform is part of the engine options, so it is chosen before the engine of each test
    // starts.
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.platform = Platform::RuntimePlatform::LinuxPlayer;
        return options;
    }
};

TEST_F(KivoNativeShareOffAndroidTest, SharingAnImageThrowsOffAndroid) {
    EXPECT_THROW(KivoNativeShare::ShareImageWithText(std::vector<std::uint8_t>{1}, "t"),
                 Platform::InvalidOperationException);
}

}  // namespace
