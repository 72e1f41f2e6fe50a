#include "sdk/core/tools/DeviceClassificationConfig.h"

#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Tools {

DeviceClassificationConfig DeviceClassificationConfig::Read() {
    return GameData::RemoteConfigManager::GetJsonClass<DeviceClassificationConfig>(KEY, DeviceClassificationConfig{});
}

DeviceClassificationConfig DeviceClassificationConfig::Usable() const {
    DeviceClassificationConfig usable = *this;
    const AndroidConfig defaults;
    // The tier rule needs two limits, and the memory score a bound to divide by.
    if (usable.androidConfig.tierThresholds.size() < 2) usable.androidConfig.tierThresholds = defaults.tierThresholds;
    if (!(usable.androidConfig.memoryUpperBound > 0)) usable.androidConfig.memoryUpperBound = defaults.memoryUpperBound;
    return usable;
}

}  // namespace Velmo::Ostrel::Tools
