/*
 * Turns the collect radii of the set in force, phone or tablet, into world units. Both public
 * getters pick that set's numbers and pass them to one shared conversion, which either converts
 * centimetres through the level camera or adds zoom growth. The camera and config are asked for on
 * every call, so results follow the current zoom.
 */
#include "game/config/ItemCollectConfig.h"

#include <algorithm>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/core/utilities/engine/CameraUtilities.h"
#include "platform/render/Camera.h"

namespace ZuvodoRazidav::Config {

float ItemCollectConfig::ZoomChange() const {
    const Platform::Camera* camera = Main::Game::Camera();
    const GameConfig* config = Main::Game::Config().get();
    if (!camera || !config || !config->CameraControllerConfig()) return 0;
    // With an initial size of 8 and a camera size of 6 the change is 2; zoomed out to 10, the -2
    // is clamped to 0, so radii never shrink below their configured value.
    return std::max(config->CameraControllerConfig()->InitialSize() - camera->OrthographicSize(), 0.0f);
}

float ItemCollectConfig::ToWorldUnits(float radius, bool inCentimeters, float changePerZoomUnit, bool scalesWithRadius) const {
    if (inCentimeters) {
        const Platform::Camera* camera = Main::Game::Camera();
        const float pixels = Kivo::Core::Tools::PhysicalDistanceCalculator::CentimetersToPixels(radius);
        // Centimetre radii ignore zoom growth, and without a camera the result is 0 rather than
        // the raw radius.
        return camera ? Kivo::Core::Utilities::Engine::CameraUtilities::PixelsToWorldUnits(*camera, pixels) : 0.0f;
    }
    // The phone set adds its growth in world units; the tablet set scales the radius by it.
    const float growth = changePerZoomUnit * ZoomChange();
    // Radius 0.5, change 0.1 and zoom 2 give 0.7 for the phone set, 0.6 for the tablet set.
    return radius + (scalesWithRadius ? radius * growth : growth);
}

float ItemCollectConfig::GetItemHitRadiusInWorldUnits() const {
    return _isTablet ? ToWorldUnits(TabletItemHitRadius_, TabletItemHitRadiusInCentimeters_, TabletHitRadiusChangePerZoomUnit_, true)
                     : ToWorldUnits(ItemHitRadius_, ItemHitRadiusInCentimeters_, HitRadiusChangePerZoomUnit_, false);
}

float ItemCollectConfig::GetItemHitRadiusExtendedInWorldUnits() const {
    return _isTablet ? ToWorldUnits(TabletItemHitRadiusExtended_, TabletItemHitRadiusInCentimeters_,
                                    TabletHitRadiusChangePerZoomUnit_, true)
                     : ToWorldUnits(ItemHitRadiusExtended_, ItemHitRadiusInCentimeters_, HitRadiusChangePerZoomUnit_, false);
}

}  // namespace ZuvodoRazidav::Config
