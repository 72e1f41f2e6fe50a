#pragma once
// Plays the sources of a several-variation loop one after another, each for its clip's length of
// scaled game time, in shuffled cycles (every variation once per cycle), never two at once, until
// the handle's cancellation source is cancelled.

#include "kivo/core/tools/ListNonRepeatingRandomProvider.h"
#include "kivo/systems/audiosystem/AudioPlayHandle.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::AudioSystem {

class SfxLooper {
public:
    // The handle's sources and cancellation; the handle must be a several-variation one.
    explicit SfxLooper(const AudioPlayHandle& handle);

    // Starts the loop: the first variation starts before this returns.
    void PlayLooped() const;

private:
    static Platform::Task<> Run(SfxLooper looper);

    AudioPlayHandle::Sources _sources;
    Core::Tools::ListNonRepeatingRandomProvider<int> _indexPool;
    Platform::CancellationToken _cancellationToken;
};

}  // namespace Kivo::Systems::AudioSystem
