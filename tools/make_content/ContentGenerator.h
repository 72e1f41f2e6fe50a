#pragma once
// The game's sample content, the same bytes on every run:
//
//   OUT/server/bundles_v2/prod/                 what content endpoints serve under their base address
//     levels/level0N_v1/android/level0N_v1.bundle     every level, version 1
//     levels/level05_v2/android/level05_v2.bundle     level 5, version 2
//     patches/level05_v1_to_v2/android/level05_v1_to_v2.bundle
//     manifests/1_0_0.json                            build_index 2: level05 at version 2 with its patch
//   OUT/server/sdk_bundles/v1|v2/android/       the SDK's sample content bundle (SdkBundleSample.h)
//   OUT/packaged/                               what ships in the read-only data folder
//     Bundles/manifests/1_0_0.json                    build_index 1: every level at version 1
//     Resources/EmbeddedLevels/Level0N/               levels 1 to 3 as the bundle's files, unzipped
//     Resources/Config/Levels/                        a folder of assets (assets.json): the
//                                                     LevelConfig "LevelConfig" (8 levels, 3
//                                                     embedded, level 1 never mirrored) and one
//                                                     LevelReference "Level0N" per level
//     Resources/Vendors/AdPicture.png             the game's own advert (SceneArt::AdPicture)
//     Resources/UI/Mushroom/<Season>/*.png        the seasonal event's pictures (SeasonArt.h)
//
// Manifests list every level (embedded ones too) with the MD5 of its bundle file.

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "make_content/BundleContent.h"
#include "make_content/LevelDesign.h"

namespace Spyglade::Tools {

struct ContentOptions {
    std::uint64_t seed = 26;
    // The application version the manifests are for: "1.0.0" names "1_0_0.json".
    std::string appVersion = "1.0.0";
};

class ContentGenerator {
public:
    static constexpr int LevelCount = 8;
    static constexpr int EmbeddedLevelCount = 3;
    static constexpr int PatchedLevel = 5;
    // Under Resources/: Resources::Load<LevelConfig>("Config/Levels") finds the configuration.
    static constexpr const char* LevelConfigFolder = "Config/Levels";

    explicit ContentGenerator(ContentOptions options = {}) : _options(std::move(options)) {}

    // Writes OUT/server and OUT/packaged, replacing what they held. Throws std::runtime_error (or
    // the platform's IOException) when a file cannot be written.
    void Write(const std::filesystem::path& out) const;

    LevelDesign Level(int number) const { return LevelDesign::Make(number, _options.seed); }
    // The bundle of the level's first version, pictures drawn.
    BundleContent LevelBundle(const LevelDesign& level) const;

    // "1.0.0" → "1_0_0.json".
    static std::string ManifestFileName(const std::string& version);

private:
    struct Written;

    void WriteLevels(const std::filesystem::path& server, const std::filesystem::path& packaged, Written& written) const;
    void WritePatchedLevel(const std::filesystem::path& server, Written& written) const;
    nlohmann::ordered_json Manifest(const Written& written, int buildIndex, bool withSecondVersions) const;
    void WriteLevelConfig(const std::filesystem::path& resources) const;

    ContentOptions _options;
};

}  // namespace Spyglade::Tools
