/*
 * Turns one remote JSON object into typed settings for an ad type. The constructor looks the
 * object up under RemoteKey and passes each value through NumberOf, which yields nothing for an
 * unusable value, so the caller picks the fallback on the spot. After construction the settings
 * are only read, and the two lookups answer 0 for what they do not hold.
 */
#include "sdk/monetization/FlowConfig.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/lang/FloatText.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::Monetization {

namespace {
using Tools::JsonKind;
using Tools::JsonObject;

bool IsNumber(const JsonObject& value) { return value.Kind() == JsonKind::Integer || value.Kind() == JsonKind::Real; }

// A number, or a text that reads as one; none for anything else.
std::optional<float> NumberOf(const JsonObject& value) {
    if (IsNumber(value)) return value.FloatValue();
    if (value.Kind() == JsonKind::Text) return Platform::FloatText::TryParse(value.StringValue());
    return std::nullopt;
}

std::optional<float> NumberOf(const Tools::JsonDictionary& object, std::string_view key) {
    const JsonObject* value = object.Find(key);
    return value ? NumberOf(*value) : std::nullopt;
}
}  // namespace

std::string FlowConfig::RemoteKey(AdType adType) {
    std::string name(AdTypeName(adType));
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return "OST_flow_" + name;
}

FlowConfig::FlowConfig(AdType adType) {
    const std::optional<Tools::JsonDictionary> object = GameData::RemoteConfigManager::FindJsonDictionary(RemoteKey(adType));
    // Leaving here keeps the initial values from the class, which are the same defaults.
    if (!object) return;
    _ceilingFactor = NumberOf(*object, "ceiling_factor").value_or(DefaultCeilingFactor);
    _minimumCeiling = NumberOf(*object, "minimum_ceiling").value_or(DefaultMinimumCeiling);
    // The factor 60 applies to the default as well as to a remote value, so 120 minutes become
    // 7200 seconds either way.
    _outSessionTimeLimit = NumberOf(*object, "out_session_time_limit").value_or(DefaultOutSessionMinutes) * 60;
    _inSessionTimeLimit = NumberOf(*object, "in_session_time_limit").value_or(DefaultInSessionMinutes) * 60;
    // A cap that does not read as a number is left out of the map, and a fraction is cut off, so
    // 2.9 becomes 2.
    if (const JsonObject* caps = object->Find("network_hard_caps"); caps && caps->Kind() == JsonKind::Object)
        for (const auto& [network, cap] : caps->DictValue())
            if (const std::optional<float> read = NumberOf(cap)) _networkHardCaps[network] = static_cast<std::int32_t>(*read);
    // An unreadable factor is stored as 0 instead of being skipped, because the position is the
    // failure step: in [0.5, "x", 0.2] the value 0.2 must stay at index 2.
    if (const JsonObject* factors = object->Find("floor_factors"); factors && factors->Kind() == JsonKind::Array)
        for (const JsonObject& factor : factors->ArrayValue()) _floorFactors.push_back(NumberOf(factor).value_or(0));
}

// The result 0 means either no entry or an entry of 0; GetNetworkHardCaps tells the two apart.
std::int32_t FlowConfig::GetNetworkHardCapForNetwork(const std::string& network) const {
    const auto found = _networkHardCaps.find(network);
    return found == _networkHardCaps.end() ? 0 : found->second;
}

float FlowConfig::GetMinimumFloorFactorForIndex(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _floorFactors.size()) return 0;
    return _floorFactors[static_cast<std::size_t>(index)];
}

}  // namespace Velmo::Ostrel::Monetization
