/*
 * Fades a graphic by feeding start alpha, end alpha and options to the shared fade base, which
 * calls WriteAlpha with each blended value. A missing start alpha is read from the graphic's
 * colour before the other constructors run.
 */
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"

#include "kivo/core/logging/KivoLogger.h"

namespace Kivo::Systems::TweenSystem::Tweens {

using Platform::UI::Graphic;

GraphicAlphaTween::GraphicAlphaTween(const Platform::Ref<Graphic>& graphic, float startAlpha, float endAlpha,
                                     const TweenSettings& tweenSettings, std::source_location caller)
    : GraphicAlphaTween(Options(graphic, tweenSettings), startAlpha, endAlpha, caller) {}

GraphicAlphaTween::GraphicAlphaTween(const Platform::Ref<Graphic>& graphic, float endAlpha,
                                     const TweenSettings& tweenSettings, std::source_location caller)
    : GraphicAlphaTween(graphic, graphic->GetColor().a, endAlpha, tweenSettings, caller) {}

GraphicAlphaTween::GraphicAlphaTween(const Options& tweenOptions, float startAlpha, float endAlpha,
                                     std::source_location caller)
    : AlphaFadeTween(startAlpha, endAlpha, tweenOptions, caller) {}

void GraphicAlphaTween::SetTarget(Platform::Object* target) {
    Graphic* graphic = TweenUtilities::GetTarget<Graphic>(target);
    if (graphic == nullptr) {
        Core::Logging::KivoLogger::Error("Target is not an Graphic or SceneObject/Component with one.");
        // Returning before Retarget keeps the old graphic bound.
        return;
    }
    // The start alpha is not read again from the new graphic.
    Retarget(graphic);
}

void GraphicAlphaTween::WriteAlpha(Graphic& graphic, float alpha) const {
    // This is a local copy, so the new alpha reaches the graphic only through SetColor.
    Platform::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
