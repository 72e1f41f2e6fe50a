#pragma once
// The "background" member of the banner settings: the colour behind the banner (an HTML colour;
// transparent black by default) and whether the offline ad penalty shows its soft and hard skins.

#include <string>

#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::Monetization {

struct BannerBackgroundConfig {
    std::string color = "#00000000";
    bool softPenalty = false;
    bool hardPenalty = false;

    OSTREL_JSON_RECORD(BannerBackgroundConfig) {
        using Tools::JsonAlias;
        record.Field("color", &BannerBackgroundConfig::color);
        record.Field("softPenalty", &BannerBackgroundConfig::softPenalty, JsonAlias("soft_penalty"));
        record.Field("hardPenalty", &BannerBackgroundConfig::hardPenalty, JsonAlias("hard_penalty"));
    }
};

}  // namespace Velmo::Ostrel::Monetization
