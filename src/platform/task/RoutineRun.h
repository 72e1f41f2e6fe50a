#pragma once
// One started routine with its nested frames: steps it, queues it on the frame phase its wait
// resumes in, and stops it. Made and owned by its host component (Component::StartRoutine); while
// it sits in the engine's phase queue it also keeps itself alive, since the queue holds it by
// reference only. Main thread only.

#include <memory>
#include <vector>

#include "platform/loop/PhaseQueue.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"

namespace Platform {

class Component;

namespace Detail {

class RoutineRun final : public PhaseQueue::Waiter, public std::enable_shared_from_this<RoutineRun> {
public:
    RoutineRun(Component* host, Routine routine);
    ~RoutineRun();
    RoutineRun(const RoutineRun&) = delete;
    RoutineRun& operator=(const RoutineRun&) = delete;

    // Runs the routine up to its first wait. Once, right after it is made (owned by a shared_ptr).
    void Start();
    // The host has dropped this run: its frames go now, or when the step that is running ends.
    void Stop() noexcept;
    // The component that runs it; none once it has ended or been stopped.
    Component* Host() const { return _host; }
    // Ended by itself or stopped.
    bool IsOver() const { return _stopped || _frames.empty(); }

    bool Poll() override;
    void Abandon() noexcept override;

private:
    enum class StepResult { Continue, Waiting, Over };

    void Step() noexcept;
    // After the innermost frame suspended or ended: resume the next frame, wait, or end.
    StepResult AfterResume(Routine::Handle frame);
    void Queue(const RoutineWait& wait);
    // A wait for another started routine: registers with it, or waits a frame when it is over.
    StepResult WaitFor(const RoutineHandle& started);
    // At its end: each waiter goes on at once (now) or after Update of the next frame.
    void WakeWaiters(bool now) noexcept;
    bool WaitIsOver() const;
    void DestroyFrames() noexcept;
    // Ended by itself (finished or failed): the host forgets it.
    void Ended() noexcept;

    Component* _host;
    std::vector<Routine::Handle> _frames;  // outermost first
    RoutineWait _wait;
    double _waitStart = 0;
    // Routines waiting for this one to end (co_yield of its handle).
    std::vector<std::weak_ptr<RoutineRun>> _waiters;
    std::shared_ptr<RoutineRun> _queuedSelf;
    bool _running = false;
    bool _stopped = false;
};

}  // namespace Detail
}  // namespace Platform
