#pragma once
// A program started by a test, with its standard output read line by line, so a test can act on
// what the program reports (kill it at a chosen moment, say) and wait for it to end.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace Testing {

class ChildProcess {
public:
    // Starts program with the arguments; throws std::runtime_error when it cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line the program wrote, without its line end; nothing when the program closed its
    // output or no line came within timeoutSeconds.
    std::optional<std::string> ReadLine(double timeoutSeconds);

    void Kill(int signal);
    // Waits for the program to end and returns its wait status (as waitpid gives it).
    int Wait();

private:
    pid_t _pid = -1;
    int _output = -1;
    std::string _buffer;
    bool _waited = false;
    int _status = 0;
};

}  // namespace Testing
