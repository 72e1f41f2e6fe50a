#pragma once
// What the task tests share: a fixture that marks which frame phase is running, so a coroutine can
// note where it resumed, and a capture of console lines.

#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "platform/app/LogType.h"
#include "platform/loop/LoopPhases.h"
#include "platform/object/Event.h"
#include "platform/task/Task.h"
#include "platform/task/YieldAwaiter.h"
#include "support/PlatformTest.h"

namespace TaskTests {

using Platform::Loop::Phase;

// Where a coroutine went on: frame count and the phase whose steps were running.
struct Stop {
    int frame = 0;
    Phase phase = Phase::Initialization;
    bool operator==(const Stop&) const = default;
};
void PrintTo(const Stop& stop, std::ostream* out);

// The frame and phase running now; between frames, the last phase marked.
Stop Here();

class TaskTest : public Testing::PlatformTest {
protected:
    void SetUp() override;
    // A fresh engine at frame 0, with the markers.
    void Restart();

private:
    // Adds a marker step at the head of every phase (and before the end-of-frame step).
    static void InstallMarkers();
};

// Console lines logged while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        std::string text;
        Platform::LogType type;
    };
    std::vector<Line> Lines() const;
    std::vector<std::string> Texts() const;

private:
    mutable std::mutex _mutex;  // lines may come from workers
    std::vector<Line> _lines;
    Platform::SubscriptionToken _token;
};

// Awaits `wait` and notes where it went on; a cancellation is noted too and then rethrown.
template <typename Awaitable>
Platform::Task<> NoteAfter(Awaitable wait, Stop* where) {
    try {
        co_await wait;
    } catch (...) {
        *where = Here();
        throw;
    }
    *where = Here();
}

// Waits for `start` first, so `wait` begins inside that phase of the next run.
template <typename Awaitable>
Platform::Task<> NoteAfterFrom(Phase start, Awaitable wait, Stop* where) {
    co_await Platform::Yield(start);
    co_await NoteAfter(std::move(wait), where);
}

}  // namespace TaskTests
