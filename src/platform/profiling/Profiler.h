#pragma once
// The engine's profiler, as far as the program uses it: named markers, counted per name, so a
// test can see that a marker was added. Any thread.

#include <string_view>

namespace Platform {

class Profiler {
public:
    static void AddMarker(std::string_view name);
    // How often the marker was added in this process.
    static long MarkerCount(std::string_view name);
};

}  // namespace Platform
