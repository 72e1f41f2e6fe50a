#include "platform/task/RoutineRun.h"

#include <exception>
#include <utility>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/Component.h"
#include "platform/task/Elapsed.h"

namespace Platform::Detail {

namespace {
// Most routines nest a level or two; this keeps the first nestings from allocating.
constexpr std::size_t ExpectedDepth = 4;

void LogEscaped(std::exception_ptr error) noexcept {
    try {
        Debug::LogException(error);
    } catch (...) {
        // A console listener failed; the routine has ended either way.
    }
}
}  // namespace

RoutineRun::RoutineRun(Component* host, Routine routine) : _host(host) {
    _frames.reserve(ExpectedDepth);
    Routine::Handle frame = routine.Release();
    if (!frame) throw ArgumentException("StartRoutine needs a routine; this one is empty (moved from).");
    _frames.push_back(frame);
}

RoutineRun::~RoutineRun() { DestroyFrames(); }

void RoutineRun::Start() { Step(); }

void RoutineRun::Stop() noexcept {
    _host = nullptr;
    _stopped = true;
    if (_running) return;  // its step ends it
    DestroyFrames();
    WakeWaiters(false);
}

void RoutineRun::Step() noexcept {
    std::shared_ptr<RoutineRun> keep = shared_from_this();  // the host may drop it meanwhile
    _running = true;
    StepResult result = StepResult::Over;
    while (!_frames.empty() && !_stopped) {
        Routine::Handle frame = _frames.back();
        frame.resume();
        if (_stopped) break;
        result = AfterResume(frame);
        if (result != StepResult::Continue) break;
        result = StepResult::Over;  // in case no frame is left
    }
    _running = false;
    if (result == StepResult::Waiting && !_stopped) return;
    DestroyFrames();
    Ended();
    WakeWaiters(true);
}

RoutineRun::StepResult RoutineRun::AfterResume(Routine::Handle frame) {
    Routine::promise_type& promise = frame.promise();
    if (promise._error) {
        LogEscaped(std::exchange(promise._error, nullptr));
        return StepResult::Over;
    }
    if (frame.done()) {
        frame.destroy();
        _frames.pop_back();
        return StepResult::Continue;  // the routine that waited for it goes on at once
    }
    if (promise._wait.kind == RoutineWait::Kind::Nested) {
        _frames.push_back(std::exchange(promise._nested, {}));
        return StepResult::Continue;
    }
    if (promise._wait.kind == RoutineWait::Kind::Started) return WaitFor(std::exchange(promise._awaited, {}));
    try {
        Queue(promise._wait);
    } catch (...) {
        LogEscaped(std::current_exception());
        return StepResult::Over;
    }
    return StepResult::Waiting;
}

RoutineRun::StepResult RoutineRun::WaitFor(const RoutineHandle& started) {
    std::shared_ptr<RoutineRun> awaited = started._run.lock();
    if (awaited.get() == this) {
        LogEscaped(std::make_exception_ptr(ArgumentException("A routine cannot wait for itself to end.")));
        return StepResult::Over;
    }
    if (awaited && !awaited->IsOver()) {
        awaited->_waiters.push_back(weak_from_this());  // it steps this run when it ends
        return StepResult::Waiting;
    }
    try {
        Queue(RoutineWait{RoutineWait::Kind::NextFrame, 0});
    } catch (...) {
        LogEscaped(std::current_exception());
        return StepResult::Over;
    }
    return StepResult::Waiting;
}

void RoutineRun::WakeWaiters(bool now) noexcept {
    std::vector<std::weak_ptr<RoutineRun>> waiters = std::move(_waiters);
    _waiters.clear();
    for (const std::weak_ptr<RoutineRun>& weak : waiters) {
        std::shared_ptr<RoutineRun> waiter = weak.lock();
        if (!waiter || waiter->_stopped) continue;
        if (now) {
            waiter->Step();
            continue;
        }
        try {
            waiter->Queue(RoutineWait{RoutineWait::Kind::NextFrame, 0});
        } catch (...) {
            LogEscaped(std::current_exception());
        }
    }
}

void RoutineRun::Queue(const RoutineWait& wait) {
    _wait = wait;
    PhaseQueue& queue = Engine::Instance().Continuations();
    const int nextFrame = Time::FrameCount() + 1;
    _queuedSelf = shared_from_this();
    switch (wait.kind) {
        case RoutineWait::Kind::EndOfFrame: queue.Schedule(Loop::Phase::EndOfFrame, *this, 0); return;
        case RoutineWait::Kind::Seconds: _waitStart = Time::CurrentTime(); break;
        case RoutineWait::Kind::SecondsRealtime: _waitStart = Time::RealtimeSinceStartup(); break;
        case RoutineWait::Kind::Started:
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::Nested: break;
    }
    queue.Schedule(Loop::Phase::Update, *this, nextFrame);
}

bool RoutineRun::WaitIsOver() const {
    switch (_wait.kind) {
        case RoutineWait::Kind::Seconds: return HasElapsed(_waitStart, Time::CurrentTime(), _wait.seconds);
        case RoutineWait::Kind::SecondsRealtime:
            return HasElapsed(_waitStart, Time::RealtimeSinceStartup(), _wait.seconds);
        case RoutineWait::Kind::NextFrame:
        case RoutineWait::Kind::EndOfFrame:
        case RoutineWait::Kind::Nested:
        case RoutineWait::Kind::Started: return true;
    }
    return true;
}

bool RoutineRun::Poll() {
    if (!_stopped && !WaitIsOver()) return false;
    std::shared_ptr<RoutineRun> keep = std::move(_queuedSelf);  // this queue entry is done
    if (!_stopped) Step();
    return true;
}

void RoutineRun::Abandon() noexcept {
    std::shared_ptr<RoutineRun> keep = std::move(_queuedSelf);
    _stopped = true;
    _waiters.clear();  // the engine is going: they go with it
    DestroyFrames();
    Ended();
}

void RoutineRun::DestroyFrames() noexcept {
    // Innermost first, as a call stack unwinds.
    while (!_frames.empty()) {
        _frames.back().destroy();
        _frames.pop_back();
    }
}

void RoutineRun::Ended() noexcept {
    if (Component* host = std::exchange(_host, nullptr)) host->ForgetRoutine(this);
}

}  // namespace Platform::Detail

namespace Platform {

bool RoutineHandle::IsRunning() const {
    std::shared_ptr<Detail::RoutineRun> run = _run.lock();
    return run && !run->IsOver();
}

}  // namespace Platform
