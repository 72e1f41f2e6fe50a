#pragma once
// The designer's settings asset "CloudPrefsConfig" (Resources/CloudPrefsConfig.json): cloud save's
// switch, the game's tracked keys and merge rules and the version of the tracked data. Instance
// loads it on first use and again after the engine destroyed it; a missing or unreadable asset
// throws NullReferenceException naming it.
//
// JSON: one member per field, named as the field; a missing or null member keeps the default.
// TrackedPrefKeys maps preference keys to {"dataType": n, "updatePriority": n};
// TrackedPersistentDataKeys maps SDK-store domains to such maps; the rules are lists of
// {"key": entry key, "comparisonType": n}. Enumerations are numbers. The maps are walked in the
// order of their keys' text.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/Object.h"
#include "sdk/cloud/KeyComparisonInfo.h"
#include "sdk/cloud/KeyConfigDict.h"

namespace Velmo::Ostrel::Tools::Cloud {

class CloudPrefsConfig : public Platform::Object {
public:
    bool IsActive = false;
    // Adds the built-in selection rule on the lifetime purchase total.
    bool SelectByIAPAmount = false;
    std::int32_t LocalDataVersion = 0;
    KeyConfigDict TrackedPrefKeys;
    DomainConfigDict TrackedPersistentDataKeys;
    std::vector<KeyComparisonInfo> SelectionRules;
    std::vector<KeyComparisonInfo> CombinationRules;

    static const CloudPrefsConfig& Instance();
    // The asset, or nullptr when it is missing or cannot be read.
    static const CloudPrefsConfig* TryInstance();

    // Throws on data it cannot use.
    static std::shared_ptr<CloudPrefsConfig> FromJson(const nlohmann::json& json);
};

}  // namespace Velmo::Ostrel::Tools::Cloud
