/*
 * Overrides TZ and calls tzset so that the C library takes it up, then on destruction restores the
 * earlier value, or unsets TZ if there was none.
 */
#include "support/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace Testing {

ScopedTimeZone::ScopedTimeZone(const char* zone) {
    if (const char* previous = std::getenv("TZ")) {
        _previous = previous;
        _hadPrevious = true;
    }
    setenv("TZ", zone, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    if (_hadPrevious)
        setenv("TZ", _previous.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

}  // namespace Testing
