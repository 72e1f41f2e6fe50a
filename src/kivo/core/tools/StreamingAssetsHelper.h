#pragma once
// What is packaged with the app (the engine's read-only data folder). On Android it lies in the
// app package, reached through the activity's asset manager over the Java bridge; a packaged path
// there is a URL into the package whose asset part follows "!/assets/". Elsewhere the folder is
// read directly, with a packaged path being a path in it. Either way only the packaged folder is
// read: a path with "..", an absolute asset path or a link out of the folder names nothing.
//
// Loading a text file and an asset bundle go through the engine's web requests of the packaged
// path (Application::StreamingAssetsPath() + "/" + a path in the folder); any URL the requests
// serve works the same. Main thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/resources/AssetBundle.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools {

class StreamingAssetsHelper {
public:
    static constexpr std::string_view AssetsMarker = "!/assets/";

    // What follows the first "!/assets/", else the path unchanged.
    static std::string GetRelativeStreamingPath(std::string_view fullPath);

    // Whether the path names a packaged file. On Android a Java-side error (a missing file raises
    // one) gives false; any other error reaches the caller.
    static bool FileExists(std::string_view path);
    // The names of the files and folders in the packaged folder at the path, without the folder
    // part; empty for a path that names no folder. On Android a Java-side error logs the warning
    // "Failed to list streaming assets directory '<relative>': <message>" and gives an empty list.
    static std::vector<std::string> ListDirectoryEntries(std::string_view path);

    // The whole file as text, read with a GET of the path while the calling thread waits (no
    // frame runs meanwhile). None on any failure, after the error line "Failed to load text file
    // from StreamingAssets: path: <path>, request <the request's error>" unless tryLoad. A request
    // that has not ended after LoadTimeoutSeconds of wall time is given up as "Request timeout",
    // so a read that never finishes cannot hold the frame loop for ever.
    static Core::Types::Optional::OptionalValue<std::string> LoadTextFile(std::string_view path, bool tryLoad = false);
    // The bundle at the path, awaited without blocking; nullptr on any failure, after the error
    // line "Failed to load bundle from StreamingAssets: path: <path>, request: <the request's error>".
    static Platform::Task<std::shared_ptr<Platform::AssetBundle>> LoadBundleAsync(std::string path);

    // How long LoadTextFile waits, in seconds; 10 unless set. Throws ArgumentException unless
    // finite and above 0.
    static double LoadTimeoutSeconds();
    static void SetLoadTimeoutSeconds(double seconds);
    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static bool AndroidAssetExists(std::string_view streamingAssetsPath);
    static std::vector<std::string> AndroidListDirectory(std::string_view streamingAssetsPath);
    static bool FolderFileExists(std::string_view path);
    static std::vector<std::string> FolderListDirectory(std::string_view path);
};

}  // namespace Kivo::Core::Tools
