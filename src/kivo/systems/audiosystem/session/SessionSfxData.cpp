/*
 * Picks the session, checks the effect, then either plays at once or starts a detached wait that
 * ends in the same PlaySfx call.
 */
#include "kivo/systems/audiosystem/session/SessionSfxData.h"

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "platform/object/Exceptions.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/Task.h"

namespace Kivo::Systems::AudioSystem::Session {

namespace {

// The session and the asset are held until the play: the effect switch is read when it comes.
Platform::Task<> PlayAfterDelay(std::shared_ptr<AudioSession> session, std::shared_ptr<Data::SfxAudioClipData> sfx,
                                float delay) {
    co_await Platform::Delay(delay, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update);
    session->PlaySfx(sfx);
}

}  // namespace

void SessionSfxData::PlayInSession(const std::shared_ptr<AudioSession>& session) const {
    // The default session is looked up now, not after the delay, so a delayed effect stays with
    // the session chosen at the call.
    std::shared_ptr<AudioSession> target = session ? session : AudioPlayer::DefaultSession();
    if (!Sfx) {
        Core::Logging::KivoLogger::Attention("Trying to play SFX without SfxAudioClipData set!");
        return;
    }
    // Comes after the effect check, so a value without an effect logs and returns even when there
    // is no session. Throwing before the task starts lets the caller receive the exception for
    // delayed plays too.
    if (!target)
        throw Platform::InvalidOperationException(
            "SessionSfxData has no session to play in: the audio player has no default session.");
    if (Delay > 0) {
        PlayAfterDelay(std::move(target), Sfx, Delay).Forget();
        return;
    }
    target->PlaySfx(Sfx);
}

}  // namespace Kivo::Systems::AudioSystem::Session
