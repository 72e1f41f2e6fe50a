/*
 * Looks up packaged files by platform and loads them through web requests. FileExists and
 * ListDirectoryEntries go to the Java asset manager on Android and to the packaged folder
 * elsewhere, after GetRelativeStreamingPath has cut the path down. The two loaders give their path
 * to the request uncut: LoadTextFile holds the calling thread until the end, LoadBundleAsync
 * suspends instead. The only state kept between calls is the time-out of LoadTextFile.
 */
#include "kivo/core/tools/StreamingAssetsHelper.h"

#include <chrono>
#include <cmath>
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
#include "platform/net/WebRequest.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools {

namespace {

double loadTimeoutSeconds = 10;

bool OnAndroid() { return Platform::Application::Platform() == Platform::RuntimePlatform::Android; }

// The asset manager of the current activity, with what it was reached through; released in
// reverse order of taking when it goes.
struct AssetManager {
    // Members are initialised in the order declared and each is obtained from the one above, so
    // this order must stay.
    Platform::AndroidJavaClass player{Platform::PlayerActivity::ClassName};
    Platform::AndroidJavaObject activity = player.GetStatic<Platform::AndroidJavaObject>("currentActivity");
    Platform::AndroidJavaObject assets = activity.Call<Platform::AndroidJavaObject>("getAssets");
};

// Off Android: the existing file or folder a packaged path names inside the folder.
std::optional<std::filesystem::path> InPackagedFolder(std::string_view path) {
    const std::filesystem::path folder = Platform::Application::StreamingAssetsPath();
    std::filesystem::path relative(StreamingAssetsHelper::GetRelativeStreamingPath(path));
    // An absolute path is rebased onto the folder: with the folder /data/app,
    // /data/app/text/a.json becomes text/a.json. Both sides are normalised first, since
    // lexically_relative compares element by element and a stray "." or ".." would spoil the
    // match. It returns an empty path when no relative form exists, such as between different
    // drives.
    if (relative.is_absolute()) {
        relative = relative.lexically_normal().lexically_relative(folder.lexically_normal());
        if (relative.empty()) return std::nullopt;
    }
    // A path beside the folder comes out of the step above with a leading "..", so this call is
    // what must keep the result inside.
    return Platform::IO::ContainedPath::Resolve(folder, relative.string());
}

}  // namespace

std::string StreamingAssetsHelper::GetRelativeStreamingPath(std::string_view fullPath) {
    // For example "base.apk!/assets/text/a.json" gives "text/a.json", and "text/a.json" comes back
    // as it is. The second form lets callers pass a path that is already relative.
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
        // Opening the asset is the existence test; nothing is read from the stream, and it is
        // closed at once so that repeated checks do not pile up open streams.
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
    // The overload taking an error code does not throw on a file system error; the answer is then
    // false.
    std::error_code error;
    return found && std::filesystem::is_regular_file(*found, error);
}

std::vector<std::string> StreamingAssetsHelper::FolderListDirectory(std::string_view path) {
    std::optional<std::filesystem::path> found = InPackagedFolder(path);
    // Tested first, so a path that names a file or nothing gives an empty list and GetEntryNames
    // is asked only about a folder.
    if (!found || !Platform::IO::Directory::Exists(*found)) return {};
    return Platform::IO::Directory::GetEntryNames(*found);
}

Core::Types::Optional::OptionalValue<std::string> StreamingAssetsHelper::LoadTextFile(std::string_view path,
                                                                                   bool tryLoad) {
    using Clock = std::chrono::steady_clock;
    // Read once, so the request and the deadline work from the same figure. The request takes
    // whole seconds, rounded up: 0.5 becomes 1 there, where a plain cast would give 0, while the
    // deadline stays at half a second.
    const double timeout = loadTimeoutSeconds;
    Platform::WebRequest request = Platform::WebRequest::Get(std::string(path));
    // The request's own time-out counts on the engine's clock, which stands still while this
    // thread spins; the wall clock below is what ends the wait.
    request.SetTimeout(static_cast<int>(std::ceil(timeout)));
    request.SendWebRequest();
    const Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                          std::chrono::duration<double>(timeout));
    bool gaveUp = false;
    while (!request.IsDone()) {
        // The loop asks IsDone before it looks at the clock, so a request found finished is used
        // even when the deadline has passed. It spins without sleeping and keeps a core busy for
        // the length of the read.
        if (Clock::now() < deadline) continue;
        request.Abort();
        gaveUp = true;
        break;
    }
    if (request.Result() == Platform::WebRequestResult::Success) return request.Text();
    if (!tryLoad)
        Logging::KivoLogger::Error("Failed to load text file from StreamingAssets: path: " + std::string(path) +
                                   ", request " + (gaveUp ? std::string("Request timeout") : request.Error()));
    return {};
}

// The path is taken by value because the coroutine needs it after resuming, for the error line,
// when a caller's string could already be gone.
Platform::Task<std::shared_ptr<Platform::AssetBundle>> StreamingAssetsHelper::LoadBundleAsync(std::string path) {
    Platform::WebRequest request = Platform::WebRequest::GetAssetBundle(path);
    // No time-out is set here; LoadTimeoutSeconds applies to text files only.
    co_await request.SendWebRequest();
    if (request.Result() == Platform::WebRequestResult::Success) co_return request.Bundle();
    Logging::KivoLogger::Error("Failed to load bundle from StreamingAssets: path: " + path +
                               ", request: " + request.Error());
    co_return nullptr;
}

double StreamingAssetsHelper::LoadTimeoutSeconds() { return loadTimeoutSeconds; }

void StreamingAssetsHelper::SetLoadTimeoutSeconds(double seconds) {
    // NaN compares false with 0, so only the isfinite test stops it. The throw comes before the
    // assignment, so a refused value leaves the previous time-out in force.
    if (!std::isfinite(seconds) || seconds <= 0)
        throw Platform::ArgumentException("The load time-out is a finite number of seconds above 0.");
    loadTimeoutSeconds = seconds;
}

void StreamingAssetsHelper::ResetForTests() { loadTimeoutSeconds = 10; }

}  // namespace Kivo::Core::Tools
