#include "kivo/core/tools/StreamingAssetsHelper.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Application.h"
#include "platform/io/ContainedPath.h"
#include "platform/io/Directory.h"

namespace Kivo::Core::Tools {

namespace {

bool OnAndroid() { return Platform::Application::Platform() == Platform::RuntimePlatform::Android; }

// The asset manager of the current activity, with what it was reached through; released in
// reverse order of taking when it goes.
struct AssetManager {
    Platform::AndroidJavaClass player{Platform::PlayerActivity::ClassName};
    Platform::AndroidJavaObject activity = player.GetStatic<Platform::AndroidJavaObject>("currentActivity");
    Platform::AndroidJavaObject assets = activity.Call<Platform::AndroidJavaObject>("getAssets");
};

// Off Android: the existing file or folder a packaged path names inside the folder.
std::optional<std::filesystem::path> InPackagedFolder(std::string_view path) {
    const std::filesystem::path folder = Platform::Application::StreamingAssetsPath();
    std::filesystem::path relative(StreamingAssetsHelper::GetRelativeStreamingPath(path));
    if (relative.is_absolute()) {
        relative = relative.lexically_normal().lexically_relative(folder.lexically_normal());
        if (relative.empty()) return std::nullopt;
    }
    return Platform::IO::ContainedPath::Resolve(folder, relative.string());
}

}  // namespace

std::string StreamingAssetsHelper::GetRelativeStreamingPath(std::string_view fullPath) {
    const std::size_t start = fullPath.find(AssetsMarker);
    if (start == std::string_view::npos) return std::string(fullPath);
    return std::string(fullPath.substr(start + AssetsMarker.size()));
}

bool StreamingAssetsHelper::FileExists(std::string_view path) {
    return OnAndroid() ? AndroidAssetExists(path) : FolderFileExists(path);
}

std::vector<std::string> StreamingAssetsHelper::ListDirectoryEntries(std::string_view path) {
    return OnAndroid() ? AndroidListDirectory(path) : FolderListDirectory(path);
}

bool StreamingAssetsHelper::AndroidAssetExists(std::string_view streamingAssetsPath) {
    const std::string relative = GetRelativeStreamingPath(streamingAssetsPath);
    try {
        AssetManager manager;
        Platform::AndroidJavaObject stream = manager.assets.Call<Platform::AndroidJavaObject>("open", relative);
        stream.Call("close");
        return true;
    } catch (const Platform::AndroidJavaException&) {
        return false;
    }
}

std::vector<std::string> StreamingAssetsHelper::AndroidListDirectory(std::string_view streamingAssetsPath) {
    const std::string relative = GetRelativeStreamingPath(streamingAssetsPath);
    try {
        AssetManager manager;
        return manager.assets.Call<Platform::JavaStringArray>("list", relative);
    } catch (const Platform::AndroidJavaException& error) {
        Logging::KivoLogger::Warning("Failed to list streaming assets directory '" + relative + "': " + error.what());
        return {};
    }
}

bool StreamingAssetsHelper::FolderFileExists(std::string_view path) {
    std::optional<std::filesystem::path> found = InPackagedFolder(path);
    std::error_code error;
    return found && std::filesystem::is_regular_file(*found, error);
}

std::vector<std::string> StreamingAssetsHelper::FolderListDirectory(std::string_view path) {
    std::optional<std::filesystem::path> found = InPackagedFolder(path);
    if (!found || !Platform::IO::Directory::Exists(*found)) return {};
    return Platform::IO::Directory::GetEntryNames(*found);
}

}  // namespace Kivo::Core::Tools
