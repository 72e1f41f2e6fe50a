#pragma once
// A stream payload travels from listener to listener: each does its step, which may take many
// frames, and calls End when done; only then is the next listener called (StreamBus). Interfaces
// that group stream types derive from IStream virtually, as Stream does.

#include <cstdint>
#include <functional>
#include <unordered_set>

#include "framework/core/servicelocator/StreamState.h"

namespace Velmo::Tamber::ServiceLocator {

class IStream {
public:
    virtual ~IStream() = default;
    virtual void End() = 0;
};

class Stream : public virtual IStream {
public:
    // Runs the bus's continuation, when the stream has been played.
    void End() override {
        if (EndAction) EndAction();
    }
    // A stream type that answers true keeps its listeners after it finishes or is stopped.
    virtual bool IsMultipleUse() const { return false; }

    // Set by Play: the bus's continuation for the stream's type.
    std::function<void()> EndAction;
    StreamState State = StreamState::PendingPlay;
    // The listener keys already called in this run.
    std::unordered_set<std::int64_t> StreamedPositions;
};

}  // namespace Velmo::Tamber::ServiceLocator
