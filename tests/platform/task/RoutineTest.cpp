/*
 * Runs routines on components through whole frames and checks when each wait resumes, how nested
 * routines are ordered, what stops a routine, what an escaping exception does and when the
 * coroutine frame is destroyed. Small routines write to counters, logs, stops and flags that
 * belong to the test, which compares them after a set number of frames. A routine may live until
 * its engine goes away, so what it writes to has to last as long as it can still run or be
 * destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TaskTestSupport.h"
#include "support/AllocationCounter.h"
#include "platform/app/Debug.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/Routine.h"
#include "platform/task/Task.h"
#include "platform/task/YieldAwaiter.h"

namespace TaskTests {
namespace {

using Platform::GameObject;
using Platform::Routine;
using Platform::RoutineHandle;
using Platform::Task;
using namespace Platform::Routines;

// Seconds per frame in the tests of timed waits, so that 0.3 s spans three frames.
constexpr double Step = 0.1;

// A bare component to start routines on, with no updates of its own.
class Host : public Platform::Component {};

// A local of a routine: it clears the flag when the routine's frame is destroyed.
struct FrameAlive {
    // Belongs to the test and has to outlive the routine, since the destructor writes through it.
    bool* alive;
    explicit FrameAlive(bool* flag) : alive(flag) { *alive = true; }
    ~FrameAlive() { *alive = false; }
};

// Counts once when it is started and once in each frame after that. The loop has no end, so alive
// turns false only when the frame is destroyed from outside.
Routine Ticking(int* ticks, bool* alive) {
    FrameAlive guard(alive);
    for (;;) {
        ++*ticks;
        co_yield nullptr;
    }
}

class RoutineTest : public TaskTest {
protected:
    // Gives each host a game object of its own. The name is the one that the error messages tested
    // below quote.
    Host* NewHost(const std::string& name = "Host") { return GameObject::Create(name)->AddComponent<Host>(); }

    // What a ticking routine writes to. Members, not locals: a routine still running when the test
    // ends is destroyed with the engine in TearDown.
    int ticks = 0;
    bool alive = false;
};

// ---- when each wait resumes

template <typename Wait>
Routine NoteAfterYield(Wait wait, Stop* where) {
    // The wait was taken by value and so lies in the coroutine frame until the resumption. The
    // stop is only pointed to and has to remain valid that long.
    co_yield wait;
    *where = Here();
}

// Starts a routine from inside a phase by first waiting for that phase as a task. The parameters
// are taken by value because they are used after the suspension, when the caller's temporaries are
// gone.
Task<> StartInPhase(Phase phase, Host* host, std::function<Routine()> make) {
    co_await Platform::Yield(phase);
    host->StartRoutine(make());
}

struct WaitCase {
    std::string name;
    std::optional<Phase> start;  // none: between frames 1 and 2; else that phase of frame 2
    std::function<Routine(Stop*)> routine;
    Stop expected;
};

// Stores the wait rather than a routine, because starting consumes a routine while a wait can be
// copied into a new one at each call.
template <typename Wait>
std::function<Routine(Stop*)> Yields(Wait wait) {
    return [wait](Stop* where) { return NoteAfterYield(wait, where); };
}

// Frame 1 ends at time 0.1. A wait of 0.3 s begun then is over at 0.4, in frame 4; begun inside
// frame 2, at time 0.2, it is over at 0.5, in frame 5. NextFrame begun in frame 2's EarlyUpdate
// skips the Update still to come and ends in frame 3.
TEST_F(RoutineTest, EachWaitResumesAtItsPhaseAndFrame) {
    const WaitCase cases[] = {
        {"nullptr between frames", std::nullopt, Yields(nullptr), {2, Phase::Update}},
        {"NextFrame from EarlyUpdate", Phase::EarlyUpdate, Yields(NextFrame{}), {3, Phase::Update}},
        {"NextFrame from PostLateUpdate", Phase::PostLateUpdate, Yields(NextFrame{}), {3, Phase::Update}},
        {"zero seconds", std::nullopt, Yields(WaitForSeconds{0}), {2, Phase::Update}},
        {"negative seconds", std::nullopt, Yields(WaitForSeconds{-1}), {2, Phase::Update}},
        {"0.3 s from time 0.1", std::nullopt, Yields(WaitForSeconds{0.3}), {4, Phase::Update}},
        {"0.3 s from inside frame 2", Phase::PreUpdate, Yields(WaitForSeconds{0.3}), {5, Phase::Update}},
        {"0.3 s of realtime", std::nullopt, Yields(WaitForSecondsRealtime{0.3}), {4, Phase::Update}},
        {"end of frame from Update", Phase::Update, Yields(WaitForEndOfFrame{}), {2, Phase::EndOfFrame}},
        {"end of frame between frames", std::nullopt, Yields(WaitForEndOfFrame{}), {2, Phase::EndOfFrame}},
    };
    for (const WaitCase& c : cases) {
        Restart();
        // Puts the start of each row after frame 1, either before frame 2 or inside it.
        RunFrames(1, Step);
        Host* host = NewHost();
        Stop where;
        std::optional<Task<>> starter;
        // The lambda captures by reference, which holds because the row and the stop both outlive
        // the frames run below.
        if (c.start) starter = StartInPhase(*c.start, host, [&] { return c.routine(&where); });
        else host->StartRoutine(c.routine(&where));
        RunFrames(6, Step);
        EXPECT_EQ(where, c.expected) << c.name;
    }
}

// Realtime goes on at time scale 0, so that wait ends in frame 3. The scaled one gains nothing in
// the first ten frames; after the scale returns to 1 it needs frames 11, 12 and 13.
TEST_F(RoutineTest, ScaledSecondsStopWithTheTimeScaleAndRealtimeDoesNot) {
    Host* host = NewHost();
    Stop scaled, realtime;
    SetTimeScale(0);
    host->StartRoutine(NoteAfterYield(WaitForSeconds{0.3}, &scaled));
    host->StartRoutine(NoteAfterYield(WaitForSecondsRealtime{0.3}, &realtime));
    RunFrames(10, Step);
    EXPECT_EQ(realtime, (Stop{3, Phase::Update}));
    EXPECT_EQ(scaled, Stop{});
    SetTimeScale(1);
    RunFrames(4, Step);
    EXPECT_EQ(scaled, (Stop{13, Phase::Update}));
}

// A component that notes its own updates, and a routine on it that notes its resumptions.
class Recorder : public Platform::Component {
public:
    std::vector<std::string> log;

protected:
    void Update() override { log.push_back("update " + std::to_string(Platform::Time::FrameCount())); }
    void LateUpdate() override { log.push_back("late " + std::to_string(Platform::Time::FrameCount())); }
};

// Yields before it writes, so starting it adds nothing to the log and the first entry comes from
// the following frame.
Routine NoteEachFrame(Recorder* recorder) {
    for (;;) {
        co_yield nullptr;
        recorder->log.push_back("routine " + std::to_string(Platform::Time::FrameCount()));
    }
}

TEST_F(RoutineTest, ResumesAfterEveryUpdateAndBeforeLateUpdate) {
    auto* recorder = GameObject::Create("Recorder")->AddComponent<Recorder>();
    RunFrames(1);
    recorder->StartRoutine(NoteEachFrame(recorder));
    // Drops the entries of frame 1, which ran before the routine was started.
    recorder->log.clear();
    RunFrames(2);
    EXPECT_EQ(recorder->log,
              (std::vector<std::string>{"update 2", "routine 2", "late 2", "update 3", "routine 3", "late 3"}));
}

// ---- starting and nesting

Routine Inner(std::vector<std::string>* log, bool yields) {
    log->push_back("inner start");
    // The co_yield makes this function a coroutine even when the flag is false and the body runs
    // through without a stop.
    if (yields) co_yield nullptr;
    log->push_back("inner end " + std::to_string(Platform::Time::FrameCount()));
}

// Yielding another routine runs that one first. The outer one goes on in the same frame in which
// the inner one ends, as the frame numbers in the log show.
Routine Outer(std::vector<std::string>* log, bool innerYields) {
    log->push_back("outer start");
    co_yield Inner(log, innerYields);
    log->push_back("outer after inner " + std::to_string(Platform::Time::FrameCount()));
    co_yield nullptr;
    log->push_back("outer end " + std::to_string(Platform::Time::FrameCount()));
}

TEST_F(RoutineTest, StartRunsToTheFirstYieldAndANestedRoutineRunsToItsEndFirst) {
    Host* host = NewHost();
    RunFrames(1);
    std::vector<std::string> log;
    host->StartRoutine(Outer(&log, true));
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // Frame 2 ends the inner routine and carries the outer one to its own yield; frame 3 ends the
    // outer one.
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end 2", "outer after inner 2",
                                             "outer end 3"}));
}

TEST_F(RoutineTest, ANestedRoutineThatNeverYieldsLetsTheOuterGoOnAtOnce) {
    Host* host = NewHost();
    RunFrames(1);
    std::vector<std::string> log;
    host->StartRoutine(Outer(&log, false));
    // Everything here happened inside the StartRoutine call. The entry for the outer end is absent
    // because the outer routine still waits at its own yield.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end 1", "outer after inner 1"}));
}

// The shared pointer is a parameter, so the coroutine frame holds a reference for as long as it
// exists, and the use count tells a test whether that frame is gone. A null pointer is allowed and
// only skips the increment.
Routine HoldsShared(std::shared_ptr<int> held, int* ran) {
    if (held) ++*held;
    ++*ran;
    co_yield nullptr;
}

// A way to make a host unable to start routines, with the full text of the error expected for it.
struct RefusedCase {
    std::string name;
    std::function<void(Host*)> make;
    std::string error;
};

TEST_F(RoutineTest, StartingOnAnInactiveObjectOrADestroyedHostLogsAnErrorAndRunsNothing) {
    const RefusedCase cases[] = {
        {"inactive object", [](Host* h) { h->GetGameObject()->SetActive(false); },
         "Routine couldn't be started because the game object 'Sleeper' is inactive."},
        {"destroyed host", [](Host* h) { Platform::DestroyImmediate(h); },
         "Routine couldn't be started because the component 'Sleeper' is destroyed."},
    };
    for (const RefusedCase& c : cases) {
        // A new capture for each row, so the single line expected below can only come from that
        // row.
        LogCapture console;
        Host* host = NewHost("Sleeper");
        c.make(host);
        auto held = std::make_shared<int>(0);
        int ran = 0;
        RoutineHandle handle = host->StartRoutine(HoldsShared(held, &ran));
        EXPECT_FALSE(handle.IsSet()) << c.name;
        EXPECT_EQ(ran, 0) << c.name;
        // The routine got a copy of the pointer, so a count of one shows that its frame has been
        // destroyed along with that copy.
        EXPECT_EQ(held.use_count(), 1) << c.name << ": the routine's frame was not freed";
        ASSERT_EQ(console.Lines().size(), 1u) << c.name;
        EXPECT_EQ(console.Lines()[0].type, Platform::LogType::Error) << c.name;
        EXPECT_EQ(console.Lines()[0].text, c.error);
    }
}

TEST_F(RoutineTest, AnEmptyRoutineIsRefused) {
    Host* host = NewHost();
    int ran = 0;
    Routine routine = HoldsShared(nullptr, &ran);
    // The move leaves routine empty and hands the coroutine to taken, which can still be started
    // after the empty one was refused.
    Routine taken = std::move(routine);
    EXPECT_THROW(host->StartRoutine(std::move(routine)), Platform::ArgumentException);
    EXPECT_TRUE(host->StartRoutine(std::move(taken)).IsSet());
}

// ---- stopping

struct StopCase {
    std::string name;
    std::function<void(Host*, const RoutineHandle&)> act;
    // Whether the coroutine frame is gone when act returns, before another frame runs.
    bool stopsAtOnce;
    int ticksAfterThreeFrames;  // ticks once the routine started (1) and three frames ran
};

// Starting gives the first tick and each frame adds one, so 1 means stopped before any frame and 4
// means never stopped. Destroy takes effect at the end of the next frame; that frame still ticks,
// which makes 2.
TEST_F(RoutineTest, StopsWithItsHostButNotWhenTheHostIsOnlyDisabled) {
    const StopCase cases[] = {
        {"StopRoutine", [](Host* h, const RoutineHandle& r) { h->StopRoutine(r); }, true, 1},
        {"StopAllRoutines", [](Host* h, const RoutineHandle&) { h->StopAllRoutines(); }, true, 1},
        {"host destroyed at once", [](Host* h, const RoutineHandle&) { Platform::DestroyImmediate(h); }, true, 1},
        {"object destroyed at once",
         [](Host* h, const RoutineHandle&) { Platform::DestroyImmediate(h->GetGameObject()); }, true, 1},
        {"host destroyed at the end of the next frame", [](Host* h, const RoutineHandle&) { Platform::Destroy(h); },
         false, 2},
        {"object deactivated", [](Host* h, const RoutineHandle&) { h->GetGameObject()->SetActive(false); }, true, 1},
        {"parent deactivated",
         [](Host* h, const RoutineHandle&) {
             // The host's own object is not switched off here; it becomes inactive through its
             // parent.
             h->GetTransform()->Parent()->GetGameObject()->SetActive(false);
         },
         true, 1},
        {"host disabled", [](Host* h, const RoutineHandle&) { h->SetEnabled(false); }, false, 4},
        {"another host's StopRoutine",
         [](Host* h, const RoutineHandle& r) {
             // A handle only works on the host that started the routine, so this call has no
             // effect.
             Host* other = GameObject::Create("Other")->AddComponent<Host>();
             other->StopRoutine(r);
             (void)h;
         },
         false, 4},
    };
    for (const StopCase& c : cases) {
        Restart();
        GameObject* parent = GameObject::Create("Parent");
        Host* host = NewHost();
        host->GetTransform()->SetParent(parent->GetTransform());
        // A fixture member carries its value over from the row before. The flag needs no reset,
        // because the guard sets it when the routine starts.
        ticks = 0;
        RoutineHandle handle = host->StartRoutine(Ticking(&ticks, &alive));
        c.act(host, handle);
        EXPECT_EQ(!alive, c.stopsAtOnce) << c.name;
        RunFrames(3);
        EXPECT_EQ(ticks, c.ticksAfterThreeFrames) << c.name;
        // Fewer than four ticks means that the routine ended on the way, so its frame has to be
        // gone by now, including in the row that stops late.
        if (c.ticksAfterThreeFrames < 4) {
            EXPECT_FALSE(alive) << c.name;
        }
    }
}

TEST_F(RoutineTest, ReactivatingTheObjectDoesNotRestartIt) {
    Host* host = NewHost();
    host->StartRoutine(Ticking(&ticks, &alive));
    host->GetGameObject()->SetActive(false);
    host->GetGameObject()->SetActive(true);
    RunFrames(3);
    // Only the tick from the start: deactivating ended the routine instead of pausing it.
    EXPECT_EQ(ticks, 1);
}

struct SelfStopCase {
    std::string name;
    std::function<void(Host*)> act;
};

// Ends its own host in the middle of a resumption. The running body goes on to its next co_yield,
// so after is counted once, and it is not resumed from there, so never stays 0.
Routine ActsThenYields(Host* host, std::function<void(Host*)> act, int* after, int* never, bool* alive) {
    FrameAlive guard(alive);
    co_yield nullptr;
    // The host may be destroyed when this returns, so nothing below uses it.
    act(host);
    ++*after;
    co_yield nullptr;
    ++*never;
}

TEST_F(RoutineTest, ARoutineThatEndsItsOwnHostStopsAtItsNextYield) {
    const SelfStopCase cases[] = {
        {"stops all routines", [](Host* h) { h->StopAllRoutines(); }},
        {"destroys its host", [](Host* h) { Platform::DestroyImmediate(h); }},
        {"destroys its object", [](Host* h) { Platform::DestroyImmediate(h->GetGameObject()); }},
        {"deactivates its object", [](Host* h) { h->GetGameObject()->SetActive(false); }},
        {"loads a scene, which frees its host", [](Host*) { Platform::SceneManager::Current().LoadScene("Next"); }},
    };
    for (const SelfStopCase& c : cases) {
        Restart();
        Host* host = NewHost();
        int after = 0, never = 0;
        bool alive = false;
        host->StartRoutine(ActsThenYields(host, c.act, &after, &never, &alive));
        // The first of these frames resumes the routine and runs the action; the other two would
        // resume it again if it were still queued.
        RunFrames(3);
        EXPECT_EQ(after, 1) << c.name;
        EXPECT_EQ(never, 0) << c.name;
        EXPECT_FALSE(alive) << c.name;
    }
}

// ---- failures

Routine ThrowsAfterYield(int* before) {
    // Runs inside StartRoutine, whereas the throw after the yield comes a frame later, with no
    // caller of the test's own around it.
    ++*before;
    co_yield nullptr;
    throw std::runtime_error("routine failed");
}

// The co_return is never reached, but it makes this function a coroutine. Without it the exception
// would leave the plain call that makes the routine instead of arising in the routine's body.
Routine ThrowsAtOnce() {
    throw std::runtime_error("failed before its first yield");
    co_return;
}

Routine WaitsForNestedThatThrows(int* before, int* after) {
    co_yield ThrowsAfterYield(before);
    ++*after;
}

// The wait itself is refused at the yield, and the refusal ends the routine like an exception of
// its own.
Routine WaitsNaN(int* after) {
    co_yield WaitForSeconds{std::numeric_limits<double>::quiet_NaN()};
    ++*after;
}

// Leaves out lines of other types and keeps the order in which the exceptions were logged.
std::vector<std::string> Exceptions(const LogCapture& console) {
    std::vector<std::string> texts;
    for (const LogCapture::Line& line : console.Lines())
        if (line.type == Platform::LogType::Exception) texts.push_back(line.text);
    return texts;
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsThatRoutineOnly) {
    Platform::Debug::SetEcho(false);
    LogCapture console;
    Host* host = NewHost();
    int before = 0, nestedBefore = 0, afterNested = 0, afterNaN = 0;
    host->StartRoutine(Ticking(&ticks, &alive));
    host->StartRoutine(ThrowsAfterYield(&before));
    EXPECT_NO_THROW(host->StartRoutine(ThrowsAtOnce()));
    host->StartRoutine(WaitsForNestedThatThrows(&nestedBefore, &afterNested));
    host->StartRoutine(WaitsNaN(&afterNaN));
    RunFrames(3);
    // One tick from the start and one for each of the three frames.
    EXPECT_EQ(ticks, 4) << "the routine beside them goes on";
    EXPECT_TRUE(alive);
    EXPECT_EQ(before, 1);
    EXPECT_EQ(nestedBefore, 1);
    EXPECT_EQ(afterNested, 0) << "a failing nested routine ends the routine that waits for it";
    EXPECT_EQ(afterNaN, 0);
    // The order is that of the failures, not of the starts. The first two arise while their
    // routines are being started, the other two in the next frame, after a yield. The nested
    // failure is logged once, with no second line for the routine that waited for it.
    EXPECT_EQ(Exceptions(console),
              (std::vector<std::string>{
                  "std::runtime_error: failed before its first yield",
                  "Platform::ArgumentException: A routine wait needs a number of seconds, not NaN.",
                  "std::runtime_error: routine failed",
                  "std::runtime_error: routine failed",
              }));
}

// ---- lifetime and cost

TEST_F(RoutineTest, EngineShutdownDestroysEveryWaitingRoutine) {
    Host* host = NewHost();
    bool waitingFrame = false, waitingTime = false, waitingEnd = false;
    // Captures nothing, because captures of a coroutine lambda stay in the lambda object and are
    // not moved into the coroutine frame. What the routine needs comes in as parameters, which the
    // frame keeps.
    auto wait = [](auto what, bool* alive) -> Routine {
        FrameAlive guard(alive);
        co_yield what;
    };
    host->StartRoutine(wait(NextFrame{}, &waitingFrame));
    host->StartRoutine(wait(WaitForSeconds{100}, &waitingTime));
    host->StartRoutine(wait(WaitForEndOfFrame{}, &waitingEnd));
    // No frame has run, so all three routines still stand at their first wait when the engine
    // goes.
    RestartEngine();
    EXPECT_FALSE(waitingFrame);
    EXPECT_FALSE(waitingTime);
    EXPECT_FALSE(waitingEnd);
}

// Goes through the different waits in turn without end. The counter rises once a round and so
// shows that the routine kept moving.
Routine EveryKindOfWait(int* turns) {
    for (;;) {
        co_yield nullptr;
        co_yield WaitForSeconds{0.05};
        co_yield WaitForSecondsRealtime{0};
        co_yield WaitForEndOfFrame{};
        co_yield NextFrame{};
        ++*turns;
    }
}

TEST_F(RoutineTest, SteppingAllocatesNothingPerFrame) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Host* host = NewHost();
    int turns = 0;
    host->StartRoutine(EveryKindOfWait(&turns));
    RunFrames(30);  // the queues reach their size
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    RunFrames(200);
    // Counting stops before the expectations, so nothing they allocate is included.
    const long allocations = Testing::AllocationCounter::Stop();
    // Keeps the zero below meaningful: a routine that had stopped would allocate nothing either.
    EXPECT_GT(turns, 20);
    EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace TaskTests
