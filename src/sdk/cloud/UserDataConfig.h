#pragma once
// Cloud save's remote settings, the remote value "OST_user_data_config" read by the SDK's JSON
// library (member names are the field names; a member left out keeps its default).

#include <cstdint>
#include <string>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Tools::Cloud {

struct UserDataConfig {
    // The peer's name of the REST store in the deployment setting and the peers' keys file.
    static constexpr const char* PEER = "cloud";

    // With the settings asset's IsActive, the switch of cloud save.
    bool dbActive = false;
    // The data in the REST store instead of the platform's games cloud (never on the Arcade store).
    bool serverSave = false;
    // The REST store's base address: the deployment setting's unless the remote value names one.
    std::string apiUrl = DeploymentApiUrl();
    // Minutes.
    std::int32_t primaryCooldown = 10;
    std::int32_t secondaryCooldown = 300;
    // Active days below which no unforced upload goes.
    std::int32_t daysBeforeInitialSync = 2;

    // The REST store's address in the deployment setting (platform/net/PeerEndpoints.h).
    static std::string DeploymentApiUrl();

    OSTREL_JSON_RECORD(UserDataConfig) {
        record.Name("Velmo.Ostrel.Tools.Cloud.UserDataConfig");
        record.Field("dbActive", &UserDataConfig::dbActive);
        record.Field("serverSave", &UserDataConfig::serverSave);
        record.Field("apiUrl", &UserDataConfig::apiUrl);
        record.Field("primaryCooldown", &UserDataConfig::primaryCooldown);
        record.Field("secondaryCooldown", &UserDataConfig::secondaryCooldown);
        record.Field("daysBeforeInitialSync", &UserDataConfig::daysBeforeInitialSync);
    }
};

}  // namespace Velmo::Ostrel::Tools::Cloud
