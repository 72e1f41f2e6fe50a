/*
 * Counts markers by name in one map for the whole process, with a mutex held over each lookup and
 * the read or increment that follows it.
 */
#include "platform/profiling/Profiler.h"

#include <map>
#include <mutex>
#include <string>

namespace Platform {

namespace {
struct Markers {
    std::mutex mutex;
    std::map<std::string, long, std::less<>> counts;  // found by string_view: no allocation per marker
};

Markers& Shared() {
    static Markers markers;
    return markers;
}
}  // namespace

void Profiler::AddMarker(std::string_view name) {
    Markers& markers = Shared();
    std::lock_guard lock(markers.mutex);
    auto it = markers.counts.find(name);
    // Only a new name is copied into a string; it starts at 0 so that the increment below makes it
    // 1.
    if (it == markers.counts.end()) it = markers.counts.emplace(std::string(name), 0).first;
    ++it->second;
}

long Profiler::MarkerCount(std::string_view name) {
    Markers& markers = Shared();
    std::lock_guard lock(markers.mutex);
    auto it = markers.counts.find(name);
    // An unknown name reads as 0 and is not inserted.
    return it == markers.counts.end() ? 0 : it->second;
}

}  // namespace Platform
