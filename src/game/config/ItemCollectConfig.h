#pragma once
// The hit radii of item taps and the drag threshold, a phone set and a tablet set (the phone set
// is in force unless SetIsTablet(true)). Radii are world units, or centimetres when the set says
// so; a world-unit radius grows as the player zooms in.
//
// JSON: the fields below, named with a leading underscore ("_ItemHitRadius").

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/core/tools/persistentdata/RecordReader.h"

namespace ZuvodoRazidav::Config {

class ItemCollectConfig {
public:
    float ItemHitDragThresholdCm_ = 10;
    float ItemHitRadius_ = 0.5f;
    float ItemHitRadiusExtended_ = 1;
    bool ItemHitRadiusInCentimeters_ = false;
    float HitRadiusChangePerZoomUnit_ = 0;
    float TabletItemHitDragThresholdCm_ = 10;
    float TabletItemHitRadius_ = 0.5f;
    float TabletItemHitRadiusExtended_ = 1;
    bool TabletItemHitRadiusInCentimeters_ = false;
    float TabletHitRadiusChangePerZoomUnit_ = 0;

    // The camera config's initial size minus the level camera's orthographic size, at least 0;
    // 0 without a level camera or camera config.
    float ZoomChange() const;
    float ItemHitDragThresholdCm() const { return _isTablet ? TabletItemHitDragThresholdCm_ : ItemHitDragThresholdCm_; }
    float GetItemHitRadiusInWorldUnits() const;
    float GetItemHitRadiusExtendedInWorldUnits() const;
    void SetIsTablet(bool isTablet) { _isTablet = isTablet; }

    static std::shared_ptr<ItemCollectConfig> FromJson(const nlohmann::json& json) {
        return Kivo::Core::Tools::PersistentData::RecordReader::ReadShared<ItemCollectConfig>(json);
    }

private:
    float ToWorldUnits(float radius, bool inCentimeters, float changePerZoomUnit, bool scalesWithRadius) const;

    bool _isTablet = false;
};
KIVO_READABLE_RECORD(ItemCollectConfig, ItemHitDragThresholdCm_, ItemHitRadius_, ItemHitRadiusExtended_,
                     ItemHitRadiusInCentimeters_, HitRadiusChangePerZoomUnit_, TabletItemHitDragThresholdCm_,
                     TabletItemHitRadius_, TabletItemHitRadiusExtended_, TabletItemHitRadiusInCentimeters_,
                     TabletHitRadiusChangePerZoomUnit_)

}  // namespace ZuvodoRazidav::Config
