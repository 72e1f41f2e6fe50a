/*
 * Maps a stream state to its name; the switch has no default, so an unlisted value such as 12
 * reaches the last line and gives "12".
 */
#include "framework/core/servicelocator/StreamState.h"

namespace Velmo::Tamber::ServiceLocator {

std::string StreamStateName(StreamState state) {
    switch (state) {
        case StreamState::PendingPlay: return "PendingPlay";
        case StreamState::PendingPause: return "PendingPause";
        case StreamState::Paused: return "Paused";
        case StreamState::Playing: return "Playing";
        case StreamState::Finished: return "Finished";
    }
    return std::to_string(static_cast<int>(state));
}

}  // namespace Velmo::Tamber::ServiceLocator
