#pragma once
// What is packaged with the app (the engine's read-only data folder). On Android it lies in the
// app package, reached through the activity's asset manager over the Java bridge; a packaged path
// there is a URL into the package whose asset part follows "!/assets/". Elsewhere the folder is
// read directly, with a packaged path being a path in it. Either way only the packaged folder is
// read: a path with "..", an absolute asset path or a link out of the folder names nothing.
//
// Loading a text file and an asset bundle go through the engine's web requests and are not here.
// Main thread.

#include <string>
#include <string_view>
#include <vector>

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

private:
    static bool AndroidAssetExists(std::string_view streamingAssetsPath);
    static std::vector<std::string> AndroidListDirectory(std::string_view streamingAssetsPath);
    static bool FolderFileExists(std::string_view path);
    static std::vector<std::string> FolderListDirectory(std::string_view path);
};

}  // namespace Kivo::Core::Tools
