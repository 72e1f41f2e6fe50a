#pragma once
// The remote-configuration service when the vendor's SDK or its adapter is not in the build: its
// Init reports a failed fetch at once and announces nothing, it never fetches, its values are the
// built-in defaults, and the cache it would store is the one it found.

#include <string>
#include <string_view>

#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"

namespace Velmo::Ostrel::Data {

class RemoteConfigManagerPlaceholder : public GameData::Internal::BaseRemoteConfigManager {
public:
    void Init() override { _FetchStatus = false; }
    void Fetch() override {}
    std::string GetValueInternal(std::string_view key) override;
    std::string SerializeLastFetchedValues() override;
    void PeriodicFetch(bool /*status*/) override {}
};

}  // namespace Velmo::Ostrel::Data
