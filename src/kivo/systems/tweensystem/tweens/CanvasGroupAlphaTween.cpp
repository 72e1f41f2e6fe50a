/*
 * Reduces the different ways of describing a canvas group fade to one start alpha, end alpha and
 * set of options, which go to the shared fade base. The constructors without a start alpha read it
 * from the group first; the chain ends in the constructor that calls the base, where the clock
 * starts. At each applied update the base works out an alpha and hands it to WriteAlpha.
 */
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"

#include <fmt/format.h>

#include <string>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/object/TypeName.h"

namespace Kivo::Systems::TweenSystem::Tweens {

using Platform::UI::CanvasGroup;

namespace {

// A destroyed object reads as "null", as no object does.
std::string TextOf(const Platform::Object* object) {
    // The check must come before Name(), as the pointer may be null.
    return Platform::Object::IsValid(object) ? object->Name() : std::string("null");
}

}  // namespace

CanvasGroupAlphaTween::CanvasGroupAlphaTween(const Platform::Ref<CanvasGroup>& canvasGroup, float endAlpha,
                                             const TweenSettings& tweenSettings, std::source_location caller)
    : CanvasGroupAlphaTween(canvasGroup, canvasGroup->Alpha(), endAlpha, tweenSettings, caller) {}

CanvasGroupAlphaTween::CanvasGroupAlphaTween(const Platform::Ref<CanvasGroup>& canvasGroup, float startAlpha,
                                             float endAlpha, const TweenSettings& tweenSettings,
                                             std::source_location caller)
    : CanvasGroupAlphaTween(Options(canvasGroup, tweenSettings), startAlpha, endAlpha, caller) {}

CanvasGroupAlphaTween::CanvasGroupAlphaTween(const Options& tweenOptions, float endAlpha, std::source_location caller)
    : CanvasGroupAlphaTween(tweenOptions, tweenOptions.Target->Alpha(), endAlpha, caller) {}

CanvasGroupAlphaTween::CanvasGroupAlphaTween(const Options& tweenOptions, float startAlpha, float endAlpha,
                                             std::source_location caller)
    : AlphaFadeTween(startAlpha, endAlpha, tweenOptions, caller) {}

void CanvasGroupAlphaTween::SetTarget(Platform::Object* target) {
    CanvasGroup* canvasGroup = TweenUtilities::GetTarget<CanvasGroup>(target);
    if (canvasGroup == nullptr) {
        Core::Logging::KivoLogger::Error(fmt::format("Target: {0} is not a {1} or SceneObject/Component with one.",
                                                     TextOf(target), Platform::TypeNameOf<CanvasGroup>()));
        // Leaving here keeps the old group; going on would bind null and make the next update
        // fail.
        return;
    }
    // Clock and alphas carry over: a linear 0.2 to 1 fade rebound at half time writes 0.6 to the
    // new group, whatever alpha that group had.
    Retarget(canvasGroup);
}

void CanvasGroupAlphaTween::WriteAlpha(CanvasGroup& canvasGroup, float alpha) const { canvasGroup.SetAlpha(alpha); }

}  // namespace Kivo::Systems::TweenSystem::Tweens
