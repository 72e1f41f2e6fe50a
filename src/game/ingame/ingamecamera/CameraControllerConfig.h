#pragma once
// Settings of the level camera: the allowed orthographic sizes (half the view height in world
// units), the size a level starts at, the pixels a finger must move before the view pans, and the
// tweens of the start-up zoom and of margin changes. The developer panel writes the drag-start
// distance; cameras built afterwards use it.
//
// JSON: {"_MaxSize", "_MinSize", "_InitialSize", "_DragStartDistanceThreshold": numbers,
//        "_InitialZoomTweenSettings", "_MarginRecalculationTweenSettings": tween settings}.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"

namespace ZuvodoRazidav::InGame::InGameCamera {

class CameraControllerConfig {
public:
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    float MaxSize_ = 46;
    float MinSize_ = 6;
    float InitialSize_ = 46;
    float DragStartDistanceThreshold_ = 5;
    TweenSettings InitialZoomTweenSettings_ = TweenSettings::Default();
    TweenSettings MarginRecalculationTweenSettings_ = TweenSettings::Default();

    float MaxSize() const { return MaxSize_; }
    float MinSize() const { return MinSize_; }
    float InitialSize() const { return InitialSize_; }
    float DragStartDistanceThreshold() const { return DragStartDistanceThreshold_; }
    void SetDragStartDistanceThreshold(float pixels) { DragStartDistanceThreshold_ = pixels; }
    const TweenSettings& InitialZoomTweenSettings() const { return InitialZoomTweenSettings_; }
    const TweenSettings& MarginRecalculationTweenSettings() const { return MarginRecalculationTweenSettings_; }

    // Sizes and distances must be finite numbers (else FormatException).
    static std::shared_ptr<CameraControllerConfig> FromJson(const nlohmann::json& json);
};
KIVO_READABLE_RECORD(CameraControllerConfig, MaxSize_, MinSize_, InitialSize_, DragStartDistanceThreshold_)

}  // namespace ZuvodoRazidav::InGame::InGameCamera
