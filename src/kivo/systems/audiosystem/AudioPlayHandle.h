#pragma once
// What every play of the audio player returns: a small value with which the caller stops the
// sound or changes its volume or pitch. Copies share one state, so stopping one copy stops them
// all. Once the sound has ended, or the handle was stopped or disposed, every call through any
// copy does nothing: a source that went back to the pool is never touched through an old handle.
// The empty handle (default-made) ignores every call. Main thread only.

#include <memory>
#include <optional>

#include "kivo/core/tools/pool/PooledArray.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/Ref.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/CancellationTokenSource.h"

namespace Kivo::Systems::AudioSystem {

class AudioPlayHandle {
public:
    using SourceRef = Platform::Ref<Platform::AudioSource>;
    using Sources = Core::Tools::PooledArray<SourceRef>;

    AudioPlayHandle() = default;

    // One source; a one-shot play has a cancellation source, a looped one none.
    AudioPlayHandle(SourceRef source, bool withCancellation);
    // One source per variation of a several-variation loop, with a cancellation source.
    explicit AudioPlayHandle(Sources sources);

    void Stop() const;
    // Only while the handle has a cancellation source that is not cancelled (one-shots and
    // several-variation loops): a looped single-source handle ignores them, as the empty one does.
    void SetVolume(float volume) const;
    void SetPitch(float pitch) const;
    // Disposes the cancellation source (if any) and nothing else; the handle no longer acts.
    void Dispose() const;

    bool IsMultiVariation() const { return _sources.Length() > 0; }
    // The live cancellation source's token; an empty token that never cancels otherwise.
    Platform::CancellationToken CancellationToken() const;

private:
    friend class AudioPlayer;
    friend class SfxLooper;

    struct State {
        std::optional<Platform::CancellationTokenSource> cancellationTokenSource;
        // Stopped, disposed or its sound over.
        bool ended = false;
    };

    bool AcceptsChanges() const;
    template <typename Apply>
    void ForEachSource(Apply apply) const;
    // Called by the player once the source is back in the pool.
    void DisposeCancellation() const;

    SourceRef _source;
    Sources _sources;
    std::shared_ptr<State> _state;
};

}  // namespace Kivo::Systems::AudioSystem
