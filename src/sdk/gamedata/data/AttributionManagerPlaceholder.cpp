/*
 * Turns purchase, event and ad revenue calls into one information line apiece, with the event
 * overload that carries parameters passing through the name-only one, while conversion data only
 * empties the cached record.
 */
#include "sdk/gamedata/data/AttributionManagerPlaceholder.h"

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::Internal::Tag;

}  // namespace

// The argument is ignored: null and a filled record alike leave _ConversionData empty.
void AttributionManagerPlaceholder::SetConversionData(const ConversionDictionary*) { _ConversionData.reset(); }

void AttributionManagerPlaceholder::LogPurchaseEvent(const std::string&, const std::string&, float,
                                                     const std::string&) {
    Log::Info(Tag::DATA, "Cannot log purchase to attribution SDK. Reason: Placeholder");
}

void AttributionManagerPlaceholder::LogEvent(const std::string& eventName) {
    Log::Info(Tag::DATA, [&] { return "Cannot log " + eventName + " event to attribution SDK. Reason: Placeholder"; });
}

// Parameters are dropped here, so an event logs the same line with or without them.
void AttributionManagerPlaceholder::LogEvent(const std::string& eventName, const std::vector<GameData::EventParam>&) {
    LogEvent(eventName);
}

void AttributionManagerPlaceholder::LogAdRevenue(const std::string&, Monetization::Mediations, double,
                                                 const std::string&, const ExtraParams&) {
    Log::Info(Tag::DATA, "Cannot log AdRevenue event to attribution SDK. Reason: Placeholder");
}

}  // namespace Velmo::Ostrel::Data
