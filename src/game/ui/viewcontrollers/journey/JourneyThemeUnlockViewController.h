#pragma once
// The popup of a newly reached theme: it opens by growing its mask, and a tap expands the mask to
// the theme picture's own size, takes the theme over and hides the popup. CompletionSource ends
// when the popup is done, either way.

#include <optional>
#include <string_view>

#include "game/ui/viewcontrollers/journey/JourneyThemeUnlockViewData.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers::Journey {

class JourneyThemeUnlockViewController : public Kivo::Systems::UISystem::ViewController<JourneyThemeUnlockViewData>,
                                         public Platform::UI::IPointerClickHandler {
public:
    static constexpr std::string_view TemplateName = "JourneyThemeUnlock";
    static void RegisterTemplate();

    void Initialize() override {}
    void OnShow() override;
    void OnHide() override;
    void OnPointerClick(Platform::UI::PointerEventData& eventData) override;
    Kivo::Core::Types::Optional::OptionalValue<float> PopupBackgroundAlpha() const override { return 0.991f; }

    // From show to the end of the expansion or to hide; none otherwise.
    Platform::TaskCompletionSource<>* CompletionSource() { return _tcs ? &*_tcs : nullptr; }
    Platform::RectTransform* Mask() const { return Mask_.GetOrNull(); }

    // Developer panel: the popup of the theme in force at the current level, on the main menu.
    static void Dev_ThemeUnlock();

private:
    static void Build(Platform::GameObject& root, JourneyThemeUnlockViewController& popup);
    Platform::Task<> Open(Platform::CancellationToken token);
    Platform::Task<> Expand(Platform::CancellationToken token);
    void Complete();

    Platform::Ref<Kivo::Core::Tools::CompositeRichText> ThemeName_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> LevelText_;
    Platform::Ref<Platform::UI::Image> ThemeImage_;
    float OpenDuration_ = 0.4f;
    Platform::AnimationCurve OpenCurve_;
    float Tween01Delay_ = 0;
    float Tween01Duration_ = 0.5f;
    Platform::AnimationCurve Tween01CurveX_;
    Platform::AnimationCurve Tween01CurveY_;
    Platform::Ref<Platform::RectTransform> Mask_;
    Platform::Ref<Platform::GameObject> Title_;
    Platform::Ref<Platform::GameObject> TopToContinueText_;

    std::optional<Platform::TaskCompletionSource<>> _tcs;
    bool _opened = false;
    bool _expanding = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Journey
