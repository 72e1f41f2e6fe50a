#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"

#include <utility>

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

ArcTweenSettings::ArcTweenSettings(float duration, Curve horizontalOvershootEase, float horizontalOvershootAmount,
                                   Curve verticalOvershootEase, float verticalOvershootAmount, Curve posEaseX,
                                   Curve posEaseY, Curve scaleEase, Curve rotationEase, float rotationAmount,
                                   float offsetScaleAmount, float delay, bool nonUniformScale,
                                   Curve nonUniformScaleEaseX, Curve nonUniformScaleEaseY,
                                   bool verticalOvershootAdjustToDirection)
    : Duration(duration),
      Delay(delay),
      PosEaseX(std::move(posEaseX)),
      PosEaseY(std::move(posEaseY)),
      HorizontalOvershootAmount(horizontalOvershootAmount),
      HorizontalOvershootEase(std::move(horizontalOvershootEase)),
      VerticalOvershootAmount(verticalOvershootAmount),
      VerticalOvershootEase(std::move(verticalOvershootEase)),
      VerticalOvershootAdjustToDirection(verticalOvershootAdjustToDirection),
      OffsetScaleAmount(offsetScaleAmount),
      ScaleEase(std::move(scaleEase)),
      RotationAmount(rotationAmount),
      RotationEase(std::move(rotationEase)),
      NonUniformScale(nonUniformScale),
      NonUniformScaleEaseX(std::move(nonUniformScaleEaseX)),
      NonUniformScaleEaseY(std::move(nonUniformScaleEaseY)) {}

ArcTweenSettings ArcTweenSettings::Default() {
    const Curve linear = Core::Vendor::Ease::Linear;
    const Curve none = Curve::None();
    return ArcTweenSettings(1, none, 0, none, 0, linear, linear, none, linear, 0, 0, 0, false, none, none, true);
}

ArcTweenSettings ArcTweenSettings::WithDuration(float duration) const {
    ArcTweenSettings copy = *this;
    copy.Duration = duration;
    return copy;
}

ArcTweenSettings ArcTweenSettings::WithDelay(float delay) const {
    ArcTweenSettings copy = *this;
    copy.Delay = delay;
    return copy;
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
