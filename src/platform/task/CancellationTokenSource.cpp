/*
 * Joins a shared CancellationState, which tokens also hold, with the timer and upstream links that
 * may cancel it. Calls that need a usable source go through Live, which throws once the state is
 * disposed or the parts were moved away. Links and timer refer to the state weakly, so neither
 * keeps it alive.
 */
#include "platform/task/CancellationTokenSource.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "platform/task/CancelTimer.h"
#include "platform/task/CancellationState.h"

namespace Platform {

struct CancellationTokenSource::Parts {
    std::shared_ptr<Detail::CancellationState> state = std::make_shared<Detail::CancellationState>();
    std::mutex mutex;  // guards the timer
    std::shared_ptr<Detail::CancelTimer> timer;
    std::vector<CancellationTokenRegistration> links;
};

CancellationTokenSource::CancellationTokenSource() : _parts(std::make_unique<Parts>()) {}

CancellationTokenSource::~CancellationTokenSource() { Dispose(); }

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&&) noexcept = default;

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Needed before the parts are replaced: destroying them alone would leave the old links
        // registered on their tokens and the timer unstopped.
        Dispose();
        _parts = std::move(other._parts);
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    std::weak_ptr<Detail::CancellationState> target = linked._parts->state;
    for (const CancellationToken& token : tokens) {
        linked._parts->links.push_back(token.Register([target] {
            if (auto state = target.lock()) state->Cancel();
        }));
        // Register runs the callback at once on a cancelled token, so the remaining tokens have
        // nothing to add.
        if (linked.IsCancellationRequested()) break;
    }
    return linked;
}

CancellationTokenSource::Parts& CancellationTokenSource::Live() const {
    if (!_parts || _parts->state->IsDisposed())
        throw ObjectDisposedException("The CancellationTokenSource has been disposed.");
    return *_parts;
}

CancellationToken CancellationTokenSource::Token() const { return CancellationToken(Live().state); }

bool CancellationTokenSource::IsCancellationRequested() const noexcept { return _parts && _parts->state->IsCanceled(); }

void CancellationTokenSource::Cancel() { Live().state->Cancel(); }

void CancellationTokenSource::CancelAfter(double seconds) {
    Parts& parts = Live();
    if (std::isnan(seconds)) throw ArgumentException("CancelAfter needs a number of seconds, not NaN.");
    if (parts.state->IsCanceled()) return;
    // At clock time 10, 2.5 seconds gives deadline 12.5, while -3 is clamped and gives 10.
    double deadline = Engine::Instance().Clock().Now() + std::max(seconds, 0.0);
    std::lock_guard lock(parts.mutex);
    // A queued timer is just moved; one that has fired or was dropped with its engine cannot be
    // reused, so a new one starts.
    if (parts.timer && parts.timer->IsQueued()) parts.timer->SetDeadline(deadline);
    else parts.timer = Detail::CancelTimer::Start(parts.state, deadline);
}

void CancellationTokenSource::Dispose() {
    if (!_parts) return;
    // Unlinking comes first, so no upstream token can cancel this state during the later steps; it
    // may wait for a link callback running on another thread.
    for (CancellationTokenRegistration& link : _parts->links) link.Dispose();
    _parts->links.clear();
    {
        std::lock_guard lock(_parts->mutex);
        if (_parts->timer) _parts->timer->Stop();
        _parts->timer.reset();
    }
    _parts->state->Dispose();
}

}  // namespace Platform
