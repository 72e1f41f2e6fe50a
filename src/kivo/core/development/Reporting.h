#pragma once
// Diagnostic reports: the log folder (the run's log, the previous run's archive, a fresh
// screenshot, an extras text and extra files) packed into a zip archive, PUT to the upload
// endpoint, and a one-line JSON report naming the archive POSTed to the report endpoint. The
// player's support message is such a report ("USER_MESSAGE" archive, "user_report" type); the
// developer tools send "ADMIN_PANEL" archives with "qa" reports. Progress and outcome show as
// developer-panel messages.
//
// Endpoints are deployment settings (platform/net/PeerEndpoints.h): the peer "reports" is the
// report endpoint's base, to which "/prod/reporting" (production builds) or "/dev/reporting" is
// appended; the peer "uploads" is the upload endpoint, whose path ends with "kivogames-stage/"
// (a base without it, as --peer-url gives, gets it), below which an archive is PUT under its
// percent-encoded name. An endpoint that is neither https:// nor plain http:// to a loopback host
// is refused with an error and not asked.
//
// One upload at a time: from the moment UploadLogs passes its check until it ends, however it
// ends, another is refused ("Already sending logs."), so two never share the log folder's extras
// and copies. Main thread; the packing, copies and reads run on pool workers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/types/Result.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Development {

class Reporting {
public:
    Reporting() = delete;

    static constexpr std::string_view ISO_8601DATE_FORMAT = "yyyyMMdd_HH_mm_ss";
    static constexpr std::string_view REPORT_TYPE_QA = "qa";
    static constexpr std::string_view REPORT_TYPE_USER = "user_report";
    static constexpr std::string_view FILE_TAG_USER_MESSAGE = "USER_MESSAGE";
    static constexpr std::string_view FILE_TAG_ADMIN_PANEL = "ADMIN_PANEL";
    static constexpr std::int64_t MAX_UPLOAD_HARD_LIMIT = 52428800;
    static constexpr std::string_view ReportPeer = "reports";
    static constexpr std::string_view UploadPeer = "uploads";
    static constexpr std::string_view UploadFolder = "/kivogames-stage/";
    static constexpr std::string_view ExtrasFileName = "extras.txt";

    class UserMessage {
    public:
        UserMessage(std::string contact, std::string message)
            : _contact(std::move(contact)), _message(std::move(message)) {}
        std::string SanitizedContact() const { return SanitizeStringForFileNameWithoutExtension(_contact); }
        std::string FileName() const { return SanitizedContact(); }
        std::string Body() const { return _contact + "\n\n" + _message; }

    private:
        std::string _contact;
        std::string _message;
    };

    static void SetApp(std::string_view app) { _app = std::string(app); }
    static const std::string& App() { return _app; }
    // The player's id and the app's version code, as the reports name them.
    static std::string UserID();
    static std::string VersionCode();

    // Completes with the archive's name on success; the report's own outcome does not change it.
    static Platform::Task<Types::Result<std::string>> SendUserReport(UserMessage userMessage, std::string extras,
                                                                     std::vector<std::string> additionalFilePaths = {});
    static Platform::Task<Types::Result<std::string>> UploadLogs(std::string fileTag, std::string name = {},
                                                                 bool takeScreenshot = true, std::string extras = {},
                                                                 std::vector<std::string> additionalFilePaths = {});
    static Platform::Task<Types::Result<>> CreateReport(std::string fileName, std::string reportType,
                                                        std::string userMessage);
    static Platform::Task<bool> UploadFile(std::string url, std::string filePath, std::string fileName);
    // Its full path, written or not; the developer panel is hidden while the screen is captured.
    static Platform::Task<std::string> TakeScreenshot(std::string name);

    // Entry i: where paths[i] was copied into the folder, or empty when it was not.
    static Platform::Task<std::vector<std::string>> CopyAdditionalFilesToLogDirectory(
        std::vector<std::string> additionalFilePaths, std::string logDirectory);
    // Where the file was copied, never over a file there; empty when missing or not copied.
    static Platform::Task<std::string> TryCopySingleFile(std::string sourcePath, std::string logDirectory);
    // The folder joined with the file's name, or, when that is taken, with
    // "<name>_<stamp><extension>", then "<name>_<stamp>_1<extension>", "_2" ... until one is free.
    static std::string GenerateUniqueDestinationPath(const std::string& sourcePath, const std::string& logDirectory);
    static void DeleteCopiedFiles(const std::vector<std::string>& copiedFilePaths);

    static std::string SanitizeStringForFileNameWithoutExtension(std::string_view text);
    // A developer-panel message.
    static void ShowMessage(std::string_view message);
    // "{tag}__{sanitized user id or NO_USER_ID}__{session id}__{stamp}[__{name}].zip"
    static std::string ArchiveName(std::string_view fileTag, std::string_view name, std::string_view stamp);
    // The report's one JSON line, its fields escaped as the back end reads them (every control
    // character escaped, so the line stays valid JSON).
    static std::string ReportBody(std::string_view fileName, std::string_view reportType, std::string_view userMessage);
    static std::string ReportUrl();
    // The upload endpoint, ending "kivogames-stage/".
    static std::string UploadUrl();
    // RFC 3986: every byte but letters, digits and "-._~" as %XX.
    static std::string PercentEncoded(std::string_view text);

    static bool IsSendingLogs() { return _isSendingLogs; }
    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests() {
        _app.clear();
        _isSendingLogs = false;
    }

private:
    static inline std::string _app;
    static inline bool _isSendingLogs = false;
};

}  // namespace Kivo::Core::Development
