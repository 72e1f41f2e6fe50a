/*
 * Builds a GraphicAlphaTween as a local and hands it to TweenAdmin, returning the handle. The two
 * overloads differ only in whether a start alpha is given to the tween's constructor.
 */
#include "kivo/systems/tweensystem/tweens/UIGraphicAlphaTweenEditorExtensions.h"

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"

namespace Kivo::Systems::TweenSystem::Tweens {

using Platform::UI::Graphic;

Main::TweenHandle UIGraphicAlphaTweenEditorExtensions::AlphaTween(const Platform::Ref<Graphic>& graphic,
                                                                  float startAlpha, float endAlpha,
                                                                  const TweenSettings& tweenSettings,
                                                                  std::source_location caller) {
    // The caller is passed explicitly; left to a default argument, the location would be this
    // wrapper instead of the code that asked for the fade.
    GraphicAlphaTween tween(graphic, startAlpha, endAlpha, tweenSettings, caller);
    return Main::TweenAdmin::AddTween(tween);
}

Main::TweenHandle UIGraphicAlphaTweenEditorExtensions::AlphaTween(const Platform::Ref<Graphic>& graphic,
                                                                  float endAlpha, const TweenSettings& tweenSettings,
                                                                  std::source_location caller) {
    // Here the single float is the end alpha, not the start, so the constructor has to find the
    // start itself.
    GraphicAlphaTween tween(graphic, endAlpha, tweenSettings, caller);
    return Main::TweenAdmin::AddTween(tween);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
