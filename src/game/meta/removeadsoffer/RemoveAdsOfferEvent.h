#pragma once
// Offers the remove-ads purchase right after an interstitial: once after the first interstitial
// of the app run, and after interstitials at designer-listed level indices, with a cooldown after
// the first-ad offer. Process lifetime only: a new app run starts over. Main thread.

#include <memory>

#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IPostAdRoutine.h"
#include "kivo/core/logging/DomainLogger.h"

namespace ZuvodoRazidav::Meta::RemoveAdsOffer {

class RemoveAdsOfferEventConfig;

class RemoveAdsOfferEvent : public Interfaces::IMetaEvent, public Interfaces::IPostAdRoutine {
public:
    static const Kivo::Core::Logging::DomainLogger& Logger();

    RemoveAdsOfferEvent();
    ~RemoveAdsOfferEvent() override;

    // Keeps the game's config.
    void Initialize() override;
    // Decides whether to offer at the stored level index, logs why, and shows the offer until it
    // is hidden. Throws InvalidOperationException when Initialize found no config.
    Platform::Task<> RunPostAd() override;

    bool FirstAdHandled() const { return _firstAdHandled; }
    // The level index of the first-ad offer; -1 before it.
    int FirstAdOfferLevel() const { return _firstAdOfferLevel; }

private:
    std::shared_ptr<const RemoveAdsOfferEventConfig> _config;
    bool _firstAdHandled = false;
    int _firstAdOfferLevel = -1;
};

}  // namespace ZuvodoRazidav::Meta::RemoveAdsOffer
