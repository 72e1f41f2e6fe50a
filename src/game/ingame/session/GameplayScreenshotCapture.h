#pragma once
// The last few pictures of the player's levels, kept on the device for support reports. A
// full-screen PNG is taken when a level succeeds and when the player leaves a level for the main
// menu; only the MaxFiles newest stay. For a report the PNGs are converted to downscaled JPGs
// beside them, whose paths go with the report.
//
// Files: "<level name>_<UTC yyyyMMdd_HHmmss>.png" in the folder DirectoryName of the
// persistent-data folder. The level name comes from downloaded content, so every character a file
// name may not hold on the device or on the computers a report reaches is replaced by "_" and
// the path is checked to stay inside the folder. Age is each file's last write time (UTC).
// Main thread; file work is synchronous, the capture itself is awaited.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/task/Task.h"

namespace Platform {
class Texture2D;
}

namespace ZuvodoRazidav::InGame::Session {

class GameplayScreenshotCapture {
public:
    static constexpr int MaxFiles = 3;
    static constexpr std::string_view DirectoryName = "gameplay_screenshots";
    static constexpr std::string_view PngExtension = ".png";
    static constexpr std::string_view JpgExtension = ".jpg";
    static constexpr int JpgQuality = 75;
    static constexpr int MaxLongEdge = 1080;
    static constexpr double TimeoutSeconds = 5;
    static constexpr std::string_view TimestampFormat = "yyyyMMdd_HHmmss";

    GameplayScreenshotCapture() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();
    // The persistent-data folder's DirectoryName.
    static std::string DirectoryPath();

    // Asks for a capture and waits, once a frame in the update phase, until its file exists or more
    // than TimeoutSeconds of real time have passed; then prunes. Never fails: errors are logged.
    static Platform::Task<> Capture(std::string levelName);
    // Freshly converted JPGs of the stored PNGs, oldest capture first; a PNG that cannot be
    // converted is left out. Empty without the folder; a folder that cannot be listed throws.
    static std::vector<std::string> GetScreenshotPathsAsJpg();

    // Deletes every JPG, then every PNG but the MaxFiles newest.
    static void PruneOldFiles();
    static void DeleteAllJpgs(const std::filesystem::path& directory);
    // Every file of the folder.
    static void DeleteAll();
    static void EnsureDirectory();
    // "unknown" for an empty name; else each character not allowed in a file name becomes "_".
    static std::string SanitizeFileName(std::string_view name);
    // The JPG written beside the PNG (replacing one there), or none with the error logged.
    static std::optional<std::string> ConvertPngToJpg(const std::string& pngPath);
    // A copy whose long edge is MaxLongEdge, through a temporary render texture; none when the
    // source is small enough to be used as it is.
    static std::unique_ptr<Platform::Texture2D> DownscaleIfNeeded(const Platform::Texture2D& source);

private:
    // The folder's files matching the pattern, oldest last write first.
    static std::vector<std::filesystem::path> FilesByAge(std::string_view pattern);
};

}  // namespace ZuvodoRazidav::InGame::Session
