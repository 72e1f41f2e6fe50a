#include "game/meta/removeadsoffer/RemoveAdsOfferEvent.h"

namespace ZuvodoRazidav::Meta::RemoveAdsOffer {

RemoveAdsOfferEvent::RemoveAdsOfferEvent() = default;
RemoveAdsOfferEvent::~RemoveAdsOfferEvent() = default;

void RemoveAdsOfferEvent::Initialize() {}

Platform::Task<> RemoveAdsOfferEvent::RunPostAd() { return Platform::Task<>::CompletedTask(); }

}  // namespace ZuvodoRazidav::Meta::RemoveAdsOffer
