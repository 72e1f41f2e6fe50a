#pragma once
// The diagnostic-report peer: archives PUT below "/kivogames-stage/" (the upload endpoint) and
// one-line JSON reports POSTed to "/prod/reporting" or "/dev/reporting" (the report endpoint),
// each answered 200. It keeps what it received: the uploads' names and sizes and the reports'
// bodies (Uploads, Reports), and, once the setting "reports-dir DIR" is given (the peer server's
// --reports-dir), writes each archive into that folder under its name and appends each report as
// a line to "reports.jsonl" there. An upload name that would leave the folder answers 400.
// Thread-safe.

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_server/LoopbackHttpServer.h"

namespace Spyglade::Tools {

class ReportRoutes {
public:
    static constexpr std::string_view UploadPrefix = "/kivogames-stage/";
    static constexpr std::string_view ProductionReportPath = "/prod/reporting";
    static constexpr std::string_view DevelopmentReportPath = "/dev/reporting";
    static constexpr std::string_view ReportsFileName = "reports.jsonl";

    void Install(Testing::LoopbackHttpServer& server);
    bool Set(std::string_view name, std::string_view value);

    // (name, bytes) of every upload, in order.
    std::vector<std::pair<std::string, std::size_t>> Uploads() const;
    std::vector<std::string> Reports() const;

private:
    Testing::LoopbackHttpServer::Response Upload(const Testing::LoopbackHttpServer::Request& request);
    Testing::LoopbackHttpServer::Response Report(const Testing::LoopbackHttpServer::Request& request);

    mutable std::mutex _mutex;
    std::filesystem::path _folder;
    std::vector<std::pair<std::string, std::size_t>> _uploads;
    std::vector<std::string> _reports;
};

}  // namespace Spyglade::Tools
