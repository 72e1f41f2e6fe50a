/*
 * Takes in diagnostic archives and reports over HTTP and lists them in memory, with copies on disk
 * once a folder is set. Install binds the two handlers to the server's paths; the handlers, Set
 * and the two getters share the folder and both lists under one mutex. The handlers capture this,
 * so the object has to outlive the server's use of them.
 */
#include "peer_server/ReportRoutes.h"

#include <fstream>
#include <stdexcept>

namespace Spyglade::Tools {

using Testing::LoopbackHttpServer;

void ReportRoutes::Install(LoopbackHttpServer& server) {
    server.RespondUnder(std::string(UploadPrefix), [this](const LoopbackHttpServer::Request& request) { return Upload(request); });
    for (std::string_view path : {ProductionReportPath, DevelopmentReportPath})
        server.Respond(std::string(path), [this](const LoopbackHttpServer::Request& request) { return Report(request); });
}

// False means the name is not this peer's; an empty value for its own name throws instead.
bool ReportRoutes::Set(std::string_view name, std::string_view value) {
    if (name != "reports-dir") return false;
    if (value.empty()) throw std::invalid_argument("reports-dir takes a folder");
    std::lock_guard lock(_mutex);
    _folder = std::filesystem::path(value);
    std::filesystem::create_directories(_folder);
    return true;
}

LoopbackHttpServer::Response ReportRoutes::Upload(const LoopbackHttpServer::Request& request) {
    if (request.method != "PUT") return LoopbackHttpServer::Response{405, "PUT only", "text/plain", {}};
    // "/kivogames-stage/a.zip" gives "a.zip"; the path is known to start with the prefix because
    // the handler is registered under it.
    const std::string name = request.path.substr(UploadPrefix.size());
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." ||
        name == "..")
        return LoopbackHttpServer::Response{400, "bad file name", "text/plain", {}};
    std::lock_guard lock(_mutex);
    _uploads.emplace_back(name, request.body.size());
    // A second upload under the same name overwrites the file, while _uploads gains an entry for
    // both.
    if (!_folder.empty()) std::ofstream(_folder / name, std::ios::binary) << request.body;
    return LoopbackHttpServer::Response::Ok("uploaded");
}

LoopbackHttpServer::Response ReportRoutes::Report(const LoopbackHttpServer::Request& request) {
    if (request.method != "POST") return LoopbackHttpServer::Response{405, "POST only", "text/plain", {}};
    std::lock_guard lock(_mutex);
    _reports.push_back(request.body);
    // Holding the lock through the append keeps the lines of two reports from mixing.
    if (!_folder.empty()) std::ofstream(_folder / std::string(ReportsFileName), std::ios::app) << request.body << "\n";
    return LoopbackHttpServer::Response{200, "{\"status\": \"ok\"}", "application/json", {}};
}

std::vector<std::pair<std::string, std::size_t>> ReportRoutes::Uploads() const {
    std::lock_guard lock(_mutex);
    return _uploads;
}

std::vector<std::string> ReportRoutes::Reports() const {
    std::lock_guard lock(_mutex);
    return _reports;
}

}  // namespace Spyglade::Tools
