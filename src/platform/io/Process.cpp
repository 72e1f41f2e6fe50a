/*
 * Starts a child program with fork and exec, gathers its two outputs through pipes and collects
 * its exit status. Start returns only once the exec has succeeded or its failure has come back
 * through a third pipe. Pump then does the waiting for both forms of WaitForExit: it reads until
 * the outputs close, then has Reap fetch the status. Once _exitCode is set the process id is no
 * longer used, since the system may give it to another process.
 */
#include "platform/io/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <thread>
#include <utility>

#include "platform/io/IOError.h"
#include "platform/object/Exceptions.h"

namespace Platform::IO {

namespace {
// Resetting the number makes a second call harmless; otherwise it could close an unrelated file
// that was given the same number.
void CloseFd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Closes whichever ends are still held when Start leaves, by return or by exception. Ends handed
// to the Process are set to -1 first.
struct Pipe {
    int read = -1;
    int write = -1;
    void Open(const std::filesystem::path& program) {
        int fds[2];
        // Close-on-exec keeps the pipe ends out of the new program. For the report pipe, that
        // closing is also the sign of success.
        if (::pipe2(fds, O_CLOEXEC) != 0) ThrowIOError("make a pipe for", program, errno);
        read = fds[0];
        write = fds[1];
    }
    ~Pipe() {
        CloseFd(read);
        CloseFd(write);
    }
};

// In the forked child only async-signal-safe calls: the folder, the outputs, the program.
[[noreturn]] void RunChild(const char* path, char* const* argv, const char* folder, int output, int error, int report) {
    ::setpgid(0, 0);
    int failure = 0;
    if (folder && ::chdir(folder) != 0) failure = errno;
    // The copies that dup2 makes do not carry close-on-exec, so outputs 1 and 2 survive the exec
    // while the original pipe ends close.
    if (!failure && (::dup2(output, STDOUT_FILENO) < 0 || ::dup2(error, STDERR_FILENO) < 0)) failure = errno;
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (!failure && nothing >= 0) ::dup2(nothing, STDIN_FILENO);
    if (!failure) {
        ::execv(path, argv);
        failure = errno;
    }
    // The parent reads the reason from the report pipe, which exec would have closed.
    [[maybe_unused]] const ssize_t written = ::write(report, &failure, sizeof failure);
    ::_exit(127);
}
}  // namespace

Process Process::Start(const ProcessStartInfo& info) {
    // The argument list is built before the fork, because the child must not allocate memory.
    std::vector<std::string> words;
    words.push_back(info.fileName);
    words.insert(words.end(), info.arguments.begin(), info.arguments.end());
    std::vector<char*> argv;
    // These pointers lead into words, which must not grow or change from here on.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const std::string folder = info.workingDirectory.string();

    Pipe output, error, report;
    output.Open(info.fileName);
    error.Open(info.fileName);
    report.Open(info.fileName);
    const pid_t pid = ::fork();
    if (pid < 0) ThrowIOError("start", info.fileName, errno);
    if (pid == 0)
        RunChild(info.fileName.c_str(), argv.data(), folder.empty() ? nullptr : folder.c_str(), output.write,
                 error.write, report.write);
    // Also here, so that a Kill straight after the start reaches the group.
    ::setpgid(pid, pid);
    // The parent has to drop its write ends: while it held one, the reads below and in Pump would
    // never see the end of the data.
    CloseFd(output.write);
    CloseFd(error.write);
    CloseFd(report.write);
    int failure = 0;
    ssize_t got;
    do got = ::read(report.read, &failure, sizeof failure);
    while (got < 0 && errno == EINTR);
    // A whole int is the child's errno; no bytes mean that exec closed the pipe and the program is
    // running.
    if (got == sizeof failure) {
        // The failed child is about to exit, and is collected here so that it does not stay behind
        // as a zombie.
        int status = 0;
        ::waitpid(pid, &status, 0);
        ThrowIOError("start", info.fileName, failure, folder.empty() ? "" : " in '" + folder + "'");
    }
    Process process;
    process._pid = pid;
    process._outputPipe = std::exchange(output.read, -1);
    process._errorPipe = std::exchange(error.read, -1);
    return process;
}

Process::Process(Process&& other) noexcept
    : _pid(std::exchange(other._pid, -1)),
      _outputPipe(std::exchange(other._outputPipe, -1)),
      _errorPipe(std::exchange(other._errorPipe, -1)),
      _output(std::move(other._output)),
      _error(std::move(other._error)),
      _exitCode(std::exchange(other._exitCode, std::nullopt)) {}

Process::~Process() {
    if (_pid > 0 && !_exitCode) {
        // The kill comes first, or the blocking wait could last as long as the child cares to run.
        Kill();
        Reap(true);
    }
    CloseOutputs();
}

void Process::CloseOutputs() {
    CloseFd(_outputPipe);
    CloseFd(_errorPipe);
}

// Collects the exit status once; later calls answer from _exitCode. With block false it returns
// false at once while the child runs.
bool Process::Reap(bool block) {
    if (_exitCode) return true;
    int status = 0;
    pid_t got;
    do got = ::waitpid(_pid, &status, block ? 0 : WNOHANG);
    while (got < 0 && errno == EINTR);
    if (got != _pid) return false;
    // A child ended by signal 9 gives 128 + 9 = 137.
    _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool Process::Pump(std::optional<std::chrono::steady_clock::time_point> deadline) {
    using namespace std::chrono;
    std::array<char, 4096> buffer;
    while (_outputPipe >= 0 || _errorPipe >= 0) {
        // poll skips entries with a negative descriptor, so an output that has closed can keep its
        // place in the array.
        std::array<pollfd, 2> fds{pollfd{_outputPipe, POLLIN, 0}, pollfd{_errorPipe, POLLIN, 0}};
        int wait = -1;
        if (deadline) {
            const auto left = duration_cast<milliseconds>(*deadline - steady_clock::now()).count();
            if (left <= 0) return false;
            wait = static_cast<int>(left);
        }
        const int ready = ::poll(fds.data(), fds.size(), wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) return false;
        if (ready < 0) {
            // Polling cannot go on, so the outputs are given up and only the child's end is
            // awaited.
            CloseOutputs();
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
            // Reading both outputs in turn keeps the child from blocking on a full pipe. End of
            // data, or an error other than an interruption, closes that one pipe.
            if (got > 0) (i == 0 ? _output : _error).append(buffer.data(), static_cast<std::size_t>(got));
            else if (got == 0 || errno != EINTR) CloseFd(i == 0 ? _outputPipe : _errorPipe);
        }
    }
    // Both outputs closed: the child has ended, or is about to, or closed them itself.
    while (!Reap(false)) {
        // With the pipes gone there is nothing left to poll, so the status is asked for about once
        // a millisecond.
        if (deadline && steady_clock::now() >= *deadline) return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

bool Process::WaitForExit(int milliseconds) {
    // A zero or negative time puts the deadline at now, so Pump returns false without reading
    // while an output is still open.
    return Pump(std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, milliseconds)));
}

void Process::WaitForExit() { Pump(std::nullopt); }

void Process::Kill() {
    if (_pid <= 0 || _exitCode) return;
    ::kill(-_pid, SIGKILL);
    ::kill(_pid, SIGKILL);
}

int Process::ExitCode() const {
    if (!_exitCode) throw InvalidOperationException("The process has not exited.");
    return *_exitCode;
}

}  // namespace Platform::IO
