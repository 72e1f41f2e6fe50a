#pragma once
// The source of realtime for the frame loop. The app runs on the real clock; tests and headless
// runs use the manual clock, which moves only when told, so every timing is deterministic.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <ratio>

namespace Platform {

class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since the clock was made; safe to call from any thread.
    virtual double Now() const = 0;
};

class RealClock final : public IClock {
public:
    RealClock() : _start(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count();
    }

private:
    std::chrono::steady_clock::time_point _start;
};

class ManualClock final : public IClock {
public:
    double Now() const override { return _now.load(std::memory_order_acquire); }
    void Advance(double seconds) { _now.store(Now() + seconds, std::memory_order_release); }

    // The UTC instant the clock's zero stands for (WallClock), in 100 ns ticks: the system's time
    // when the clock was made, unless a test sets another.
    using UtcTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    std::chrono::sys_time<UtcTicks> UtcStart() const {
        return std::chrono::sys_time<UtcTicks>(UtcTicks(_utcStart.load(std::memory_order_acquire)));
    }
    void SetUtcStart(std::chrono::sys_time<UtcTicks> start) {
        _utcStart.store(start.time_since_epoch().count(), std::memory_order_release);
    }

private:
    std::atomic<double> _now{0.0};
    std::atomic<std::int64_t> _utcStart{
        std::chrono::time_point_cast<UtcTicks>(std::chrono::system_clock::now()).time_since_epoch().count()};
};

}  // namespace Platform
