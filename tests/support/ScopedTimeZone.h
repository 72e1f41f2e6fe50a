#pragma once
// Sets the process's time zone (a POSIX TZ text such as "XYZ-10", ten hours east of UTC) for the
// life of the value, and puts the one before back.

#include <string>

namespace Testing {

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
