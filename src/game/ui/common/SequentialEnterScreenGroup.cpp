/*
 * A staggered slide-in is replayed from positions recorded beforehand. InitializePositions fills
 * two parallel lists, and EnterScreen works from copies of them, so before the first recording
 * there is nothing to move.
 */
#include "game/ui/common/SequentialEnterScreenGroup.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "platform/scene/GameObject.h"
#include "platform/task/DelayAwaiter.h"

namespace ZuvodoRazidav::UI::Common {

void SequentialEnterScreenGroup::InitializePositions() {
    // Clearing first lets a repeated call record afresh instead of listing children twice.
    _transforms.clear();
    _startPositions.clear();
    if (!Parent_.IsSet()) return;
    Platform::Transform& parent = *Parent_;
    int index = 0;
    for (Platform::Transform* child : parent.Children()) {
        if (auto* rect = dynamic_cast<Platform::RectTransform*>(child)) {
            // Both lists grow together, so one index always finds a child and its place.
            _transforms.emplace_back(rect);
            _startPositions.push_back(rect->LocalPosition());
        } else {
            Kivo::Core::Logging::KivoLogger::Error(
                fmt::format("Child {0} of {1} is not a RectTransform.", index, parent.GetGameObject()->Name()),
                parent.GetGameObject());
        }
        // Skipped children count too, so the logged index matches the parent's own order.
        ++index;
    }
}

Platform::Task<> SequentialEnterScreenGroup::EnterScreen() {
    if (!Parent_.IsSet()) co_return;
    // The screen holding the group may go while the entry waits: the frame keeps its own copies.
    const std::vector<Platform::Ref<Platform::RectTransform>> transforms = _transforms;
    const std::vector<Platform::Vector3> positions = _startPositions;
    const Kivo::Systems::TweenSystem::TweenSettings settings = EnterTweenSettings_;
    const float interval = Interval_;
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        Platform::Vector3 start = positions[i];
        // The offset is added to the recorded place, not the current one, so replays never drift:
        // a place at x = 100 with Offset 450 starts at 550.
        start.x += Offset_;
        if (transforms[i]) transforms[i]->SetLocalPosition(start);
    }
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        // Checked again because a child may be destroyed during the waits; its interval still
        // passes.
        if (transforms[i])
            Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions::TweenPosition(
                Platform::Ref<Platform::Transform>(transforms[i].Get()), positions[i], settings);
        // No wait follows the last child: three children at 0.1 s start at about 0, 0.1 and 0.2 s.
        if (i + 1 < transforms.size()) co_await Platform::Delay(interval);
    }
}

}  // namespace ZuvodoRazidav::UI::Common
