/*
 * Builds one sub-tween per usable entry of a field and forwards each later call to all of them.
 * The list is filled in the constructor and then held through a pointer to const, so its
 * membership is fixed, while the sub-tweens themselves stay mutable.
 */
#include "kivo/systems/tweensystem/tweens/SequenceTween.h"

#include <algorithm>

#include "kivo/systems/tweensystem/tweens/SequenceTweenField.h"

namespace Kivo::Systems::TweenSystem::Tweens {

SequenceTween::SequenceTween(const SequenceTweenField& field, Platform::Object* target, std::source_location caller)
    : _tweenDebugInformation(caller) {
    auto tweens = std::make_shared<Tweens>();
    bool hasTarget = Platform::Object::IsValid(target);
    for (const SequenceTweenField::TweenDataField& entry : field.Tweens_) {
        if (!entry.TweenField_) continue;
        std::shared_ptr<ITween> tween = hasTarget ? entry.TweenField_->CreateTweenWithTarget(target, {}, {}, caller)
                                                  : entry.TweenField_->CreateTween({}, {}, caller);
        if (!tween) continue;
        // Delays are not counted: durations 1 and 3 give 3, even if the second also waits 2 before
        // it starts.
        _duration = std::max(_duration, tween->Duration());
        tweens->push_back(std::move(tween));
    }
    _tweens = std::move(tweens);
}

const SequenceTween::Tweens& SequenceTween::All() const {
    static const Tweens none;
    return _tweens ? *_tweens : none;
}

void SequenceTween::Initialize() {
    for (const auto& tween : All()) tween->Initialize();
}

bool SequenceTween::Update() {
    bool allFinished = true;
    // Update stands left of && so that it runs even when an earlier sub-tween is unfinished;
    // swapped, the short circuit would skip it.
    for (const auto& tween : All()) allFinished = tween->Update() && allFinished;
    return allFinished;
}

void SequenceTween::SetTarget(Platform::Object* target) {
    for (const auto& tween : All()) tween->SetTarget(target);
}

void SequenceTween::SetDelay(float delay) {
    // Shifts add up over repeated calls and keep the stagger: delays 0 and 0.5 shifted by 2 become
    // 2 and 2.5.
    for (const auto& tween : All()) tween->SetDelay(tween->Delay() + delay);
}

void SequenceTween::SetStart() {
    for (const auto& tween : All()) tween->SetStart();
}

void SequenceTween::SetEnd() {
    for (const auto& tween : All()) tween->SetEnd();
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
