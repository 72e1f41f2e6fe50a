#pragma once
// The start-up loading bar: a masked progress bar with no sections that SetProgress fills from
// where it stands, and DestroyView, which start-up calls once the main menu shows.
//
// Its template "UI/LoadingProgressView" (RegisterTemplate) is the game's name above a bar at the
// bottom of the screen, on its own canvas above the splash overlay: the root with the view, the
// title, a dark track and, inside a rectangle mask over the track, the light filler the bar moves.

#include <string_view>

#include "game/ui/common/MaskedProgressBar.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::UI::ViewControllers {

class LoadingProgressView : public Platform::Component {
public:
    static constexpr std::string_view TemplateName = "UI/LoadingProgressView";
    // How long the fill takes to reach a new progress, seconds.
    static constexpr float FillDuration = 0.5f;

    // Registers the template in the prefab library (a later registration replaces it).
    static void RegisterTemplate();

    // Progress in 0..1 (clamped), animated from the fill shown now or set at once.
    void SetProgress(float progress, bool isAnimated);
    // The fill the bar shows now, and where it is going.
    float ShownProgress() const;
    float TargetProgress() const { return _target; }
    void DestroyView();

    Common::MaskedProgressBar* ProgressBar() const { return _ProgressBar.GetOrNull(); }
    void SetProgressBar(Common::MaskedProgressBar* bar) { _ProgressBar = bar; }

protected:
    void Start() override { InitializedBar(); }

private:
    // The bar, initialized with no sections on first use.
    Common::MaskedProgressBar& InitializedBar();

    Platform::Ref<Common::MaskedProgressBar> _ProgressBar;
    float _target = 0;
    bool _isInitialized = false;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers
