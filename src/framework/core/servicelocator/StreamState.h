#pragma once

#include <string>

namespace Velmo::Tamber::ServiceLocator {

// Where a stream payload is in its run.
enum class StreamState {
    PendingPlay = 0,  // a new payload
    PendingPause = 10,
    Paused = 11,
    Playing = 20,
    Finished = 30,
};

// The member's name ("Playing"); the number as text for a value outside the enumeration.
std::string StreamStateName(StreamState state);

}  // namespace Velmo::Tamber::ServiceLocator
