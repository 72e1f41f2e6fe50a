// content_server [--root DIR] [--port PORT] [--fault "PATH KIND [SECONDS] [COUNT]"]...
//
// Serves the content tree (by default the one the build generated: bundles_v2/prod/...) on
// 127.0.0.1 at the port (an ephemeral one when none is given). Its first line says where:
// "Serving DIR at http://127.0.0.1:PORT"; then one line per answer: "GET /path 200 1234" (method,
// path, status, bytes of the body sent). Commands on standard input (ContentCommand.h) play faults
// per path while it runs; "quit", SIGINT or SIGTERM stop it. Exit status 0 when stopped, 2 for bad
// arguments, 1 when the port cannot be bound.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content_server/ContentCommand.h"
#include "content_server/LoopbackHttpServer.h"
#include "content_server/ServerProgram.h"

namespace {

using Spyglade::Tools::ContentCommand;
using Spyglade::Tools::ServerProgram;

struct Options {
    std::filesystem::path root = SPYGLADE_CONTENT_SERVER_ROOT;
    int port = 0;
    std::vector<ContentCommand> faults;
};

int Usage(const std::string& problem) {
    std::fprintf(stderr, "content_server: %s\n", problem.c_str());
    std::fprintf(stderr, "usage: content_server [--root DIR] [--port PORT] [--fault \"PATH KIND [SECONDS] [COUNT]\"]...\n");
    return 2;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("'" + std::string(flag) + "' needs a value");
        const std::string_view value = argv[++i];
        if (flag == "--root") {
            options.root = value;
        } else if (flag == "--port") {
            options.port = ServerProgram::ParsePort(value);
        } else if (flag == "--fault") {
            options.faults.push_back(ContentCommand::ParseFault(value));
        } else {
            throw std::invalid_argument("unknown argument '" + std::string(flag) + "'");
        }
    }
    std::error_code error;
    if (!std::filesystem::is_directory(options.root, error))
        throw std::invalid_argument("there is no folder '" + options.root.string() + "' to serve");
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = Parse(argc, argv);
    } catch (const std::invalid_argument& error) {
        return Usage(error.what());
    }
    const ServerProgram program("content_server");

    std::optional<Testing::LoopbackHttpServer> server;
    try {
        server.emplace(options.port);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "content_server: %s\n", error.what());
        return 1;
    }
    server->ServeFolder(options.root);
    for (const ContentCommand& fault : options.faults) fault.ApplyTo(*server);
    server->OnAnswer([](const Testing::LoopbackHttpServer::Answer& answer) {
        std::fprintf(stdout, "%s %s %d %llu\n", answer.method.c_str(), answer.path.c_str(), answer.status,
                     static_cast<unsigned long long>(answer.bytes));
        std::fflush(stdout);
    });
    std::fprintf(stdout, "Serving %s at %s\n", options.root.c_str(), server->Url("").c_str());
    std::fflush(stdout);

    program.ReadCommands([&server](const std::string& line) {
        ContentCommand::Parse(line).ApplyTo(*server);
        return line;
    });
    program.WaitForStop();
    server->Stop();
    std::fflush(stdout);
    // The thread reading commands may still wait for a line: leave without running destructors
    // under it.
    std::_Exit(0);
}
