#pragma once
// How settings assets name a SessionSfxData: {"Sfx": sound-effect asset name or null, "Delay": s}.

#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/audiosystem/session/SessionSfxData.h"

namespace Kivo::Systems::AudioSystem::Session {

KIVO_READABLE_RECORD(SessionSfxData, Sfx, Delay)

}  // namespace Kivo::Systems::AudioSystem::Session
