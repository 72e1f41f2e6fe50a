#pragma once
// The usual way game code plays an effect asset in the game's session: the session's switch
// applies, and so does the asset's pitch combo.

#include <memory>

namespace Kivo::Systems::AudioSystem::Data {
class SfxAudioClipData;
}
namespace Kivo::Systems::AudioSystem::Session {
class AudioSession;
}

namespace Kivo::Systems::AudioSystem {

class Extensions {
public:
    // Nothing for a missing asset. The combo advances also while effects are off (nothing is
    // heard then). A missing session throws ArgumentNullException.
    static void TryPlayInSession(const std::shared_ptr<Data::SfxAudioClipData>& sfx,
                                 const std::shared_ptr<Session::AudioSession>& session);
};

}  // namespace Kivo::Systems::AudioSystem
