#pragma once
// Header bidding where the platform has none: it reports itself initialized and never answers a
// request, so callers must not wait for one.

#include "sdk/monetization/internal/BaseAmazonInterpreter.h"

namespace Velmo::Ostrel::Monetization::Internal {

class AmazonInterpreterPlaceholder : public BaseAmazonInterpreter {
public:
    void Initialize(const std::string&) override {}
    bool IsInitialized() const override { return true; }
    void RequestBanner(const std::string&, const std::string&, BidCallback, bool, Mediations) override {}
    void RequestVideoAd(const std::string&, const std::string&, BidCallback, Mediations) override {}
};

}  // namespace Velmo::Ostrel::Monetization::Internal
