#pragma once
// Reveals a text letter by letter: after a starting delay each visible letter pops in on the
// scale curve, one letter interval after the one before, optionally placed on an arc. Plays by
// itself when enabled unless manual; Stop leaves every letter at its final scale. The reveal
// starts at the end of the frame Play is called in. Main thread.

#include <memory>
#include <string>

#include "platform/math/AnimationCurve.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCharacterAnimator.h"

namespace Plazzo::UI::Common {

class TextRevealAnimation : public Platform::Component {
public:
    void Play();
    void Stop();
    bool IsPlaying() const { return _pending || _running; }
    int VisibleCharTotal() const { return _visibleCharTotal; }

    static Platform::AnimationCurve DefaultScaleCurve();

    // --- Designer settings ---
    void SetIsManual(bool manual) { IsManual_ = manual; }
    void SetUseArc(bool useArc, float height = 40, float tiltDegrees = 0) {
        UseArc_ = useArc;
        ArcHeight_ = height;
        ArcTilt_ = tiltDegrees;
    }
    float StartingDelay = 0.9f;
    float LetterInterval = 0.04f;
    float SingleCharDuration = 0.8f;
    Platform::AnimationCurve ScaleCurve = DefaultScaleCurve();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void LateUpdate() override;

private:
    void Begin();
    void SetAlpha(float alpha);
    void PlaceOnArc(int index);

    bool IsManual_ = false;
    bool UseArc_ = false;
    float ArcHeight_ = 40;
    float ArcTilt_ = 0;

    Platform::Ref<Platform::UI::Text> _textComponent;
    std::unique_ptr<Platform::UI::TextCharacterAnimator> _richTextAnimator;
    std::string _fullText;
    int _visibleCharTotal = 0;
    bool _pending = false;
    bool _running = false;
    float _elapsed = 0;
};

}  // namespace Plazzo::UI::Common
