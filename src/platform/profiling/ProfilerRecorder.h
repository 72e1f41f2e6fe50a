#pragma once
// A recorder of one profiler counter's last samples, as the engine's profiler offers it: started
// for a counter by name (ProfilerCounter.h: "Main Thread", the main thread's time per frame in
// nanoseconds), it keeps the newest `capacity` values the counter reports, one per frame. A
// default or disposed recorder is not valid and records nothing. Copies share one recording.
// Main thread.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace Platform {

enum class ProfilerCategory { Render = 0, Scripts = 1, Memory = 2, Internal = 3 };

struct ProfilerRecorderSample {
    std::int64_t Value = 0;
    std::int64_t Count = 1;
};

class ProfilerRecorder {
public:
    ProfilerRecorder() = default;

    // Records the counter from its next sample on; capacity below 1 gives an invalid recorder.
    static ProfilerRecorder StartNew(ProfilerCategory category, std::string_view statName, int capacity);

    bool Valid() const { return _state != nullptr; }
    // 0 when not valid.
    int Capacity() const;
    // Samples recorded so far, at most Capacity.
    int Count() const;
    // The recorded samples, oldest first, into samples (cleared first; its storage is reused).
    void CopyTo(std::vector<ProfilerRecorderSample>& samples) const;
    // Stops recording; the recorder is no longer valid.
    void Dispose();

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace Platform
