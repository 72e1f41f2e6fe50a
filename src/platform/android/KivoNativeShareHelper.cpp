/*
 * Turns the arguments of the Java method shareImageWithText into a ShareRequest, which goes first
 * into a list in memory and then, as a JSON line, into the shares file. One mutex is held over
 * both steps, so the list and the file take requests in the same order. Clear empties the list and
 * leaves the file as it is.
 */
#include "platform/android/KivoNativeShareHelper.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/io/JsonLines.h"

namespace Platform {

namespace {

std::mutex requestsMutex;
std::vector<ShareRequest> requests;

ShareRequest Describe(std::string filePath, std::string text) {
    ShareRequest request{std::move(filePath), std::move(text)};
    std::error_code error;
    // The error_code overload reports a bad path through error instead of throwing, so a request
    // for a missing file is still recorded, with fileExists false and size 0.
    request.fileExists = std::filesystem::is_regular_file(request.filePath, error);
    if (request.fileExists) {
        request.fileSize = std::filesystem::file_size(request.filePath, error);
        // The file can vanish between the two calls. file_size then returns the largest uintmax_t
        // value, which must not be recorded as a size.
        if (error) request.fileSize = 0;
    }
    return request;
}

std::string JsonLine(const ShareRequest& request) {
    // The ordered type keeps the keys in the order written here. Line breaks inside a text come
    // out escaped, so one request stays one line.
    nlohmann::ordered_json line{{"filePath", request.filePath},
                                {"text", request.text},
                                {"fileExists", request.fileExists},
                                {"fileSize", request.fileSize}};
    // Texts that are not valid UTF-8 are written with replacement characters rather than lost.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::shared_ptr<const JavaClass> KivoNativeShareHelper::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("shareImageWithText", &KivoNativeShareHelper::ShareImageWithText);
    return javaClass;
}

std::vector<ShareRequest> KivoNativeShareHelper::Requests() {
    std::lock_guard lock(requestsMutex);
    return requests;
}

void KivoNativeShareHelper::Clear() {
    std::lock_guard lock(requestsMutex);
    requests.clear();
}

std::filesystem::path KivoNativeShareHelper::SharesFilePath() { return AndroidDevice::DataFile("shares.jsonl"); }

JavaValue KivoNativeShareHelper::ShareImageWithText(const JavaArguments& args) {
    args.ExpectCount(3);
    if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "shareImageWithText: activity");
    args.Get<std::shared_ptr<JavaInstance>>(0);
    // The file is examined before the lock is taken, so a slow disk does not hold up Requests or
    // Clear at this point.
    ShareRequest request = Describe(args.Get<std::string>(1), args.Get<std::string>(2));
    std::lock_guard lock(requestsMutex);
    requests.push_back(request);
    AppendLine(request);
    return JavaNull{};
}

// Called with requestsMutex held, so it must not call Requests or Clear, which would lock the same
// mutex again.
void KivoNativeShareHelper::AppendLine(const ShareRequest& request) {
    std::filesystem::path file = SharesFilePath();
    if (file.empty()) throw AndroidJavaException("java.io.IOException", "no persistent-data folder");
    if (!IO::JsonLines::Append(file, JsonLine(request)))
        throw AndroidJavaException("java.io.IOException", "cannot append to " + file.string());
}

}  // namespace Platform
