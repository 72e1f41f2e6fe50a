/*
 * Packs the log folder into a zip, uploads it and, for a user's message, posts a small JSON report
 * that names the uploaded archive. SendUserReport drives the whole path: UploadLogs gathers the
 * screenshot, extras and additional files in the log folder, compresses them, removes them again
 * and hands the archive to UploadFile; CreateReport follows only if that succeeded. Disk work
 * moves to pool threads and control returns to the main thread before messages are shown. The
 * shared _isSendingLogs flag lets one UploadLogs run at a time.
 */
#include "kivo/core/development/Reporting.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <source_location>
#include <system_error>

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/environment/GitHandler.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/environment/SessionIdAdmin.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/utilities/FileUtilities.h"
#include "kivo/core/utilities/lists/StringUtilities.h"
#include "platform/app/Application.h"
#include "platform/io/File.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/InvariantText.h"
#include "platform/lang/Utf16.h"
#include "platform/loop/Time.h"
#include "platform/net/BaseUrlRule.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "platform/render/ScreenCapture.h"
#include "platform/task/SwitchToMainThreadAwaiter.h"
#include "platform/task/SwitchToThreadPoolAwaiter.h"
#include "platform/task/YieldAwaiter.h"
#include "sdk/core/UserIdentification.h"
#include "sdk/core/tools/NativeData.h"

namespace Kivo::Core::Development {

namespace {

using Logging::KivoLogger;
using Utilities::FileUtilities;
namespace fs = std::filesystem;

// The length is given because of the NUL inside: built from the literal alone, the view would end
// there and lose both the NUL and the dot.
constexpr std::string_view InvalidChars{"<>\"|?*:\\/\0.", 11};
constexpr std::string_view ControlChars = "\n\r\t\v\f\b\a";
// Device names on Windows, which cannot serve as file names there. They are compared with the
// whole upper-cased name, so "con" matches and "console" does not.
constexpr std::array<std::string_view, 22> ReservedNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8", "LPT9"};
constexpr double ScreenshotWaitSeconds = 5;
constexpr std::string_view SendFailedMessage = "Failed to send logs!";
constexpr std::string_view RefusedEndpoint = "Endpoint refused (https://, or http:// to a loopback host only): ";
constexpr std::string_view UploadFolderSegment = "/kivogames-stage";
constexpr Platform::Color Green{0, 1, 0, 1};
constexpr Platform::Color Red{1, 0, 0, 1};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// An empty text counts as blank too. Only ASCII white space is recognised, so a text made of a
// non-breaking space is not blank.
bool IsBlank(std::string_view text) { return std::all_of(text.begin(), text.end(), IsSpace); }

// The file name is always this file's, because current() is evaluated in this body; the member and
// line are whatever the call site passes.
Logging::CallerLocation At(std::string_view member, int line) {
    return Logging::CallerLocation{member, std::source_location::current().file_name(), line};
}

void Error(std::string_view message, std::string_view member, int line, const std::exception* exception = nullptr) {
    KivoLogger::Error(message, nullptr, std::nullopt, exception, At(member, line));
}

std::string Escaped(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // Without the cast, a platform with signed char would see bytes from 0x80 up as
                // negative, and so below 0x20, and escape each byte of an accented letter
                // separately.
                if (static_cast<unsigned char>(c) < 0x20)
                    out += fmt::format("\\u{:04X}", static_cast<unsigned>(static_cast<unsigned char>(c)));
                else
                    out += c;
        }
    }
    return out;
}

std::string Stamp() { return Platform::DateTime::UtcNow().ToString(Reporting::ISO_8601DATE_FORMAT); }

std::string UpperAscii(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

void ShowFailure() { Reporting::ShowMessage(Utilities::TypeUtilities::StringUtilities::ToHtmlColored(SendFailedMessage, Red)); }

// The archive of the log folder on a pool worker; back on the main thread with what failed.
Platform::Task<std::exception_ptr> CompressOnWorker(fs::path logDirectory, fs::path archivePath) {
    co_await Platform::SwitchToThreadPool();
    // A catch block may not contain co_await, so the exception is kept here and returned as a
    // value after the switch back. The caller can then clean up before it rethrows; a null pointer
    // means success.
    std::exception_ptr failure;
    try {
        FileUtilities::CompressDirectory(logDirectory, archivePath);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Platform::SwitchToMainThread();
    co_return failure;
}

// Clears the sending flag when the upload that took it ends, however it ends.
class SendingFlag {
public:
    // _owner records whether the flag was clear on entry. UploadLogs takes the flag first, so the
    // guard inside UploadFile is not the owner and leaves it set when it ends; otherwise the flag
    // would drop between the first upload and the retry.
    explicit SendingFlag(bool& flag) : _flag(flag), _owner(!flag) { _flag = true; }
    ~SendingFlag() {
        if (_owner) _flag = false;
    }
    SendingFlag(const SendingFlag&) = delete;
    SendingFlag& operator=(const SendingFlag&) = delete;

private:
    bool& _flag;
    bool _owner;
};

}  // namespace

std::string Reporting::UserID() { return Velmo::Ostrel::Core::UserIdentification::GetID(); }

std::string Reporting::VersionCode() { return Velmo::Ostrel::Tools::NativeData::VersionCode(); }

void Reporting::ShowMessage(std::string_view message) { DevPanel::DevPanelAdmin::ShowMessage(message, false); }

// Turns free text into a name of letters, digits, '_' and '-'. "John Doe!.txt" becomes
// "John_Doe_txt": the dot turns into '_', the space into '_', and '!' is dropped. Blank text gives
// "INVALID".
std::string Reporting::SanitizeStringForFileNameWithoutExtension(std::string_view text) {
    constexpr std::string_view invalid = "INVALID";
    if (IsBlank(text)) return std::string(invalid);
    std::string replaced(text);
    for (char& c : replaced)
        if (InvalidChars.find(c) != std::string_view::npos || ControlChars.find(c) != std::string_view::npos) c = '_';
    std::string kept;
    for (std::size_t pos = 0; pos < replaced.size();) {
        // A run of spaces shrinks to one '_'. Tabs and line breaks were already replaced one by
        // one above, so two of them leave two underscores.
        if (IsSpace(replaced[pos])) {
            while (pos < replaced.size() && IsSpace(replaced[pos])) ++pos;
            kept += '_';
            continue;
        }
        // Whole code points are tested rather than bytes, so a letter outside ASCII is kept with
        // all its bytes. The replacement character is dropped.
        const Platform::Utf16::Character c = Platform::Utf16::DecodeAt(replaced, pos);
        const char32_t cp = c.codePoint;
        const bool keep = cp == '_' || cp == '-' ||
                          (cp != Platform::Utf16::Replacement && Platform::InvariantText::IsLetterOrDigit(cp));
        if (keep) kept.append(replaced, pos, c.bytes);
        pos += c.bytes;
    }
    if (std::find(ReservedNames.begin(), ReservedNames.end(), UpperAscii(kept)) != ReservedNames.end()) kept = "_" + kept;
    // The limit counts UTF-16 units while the string holds UTF-8, hence the conversion to a byte
    // length before the cut. Trailing underscores are trimmed only after a cut.
    if (Platform::Utf16::Length(kept) > 200) {
        kept.resize(Platform::Utf16::PrefixBytes(kept, 200));
        while (!kept.empty() && kept.back() == '_') kept.pop_back();
    }
    // Reached with nothing left, for example from "!!!", where every character was dropped, or
    // from 300 underscores, which are cut to 200 and then trimmed away.
    if (IsBlank(kept)) return std::string(invalid);
    return kept;
}

// Joins the parts with double underscores: tag LOG, user u1, session 42, stamp S and name ann give
// LOG__u1__42__S__ann.zip. A blank name is left out together with its separator.
std::string Reporting::ArchiveName(std::string_view fileTag, std::string_view name, std::string_view stamp) {
    const std::string id = UserID();
    // The id goes into a path and a URL: only a file name's characters.
    const std::string user = IsBlank(id) ? std::string("NO_USER_ID") : SanitizeStringForFileNameWithoutExtension(id);
    std::string archive = std::string(fileTag) + "__" + user + "__" +
                          std::to_string(Environment::SessionIdAdmin::GetSessionId()) + "__" + std::string(stamp);
    if (!IsBlank(name)) archive += "__" + std::string(name);
    return archive + ".zip";
}

std::string Reporting::ReportBody(std::string_view fileName, std::string_view reportType, std::string_view userMessage) {
    std::vector<std::pair<std::string_view, std::string>> fields;
    fields.emplace_back("filename", std::string(fileName));
    fields.emplace_back("branch", Environment::GitHandler::GetGitBranch());
    fields.emplace_back("hash", Environment::GitHandler::GetGitShortHash());
    // If one of these lookups throws, the error is logged and the body goes out with the fields
    // gathered so far; file name, branch and hash are already in.
    try {
        if (!IsBlank(reportType)) fields.emplace_back("type", std::string(reportType));
        if (!IsBlank(userMessage)) fields.emplace_back("user_message", std::string(userMessage));
        if (!IsBlank(_app)) fields.emplace_back("app", _app);
        fields.emplace_back("version", Platform::Application::Version());
        fields.emplace_back("build", VersionCode());
    } catch (const std::exception& e) {
        KivoLogger::Exception(e, nullptr, std::nullopt, At("CreateReport", 208));
    }
    std::string body = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) body += ", ";
        body += "\"" + std::string(fields[i].first) + "\": \"" + Escaped(fields[i].second) + "\"";
    }
    return body + "}";
}

std::string Reporting::ReportUrl() {
    return Platform::PeerEndpoints::BaseUrl(ReportPeer) +
           (Environment::KivoEnvironment::IsProd() ? "/prod/reporting" : "/dev/reporting");
}

// The folder segment is added only if the base does not end with it, so a configured base may
// include it or not. The closing slash lets UploadFile append the file name directly.
std::string Reporting::UploadUrl() {
    std::string base = Platform::PeerEndpoints::BaseUrl(UploadPeer);
    if (!base.ends_with(UploadFolderSegment)) base += UploadFolderSegment;
    return base + "/";
}

// Works byte by byte: "a b" becomes "a%20b" and a two-byte letter becomes two escapes. A slash is
// escaped as well, so a file name stays one path segment.
std::string Reporting::PercentEncoded(std::string_view text) {
    std::string out;
    for (char c : text) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                                c == '.' || c == '_' || c == '~';
        if (unreserved)
            out += c;
        else
            out += fmt::format("%{:02X}", static_cast<unsigned>(static_cast<unsigned char>(c)));
    }
    return out;
}

// Saves the picture in the log folder so that the archive picks it up. The name is appended
// directly, so LogDirectory() has to end with a separator. The path is returned even if no file
// appeared.
Platform::Task<std::string> Reporting::TakeScreenshot(std::string name) {
    const std::string screenshotPath = Logging::LogFileHandler::LogDirectory() + name + ".png";
    const bool panelWasVisible = DevPanel::DevPanelAdmin::IsVisible();
    try {
        KivoLogger::Info("Screenshot file path: " + screenshotPath);
        // The panel is hidden so that it does not cover the picture. It is shown again below the
        // catch, so a failed capture restores it too.
        if (panelWasVisible) DevPanel::DevPanelAdmin::Hide();
        Platform::ScreenCapture::CaptureScreenshot(screenshotPath);
        const double started = Platform::Time::RealtimeSinceStartup();
        std::error_code error;
        // The file may appear some frames after the request. Awaiting the next frame keeps the
        // game running meanwhile, and after five seconds the wait ends without an error.
        while (!fs::exists(screenshotPath, error) &&
               Platform::Time::RealtimeSinceStartup() - started <= ScreenshotWaitSeconds)
            co_await Platform::NextFrame();
    } catch (const std::exception& e) {
        KivoLogger::Exception(e, nullptr, std::nullopt, At("TakeScreenshot", 417));
        ShowMessage("Failed to capture screenshot!");
    }
    if (panelWasVisible) DevPanel::DevPanelAdmin::Show();
    co_return screenshotPath;
}

// Tries shot.png, then shot_<stamp>.png, then shot_<stamp>_1.png, _2 and so on until a name is
// free. It only looks at the disk and reserves nothing.
std::string Reporting::GenerateUniqueDestinationPath(const std::string& sourcePath, const std::string& logDirectory) {
    const fs::path source(sourcePath);
    const fs::path folder(logDirectory);
    std::error_code error;
    fs::path destination = folder / source.filename();
    if (!fs::exists(destination, error)) return destination.string();
    const std::string stem = source.stem().string() + "_" + Stamp();
    const std::string extension = source.extension().string();
    destination = folder / (stem + extension);
    for (int n = 1; fs::exists(destination, error); ++n) destination = folder / (stem + "_" + std::to_string(n) + extension);
    return destination.string();
}

// Returns the copy's path, or an empty string when the source is missing or the copy fails with a
// standard exception, so one bad file does not stop the report.
Platform::Task<std::string> Reporting::TryCopySingleFile(std::string sourcePath, std::string logDirectory) {
    std::error_code missing;
    if (!fs::is_regular_file(sourcePath, missing)) {
        KivoLogger::Warning("Additional file not found, skipping: " + sourcePath);
        co_return std::string();
    }
    const std::string destination = GenerateUniqueDestinationPath(sourcePath, logDirectory);
    std::exception_ptr failure;
    co_await Platform::SwitchToThreadPool();
    try {
        Platform::IO::File::CopyNoOverwrite(sourcePath, destination);
    } catch (...) {
        failure = std::current_exception();
    }
    co_await Platform::SwitchToMainThread();
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            Error("Failed to copy additional file: " + sourcePath, "TryCopySingleFile", 352, &e);
        }
        co_return std::string();
    }
    KivoLogger::Info("Copied additional file to logs: " + fs::path(destination).filename().string());
    co_return destination;
}

Platform::Task<std::vector<std::string>> Reporting::CopyAdditionalFilesToLogDirectory(
    std::vector<std::string> additionalFilePaths, std::string logDirectory) {
    std::vector<std::string> copied;
    copied.reserve(additionalFilePaths.size());
    // One copy finishes before the next starts, because the free name is chosen by looking at the
    // folder: two sources both called a.png would otherwise pick the same destination. Failed
    // copies stay in the list as empty strings.
    for (const std::string& path : additionalFilePaths) copied.push_back(co_await TryCopySingleFile(path, logDirectory));
    co_return copied;
}

void Reporting::DeleteCopiedFiles(const std::vector<std::string>& copiedFilePaths) {
    for (const std::string& path : copiedFilePaths)
        if (!path.empty()) FileUtilities::TryDelete(path);
}

// Returns the archive's name on success. A refused second call or a failed upload comes back as a
// failed result, while an error in writing the extras or compressing is thrown to the awaiting
// caller.
Platform::Task<Types::Result<std::string>> Reporting::UploadLogs(std::string fileTag, std::string name, bool takeScreenshot,
                                                                 std::string extras,
                                                                 std::vector<std::string> additionalFilePaths) {
    using StringResult = Types::Result<std::string>;
    KivoLogger::Method();
    // No co_await stands between this test and the guard that sets the flag, so a second call on
    // the main thread cannot slip in between.
    if (_isSendingLogs) {
        KivoLogger::Warning("Already sending logs, skipping.");
        ShowMessage("Already sending logs, skipping.");
        co_return StringResult::Failure("Already sending logs.");
    }
    const SendingFlag sending(_isSendingLogs);
    ShowMessage("Preparing files...");
    const std::string logDirectory = Logging::LogFileHandler::LogDirectory();
    const std::string stamp = Stamp();
    const std::string archiveName = ArchiveName(fileTag, name, stamp);
    std::error_code error;
    fs::create_directories(logDirectory, error);
    std::string screenshotPath;
    if (takeScreenshot) screenshotPath = co_await TakeScreenshot(stamp);
    const fs::path extrasPath = fs::path(logDirectory) / ExtrasFileName;
    const bool writeExtras = !IsBlank(extras);
    std::exception_ptr failure;
    if (writeExtras) {
        try {
            co_await Platform::IO::File::WriteAllBytesAsync(extrasPath, extras);
        } catch (...) {
            failure = std::current_exception();
        }
        co_await Platform::SwitchToMainThread();
    }
    std::vector<std::string> copied;
    if (!failure) copied = co_await CopyAdditionalFilesToLogDirectory(additionalFilePaths, logDirectory);
    // Comes after the copying, which logs lines of its own, and before the compression, which
    // reads the folder from disk.
    if (!failure) co_await Logging::LogFileHandler::Instance().WriteToDisk();
    co_await Platform::SwitchToMainThread();
    const std::string archivePath = Platform::Application::PersistentDataPath() + "/" + archiveName;

    if (!failure) failure = co_await CompressOnWorker(logDirectory, archivePath);
    // The clean-up runs even after a failure, which is why the exception is rethrown only below
    // it. Files left here would end up in the next archive.
    co_await Platform::SwitchToThreadPool();
    if (writeExtras) FileUtilities::TryDelete(extrasPath);
    if (!screenshotPath.empty()) FileUtilities::TryDelete(screenshotPath);
    DeleteCopiedFiles(copied);
    co_await Platform::SwitchToMainThread();
    if (failure) std::rethrow_exception(failure);

    bool ok = co_await UploadFile(UploadUrl(), archivePath, archiveName);
    // The gathered files are gone from the folder by now, so compressing it again gives an archive
    // without them. The old archive is deleted first because the second one uses the same path.
    // This happens once, and only if the caller passed additional files.
    if (!ok && !additionalFilePaths.empty()) {
        KivoLogger::Warning("Upload failed with additional files, retrying without them...");
        ShowMessage("Retrying without screenshots...");
        FileUtilities::TryDelete(archivePath);
        failure = co_await CompressOnWorker(logDirectory, archivePath);
        if (failure) std::rethrow_exception(failure);
        ok = co_await UploadFile(UploadUrl(), archivePath, archiveName);
    }
    // Has to wait until both attempts are over, since UploadFile reads the archive from disk. It
    // is removed whether or not it was sent.
    FileUtilities::TryDelete(archivePath);
    if (!ok) co_return StringResult::Failure("Failed to send logs.");
    co_return StringResult::Success(archiveName);
}

// Reports each failure itself, with a log line and a red message, and returns false, so callers
// need not show another.
Platform::Task<bool> Reporting::UploadFile(std::string url, std::string filePath, std::string fileName) {
    const SendingFlag sending(_isSendingLogs);
    ShowMessage("Sending logs to server...");
    try {
        std::error_code error;
        if (!fs::is_regular_file(filePath, error)) {
            Error("File not found: " + filePath, "UploadFile", 260);
            ShowFailure();
            co_return false;
        }
        if (static_cast<std::int64_t>(fs::file_size(filePath, error)) > MAX_UPLOAD_HARD_LIMIT) {
            Error("File size exceeds hard limit, skipping.", "UploadFile", 252);
            ShowFailure();
            co_return false;
        }
        const std::string target = url + PercentEncoded(fileName);
        // The address is checked before the archive is read into memory, so a refused endpoint
        // costs no disk work and sends nothing.
        if (!Platform::BaseUrlRule::IsAcceptablePage(target)) {
            Error(std::string(RefusedEndpoint) + url, "UploadFile", 290);
            ShowFailure();
            co_return false;
        }
        std::string bytes;
        std::exception_ptr readFailure;
        co_await Platform::SwitchToThreadPool();
        try {
            bytes = Platform::IO::File::ReadAllBytes(filePath);
        } catch (...) {
            readFailure = std::current_exception();
        }
        co_await Platform::SwitchToMainThread();
        // Rethrown on the main thread so that the outer catch treats a failed read like the other
        // upload errors.
        if (readFailure) std::rethrow_exception(readFailure);
        Platform::WebRequest request = Platform::WebRequest::Put(target, std::move(bytes));
        request.SetRequestHeader("Content-Type", "application/octet-stream");
        const Platform::WebRequestResult result = co_await request.SendWebRequest();
        if (result == Platform::WebRequestResult::Success) {
            KivoLogger::Info("File uploaded successfully!");
            KivoLogger::Info("Response: " + request.Text());
            ShowMessage(Utilities::TypeUtilities::StringUtilities::ToHtmlColored("Logs uploaded successfully!", Green));
            co_return true;
        }
        Error("Upload failed: " + request.Error(), "UploadFile", 290);
        Error("Response: " + request.Text(), "UploadFile", 291);
        ShowFailure();
        co_return false;
    } catch (const std::exception& e) {
        // A C++ exception carries no stack trace to append.
        Error(std::string("Error occurred while uploading file: ") + e.what(), "UploadFile", 301);
        ShowFailure();
        co_return false;
    }
}

// Shows nothing on screen: the outcome is in the log and in the result.
Platform::Task<Types::Result<>> Reporting::CreateReport(std::string fileName, std::string reportType,
                                                        std::string userMessage) {
    const std::string url = ReportUrl();
    if (!Platform::BaseUrlRule::IsAcceptablePage(url)) {
        Error(std::string(RefusedEndpoint) + url, "CreateReport", 223);
        co_return Types::Result<>::Failure("Failed to send request.");
    }
    Platform::WebRequest request =
        Platform::WebRequest::Post(url, ReportBody(fileName, reportType, userMessage), "application/json");
    request.SetRequestHeader("Content-Type", "application/json");
    const Platform::WebRequestResult result = co_await request.SendWebRequest();
    if (result == Platform::WebRequestResult::Success) {
        KivoLogger::Info("Request sent successfully!");
        KivoLogger::Info("Response: " + request.Text());
        co_return Types::Result<>::Success();
    }
    Error("Request failed: " + request.Error(), "CreateReport", 223);
    Error("Response: " + request.Text(), "CreateReport", 224);
    co_return Types::Result<>::Failure("Failed to send request.");
}

// The upload comes first because the report refers to the archive by name. The user's text travels
// twice, in the extras file inside the archive and in the report.
Platform::Task<Types::Result<std::string>> Reporting::SendUserReport(UserMessage userMessage, std::string extras,
                                                                     std::vector<std::string> additionalFilePaths) {
    KivoLogger::Method();
    Types::Result<std::string> result = co_await UploadLogs(std::string(FILE_TAG_USER_MESSAGE), userMessage.SanitizedContact(),
                                                            true, userMessage.Body() + "\n\n" + extras,
                                                            std::move(additionalFilePaths));
    if (!result.IsSuccess()) co_return result;
    // The result of this request is not passed on: once the logs are uploaded the caller gets
    // success with the archive name, even if the report failed.
    co_await CreateReport(result.Value(), std::string(REPORT_TYPE_USER), userMessage.Body());
    co_return result;
}

}  // namespace Kivo::Core::Development
