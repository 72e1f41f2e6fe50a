/*
 * Plays an effect through the given session, then adjusts the pitch on the handle that comes back.
 */
#include "kivo/systems/audiosystem/Extensions.h"

#include "kivo/systems/audiosystem/AudioPlayHandle.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::AudioSystem {

void Extensions::TryPlayInSession(const std::shared_ptr<Data::SfxAudioClipData>& sfx,
                                  const std::shared_ptr<Session::AudioSession>& session) {
    if (!sfx) return;
    if (!session) throw Platform::ArgumentNullException("session");
    const AudioPlayHandle handle = session->PlaySfx(sfx);
    // GetPitchForPlay advances the combo, so it must be called just once per play.
    if (sfx->EnablePitchCombo()) handle.SetPitch(sfx->GetPitchForPlay());
}

}  // namespace Kivo::Systems::AudioSystem
