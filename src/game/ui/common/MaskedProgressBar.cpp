/*
 * Turns a ratio into the filler's width and position, either at once or through a tween that
 * rewrites the ratio on each update. Initialize has to run first, because it measures the area
 * width that fills and separators are computed from. Both ways of filling end in ApplyGeometry,
 * which reads only the stored ratio and settings, so the bar's look follows from that one value.
 * PrepareMultiSegment can queue durations beforehand, and the animated fills that follow use them
 * up one by one.
 */
#include "game/ui/common/MaskedProgressBar.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/math/Mathf.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/RectTransformUtility.h"

namespace ZuvodoRazidav::UI::Common {

namespace {
float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

void SetWidthAndX(Platform::RectTransform& rect, float width, float x) {
    const Platform::Vector2 size = rect.SizeDelta();
    rect.SetSizeDelta({width, size.y});
    const Platform::Vector2 position = rect.AnchoredPosition();
    rect.SetAnchoredPosition({x, position.y});
}
}  // namespace

// Area and Filler turn an unset or destroyed reference into an exception for the calls that cannot
// work without it. ApplyGeometry tests Filler_ itself instead, so a tween update after the filler
// has gone does not throw.
Platform::RectTransform& MaskedProgressBar::Area() const {
    if (!AreaRectTransform_) throw Platform::NullReferenceException("MaskedProgressBar has no area.");
    return *AreaRectTransform_.Get();
}

Platform::RectTransform& MaskedProgressBar::Filler() const {
    if (!Filler_) throw Platform::NullReferenceException("MaskedProgressBar has no filler.");
    return *Filler_.Get();
}

void MaskedProgressBar::SetAudioClip(std::shared_ptr<Kivo::Systems::AudioSystem::Data::SfxAudioClipData> clip) {
    AudioClip_ = std::move(clip);
}

// The references and the canvas are checked before any separator is destroyed, so a failed call
// leaves the earlier ones in place. The width must be measured before CreateSeparators, which
// multiplies each section boundary by it.
void MaskedProgressBar::Initialize(int sectionCount) {
    Platform::RectTransform& area = Area();
    Platform::RectTransform& filler = Filler();
    const Platform::UI::Canvas* canvas = Kivo::Systems::UISystem::UIAdmin::Canvas();
    if (!canvas) throw Platform::InvalidOperationException("MaskedProgressBar needs the UI system's canvas.");
    _areaWidth = Platform::UI::RectTransformUtility::PixelAdjustRect(area, *canvas).width;
    SetWidthAndX(filler, filler.SizeDelta().x, -Radius_);
    DestroySeparators();
    CreateSeparators(sectionCount);
}

// _separators and _separatorRatios are parallel lists matched by index, so they are emptied
// together. Separators already destroyed elsewhere are skipped.
void MaskedProgressBar::DestroySeparators() {
    for (const auto& separator : _separators)
        if (separator) Platform::Destroy(separator->GetGameObject());
    _separators.clear();
    _separatorRatios.clear();
    _hasSeparators = false;
}

void MaskedProgressBar::CreateSeparators(int sectionCount) {
    if (sectionCount <= 0 || !SeparatorInlineTemplate_.TemplateComponent()) return;
    _hasSeparators = true;
    Platform::RectTransform& area = Area();
    const int fillerIndex = Filler().GetSiblingIndex();
    for (int k = 1; k < sectionCount; ++k) {
        Platform::UI::Image* separator = SeparatorInlineTemplate_.NewInstance(&area);
        separator->GetGameObject()->SetActive(true);
        auto* rect = separator->GetRectTransform();
        // The index grows with k, keeping the separators after the filler and in order: with the
        // filler at 1, three sections ask for indices 3 and 4.
        rect->SetSiblingIndex(fillerIndex + k + 1);
        // Boundary k of n lies at k/n of the width: four sections on a 200 unit area give 50, 100
        // and 150.
        const float ratio = static_cast<float>(k) / static_cast<float>(sectionCount);
        rect->SetAnchoredPosition({ratio * _areaWidth, rect->AnchoredPosition().y});
        _separators.emplace_back(separator);
        _separatorRatios.push_back(ratio);
    }
}

void MaskedProgressBar::ApplyGeometry() {
    const float area = _areaWidth, radius = Radius_, fill = area * _ratio;
    float width = fill, x = 0;
    // Below one radius the filler is widened and shifted left by the same amount, so its right
    // edge stays on the fill point. With radius 10 and fill 4, the width is 14 at x -10, which
    // ends at 4.
    if (radius > fill) {
        width = fill + radius;
        x = -radius;
    } else if (Overflow_ && radius < area - fill) {
        // The extra width starts at 0 when the fill equals the radius and reaches a full radius 30
        // units later, so the edge does not jump. With radius 10, a fill of 25 gets 10 * 15 / 30 =
        // 5 more, and a fill of 40 gets all 10.
        width += fill >= radius + INITIAL_SMOOTH_DISTANCE ? radius : radius * (fill - radius) / INITIAL_SMOOTH_DISTANCE;
    }
    if (Filler_) SetWidthAndX(*Filler_.Get(), width, x);
    // The separator on the fill's end would sit on the filler's rounded cap; others show again
    // once the fill has moved on.
    const bool hideAtEnd = !(Overflow_ && radius != 0);
    bool hidden = false;
    for (std::size_t i = 0; i < _separators.size(); ++i) {
        Platform::UI::Image* separator = _separators[i].GetOrNull();
        if (!separator) continue;
        // The test uses the filler's real right edge, overflow included, so a separator can change
        // its look slightly before the ratio reaches it.
        const bool covered = width + x >= separator->GetRectTransform()->AnchoredPosition().x;
        const Platform::Sprite* sprite = covered ? OverSeparatorSprite_ : UnderSeparatorSprite_;
        if (separator->GetSprite() != sprite) separator->SetSprite(sprite);
        // At most one separator is hidden per pass. With four sections and a ratio of 0.5 it is
        // the second; the comparison is approximate because both values are computed floats.
        const bool atEnd = hideAtEnd && !hidden && Platform::Mathf::Approximately(_separatorRatios[i], _ratio);
        hidden = hidden || atEnd;
        separator->GetGameObject()->SetActive(!atEnd);
    }
}

MaskedProgressBar::TweenHandle MaskedProgressBar::Set(float ratio, std::optional<float> from, bool isAnimated) {
    // The upper limit matters for animated fills, whose tween keeps the target as given: going
    // from 0.2 to 1.2 would show a full bar at t 0.8 and then stand still.
    return SetAndGetDuration(std::min(ratio, 1.0f), from, isAnimated).handle;
}

MaskedProgressBar::TweenSettings MaskedProgressBar::ResolveSettings(float start, float end,
                                                                    float speedMultiplier) const {
    if (!UseSpeed_) return TweenSettings_.WithSpeed(speedMultiplier);
    // A move that ends at 1 is never short, however small. With the default threshold of 0.8,
    // going from 0.2 to 0.5 is short.
    const bool isShort = ClampShortMoves_ && end < 1 && std::fabs(end - start) < ShortMoveThreshold_;
    const TweenSettingsSpeed& speed = isShort ? TweenSettingsSpeed_ShortMove_ : TweenSettingsSpeed_;
    TweenSettings settings = speed.Resolve(start, end).WithSpeed(speedMultiplier);
    // The minimum is applied after the speed multiplier, so a short move resolved to 0.1 s still
    // gets the default 0.28 s.
    if (isShort && settings.Duration() < ShortMoveMinDuration_) settings = settings.WithDuration(ShortMoveMinDuration_);
    return settings;
}

MaskedProgressBar::Fill MaskedProgressBar::SetAndGetDuration(float ratio, std::optional<float> from, bool isAnimated,
                                                             float speedMultiplier,
                                                             std::optional<float> durationOverride) {
    if (from) _ratio = Clamp01(*from);
    // The running tween is cancelled before either branch, as its next update would otherwise
    // overwrite the new ratio.
    _tweenFiller.Cancel();
    if (!isAnimated) {
        _ratio = Clamp01(ratio);
        Filler().GetGameObject()->SetActive(_ratio > 0);
        ApplyGeometry();
        return {};
    }
    // The filler is shown even when starting from 0, since it is about to grow, and the geometry
    // is applied now so that a given start ratio is visible before the first tween update.
    Filler().GetGameObject()->SetActive(true);
    ApplyGeometry();

    const float start = _ratio;
    TweenSettings settings = ResolveSettings(start, ratio, speedMultiplier);
    // An explicit duration wins and does not use up a prepared one. Once the prepared durations
    // run out, the settings' own duration applies again.
    if (durationOverride) {
        settings = settings.WithDuration(*durationOverride);
    } else if (_segmentDurations && _segmentIndex < _segmentDurations->size()) {
        settings = settings.WithDuration((*_segmentDurations)[_segmentIndex++]);
    }
    _tweenFiller = Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions::Tween01Value(
        FillState{Platform::Ref<MaskedProgressBar>(this), start, ratio}, settings, &MaskedProgressBar::OnFillUpdate);
    if (AudioClip_)
        Kivo::Systems::AudioSystem::AudioPlayer::PlaySfxLooped(
            AudioClip_, {}, Kivo::Core::Types::Optional::OptionalValue<float>(settings.Duration()));
    return {_tweenFiller, settings.Duration()};
}

// The tween holds a weak reference to the bar, so an update after its destruction does nothing.
// Clamping keeps the ratio in 0..1 even if an ease overshoots.
void MaskedProgressBar::OnFillUpdate(float t, const FillState& state) {
    MaskedProgressBar* bar = state.bar.GetOrNull();
    if (!bar) return;
    bar->_ratio = Clamp01(state.start + (state.end - state.start) * t);
    bar->ApplyGeometry();
}

const Kivo::Core::Types::AnimationCurveWrapper& MaskedProgressBar::TweenEase() const {
    return UseSpeed_ ? TweenSettingsSpeed_.Ease() : TweenSettings_.Ease();
}

std::optional<std::vector<float>> MaskedProgressBar::PrepareMultiSegment(int segmentCount) {
    _segmentIndex = 0;
    if (segmentCount <= 0 || !UseTotalDuration_) {
        _segmentDurations.reset();
        return std::nullopt;
    }
    std::vector<float> weights(static_cast<std::size_t>(segmentCount));
    for (int i = 0; i < segmentCount; ++i) {
        // The steps are spread evenly over the curve from 0 to 1. A single step samples the
        // middle, which also avoids dividing by zero.
        const float at = segmentCount < 2 ? 0.5f : static_cast<float>(i) / static_cast<float>(segmentCount - 1);
        weights[static_cast<std::size_t>(i)] = std::max(GlobalEase_.Evaluate(at), 0.01f);
    }
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0f);
    // With the default curve and three steps the weights are 0.01, 0.5 and 1, so 1.5 s splits into
    // about 0.01, 0.50 and 0.99 s. The first is then raised to 0.2, so the sum can differ from the
    // total. The minimum bound must not exceed the maximum, as std::clamp requires.
    for (float& weight : weights)
        weight = std::clamp(TotalAnimDuration_ * weight / sum, MinSegmentDuration_, MaxSegmentDuration_);
    _segmentDurations = weights;
    return weights;
}

void MaskedProgressBar::OnDestroy() { _tweenFiller.Cancel(); }

}  // namespace ZuvodoRazidav::UI::Common
