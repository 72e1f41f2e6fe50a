/*
 * Keeps its own copy of the source's token, which needs _source declared before _token, and
 * cancels before releasing the source.
 */
#include "game/meta/MetaEventSessionCycle.h"

namespace ZuvodoRazidav::Meta {

MetaEventSessionCycle::MetaEventSessionCycle() : _token(_source.Token()) {}

MetaEventSessionCycle::~MetaEventSessionCycle() = default;

void MetaEventSessionCycle::Dispose() {
    if (_disposed) return;
    _disposed = true;
    if (!_source.IsCancellationRequested()) _source.Cancel();
    _source.Dispose();
}

}  // namespace ZuvodoRazidav::Meta
