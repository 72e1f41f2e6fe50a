#pragma once
// Several tweens played at the same time as one: every sub-tween is updated every frame, each
// with its own delay, and the sequence finishes in the first frame in which all of them report
// finished (finished ones keep being updated and hold their end state). Copies share the same
// sub-tweens.

#include <memory>
#include <source_location>
#include <vector>

#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class SequenceTweenField;

class SequenceTween final : public ITween {
public:
    SequenceTween() = default;
    // One tween per entry of the field, for the target when it exists (else each entry's own);
    // entries that make no tween are left out. The sub-tweens carry the caller's information.
    SequenceTween(const SequenceTweenField& field, Platform::Object* target,
                  std::source_location caller = std::source_location::current());

    void Initialize() override;
    bool Update() override;
    void SetTarget(Platform::Object* target) override;
    // The longest sub-tween's duration.
    float Duration() const override { return _duration; }
    float Delay() const override { return 0; }
    // Adds the delay to each sub-tween's own.
    void SetDelay(float delay) override;
    void SetStart() override;
    void SetEnd() override;
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    using Tweens = std::vector<std::shared_ptr<ITween>>;

    // Empty in the pool's zero value.
    const Tweens& All() const;

    std::shared_ptr<const Tweens> _tweens;
    float _duration = 0;
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
