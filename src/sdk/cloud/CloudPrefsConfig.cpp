/*
 * Builds the settings object from parsed JSON and gives access to the one held in a shared slot.
 * FromJson reads the plain fields through a reader and passes nested maps and lists to the helpers
 * below. A nested node of the wrong shape throws out of the whole parse, so no half-filled object
 * is returned. Instance lets a load failure through, while TryInstance turns one kind of failure
 * into a null pointer.
 */
#include "sdk/cloud/CloudPrefsConfig.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/object/Exceptions.h"
#include "sdk/core/internal/SettingsAssetReader.h"
#include "sdk/core/internal/SettingsAssetSlot.h"

namespace Velmo::Ostrel::Tools::Cloud {

namespace {

using nlohmann::json;

// The slot is a function-local static, so it is built on the first call and not during program
// start.
Core::Internal::SettingsAssetSlot<CloudPrefsConfig>& Slot() {
    static Core::Internal::SettingsAssetSlot<CloudPrefsConfig> slot("CloudPrefsConfig", "CloudPrefsConfig.json");
    return slot;
}

KeyConfig ReadKeyConfig(const json& member) {
    Core::Internal::SettingsAssetReader reader(member);
    KeyConfig config;
    reader.Read("dataType", config.dataType);
    reader.Read("updatePriority", config.updatePriority);
    return config;
}

KeyConfigDict ReadKeyConfigs(const json& member) {
    KeyConfigDict configs;
    // get_ref throws when the member is not an object.
    for (const auto& [key, config] : member.get_ref<const json::object_t&>()) configs.TryAdd(key, ReadKeyConfig(config));
    return configs;
}

std::vector<KeyComparisonInfo> ReadRules(const json& member) {
    std::vector<KeyComparisonInfo> rules;
    // List order is kept and repeated keys stay as separate rules, unlike in the maps, where
    // TryAdd keeps the first.
    for (const json& entry : member.get_ref<const json::array_t&>()) {
        Core::Internal::SettingsAssetReader reader(entry);
        KeyComparisonInfo rule;
        reader.Read("key", rule.key);
        reader.Read("comparisonType", rule.comparisonType);
        rules.push_back(std::move(rule));
    }
    return rules;
}

}  // namespace

std::shared_ptr<CloudPrefsConfig> CloudPrefsConfig::FromJson(const json& asset) {
    Core::Internal::SettingsAssetReader reader(asset);
    auto config = std::make_shared<CloudPrefsConfig>();
    config->SetName("CloudPrefsConfig");
    reader.Read("IsActive", config->IsActive);
    reader.Read("SelectByIAPAmount", config->SelectByIAPAmount);
    reader.Read("LocalDataVersion", config->LocalDataVersion);
    if (const json* keys = reader.Find("TrackedPrefKeys")) config->TrackedPrefKeys = ReadKeyConfigs(*keys);
    // A domain whose object is empty is still added, with an empty key map.
    if (const json* domains = reader.Find("TrackedPersistentDataKeys"))
        for (const auto& [domain, keys] : domains->get_ref<const json::object_t&>())
            config->TrackedPersistentDataKeys.TryAdd(domain, ReadKeyConfigs(keys));
    if (const json* rules = reader.Find("SelectionRules")) config->SelectionRules = ReadRules(*rules);
    if (const json* rules = reader.Find("CombinationRules")) config->CombinationRules = ReadRules(*rules);
    return config;
}

const CloudPrefsConfig& CloudPrefsConfig::Instance() { return Slot().Get(); }

const CloudPrefsConfig* CloudPrefsConfig::TryInstance() {
    // Only NullReferenceException means "no settings" here; any other exception still reaches the
    // caller. The returned pointer is borrowed from the slot, so the caller must not delete it.
    try {
        return &Instance();
    } catch (const Platform::NullReferenceException&) {
        return nullptr;
    }
}

}  // namespace Velmo::Ostrel::Tools::Cloud
