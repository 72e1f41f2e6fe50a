#pragma once

namespace Velmo::Tamber::ServiceLocator {

// The step rule of an updating timer. Thresholds are strict: exactly 24 hours or 60 minutes left
// takes the smaller step.
enum class UpdateType {
    Secondly = 0,            // every second
    Minutely = 1,            // every minute
    DayCappedSecondly = 2,   // hourly above 24 hours left, else every second
    TwoMostSignificant = 3,  // hourly above 24 hours, every minute above 60 minutes, else every second
    CustomInterval = 4,      // every interval of the timer's own
};

}  // namespace Velmo::Tamber::ServiceLocator
