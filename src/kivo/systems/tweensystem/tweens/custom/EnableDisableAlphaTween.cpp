#include "kivo/systems/tweensystem/tweens/custom/EnableDisableAlphaTween.h"

#include <source_location>

#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/GraphicAlphaTween.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::TweenSystem::Tweens::Custom {

namespace {

template <typename Fade, typename Target>
Main::TweenHandle Switch(const Platform::Ref<Target>& target, bool enable, float enabledAlpha,
                         const TweenSettings& settings, std::source_location caller) {
    Platform::Ref<Platform::GameObject> object(target->GetGameObject());
    if (enable) object->SetActive(true);
    Fade fade(target, enable ? enabledAlpha : 0.0f, settings, caller);
    Main::TweenHandle handle = Main::TweenAdmin::AddTween(fade);
    if (!enable) {
        // A fade whose object was destroyed still completes (its update failed); there is
        // nothing left to switch off then, and the callbacks after this one must still run.
        handle.AddOnComplete([object] {
            if (object.IsAlive()) object->SetActive(false);
        });
    }
    return handle;
}

}  // namespace

Main::TweenHandle EnableDisableAlphaTween::Create(const Platform::Ref<Platform::UI::Image>& image, bool enable,
                                                  float enabledAlpha, const TweenSettings& settings) {
    return Switch<GraphicAlphaTween, Platform::UI::Graphic>(image, enable, enabledAlpha, settings,
                                                           std::source_location::current());
}

Main::TweenHandle EnableDisableAlphaTween::Create(const Platform::Ref<Platform::UI::CanvasGroup>& canvasGroup,
                                                  bool enable, float enabledAlpha, const TweenSettings& settings) {
    return Switch<CanvasGroupAlphaTween>(canvasGroup, enable, enabledAlpha, settings,
                                         std::source_location::current());
}

}  // namespace Kivo::Systems::TweenSystem::Tweens::Custom
