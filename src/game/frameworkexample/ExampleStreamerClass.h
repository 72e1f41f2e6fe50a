#pragma once
// Plays the example stream: each step logs its start, waits 3 seconds of game time from the next
// frame on, logs its end and ends. Space adds a step, P pauses or unpauses the stream.

#include <vector>

#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/Stream.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav {

class ExampleStreamerClass : public Platform::Component, public Velmo::Tamber::ServiceLocator::IInitializable {
public:
    static Velmo::Tamber::ServiceLocator::TypeDescriptor Descriptor();

    void Initialize() override;
    void Update() override;

private:
    // A step's wait: the time summed so far, counted from the frame after the step started.
    struct Wait {
        Velmo::Tamber::ServiceLocator::Stream* stream;
        int diff;
        float sum;
        bool started;
    };

    void FollowWithStep(int diff);
    void Step(Velmo::Tamber::ServiceLocator::Stream& stream, int diff);
    void AdvanceWaits();

    // Nothing reads it.
    [[maybe_unused]] int _counter = 0;
    int _addedCounter = 0;
    bool _paused = false;
    std::vector<Wait> _waits;
};

}  // namespace ZuvodoRazidav
