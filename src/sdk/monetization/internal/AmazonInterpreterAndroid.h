#pragma once
// Header bidding on the device, over the header-bidding SDK (platform/vendors/ads/BiddingVendor.h):
// a banner bid of 728 × 90 for a leader slot, else 320 × 50, and a video bid of the screen's size
// in pixels, each for the SDK's network value of the mediation (LevelPlay's own, every other
// mediation the primary one's). The answer goes straight to the callback, on the SDK's thread:
// "amazon_ad_response" with the response, or "amazon_ad_error" with the error.

#include "sdk/monetization/internal/BaseAmazonInterpreter.h"

namespace Velmo::Ostrel::Monetization::Internal {

class AmazonInterpreterAndroid : public BaseAmazonInterpreter {
public:
    static constexpr std::string_view Module = "Ostrel.Mediation.Android";

    void Initialize(const std::string& key) override;
    bool IsInitialized() const override;
    void RequestBanner(const std::string& adUnit, const std::string& uuid, BidCallback callback, bool isLeader,
                       Mediations mediation) override;
    void RequestVideoAd(const std::string& adUnit, const std::string& uuid, BidCallback callback,
                        Mediations mediation) override;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
