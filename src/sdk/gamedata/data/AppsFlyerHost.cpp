/*
 * Carries the attribution SDK's callbacks into the game's own types. On success the SDK's text is
 * parsed into keys and values, each value is converted by ToValue, and the resulting dictionary
 * goes to AppsFlyer::SetConversionData.
 */
#include "sdk/gamedata/data/AppsFlyerHost.h"

#include "sdk/gamedata/AppsFlyer.h"

namespace Velmo::Ostrel::Data {

namespace {
using Platform::Vendors::AttributionVendor;

// Rebuilds the variant from whichever alternative is held. Each alternative of CallbackValue must
// convert to EventParam::Value, or this does not compile.
GameData::EventParam::Value ToValue(const AttributionVendor::CallbackValue& value) {
    return std::visit([](const auto& held) -> GameData::EventParam::Value { return held; }, value);
}
}  // namespace

void AppsFlyerHost::onConversionDataSuccess(const std::string& conversionData) {
    AttributionVendor::Instance().AFLog("onConversionDataSuccess", conversionData);
    GameData::Internal::BaseAttributionManager::ConversionDictionary dictionary;
    for (auto& [key, value] : AttributionVendor::CallbackStringToDictionary(conversionData))
        dictionary.emplace(key, ToValue(value));
    // The dictionary is local, so the pointer is good only during this call.
    GameData::AppsFlyer::SetConversionData(&dictionary);
}

void AppsFlyerHost::onConversionDataFail(const std::string& error) {
    AttributionVendor::Instance().AFLog("onConversionDataFail", error);
}

void AppsFlyerHost::onAppOpenAttribution(const std::string& attributionData) {
    AttributionVendor::Instance().AFLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerHost::onAppOpenAttributionFailure(const std::string& error) {
    AttributionVendor::Instance().AFLog("onAppOpenAttributionFailure", error);
}

}  // namespace Velmo::Ostrel::Data
