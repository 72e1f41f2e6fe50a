#pragma once
// A stream payload travels from listener to listener: each does its step and calls End when done.
// Interfaces that group stream types derive from IStream virtually, as Stream does. (Stepping from
// listener to listener comes with the stream bus.)

#include <functional>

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

    std::function<void()> EndAction;
    StreamState State = StreamState::PendingPlay;
};

}  // namespace Velmo::Tamber::ServiceLocator
