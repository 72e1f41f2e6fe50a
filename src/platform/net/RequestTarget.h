#pragma once
// What a request's URL names and who serves it:
//
//   http://..., https://...         HTTP through libcurl on the transfer thread
//   <packaged root>/<path>          a packaged file (PackagedPath), read on the thread pool; the
//                                   root is the package URL on Android; the folder's plain path is
//                                   taken on every platform
//   file:///<path>, file:/<path>    a local file (percent escapes decoded), read on the thread pool;
//                                   file://localhost/<path> too, no other host
//   another jar: URL or plain path  no file (not one of the package's)
//   any other scheme                unsupported

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/app/Application.h"

namespace Platform::Detail {

struct RequestTarget {
    enum class Kind { Http, Packaged, File, NotFound, Unsupported };

    Kind kind = Kind::NotFound;
    // Packaged: the read-only data folder and the path inside it as written.
    std::filesystem::path folder;
    std::string relative;
    // File: the local file.
    std::filesystem::path file;

    static RequestTarget Of(std::string_view url, RuntimePlatform platform, const std::filesystem::path& readOnlyFolder);
    bool IsLocal() const { return kind == Kind::Packaged || kind == Kind::File; }
};

}  // namespace Platform::Detail
