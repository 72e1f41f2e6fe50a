#pragma once
// One anchor of the SDK's clock: a UTC time, whether it came from a network answer, the device's
// realtime clock when it was taken and the developer's time shift. Its views run on from the
// anchor with the realtime clock, whatever the device's wall clock does meanwhile.

#include "platform/lang/DateTime.h"
#include "platform/lang/TimeSpan.h"

namespace Velmo::Ostrel::GameData {

struct DateTimeData {
    // Takes the device's local offset and the realtime clock now.
    DateTimeData(Platform::DateTime utcTimeAtInit, bool isServerBased, Platform::TimeSpan timeTravel);

    // Local time minus UTC on the device when the value was made.
    Platform::TimeSpan Offset;
    bool IsServerBased = false;
    Platform::DateTime _utcTimeAtInit;
    // Seconds of the realtime clock; double, so that a long run keeps its milliseconds.
    double _realTimeSinceStartupAtInit = 0;
    Platform::TimeSpan TimeTravel;

    // Kind Utc.
    Platform::DateTime CurrentUTCTime() const;
    // Kind Local.
    Platform::DateTime CurrentTime() const;
};

}  // namespace Velmo::Ostrel::GameData
