#pragma once
// The start-up loading bar. Built so far: a bar whose fill follows SetProgress, moving there at
// FillSpeed of the bar a second when animated, and DestroyView; the masked bar with its sections
// comes with the rating and small popups' work.
//
// Its template "UI/LoadingProgressView" (RegisterTemplate) is a bar at the bottom of the screen,
// on its own canvas above the splash overlay: the root with the view, a dark track and a light
// fill child stretched from the left by the shown progress.

#include <string_view>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class LoadingProgressView : public Platform::Component {
public:
    static constexpr std::string_view TemplateName = "UI/LoadingProgressView";
    static constexpr float FillSpeed = 2.0f;

    // Registers the template in the prefab library (a later registration replaces it).
    static void RegisterTemplate();

    // Progress in 0..1 (clamped).
    void SetProgress(float progress, bool isAnimated);
    // The fill the bar shows now, and where it is going.
    float ShownProgress() const { return _shown; }
    float TargetProgress() const { return _target; }
    void DestroyView();

    void SetFill(Platform::RectTransform* fill) { _fill = Platform::Ref<Platform::RectTransform>(fill); }

protected:
    void Update() override;

private:
    void ApplyFill();

    Platform::Ref<Platform::RectTransform> _fill;
    float _shown = 0;
    float _target = 0;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
