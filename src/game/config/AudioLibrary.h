#pragma once
// Every sound and music of the game in one asset. The empty tap and the item collect each have a
// variant that the remote parameter "KIVO_sound" may select; the choice is made at the first read
// and kept for the process.
//
// JSON: the fields below named with a leading underscore ("_LevelSuccess"): music and
// sound-effect assets by name (or written in place, or null), session effects as
// {"Sfx": name, "Delay": seconds}, the two variant choices as booleans.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/remoteconfig/CachedRemoteValue.h"
#include "game/remoteconfig/parameters/SoundRemoteConfig.h"
#include "kivo/systems/audiosystem/data/MusicAudioClipData.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/audiosystem/session/SessionSfxDataJson.h"

namespace ZuvodoRazidav::Config {

class AudioLibrary {
public:
    using Music = std::shared_ptr<Kivo::Systems::AudioSystem::Data::MusicAudioClipData>;
    using Sfx = std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>;
    using SessionSfx = Kivo::Systems::AudioSystem::Session::SessionSfxData;

    Music LevelBackgroundMusic_;
    Music MainMenuBackgroundMusic_;
    Sfx LevelSuccess_;
    Sfx DefaultEmptyClick_;
    Sfx Collect_;
    Sfx ObjectiveComplete_;
    Sfx LevelEndAnimation_;
    SessionSfx Hint_;
    Sfx EliteArenaEnter_;
    Sfx HintButtonHit_;
    Sfx LevelSuccess_SingStarAnimation_;
    Sfx LikeButton_;
    Sfx DislikeButton_;
    Sfx ShareButton_;
    Sfx HintOfferBounce_;
    Sfx HintOfferArcLand_;
    SessionSfx CoinSpawn_;
    SessionSfx CoinLandSingle_;
    SessionSfx CoinLandMultiple_;
    SessionSfx CoinImpact_;
    Sfx DailyTaskLootBoxAppear_;
    Sfx DailyTaskUnlock_;
    bool UseFailClickVariant_ = false;
    Sfx DefaultEmptyClickVariant_;
    bool UseCollectVariant_ = false;
    Sfx CollectVariant_;
    SessionSfx JourneyRewardItemActivation_;
    SessionSfx JourneyThemeItemActivation_;
    SessionSfx JourneyThemeUnlock_;

    const Music& LevelBackgroundMusic() const { return LevelBackgroundMusic_; }
    const Music& MainMenuBackgroundMusic() const { return MainMenuBackgroundMusic_; }
    const Sfx& LevelSuccess() const { return LevelSuccess_; }
    const Sfx& ObjectiveComplete() const { return ObjectiveComplete_; }
    const Sfx& LevelEndAnimation() const { return LevelEndAnimation_; }
    const SessionSfx& Hint() const { return Hint_; }
    const Sfx& EliteArenaEnter() const { return EliteArenaEnter_; }
    const Sfx& HintButtonHit() const { return HintButtonHit_; }
    const Sfx& LevelSuccess_SingStarAnimation() const { return LevelSuccess_SingStarAnimation_; }
    const Sfx& LikeButton() const { return LikeButton_; }
    const Sfx& DislikeButton() const { return DislikeButton_; }
    const Sfx& ShareButton() const { return ShareButton_; }
    const Sfx& HintOfferBounce() const { return HintOfferBounce_; }
    const Sfx& HintOfferArcLand() const { return HintOfferArcLand_; }
    const SessionSfx& CoinSpawn() const { return CoinSpawn_; }
    const SessionSfx& CoinLandSingle() const { return CoinLandSingle_; }
    const SessionSfx& CoinLandMultiple() const { return CoinLandMultiple_; }
    const SessionSfx& CoinImpact() const { return CoinImpact_; }
    const Sfx& DailyTaskLootBoxAppear() const { return DailyTaskLootBoxAppear_; }
    const Sfx& DailyTaskUnlock() const { return DailyTaskUnlock_; }
    const SessionSfx& JourneyRewardItemActivation() const { return JourneyRewardItemActivation_; }
    const SessionSfx& JourneyThemeItemActivation() const { return JourneyThemeItemActivation_; }
    const SessionSfx& JourneyThemeUnlock() const { return JourneyThemeUnlock_; }

    // The fail-click variant when its choice is true, else the plain empty tap.
    const Sfx& DefaultEmptyClick();
    // The collect variant when its choice is true, else the plain collect.
    const Sfx& Collect();

    static std::shared_ptr<AudioLibrary> FromJson(const nlohmann::json& json);
    // That sound of the game's library in the default session, when the library has it.
    static void PlayInSession(const SessionSfx& (AudioLibrary::*sound)() const);

private:
    using VariantChoice = RemoteConfig::CachedRemoteValue<RemoteConfig::Parameters::SoundRemoteConfig, bool>;

    VariantChoice _failClickVariantCache;
    VariantChoice _collectVariantCache;
};
KIVO_READABLE_RECORD(AudioLibrary, LevelBackgroundMusic_, MainMenuBackgroundMusic_, LevelSuccess_, DefaultEmptyClick_,
                     Collect_, ObjectiveComplete_, LevelEndAnimation_, Hint_, EliteArenaEnter_, HintButtonHit_,
                     LevelSuccess_SingStarAnimation_, LikeButton_, DislikeButton_, ShareButton_, HintOfferBounce_,
                     HintOfferArcLand_, CoinSpawn_, CoinLandSingle_, CoinLandMultiple_, CoinImpact_,
                     DailyTaskLootBoxAppear_, DailyTaskUnlock_, UseFailClickVariant_, DefaultEmptyClickVariant_,
                     UseCollectVariant_, CollectVariant_, JourneyRewardItemActivation_, JourneyThemeItemActivation_,
                     JourneyThemeUnlock_)

}  // namespace ZuvodoRazidav::Config
