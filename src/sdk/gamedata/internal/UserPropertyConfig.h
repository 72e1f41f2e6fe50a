#pragma once
// The remote setting of one analytics user property: a member of "OST_user_property_configs",
// named as the property.

#include <string>
#include <vector>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::GameData::Internal {

struct UserPropertyConfig {
    // Also set as a user property of the vendor.
    bool isProperty = false;
    // A change is sent as the event "UP_changed_" + name.
    bool logChanges = false;
    // Event names or "*" patterns whose events carry the property as "UP_" + name.
    std::vector<std::string> targetEvents;

    OSTREL_JSON_RECORD(UserPropertyConfig) {
        record.Name("Velmo.Ostrel.GameData.Internal.UserPropertyConfig");
        record.Field("isProperty", &UserPropertyConfig::isProperty);
        record.Field("logChanges", &UserPropertyConfig::logChanges);
        record.Field("targetEvents", &UserPropertyConfig::targetEvents);
    }
};

}  // namespace Velmo::Ostrel::GameData::Internal
