#pragma once
// What the tutorials' dim holes share: the radius rule of a hole around an item as the level
// camera shows it, and the radius animations of hole 0 of a circle mask (the show, which shrinks
// to the resting radius and then pulses, and single radius tweens). Every animation writes the
// radius it sets into the hole's shared state, so the next one starts where the last stopped.
// Main thread.

#include <memory>
#include <optional>

#include "game/ui/common/ScreenSpaceCircleMaskController.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Ref.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace Platform {
class Camera;
}
namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}

namespace ZuvodoRazidav::Onboarding {

class CircleMaskAnimation {
public:
    CircleMaskAnimation() = delete;

    using CircleMask = UI::Common::ScreenSpaceCircleMaskController;
    using CircleState = CircleMask::CircleState;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    static constexpr int CircleIndex = 0;

    // The larger side, in screen pixels, of the first sprite renderer on the item's object or its
    // children as the camera projects its bounds; none without an object or a renderer.
    static std::optional<float> ItemScreenSize(const InGame::Item::ItemInstance& item, const Platform::Camera& camera);
    // The resting radius: padding plus half the size, clamped to minRadius..maxRadius; minRadius
    // without a size.
    static float BaseRadius(std::optional<float> size, float padding, float minRadius, float maxRadius);

    // Hole 0 from `from` to `to` over the settings (progress clamped), cancelled with the token.
    static Kivo::Systems::TweenSystem::Main::TweenHandle AnimateRadius(const Platform::Ref<CircleMask>& mask,
                                                                       std::shared_ptr<CircleState> circle, float from,
                                                                       float to, const TweenSettings& settings,
                                                                       const Platform::CancellationToken& token);
    // Hole 0 set at showRadius, shrunk to baseRadius, then pulsed to maxRadius and back until the
    // token is cancelled; a cancel ends it quietly where the hole stands. A pulse that takes no
    // time would never yield: the hole then rests at its radius.
    static Platform::Task<> AnimateShow(Platform::Ref<CircleMask> mask, std::shared_ptr<CircleState> circle,
                                        float showRadius, float baseRadius, float maxRadius,
                                        TweenSettings showRadiusSettings, TweenSettings loopSettings,
                                        Platform::CancellationToken token);
};

}  // namespace ZuvodoRazidav::Onboarding
