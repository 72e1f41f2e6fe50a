#pragma once
// Diagnostic reports: the log folder (the run's log, the previous run's archive, a fresh
// screenshot, an extras text and extra files) packed into a zip archive, PUT to the upload
// endpoint, and a one-line JSON report naming the archive POSTed to the report endpoint. The
// player's support message is such a report ("USER_MESSAGE" archive, "user_report" type).
//
// Endpoints are deployment settings (platform/net/PeerEndpoints.h): the peer "reports" is the
// report endpoint's base, to which "/prod/reporting" (production builds) or "/dev/reporting" is
// appended; the peer "uploads" is the upload endpoint's base, below which an archive is PUT to
// "/kivogames-stage/" + its name. Built so far: the user report and what it needs; progress shows
// on the log until the developer panel's messages exist. Main thread.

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

    // Completes with the archive's name on success.
    static Platform::Task<Types::Result<std::string>> SendUserReport(UserMessage userMessage, std::string extras,
                                                                     std::vector<std::string> additionalFilePaths = {});
    static Platform::Task<Types::Result<std::string>> UploadLogs(std::string fileTag, std::string name = {},
                                                                 bool takeScreenshot = true, std::string extras = {},
                                                                 std::vector<std::string> additionalFilePaths = {});
    static Platform::Task<Types::Result<>> CreateReport(std::string fileName, std::string reportType,
                                                        std::string userMessage);
    static Platform::Task<bool> UploadFile(std::string url, std::string filePath, std::string fileName);
    // Its full path, written or not.
    static Platform::Task<std::string> TakeScreenshot(std::string name);

    static std::string SanitizeStringForFileNameWithoutExtension(std::string_view text);
    // "{tag}__{user id or NO_USER_ID}__{session id}__{stamp}[__{name}].zip"
    static std::string ArchiveName(std::string_view fileTag, std::string_view name, std::string_view stamp);
    // The report's one JSON line, its fields escaped as the back end reads them.
    static std::string ReportBody(std::string_view fileName, std::string_view reportType, std::string_view userMessage);
    static std::string ReportUrl();
    static std::string UploadUrl();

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
