#pragma once
// What the audio sources of the process did and when: every start, natural end, stop, pause and
// resume, with the frame, the unscaled time of that frame, the source's object, the clip, the
// volume and pitch and whether it was a one-shot. Headless runs and tests read it to hear what the
// game played. It keeps the latest MaxEntries entries, so a long run does not grow without bound;
// a new engine starts it empty. Main thread only.

#include <deque>
#include <string>

namespace Platform {

class AudioTimeline {
public:
    enum class Kind { Started, Ended, Stopped, Paused, UnPaused };

    struct Entry {
        Kind kind = Kind::Started;
        int frame = 0;
        double time = 0;
        std::string source;  // the name of the source's scene object
        std::string clip;
        float volume = 1;
        float pitch = 1;
        bool oneShot = false;
    };

    static constexpr std::size_t MaxEntries = 10000;

    static void Record(Entry entry);
    static const std::deque<Entry>& Entries();
    static void Clear();
};

}  // namespace Platform
