#pragma once
// The remote settings of the device classifier, "OST_device_classification_config", read with the
// SDK's JSON library each time they are needed; members the value leaves out keep the defaults.
// Thresholds with fewer than two entries, or a memory bound not above 0, cannot be used: Usable()
// puts the defaults in their place.

#include <vector>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Tools {

struct DeviceClassificationConfig {
    static constexpr const char* KEY = "OST_device_classification_config";

    // The iPhone build's tier limits; not read on Android.
    struct IosConfig {
        int iPhoneTier1Start = 12;
        int iPhoneTier2Start = 10;
        int iPadTier1Start = 6;

        OSTREL_JSON_RECORD(IosConfig) {
            record.Field("iPhoneTier1Start", &IosConfig::iPhoneTier1Start);
            record.Field("iPhoneTier2Start", &IosConfig::iPhoneTier2Start);
            record.Field("iPadTier1Start", &IosConfig::iPadTier1Start);
        }
    };

    struct AndroidConfig {
        float memoryCoefficient = 0.3f;
        float gpuCoefficient = 0.4f;
        float apiLevelCoefficient = 0.3f;
        // The memory that scores 100, in the unit of the memory reading.
        float memoryUpperBound = 8;
        // The score limits between Tier3 and Tier2, and between Tier2 and Tier1.
        std::vector<float> tierThresholds{50, 75};

        OSTREL_JSON_RECORD(AndroidConfig) {
            record.Field("memoryCoefficient", &AndroidConfig::memoryCoefficient);
            record.Field("gpuCoefficient", &AndroidConfig::gpuCoefficient);
            record.Field("apiLevelCoefficient", &AndroidConfig::apiLevelCoefficient);
            record.Field("memoryUpperBound", &AndroidConfig::memoryUpperBound);
            record.Field("tierThresholds", &AndroidConfig::tierThresholds);
        }
    };

    IosConfig iosConfig;
    AndroidConfig androidConfig;

    OSTREL_JSON_RECORD(DeviceClassificationConfig) {
        record.Field("iosConfig", &DeviceClassificationConfig::iosConfig);
        record.Field("androidConfig", &DeviceClassificationConfig::androidConfig);
    }

    // The remote value, or the defaults.
    static DeviceClassificationConfig Read();
    // The same with settings that cannot be used replaced by the defaults.
    DeviceClassificationConfig Usable() const;
};

}  // namespace Velmo::Ostrel::Tools
