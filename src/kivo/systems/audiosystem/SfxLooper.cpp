#include "kivo/systems/audiosystem/SfxLooper.h"

#include <ranges>

#include "platform/task/DelayAwaiter.h"

namespace Kivo::Systems::AudioSystem {

SfxLooper::SfxLooper(const AudioPlayHandle& handle)
    : _sources(handle._sources),
      _indexPool(std::views::iota(0, handle._sources.Length())),
      _cancellationToken(handle.CancellationToken()) {}

void SfxLooper::PlayLooped() const { Run(*this).Forget(); }

Platform::Task<> SfxLooper::Run(SfxLooper looper) {
    AudioPlayHandle::SourceRef current;
    try {
        // Checked before every use of the sources: the handle's Stop cancels, then gives them back.
        while (!looper._cancellationToken.IsCancellationRequested()) {
            if (current && current->IsPlaying()) current->Stop();
            current = looper._sources[looper._indexPool.GetNextIndex()];
            double length = 0;
            // A source the engine destroyed, or an empty variation, is skipped at the next frame.
            if (current) {
                current->Play();
                if (current->Clip()) length = current->Clip()->LengthSeconds();
            }
            co_await Platform::Delay(length, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                     looper._cancellationToken);
        }
    } catch (const Platform::OperationCanceledException&) {
        // Stopped: the handle has taken the sources back.
    }
}

}  // namespace Kivo::Systems::AudioSystem
