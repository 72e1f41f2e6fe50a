#pragma once

#include <string>

namespace Testing {

// Sets the process's time zone (a POSIX TZ text such as "XYZ-10", ten hours east of UTC, or a zone
// name such as "Europe/Berlin") for the life of the value.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string _previous;
    bool _hadPrevious = false;
};

}  // namespace Testing
