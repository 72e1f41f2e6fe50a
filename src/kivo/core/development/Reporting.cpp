#include "kivo/core/development/Reporting.h"

#include <algorithm>
#include <array>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "kivo/core/environment/GitHandler.h"
#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/environment/SessionIdAdmin.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "kivo/core/utilities/FileUtilities.h"
#include "platform/app/Application.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/Utf16.h"
#include "platform/loop/Time.h"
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
namespace fs = std::filesystem;

constexpr std::string_view InvalidChars{"<>\"|?*:\\/\0.", 11};
constexpr std::string_view ControlChars = "\n\r\t\v\f\b\a";
constexpr std::array<std::string_view, 21> ReservedNames = {
    "CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2", "COM3", "COM4", "COM5", "COM6", "COM7",
    "COM8", "COM9", "LPT1", "LPT2", "LPT3", "LPT4", "LPT5", "LPT6", "LPT7", "LPT8"};
constexpr double ScreenshotWaitSeconds = 5;

bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; });
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Escaped(std::string_view value) {
    std::string out;
    for (char c : value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '"': out += "\\\""; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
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

void ShowMessage(std::string_view message) { KivoLogger::Info(std::string(message)); }

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string UniqueDestination(const fs::path& source, const fs::path& logDirectory) {
    fs::path destination = logDirectory / source.filename();
    std::error_code error;
    if (!fs::exists(destination, error)) return destination.string();
    return (logDirectory / (source.stem().string() + "_" + Stamp() + source.extension().string())).string();
}

// Each additional file copied into the folder; none where it was missing or not copied.
std::vector<std::string> CopyAdditionalFiles(const std::vector<std::string>& paths, const fs::path& logDirectory) {
    std::vector<std::string> copied;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!fs::exists(path, error)) {
            KivoLogger::Warning("Additional file not found, skipping: " + path);
            copied.emplace_back();
            continue;
        }
        const std::string destination = UniqueDestination(path, logDirectory);
        if (!fs::copy_file(path, destination, fs::copy_options::none, error)) {
            KivoLogger::Error("Failed to copy additional file: " + path + ": " + error.message());
            copied.emplace_back();
            continue;
        }
        KivoLogger::Info("Copied additional file to logs: " + fs::path(destination).filename().string());
        copied.push_back(destination);
    }
    return copied;
}

void DeleteFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (!path.empty()) Utilities::FileUtilities::TryDelete(path);
}

}  // namespace

std::string Reporting::SanitizeStringForFileNameWithoutExtension(std::string_view text) {
    constexpr std::string_view invalid = "INVALID";
    if (IsBlank(text)) return std::string(invalid);
    std::string replaced(text);
    for (char& c : replaced)
        if (InvalidChars.find(c) != std::string_view::npos || ControlChars.find(c) != std::string_view::npos) c = '_';
    std::string kept;
    for (std::size_t pos = 0; pos < replaced.size();) {
        if (IsSpace(replaced[pos])) {
            while (pos < replaced.size() && IsSpace(replaced[pos])) ++pos;
            kept += '_';
            continue;
        }
        const Platform::Utf16::Character c = Platform::Utf16::DecodeAt(replaced, pos);
        const char32_t cp = c.codePoint;
        const bool ascii = cp < 0x80;
        const bool keep = ascii ? ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || (cp >= '0' && cp <= '9') ||
                                   cp == '_' || cp == '-')
                                : cp != Platform::Utf16::Replacement;  // letters and digits of other scripts
        if (keep) kept.append(replaced, pos, c.bytes);
        pos += c.bytes;
    }
    if (std::find(ReservedNames.begin(), ReservedNames.end(), UpperAscii(kept)) != ReservedNames.end() ||
        UpperAscii(kept) == "LPT9")
        kept = "_" + kept;
    if (Platform::Utf16::Length(kept) > 200) {
        kept.resize(Platform::Utf16::PrefixBytes(kept, 200));
        while (!kept.empty() && kept.back() == '_') kept.pop_back();
    }
    if (IsBlank(kept)) return std::string(invalid);
    return kept;
}

std::string Reporting::ArchiveName(std::string_view fileTag, std::string_view name, std::string_view stamp) {
    std::string user = Velmo::Ostrel::Core::UserIdentification::GetID();
    if (IsBlank(user)) user = "NO_USER_ID";
    std::string archive = std::string(fileTag) + "__" + user + "__" +
                          std::to_string(Environment::SessionIdAdmin::GetSessionId()) + "__" + std::string(stamp);
    if (!IsBlank(name)) archive += "__" + std::string(name);
    return archive + ".zip";
}

std::string Reporting::ReportBody(std::string_view fileName, std::string_view reportType, std::string_view userMessage) {
    std::vector<std::pair<std::string, std::string>> fields;
    fields.emplace_back("filename", std::string(fileName));
    fields.emplace_back("branch", Environment::GitHandler::GetGitBranch());
    fields.emplace_back("hash", Environment::GitHandler::GetGitShortHash());
    try {
        if (!IsBlank(reportType)) fields.emplace_back("type", std::string(reportType));
        if (!IsBlank(userMessage)) fields.emplace_back("user_message", std::string(userMessage));
        if (!IsBlank(_app)) fields.emplace_back("app", _app);
        fields.emplace_back("version", Platform::Application::Version());
        fields.emplace_back("build", Velmo::Ostrel::Tools::NativeData::VersionCode());
    } catch (const std::exception& e) {
        KivoLogger::Exception(e);
    }
    std::string body = "{";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) body += ", ";
        body += "\"" + fields[i].first + "\": \"" + Escaped(fields[i].second) + "\"";
    }
    return body + "}";
}

std::string Reporting::ReportUrl() {
    return Platform::PeerEndpoints::BaseUrl(ReportPeer) +
           (Environment::KivoEnvironment::IsProd() ? "/prod/reporting" : "/dev/reporting");
}

std::string Reporting::UploadUrl() { return Platform::PeerEndpoints::BaseUrl(UploadPeer) + std::string(UploadFolder); }

Platform::Task<std::string> Reporting::TakeScreenshot(std::string name) {
    const std::string screenshotPath = Logging::LogFileHandler::LogDirectory() + name + ".png";
    try {
        KivoLogger::Info("Screenshot file path: " + screenshotPath);
        Platform::ScreenCapture::CaptureScreenshot(screenshotPath);
        const double started = Platform::Time::RealtimeSinceStartup();
        std::error_code error;
        while (!fs::exists(screenshotPath, error) &&
               Platform::Time::RealtimeSinceStartup() - started <= ScreenshotWaitSeconds)
            co_await Platform::NextFrame();
    } catch (const std::exception& e) {
        KivoLogger::Exception(e);
        ShowMessage("Failed to capture screenshot!");
    }
    co_return screenshotPath;
}

Platform::Task<Types::Result<std::string>> Reporting::UploadLogs(std::string fileTag, std::string name, bool takeScreenshot,
                                                                 std::string extras,
                                                                 std::vector<std::string> additionalFilePaths) {
    using StringResult = Types::Result<std::string>;
    KivoLogger::Method();
    if (_isSendingLogs) {
        KivoLogger::Warning("Already sending logs, skipping.");
        ShowMessage("Already sending logs, skipping.");
        co_return StringResult::Failure("Already sending logs.");
    }
    ShowMessage("Preparing files...");
    const fs::path logDirectory = Logging::LogFileHandler::LogDirectory();
    const std::string stamp = Stamp();
    const std::string archiveName = ArchiveName(fileTag, name, stamp);
    std::error_code error;
    fs::create_directories(logDirectory, error);
    std::string screenshotPath;
    if (takeScreenshot) screenshotPath = co_await TakeScreenshot(stamp);
    const fs::path extrasPath = logDirectory / "extras.txt";
    const bool wroteExtras = !IsBlank(extras);
    if (wroteExtras) std::ofstream(extrasPath, std::ios::binary) << extras;
    const std::vector<std::string> copied = CopyAdditionalFiles(additionalFilePaths, logDirectory);
    co_await Logging::LogFileHandler::Instance().WriteToDisk();
    const std::string archivePath = Platform::Application::PersistentDataPath() + "/" + archiveName;

    co_await Platform::SwitchToThreadPool();
    std::exception_ptr packing;
    try {
        Utilities::FileUtilities::CompressDirectory(logDirectory, archivePath);
    } catch (...) {
        packing = std::current_exception();
    }
    if (wroteExtras) Utilities::FileUtilities::TryDelete(extrasPath);
    if (!screenshotPath.empty()) Utilities::FileUtilities::TryDelete(screenshotPath);
    DeleteFiles(copied);
    co_await Platform::SwitchToMainThread();
    if (packing) std::rethrow_exception(packing);

    bool ok = co_await UploadFile(UploadUrl(), archivePath, archiveName);
    if (!ok && !additionalFilePaths.empty()) {
        KivoLogger::Warning("Upload failed with additional files, retrying without them...");
        ShowMessage("Retrying without screenshots...");
        Utilities::FileUtilities::TryDelete(archivePath);
        co_await Platform::SwitchToThreadPool();
        try {
            Utilities::FileUtilities::CompressDirectory(logDirectory, archivePath);
        } catch (...) {
            packing = std::current_exception();
        }
        co_await Platform::SwitchToMainThread();
        if (packing) std::rethrow_exception(packing);
        ok = co_await UploadFile(UploadUrl(), archivePath, archiveName);
    }
    Utilities::FileUtilities::TryDelete(archivePath);
    if (!ok) co_return StringResult::Failure("Failed to send logs.");
    co_return StringResult::Success(archiveName);
}

Platform::Task<bool> Reporting::UploadFile(std::string url, std::string filePath, std::string fileName) {
    _isSendingLogs = true;
    struct Clear {
        ~Clear() { _isSendingLogs = false; }
    } clear;
    ShowMessage("Sending logs to server...");
    constexpr std::string_view failed = "Failed to send logs!";
    try {
        std::error_code error;
        if (!fs::exists(filePath, error)) {
            KivoLogger::Error("File not found: " + filePath);
            ShowMessage(failed);
            co_return false;
        }
        if (static_cast<std::int64_t>(fs::file_size(filePath, error)) > MAX_UPLOAD_HARD_LIMIT) {
            KivoLogger::Error("File size exceeds hard limit, skipping.");
            ShowMessage(failed);
            co_return false;
        }
        std::optional<std::string> bytes = ReadWholeFile(filePath);
        if (!bytes) {
            KivoLogger::Error("File not found: " + filePath);
            ShowMessage(failed);
            co_return false;
        }
        Platform::WebRequest request = Platform::WebRequest::Put(url + fileName, std::move(*bytes));
        request.SetRequestHeader("Content-Type", "application/octet-stream");
        const Platform::WebRequestResult result = co_await request.SendWebRequest();
        if (result == Platform::WebRequestResult::Success) {
            KivoLogger::Info("File uploaded successfully!");
            KivoLogger::Info("Response: " + request.Text());
            ShowMessage("Logs uploaded successfully!");
            co_return true;
        }
        KivoLogger::Error("Upload failed: " + request.Error());
        KivoLogger::Error("Response: " + request.Text());
        ShowMessage(failed);
        co_return false;
    } catch (const std::exception& e) {
        KivoLogger::Error(std::string("Error occurred while uploading file: ") + e.what());
        ShowMessage(failed);
        co_return false;
    }
}

Platform::Task<Types::Result<>> Reporting::CreateReport(std::string fileName, std::string reportType,
                                                        std::string userMessage) {
    Platform::WebRequest request =
        Platform::WebRequest::Post(ReportUrl(), ReportBody(fileName, reportType, userMessage), "application/json");
    request.SetRequestHeader("Content-Type", "application/json");
    const Platform::WebRequestResult result = co_await request.SendWebRequest();
    if (result == Platform::WebRequestResult::Success) {
        KivoLogger::Info("Request sent successfully!");
        KivoLogger::Info("Response: " + request.Text());
        co_return Types::Result<>::Success();
    }
    KivoLogger::Error("Request failed: " + request.Error());
    KivoLogger::Error("Response: " + request.Text());
    co_return Types::Result<>::Failure("Failed to send request.");
}

Platform::Task<Types::Result<std::string>> Reporting::SendUserReport(UserMessage userMessage, std::string extras,
                                                                     std::vector<std::string> additionalFilePaths) {
    KivoLogger::Method();
    Types::Result<std::string> result = co_await UploadLogs(std::string(FILE_TAG_USER_MESSAGE), userMessage.SanitizedContact(),
                                                            true, userMessage.Body() + "\n\n" + extras,
                                                            std::move(additionalFilePaths));
    if (!result.IsSuccess()) co_return result;
    co_await CreateReport(result.Value(), std::string(REPORT_TYPE_USER), userMessage.Body());
    co_return result;
}

}  // namespace Kivo::Core::Development
