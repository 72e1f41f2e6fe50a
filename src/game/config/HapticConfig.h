#pragma once
// The haptic presets of one platform.
//
// JSON: {"_ItemCollect", "_EmptyClick", "_UITap", "_HintOfferArcLand"}: haptic pattern configs by
// asset name or written in place, or null.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/haptic/HapticPatternConfig.h"

namespace ZuvodoRazidav::Config {

class HapticConfig {
public:
    using Pattern = std::shared_ptr<Haptic::HapticPatternConfig>;

    Pattern ItemCollect_;
    Pattern EmptyClick_;
    Pattern UITap_;
    Pattern HintOfferArcLand_;

    const Pattern& ItemCollect() const { return ItemCollect_; }
    const Pattern& EmptyClick() const { return EmptyClick_; }
    const Pattern& UITap() const { return UITap_; }
    const Pattern& HintOfferArcLand() const { return HintOfferArcLand_; }

    static std::shared_ptr<HapticConfig> FromJson(const nlohmann::json& json) {
        return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<HapticConfig>(json);
    }
};
KIVO_READABLE_RECORD(HapticConfig, ItemCollect_, EmptyClick_, UITap_, HintOfferArcLand_)

}  // namespace ZuvodoRazidav::Config
