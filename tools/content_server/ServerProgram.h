#pragma once
// The frame the loopback server programs share: the stop signals taken by the main thread alone,
// the command lines of standard input applied on a thread of their own, and the port argument.

#include <signal.h>

#include <functional>
#include <string>
#include <string_view>

namespace Spyglade::Tools {

class ServerProgram {
public:
    // Applies one command line and gives the text echoed after "ok "; throws std::invalid_argument
    // for a line it refuses.
    using Apply = std::function<std::string(const std::string& line)>;

    // Blocks SIGINT and SIGTERM in this thread and in every thread started after it, so that only
    // WaitForStop takes them. The name starts the program's error lines.
    explicit ServerProgram(std::string name);

    // A port from 1 to 65535; std::invalid_argument otherwise.
    static int ParsePort(std::string_view value);

    // Reads standard input on a thread of its own: blank lines are passed over, "quit" stops the
    // program as a signal would, any other line goes to apply ("ok ..." on standard output, the
    // refusal on standard error). At the end of the input the server goes on.
    void ReadCommands(Apply apply) const;

    // Returns when SIGINT, SIGTERM or "quit" came.
    void WaitForStop() const;

private:
    std::string _name;
    sigset_t _stops;
};

}  // namespace Spyglade::Tools
