#pragma once
// This benchmark program run again as a child process (the game's services start once per
// process, so each run of the program has a process of its own), waited for within a bound: a
// child still running then is killed with SIGKILL and reaped, and the run reports that it timed
// out. Gives the child's exit, its wall time from spawn to reaping and the CPU time of all its
// threads.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace ChildRun {

struct Result {
    bool started = false;
    bool timedOut = false;
    int status = 0;  // as waitpid gives it
    double wallSeconds = 0;
    double cpuSeconds = 0;  // user and system, every thread
    std::string error;      // why it did not start or end well; empty when it exited with 0

    bool Succeeded() const { return error.empty(); }
};

inline double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

// Waits for the child until the deadline; false when it is still running then. A child that
// cannot be waited for sets *lost.
inline bool WaitUntil(pid_t child, std::chrono::steady_clock::time_point deadline, int& status, rusage& usage,
                      std::string* lost) {
    const int handle = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    while (true) {
        const pid_t reaped = wait4(child, &status, WNOHANG, &usage);
        if (reaped == child) break;
        if (reaped < 0 && errno != EINTR) {
            *lost = std::string("cannot wait for the child process: ") + std::strerror(errno);
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            if (handle >= 0) close(handle);
            return false;
        }
        // Woken when the child ends; without a process handle, looked at again every 10 ms.
        if (handle >= 0) {
            pollfd ended{handle, POLLIN, 0};
            poll(&ended, 1, static_cast<int>(left.count()));
        } else {
            usleep(10000);
        }
    }
    if (handle >= 0) close(handle);
    return true;
}

// Runs this program with the arguments (after its own name) and the environment's entries
// ("NAME=VALUE") added to this process's, for at most timeoutSeconds.
inline Result RunSelf(const std::vector<std::string>& arguments, double timeoutSeconds,
                      const std::vector<std::string>& environment = {}) {
    std::vector<std::string> argumentTexts{"/proc/self/exe"};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& text : argumentTexts) argv.push_back(text.data());
    argv.push_back(nullptr);
    std::vector<std::string> added = environment;
    std::vector<char*> envp;
    for (std::string& entry : added) envp.push_back(entry.data());
    for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
    envp.push_back(nullptr);

    Result result;
    std::fflush(stdout);
    std::fflush(stderr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (const int failed = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data())) {
        result.error = std::string("cannot start a child process: ") + std::strerror(failed);
        return result;
    }
    result.started = true;
    rusage usage{};
    const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(timeoutSeconds));
    std::string lost;
    if (!WaitUntil(child, deadline, result.status, usage, &lost)) {
        result.timedOut = true;
        kill(child, SIGKILL);
        while (wait4(child, &result.status, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    if (!lost.empty())
        result.error = lost;
    else if (result.timedOut)
        result.error = "the child process did not end within " + std::to_string(static_cast<int>(timeoutSeconds)) + " s";
    else if (WIFSIGNALED(result.status))
        result.error = std::string("the child process was ended by ") + strsignal(WTERMSIG(result.status));
    else if (!WIFEXITED(result.status) || WEXITSTATUS(result.status) != 0)
        result.error = "the child process exited with status " + std::to_string(WEXITSTATUS(result.status));
    return result;
}

}  // namespace ChildRun
