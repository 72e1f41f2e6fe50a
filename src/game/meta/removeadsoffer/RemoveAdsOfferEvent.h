#pragma once
// Offers the remove-ads purchase right after an interstitial: once after the first interstitial
// of the app run, and after interstitials at designer-listed level indices, with a cooldown after
// the first-ad offer. Process lifetime only: a new app run starts over.

#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IPostAdRoutine.h"

namespace ZuvodoRazidav::Meta::RemoveAdsOffer {

class RemoveAdsOfferEvent : public Interfaces::IMetaEvent, public Interfaces::IPostAdRoutine {
public:
    RemoveAdsOfferEvent();
    ~RemoveAdsOfferEvent() override;

    // Keeps the game's config.
    void Initialize() override;
    // Decides whether to offer, logs why, and shows the offer until it is hidden.
    Platform::Task<> RunPostAd() override;
};

}  // namespace ZuvodoRazidav::Meta::RemoveAdsOffer
