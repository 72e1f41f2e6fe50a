#pragma once
// A child program started from an argument vector (no shell reads it, so blanks and quotes in an
// argument stay in that argument), in a working folder, its standard output and error captured.
// The child leads a process group of its own, so ending it also ends what it started.
//
// WaitForExit(milliseconds) reads both outputs while it waits: it returns true once the child has
// ended and closed them, false when the time ran out first (what was read so far is kept; the
// child runs on until Kill). The destructor ends and reaps a child still running. One thread uses
// an instance at a time.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Platform::IO {

struct ProcessStartInfo {
    // The program's path, run as it is (no search of PATH).
    std::string fileName;
    std::vector<std::string> arguments;
    // Empty: the caller's.
    std::filesystem::path workingDirectory;
};

class Process {
public:
    // Throws IOException when the program cannot be started (missing, not executable, the folder
    // missing).
    static Process Start(const ProcessStartInfo& info);

    Process(Process&& other) noexcept;
    Process& operator=(Process&&) = delete;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    bool WaitForExit(int milliseconds);
    // Without a bound.
    void WaitForExit();
    // Ends the child and everything in its process group; nothing once it has ended.
    void Kill();

    bool HasExited() const { return _exitCode.has_value(); }
    // The exit status, or 128 + the signal that ended it; throws InvalidOperationException while it
    // runs.
    int ExitCode() const;
    const std::string& StandardOutput() const { return _output; }
    const std::string& StandardError() const { return _error; }

private:
    Process() = default;
    // Reads what is there until both outputs close and the child has ended, or the deadline.
    bool Pump(std::optional<std::chrono::steady_clock::time_point> deadline);
    bool Reap(bool block);
    void CloseOutputs();

    pid_t _pid = -1;
    int _outputPipe = -1;
    int _errorPipe = -1;
    std::string _output;
    std::string _error;
    std::optional<int> _exitCode;
};

}  // namespace Platform::IO
