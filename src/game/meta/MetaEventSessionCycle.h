#pragma once
// The cancellation scope of one level session for one meta event. Routines pass Token() to their
// waits and tweens so that a routine started after one level cannot outlive the start of the next.
// Dispose runs once: it cancels the token unless that was already asked for and releases the
// source. Token() keeps answering afterwards (with the cancelled token), so a routine that reads
// it late fails at its wait, not at the read. Cycle states of the events derive from this class.

#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"

namespace ZuvodoRazidav::Meta {

class MetaEventSessionCycle {
public:
    MetaEventSessionCycle();
    virtual ~MetaEventSessionCycle();
    MetaEventSessionCycle(const MetaEventSessionCycle&) = delete;
    MetaEventSessionCycle& operator=(const MetaEventSessionCycle&) = delete;

    const Platform::CancellationToken& Token() const noexcept { return _token; }
    bool IsCancelled() const noexcept { return _token.IsCancellationRequested(); }
    bool IsDisposed() const noexcept { return _disposed; }
    void Dispose();

private:
    Platform::CancellationTokenSource _source;
    Platform::CancellationToken _token;
    bool _disposed = false;
};

}  // namespace ZuvodoRazidav::Meta
