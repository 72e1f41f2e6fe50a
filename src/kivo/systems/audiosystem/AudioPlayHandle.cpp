/*
 * Controls a playing sound through a state block shared by the copies of a handle. SetVolume and
 * SetPitch reach the sources through ForEachSource, which asks AcceptsChanges first. Stop marks
 * the state ended, cancels, then hands the sources to AudioPlayer. Nothing here clears the ended
 * flag, so a second Stop returns at once.
 */
#include "kivo/systems/audiosystem/AudioPlayHandle.h"

#include "kivo/systems/audiosystem/AudioPlayer.h"

namespace Kivo::Systems::AudioSystem {

AudioPlayHandle::AudioPlayHandle(SourceRef source, bool withCancellation)
    : _source(std::move(source)), _state(std::make_shared<State>()) {
    if (withCancellation) _state->cancellationTokenSource.emplace();
}

// An empty array makes IsMultiVariation false; the handle then takes the single-source path with a
// null _source, which ForEachSource skips.
AudioPlayHandle::AudioPlayHandle(Sources sources) : _sources(std::move(sources)), _state(std::make_shared<State>()) {
    _state->cancellationTokenSource.emplace();
}

void AudioPlayHandle::Stop() const {
    if (!_state || _state->ended) return;
    auto& cancellation = _state->cancellationTokenSource;
    if (cancellation && cancellation->IsCancellationRequested()) return;
    // Marked first: what the stop sets off must find the handle finished.
    _state->ended = true;
    if (cancellation) {
        cancellation->Cancel();
        cancellation->Dispose();
    }
    if (IsMultiVariation()) {
        // A null handle goes with each source, because the state they share was already ended and
        // its cancellation source disposed above.
        for (const SourceRef& source : _sources) {
            if (source && source->IsPlaying()) source->Stop();
            AudioPlayer::FreeSourceAndDisposeHandle(source, nullptr);
        }
        _sources.DisposeManual();
        return;
    }
    AudioPlayer::FreeSourceAndDisposeHandle(_source, this);
}

bool AudioPlayHandle::AcceptsChanges() const {
    return _state && !_state->ended && _state->cancellationTokenSource &&
           !_state->cancellationTokenSource->IsCancellationRequested();
}

template <typename Apply>
void AudioPlayHandle::ForEachSource(Apply apply) const {
    if (!AcceptsChanges()) return;
    if (!IsMultiVariation()) {
        if (_source) apply(*_source);
        return;
    }
    for (const SourceRef& source : _sources)
        if (source) apply(*source);
}

void AudioPlayHandle::SetVolume(float volume) const {
    ForEachSource([volume](Platform::AudioSource& source) { source.SetVolume(volume); });
}

void AudioPlayHandle::SetPitch(float pitch) const {
    ForEachSource([pitch](Platform::AudioSource& source) { source.SetPitch(pitch); });
}

void AudioPlayHandle::Dispose() const {
    if (!_state || !_state->cancellationTokenSource) return;
    _state->ended = true;
    _state->cancellationTokenSource->Dispose();
}

// Marks the state ended even without a cancellation source, so a looped single-source handle is
// finished too and a later Stop through any copy leaves the source alone.
void AudioPlayHandle::DisposeCancellation() const {
    if (!_state) return;
    _state->ended = true;
    if (_state->cancellationTokenSource) _state->cancellationTokenSource->Dispose();
}

Platform::CancellationToken AudioPlayHandle::CancellationToken() const {
    if (!_state || _state->ended || !_state->cancellationTokenSource ||
        _state->cancellationTokenSource->IsCancellationRequested())
        return {};
    return _state->cancellationTokenSource->Token();
}

}  // namespace Kivo::Systems::AudioSystem
