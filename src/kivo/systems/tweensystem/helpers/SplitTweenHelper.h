#pragma once
// Divides one normalised time into two parts: the first a/(a+b) of the time covers 0 to the split
// position, the rest covers the split position to 1. Two zero durations give no number.

namespace Kivo::Systems::TweenSystem::Helpers {

class SplitTweenHelper {
public:
    SplitTweenHelper(float splitPos, float firstDuration, float secondDuration)
        : _firstMultiplier(0), _secondMultiplier(0), _moveDurationT(firstDuration / (firstDuration + secondDuration)),
          _splitPos(splitPos) {
        _firstMultiplier = splitPos / _moveDurationT;
        _secondMultiplier = (1 - splitPos) / (secondDuration / (firstDuration + secondDuration));
    }

    float GetAdjustedT(float t) const {
        if (t < _moveDurationT) return _firstMultiplier * t;
        return (t - _moveDurationT) * _secondMultiplier + _splitPos;
    }
    bool IsFirstPart(float t) const { return t < _moveDurationT; }

private:
    float _firstMultiplier;
    float _secondMultiplier;
    float _moveDurationT;
    float _splitPos;
};

}  // namespace Kivo::Systems::TweenSystem::Helpers
