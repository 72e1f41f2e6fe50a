#pragma once
// The seam to the header-bidding SDK: its start with the app id, its initialized state, and bid
// requests for banner and video slots whose result comes back to the callback as (ad unit, result
// key, the SDK's object), the object unchanged. Made by MediationModuleReflectionHelper.

#include <any>
#include <functional>
#include <string>

#include "platform/object/ReflectedObject.h"
#include "sdk/monetization/Mediations.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BaseAmazonInterpreter : public Platform::ReflectedObject {
public:
    using BidCallback = std::function<void(const std::string& adUnit, const std::string& key, const std::any& result)>;
    static constexpr const char* ResponseKey = "amazon_ad_response";
    static constexpr const char* ErrorKey = "amazon_ad_error";

    virtual void Initialize(const std::string& key) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void RequestBanner(const std::string& adUnit, const std::string& uuid, BidCallback callback, bool isLeader,
                               Mediations mediation) = 0;
    virtual void RequestVideoAd(const std::string& adUnit, const std::string& uuid, BidCallback callback,
                                Mediations mediation) = 0;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
