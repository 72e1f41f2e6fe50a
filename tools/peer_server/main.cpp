// peer_server [--port PORT] [--state DIR] [--geo-country CC] [--geo-region R] [--geo-continent C]
//             [--geo-status success|fail] [--geo-key KEY] [--geo-proxy true|false]
//             [--geo-mobile true|false] [--cloud-key KEY] [--shop-id ID] [--shop-key KEY]
//             [--payment paid|canceled|waiting|"pending N"]
//             [--fault "[METHOD] PATH KIND [SECONDS] [COUNT]"]...
//             [--time YYYY-MM-DDTHH:MM:SSZ] [--time-fault KIND] [--bundles DIR] [--reports-dir DIR]
//
// Serves the app's server peers (PeerServer.h) on 127.0.0.1 at the port (an ephemeral one when none
// is given), keeping what the cloud peers store in DIR when it is given (else in memory). Its
// first line says where: "Serving peers at http://127.0.0.1:PORT" (the address
// spyglade's --peer-url takes); then one line per answer: "GET /json/?fields=2121734&key=*** 200
// 113" (method, path and query with the key masked, status, bytes of the body sent). Commands on
// standard input or in the body of "POST /_peer/control" (PeerServer.h) change answers and play
// faults while it runs; "quit", SIGINT or SIGTERM stop it. Exit status 0 when stopped, 2 for bad
// arguments, 1 when the port cannot be bound.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content_server/ServerProgram.h"
#include "peer_server/PeerServer.h"

namespace {

using Spyglade::Tools::PeerServer;
using Spyglade::Tools::ServerProgram;

struct Options {
    int port = 0;
    std::optional<std::string> state;
    // "set" settings and "fault" lines, in the order given.
    std::vector<std::pair<std::string, std::string>> settings;
    std::vector<std::string> faults;
};

int Usage(const std::string& problem) {
    std::fprintf(stderr, "peer_server: %s\n", problem.c_str());
    std::fprintf(stderr,
                 "usage: peer_server [--port PORT] [--state DIR] [--geo-country CC] [--geo-region R]\n"
                 "                   [--geo-continent C] [--geo-status success|fail] [--geo-key KEY]\n"
                 "                   [--geo-proxy true|false] [--geo-mobile true|false] [--cloud-key KEY]\n"
                 "                   [--shop-id ID] [--shop-key KEY] [--payment paid|canceled|waiting|\"pending N\"]\n"
                 "                   [--fault \"[METHOD] PATH KIND [SECONDS] [COUNT]\"]...\n"
                 "                   [--time YYYY-MM-DDTHH:MM:SSZ] [--time-fault KIND] [--bundles DIR]\n"
                 "                   [--reports-dir DIR]\n");
    return 2;
}

Options Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) throw std::invalid_argument("'" + std::string(flag) + "' needs a value");
        const std::string_view value = argv[++i];
        if (flag == "--port") {
            options.port = ServerProgram::ParsePort(value);
        } else if (flag == "--state") {
            options.state = std::string(value);
        } else if (flag == "--fault") {
            options.faults.push_back("fault " + std::string(value));
        } else if (flag.substr(0, 6) == "--geo-" || flag == "--cloud-key" || flag == "--shop-id" || flag == "--shop-key" || flag == "--payment" ||
                   flag == "--time" || flag == "--time-fault" || flag == "--bundles" ||
                   flag == "--reports-dir") {
            options.settings.emplace_back(std::string(flag.substr(2)), std::string(value));
        } else {
            throw std::invalid_argument("unknown argument '" + std::string(flag) + "'");
        }
    }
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
    const ServerProgram program("peer_server");

    std::optional<PeerServer> server;
    try {
        server.emplace(options.port, options.state ? std::optional<std::filesystem::path>(*options.state)
                                                   : std::optional<std::filesystem::path>());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "peer_server: %s\n", error.what());
        return 1;
    }
    try {
        for (const auto& [name, value] : options.settings) server->Set(name, value);
        for (const std::string& fault : options.faults) server->Apply(fault);
    } catch (const std::invalid_argument& error) {
        server->Http().Stop();
        return Usage(error.what());
    }
    server->Http().OnAnswer([](const Testing::LoopbackHttpServer::Answer& answer) {
        std::fprintf(stdout, "%s\n", PeerServer::AnswerLine(answer).c_str());
        std::fflush(stdout);
    });
    if (!server->Time().Problem().empty()) std::fprintf(stderr, "peer_server: no network time: %s\n", server->Time().Problem().c_str());
    std::fprintf(stdout, "Serving peers at %s\n", server->BaseUrl().c_str());
    std::fflush(stdout);

    program.ReadCommands([&server](const std::string& line) {
        server->Apply(line);
        return PeerServer::Masked(line);
    });
    program.WaitForStop();
    server->Http().Stop();
    std::fflush(stdout);
    // The thread reading commands may still wait for a line: leave without running destructors
    // under it.
    std::_Exit(0);
}
