#pragma once
// A timer payload: started on a context's timer bus and checked by it once a frame. (End times,
// ticks and firing come with the timer bus.) Interfaces that group timer types derive from ITimer
// virtually, as Timer does.

namespace Velmo::Tamber::ServiceLocator {

class ITimer {
public:
    virtual ~ITimer() = default;
};

class Timer : public virtual ITimer {
public:
    void Pause() { _isPaused = true; }
    void Unpause() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }
    bool IsCompleted() const { return isCompleted; }

protected:
    bool isCompleted = false;

private:
    bool _isPaused = false;
};

}  // namespace Velmo::Tamber::ServiceLocator
