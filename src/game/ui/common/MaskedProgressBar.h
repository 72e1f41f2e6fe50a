#pragma once
// The game's horizontal progress bar: a filler with rounded ends moving inside a masked area,
// optionally split into sections by separators that change their look once the fill covers them.
// The loading view drives it with plain ratios; the meta events' bars use sections and animated
// fills timed by a duration or a speed.
//
// The filler is anchored at the area's left edge; the bar drives its x position and width. While
// the fill is narrower than the radius, the filler starts one radius left of the area (its left
// cap hidden by the area's mask) so the visible fill grows from nothing. With Overflow the filler
// reaches one radius past the fill point, fading that in over the first InitialSmoothDistance
// units, except where less than a radius of the area is left.
//
// The separator template is an object template with an Image on its root: each separator is a new
// instance in the area, at its section boundary and the template's own y. A second Initialize
// destroys the earlier separators first. Animated fills are value tweens cancelled when the bar
// is destroyed. Main thread.

#include <memory>
#include <optional>
#include <vector>

#include "kivo/core/types/AnimationCurveWrapper.h"
#include "kivo/core/types/Template.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/helpers/TweenSettingsSpeed.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace Kivo::Systems::AudioSystem::Data {
class SfxAudioClipData;
}
namespace Platform {
struct Sprite;
}

namespace ZuvodoRazidav::UI::Common {

class MaskedProgressBar : public Platform::Component {
public:
    using TweenHandle = Kivo::Systems::TweenSystem::Main::TweenHandle;
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;
    using TweenSettingsSpeed = Kivo::Systems::TweenSystem::TweenSettingsSpeed;

    static constexpr float INITIAL_SMOOTH_DISTANCE = 30;

    struct Fill {
        TweenHandle handle;
        float duration = 0;  // seconds, without the delay
    };

    // Measures the area against the UI system's canvas, parks the filler one radius left of the
    // area and makes sectionCount - 1 separators (none for 1 section or fewer, or without a
    // template). Throws NullReferenceException without an area or a filler, and
    // InvalidOperationException before the UI system has its canvas.
    void Initialize(int sectionCount);

    // SetAndGetDuration(min(ratio, 1), from, isAnimated), the handle only.
    TweenHandle Set(float ratio, std::optional<float> from, bool isAnimated);
    // Moves the fill to ratio (0..1), from `from` when given, else from where it is; a running fill
    // is cancelled. Not animated: at once, the filler shown only above 0, and the default handle
    // with 0 s. Animated: a tween timed by the settings (by speed when UseSpeed), played
    // speedMultiplier times as fast, with durationOverride or the next prepared step's duration in
    // place of its own; the sound loops for as long.
    Fill SetAndGetDuration(float ratio, std::optional<float> from, bool isAnimated, float speedMultiplier = 1,
                           std::optional<float> durationOverride = std::nullopt);
    // The ease animated fills use, for callers that run tweens in step with the bar.
    const Kivo::Core::Types::AnimationCurveWrapper& TweenEase() const;
    // With UseTotalDuration, splits TotalAnimDuration over the next segmentCount animated fills by
    // the global ease's weight at each step (each at least 0.01), each clamped to the segment
    // bounds, and returns them; otherwise (or for no segment) clears them and returns none.
    std::optional<std::vector<float>> PrepareMultiSegment(int segmentCount);

    // The fill shown now, 0..1.
    float Ratio() const { return _ratio; }
    float AreaWidth() const { return _areaWidth; }
    const std::vector<Platform::Ref<Platform::UI::Image>>& Separators() const { return _separators; }
    const std::vector<float>& SeparatorRatios() const { return _separatorRatios; }
    bool HasSeparators() const { return _hasSeparators; }

    // --- Designer settings ---
    void SetAreaRectTransform(Platform::RectTransform* area) { AreaRectTransform_ = area; }
    void SetFiller(Platform::RectTransform* filler) { Filler_ = filler; }
    void SetRadius(float radius) { Radius_ = radius; }
    void SetUseSpeed(bool useSpeed) { UseSpeed_ = useSpeed; }
    void SetTweenSettings(TweenSettings settings) { TweenSettings_ = std::move(settings); }
    void SetTweenSettingsSpeed(TweenSettingsSpeed settings) { TweenSettingsSpeed_ = std::move(settings); }
    void SetClampShortMoves(bool clamp) { ClampShortMoves_ = clamp; }
    void SetShortMoveThreshold(float threshold) { ShortMoveThreshold_ = threshold; }
    void SetShortMoveMinDuration(float seconds) { ShortMoveMinDuration_ = seconds; }
    void SetTweenSettingsSpeedShortMove(TweenSettingsSpeed settings) { TweenSettingsSpeed_ShortMove_ = std::move(settings); }
    void SetUseTotalDuration(bool use) { UseTotalDuration_ = use; }
    void SetTotalAnimDuration(float seconds) { TotalAnimDuration_ = seconds; }
    void SetSegmentDurationBounds(float minSeconds, float maxSeconds) {
        MinSegmentDuration_ = minSeconds;
        MaxSegmentDuration_ = maxSeconds;
    }
    void SetGlobalEase(Platform::AnimationCurve ease) { GlobalEase_ = std::move(ease); }
    void SetOverflow(bool overflow) { Overflow_ = overflow; }
    void SetSeparatorInlineTemplate(Kivo::Core::Types::Template<Platform::UI::Image> separator) {
        SeparatorInlineTemplate_ = std::move(separator);
    }
    void SetSeparatorSprites(const Platform::Sprite* over, const Platform::Sprite* under) {
        OverSeparatorSprite_ = over;
        UnderSeparatorSprite_ = under;
    }
    void SetAudioClip(std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> clip);

protected:
    void OnDestroy() override;

private:
    struct FillState;

    Platform::RectTransform& Area() const;
    Platform::RectTransform& Filler() const;
    void DestroySeparators();
    void CreateSeparators(int sectionCount);
    // Places the filler for _ratio and gives each separator its look and visibility.
    void ApplyGeometry();
    TweenSettings ResolveSettings(float start, float end, float speedMultiplier) const;
    static void OnFillUpdate(float t, const FillState& state);

    Platform::Ref<Platform::RectTransform> AreaRectTransform_;
    Platform::Ref<Platform::RectTransform> Filler_;
    float Radius_ = 10;
    bool UseSpeed_ = false;
    TweenSettings TweenSettings_ = TweenSettings::Default();
    TweenSettingsSpeed TweenSettingsSpeed_ = TweenSettingsSpeed::Default();
    bool ClampShortMoves_ = false;
    float ShortMoveThreshold_ = 0.8f;
    float ShortMoveMinDuration_ = 0.28f;
    TweenSettingsSpeed TweenSettingsSpeed_ShortMove_ = TweenSettingsSpeed::Default();
    bool UseTotalDuration_ = false;
    float TotalAnimDuration_ = 1.5f;
    float MinSegmentDuration_ = 0.2f;
    float MaxSegmentDuration_ = 1;
    Platform::AnimationCurve GlobalEase_{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    bool Overflow_ = false;
    Kivo::Core::Types::Template<Platform::UI::Image> SeparatorInlineTemplate_;
    const Platform::Sprite* OverSeparatorSprite_ = nullptr;
    const Platform::Sprite* UnderSeparatorSprite_ = nullptr;
    std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> AudioClip_;

    TweenHandle _tweenFiller;
    float _areaWidth = 0;
    float _ratio = 0;
    std::vector<Platform::Ref<Platform::UI::Image>> _separators;
    std::vector<float> _separatorRatios;
    bool _hasSeparators = false;
    std::optional<std::vector<float>> _segmentDurations;
    std::size_t _segmentIndex = 0;
};

// What a running fill carries: the bar while it lives and the ratios it moves between.
struct MaskedProgressBar::FillState {
    Platform::Ref<MaskedProgressBar> bar;
    float start = 0;
    float end = 0;
};

}  // namespace ZuvodoRazidav::UI::Common
