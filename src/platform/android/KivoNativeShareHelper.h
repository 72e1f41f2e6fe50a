#pragma once
// The app's share class on the Java side, "com.kivo.nativeshare.KivoNativeShareHelper". Its static
// method "shareImageWithText"(activity, file path, text) stands for offering the image and the
// text to the user's share targets: each request is kept in memory and appended as one JSON line
// to "android/shares.jsonl" in the persistent-data folder, where a person can read it.
//
// A null activity throws AndroidJavaException (java.lang.NullPointerException); a request that
// cannot be written to the file throws AndroidJavaException (java.io.IOException), after it has
// been kept in memory.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaArguments.h"
#include "platform/android/JavaClass.h"

namespace Platform {

struct ShareRequest {
    std::string filePath;
    std::string text;
    // What the file was when the request came: whether it existed and its size in bytes.
    bool fileExists = false;
    std::uintmax_t fileSize = 0;
    bool operator==(const ShareRequest&) const = default;
};

class KivoNativeShareHelper {
public:
    static constexpr std::string_view ClassName = "com.kivo.nativeshare.KivoNativeShareHelper";

    static std::shared_ptr<const JavaClass> MakeClass();

    // Every request of this process, oldest first.
    static std::vector<ShareRequest> Requests();
    // Forgets them (tests run many in one process).
    static void Clear();
    // "<persistent-data folder>/android/shares.jsonl"; empty when no engine runs.
    static std::filesystem::path SharesFilePath();

private:
    static JavaValue ShareImageWithText(const JavaArguments& args);
    static void AppendLine(const ShareRequest& request);
};

}  // namespace Platform
