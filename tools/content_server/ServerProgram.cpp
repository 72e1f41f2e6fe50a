/*
 * Collects the stop signals in one place and feeds the lines of standard input to a given
 * function. The constructor blocks the signals, and WaitForStop takes them with sigwait. A "quit"
 * line ends up there too, because the reading thread sends SIGTERM to its own process. The object
 * has to be built before other threads start, since a thread inherits the signal mask of the one
 * that starts it.
 */
#include "content_server/ServerProgram.h"

#include <pthread.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace Spyglade::Tools {

namespace {

std::string_view Trimmed(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") + 1 - first);
}

}  // namespace

ServerProgram::ServerProgram(std::string name) : _name(std::move(name)) {
    sigemptyset(&_stops);
    sigaddset(&_stops, SIGINT);
    sigaddset(&_stops, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &_stops, nullptr);
}

int ServerProgram::ParsePort(std::string_view value) {
    int port = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), port);
    // from_chars stops at the first character that is no digit, so the test of end is what refuses
    // "80a".
    if (error != std::errc() || end != value.data() + value.size() || port < 1 || port > 65535)
        throw std::invalid_argument("the port is a number from 1 to 65535");
    return port;
}

void ServerProgram::ReadCommands(Apply apply) const {
    // The name is copied in, so the detached thread never touches this object.
    std::thread([name = _name, apply = std::move(apply)] {
        std::string line;
        while (std::getline(std::cin, line)) {
            const std::string_view command = Trimmed(line);
            if (command.empty()) continue;
            if (command == "quit") {
                ::kill(::getpid(), SIGTERM);
                return;
            }
            try {
                const std::string echo = apply(line);
                std::fprintf(stdout, "ok %s\n", echo.c_str());
            } catch (const std::invalid_argument& error) {
                std::fprintf(stderr, "%s: %s\n", name.c_str(), error.what());
            }
            std::fflush(stdout);
        }
    }).detach();
}

void ServerProgram::WaitForStop() const {
    int signal = 0;
    sigwait(&_stops, &signal);
}

}  // namespace Spyglade::Tools
