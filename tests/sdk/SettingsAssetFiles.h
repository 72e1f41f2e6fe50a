#pragma once
// A build of the test's own: its read-only data folder, in which a test writes the settings assets
// and pictures it reads.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "SdkTest.h"

namespace SdkTests {

class SettingsAssetTest : public SdkTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SdkTest::MakeOptions();
        std::filesystem::create_directories(Resources());
        options.readOnlyDataPath = TempDir() / "build";
        return options;
    }

    std::filesystem::path Resources() const { return TempDir() / "build" / "Resources"; }
    void WriteResource(std::string_view name, std::string_view text) const {
        std::ofstream(Resources() / name, std::ios::binary | std::ios::trunc) << text;
    }
    // The shipped settings asset names the SDK's text table, which then comes with it.
    void CopyShippedResource(std::string_view name) const {
        std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / name, Resources() / name,
                                   std::filesystem::copy_options::overwrite_existing);
        if (name == "ResourceData.json") CopyShippedResource("InternalLocalizationEnglish.json");
    }
};

}  // namespace SdkTests
