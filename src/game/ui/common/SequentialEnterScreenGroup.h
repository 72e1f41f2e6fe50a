#pragma once
// The children of one parent sliding in from the right one after another, held by a screen as a
// plain value: InitializePositions records where each child belongs (the screen calls it when it
// initializes), EnterScreen replays the entry (on every show). Main thread.

#include <vector>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::Common {

class SequentialEnterScreenGroup {
public:
    // Without a parent, nothing. Otherwise every child of the parent in order with its local
    // position; a child that is not a UI rectangle logs an error naming its index and the parent
    // and takes no part. Children destroyed meanwhile are passed over by EnterScreen.
    void InitializePositions();
    // Every recorded child jumps Offset to the right of its place, then each slides home with
    // EnterTweenSettings, Interval seconds of scaled time after the one before; completes once
    // the last slide has started. Without a parent it completes at once.
    Platform::Task<> EnterScreen();

    // --- Designer settings ---
    float Offset() const { return Offset_; }
    void SetOffset(float offset) { Offset_ = offset; }
    void SetParent(Platform::Transform* parent) { Parent_ = parent; }
    void SetEnterTweenSettings(Kivo::Systems::TweenSystem::TweenSettings settings) { EnterTweenSettings_ = settings; }
    float Interval() const { return Interval_; }
    void SetInterval(float seconds) { Interval_ = seconds; }

private:
    float Offset_ = 450;
    Platform::Ref<Platform::Transform> Parent_;
    Kivo::Systems::TweenSystem::TweenSettings EnterTweenSettings_ = Kivo::Systems::TweenSystem::TweenSettings::Default();
    float Interval_ = 0.1f;

    std::vector<Platform::Ref<Platform::RectTransform>> _transforms;
    std::vector<Platform::Vector3> _startPositions;
};

}  // namespace ZuvodoRazidav::UI::Common
