/*
 * Keeps one process-wide log in a function-local static, created on first use; once it is full,
 * each new entry pushes out the oldest.
 */
#include "platform/audio/AudioTimeline.h"

namespace Platform {

namespace {
std::deque<AudioTimeline::Entry>& Recorded() {
    static std::deque<AudioTimeline::Entry> entries;
    return entries;
}
}  // namespace

void AudioTimeline::Record(Entry entry) {
    auto& entries = Recorded();
    if (entries.size() == MaxEntries) entries.pop_front();
    entries.push_back(std::move(entry));
}

const std::deque<AudioTimeline::Entry>& AudioTimeline::Entries() { return Recorded(); }

void AudioTimeline::Clear() { Recorded().clear(); }

}  // namespace Platform
