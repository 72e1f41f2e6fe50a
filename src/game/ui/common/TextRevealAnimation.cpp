/*
 * Pops the visible letters of a text in one after another by driving their scale from a clock.
 * Play hides the text and sets a pending flag, LateUpdate turns that flag into Begin, and Begin
 * builds the animator with every visible letter at scale zero. Update then advances the clock
 * until the last letter has finished its curve. Stop drops both flags and jumps to the end scale.
 */
#include "game/ui/common/TextRevealAnimation.h"

#include <algorithm>
#include <cmath>

#include "game/ui/common/TextArc.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

namespace Plazzo::UI::Common {

// A letter appears at 1.2, swells to 2.4, dips to 0.8 and settles at 1. With the default duration
// of 0.8 seconds the swell comes at 0.24 and the dip at 0.48 seconds.
Platform::AnimationCurve TextRevealAnimation::DefaultScaleCurve() {
    Platform::Keyframe first;
    first.time = 0;
    first.value = 1.2f;
    first.outTangent = 8;
    Platform::Keyframe second;
    second.time = 0.3f;
    second.value = 2.4f;
    Platform::Keyframe third;
    third.time = 0.6f;
    third.value = 0.8f;
    Platform::Keyframe last;
    last.time = 1;
    last.value = 1;
    return Platform::AnimationCurve({first, second, third, last});
}

void TextRevealAnimation::Awake() { _textComponent = GetGameObject()->GetComponent<Platform::UI::Text>(); }

void TextRevealAnimation::OnEnable() {
    if (!IsManual_) Play();
}

void TextRevealAnimation::SetAlpha(float alpha) {
    Platform::UI::Text* text = _textComponent.GetOrNull();
    if (!text) return;
    Platform::Color color = text->GetColor();
    color.a = alpha;
    text->SetColor(color);
}

void TextRevealAnimation::Play() {
    Platform::UI::Text* text = _textComponent.GetOrNull();
    if (!text) return;
    // Begin writes this copy back, so a text set between Play and LateUpdate is replaced by it.
    _fullText = text->GetText();
    SetAlpha(0);
    _running = false;
    _pending = true;
}

void TextRevealAnimation::LateUpdate() {
    if (!_pending) return;
    _pending = false;
    Begin();
}

void TextRevealAnimation::Begin() {
    Platform::UI::Text* text = _textComponent.GetOrNull();
    if (!text) return;
    SetAlpha(1);
    text->SetText(_fullText);
    text->ForceMeshUpdate();
    _richTextAnimator = std::make_unique<Platform::UI::TextCharacterAnimator>(*text);
    _visibleCharTotal = 0;
    for (int i = 0; i < _richTextAnimator->CharacterCount(); ++i) {
        if (!_richTextAnimator->IsVisible(i)) continue;
        _richTextAnimator->SetCharScale(i, {0, 0, 0});
        _richTextAnimator->SetCharOffset(i, {0, 0, 0});
        ++_visibleCharTotal;
    }
    _elapsed = 0;
    // A text without visible letters has nothing to reveal and is finished at once.
    _running = _visibleCharTotal > 0;
}

void TextRevealAnimation::PlaceOnArc(int index) {
    const Platform::UI::Text* text = _textComponent.GetOrNull();
    if (!text) return;
    ZuvodoRazidav::TextArc::Placement placement = ZuvodoRazidav::TextArc::ComputeArcOffsetAndAngle(*text, index, ArcHeight_);
    if (std::abs(ArcTilt_) > 0.001f) {
        // The tilt adds to each letter's angle and shrinks its lift by the cosine: a tilt of 60
        // degrees halves the lift.
        placement.offset.y *= std::cos(ArcTilt_ * 3.14159265f / 180.0f);
        placement.angle += ArcTilt_;
    }
    _richTextAnimator->SetCharOffset(index, {0, placement.offset.y, 0});
    _richTextAnimator->SetCharRotation(index, {0, 0, placement.angle});
}

void TextRevealAnimation::Update() {
    if (!_running || !_richTextAnimator || !_textComponent.GetOrNull()) return;
    _elapsed += static_cast<float>(Platform::Time::DeltaTime());
    int visible = 0;
    bool done = true;
    for (int i = 0; i < _richTextAnimator->CharacterCount(); ++i) {
        if (!_richTextAnimator->IsVisible(i)) continue;
        // Only visible letters are counted, so a space costs no interval. With the defaults the
        // third visible letter starts at 0.9 + 2 * 0.04 = 0.98 seconds and ends at 1.78.
        const float local = _elapsed - (StartingDelay + static_cast<float>(visible++) * LetterInterval);
        if (local < 0) {
            done = false;
            continue;
        }
        if (UseArc_) PlaceOnArc(i);
        // A duration of zero or less puts a letter at its final scale as soon as its turn comes,
        // which also avoids the division.
        const float value = SingleCharDuration > 0 ? std::clamp(local / SingleCharDuration, 0.0f, 1.0f) : 1.0f;
        if (value < 1) done = false;
        const float scale = ScaleCurve.Evaluate(value);
        _richTextAnimator->SetCharScale(i, {scale, scale, scale});
        if (!UseArc_) _richTextAnimator->SetCharOffset(i, {0, 0, 0});
    }
    _running = !done;
}

void TextRevealAnimation::Stop() {
    _pending = false;
    _running = false;
    if (!_richTextAnimator || !_textComponent.GetOrNull()) return;
    const float scale = ScaleCurve.Evaluate(1);
    for (int i = 0; i < _richTextAnimator->CharacterCount(); ++i) {
        if (!_richTextAnimator->IsVisible(i)) continue;
        _richTextAnimator->SetCharScale(i, {scale, scale, scale});
        _richTextAnimator->SetCharOffset(i, {0, 0, 0});
    }
}

}  // namespace Plazzo::UI::Common
