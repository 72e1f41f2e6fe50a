#pragma once
// A fixture for the screenshot tool: the SDK started on a 1080 x 1920 device, with the shipped
// assets but for "ScreenShotData", which a test may write (its own read-only folder links every
// other shipped file), and the pictures the device's gallery keeps.

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "sdk/SdkTest.h"

namespace SdkTests {

// A picture of the gallery.
struct GalleryPicture {
    std::string name;
    int width;
    int height;
    bool opaque;
};

template <typename Base = SdkTest>
class ScreenShotTestOf : public Base {
protected:
    using Picture = GalleryPicture;

    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = Base::MakeOptions();
        namespace fs = std::filesystem;
        const fs::path shipped = SPYGLADE_ASSETS_DIR;
        const fs::path build = this->TempDir() / "build";
        fs::create_directories(build / "Resources");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "Resources") fs::create_directory_symlink(entry.path(), build / entry.path().filename());
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "Resources"))
            if (entry.path().filename() != "ScreenShotData.json")
                fs::create_symlink(entry.path(), build / "Resources" / entry.path().filename());
        std::ofstream(build / "Resources" / "ScreenShotData.json") << screenShotData;
        options.readOnlyDataPath = build;
        options.screen.width = 1080;
        options.screen.height = 1920;
        return options;
    }
    void SetUp() override {
        Base::SetUp();
        this->StartEngine();
    }

    // The gallery's pictures, by name.
    std::vector<Picture> Gallery() const {
        std::vector<Picture> pictures;
        const std::filesystem::path folder = this->DataDir() / "android" / "gallery";
        if (!std::filesystem::exists(folder)) return pictures;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            Platform::Texture2D texture(1, 1);
            EXPECT_TRUE(Platform::ImageConversion::LoadImage(texture, bytes)) << entry.path();
            pictures.push_back({entry.path().filename().string(), texture.Width(), texture.Height(), texture.IsOpaque()});
        }
        std::sort(pictures.begin(), pictures.end(), [](const Picture& a, const Picture& b) { return a.name < b.name; });
        return pictures;
    }

    std::string screenShotData = "{}";
};

using ScreenShotTest = ScreenShotTestOf<>;

}  // namespace SdkTests
