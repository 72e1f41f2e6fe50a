/*
 * Selects between plain and variant sounds and plays session effects from the game's library. Both
 * variant choices read the same remote sound parameter, with the asset's boolean as the fallback,
 * but each has its own cache, so they are fixed independently.
 */
#include "game/config/AudioLibrary.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/remoteconfig/GameParameters.h"

namespace ZuvodoRazidav::Config {

using RemoteConfig::GameParameters;
using RemoteConfig::RemoteConfigManager;
using RemoteConfig::Parameters::SoundRemoteConfig;

// Not const, because resolving the choice fills the cache member.
const AudioLibrary::Sfx& AudioLibrary::DefaultEmptyClick() {
    const bool variant = _failClickVariantCache.Resolve(UseFailClickVariant_, &GameParameters::Of<&RemoteConfigManager::Sound>,
                                                        [](SoundRemoteConfig& rc) { return rc.UseFailClickVariant; });
    return variant ? DefaultEmptyClickVariant_ : DefaultEmptyClick_;
}

const AudioLibrary::Sfx& AudioLibrary::Collect() {
    const bool variant = _collectVariantCache.Resolve(UseCollectVariant_, &GameParameters::Of<&RemoteConfigManager::Sound>,
                                                      [](SoundRemoteConfig& rc) { return rc.UseCollectVariant; });
    return variant ? CollectVariant_ : Collect_;
}

std::shared_ptr<AudioLibrary> AudioLibrary::FromJson(const nlohmann::json& json) {
    return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<AudioLibrary>(json);
}

// Takes a pointer to a const getter, so callers name the sound without holding a library. A
// missing config, library or sound plays nothing.
void AudioLibrary::PlayInSession(const SessionSfx& (AudioLibrary::*sound)() const) {
    const auto& config = Main::Game::Config();
    if (const AudioLibrary* library = config ? config->AudioLibrary().get() : nullptr; library && (library->*sound)().Exists())
        (library->*sound)().PlayInSession();
}

}  // namespace ZuvodoRazidav::Config
