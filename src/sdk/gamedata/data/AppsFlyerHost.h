#pragma once
// The hidden object that receives the attribution SDK's callbacks, kept across scene loads. A
// successful conversion callback is parsed by the SDK and handed to AppsFlyer::SetConversionData;
// the other three callbacks only write their line to the SDK's debug log.

#include <string>

#include "platform/scene/Component.h"
#include "platform/vendors/attribution/AttributionVendor.h"

namespace Velmo::Ostrel::Data {

class AppsFlyerHost : public Platform::Component, public Platform::Vendors::AttributionVendor::Receiver {
public:
    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
};

}  // namespace Velmo::Ostrel::Data
