/*
 * Runs timed steps of a stream from the frame update instead of blocking. Following the stream
 * with a number adds a listener; when the stream calls it, Step queues a wait, and AdvanceWaits
 * later ends that step. The queue may grow while it is being walked, which shapes the loop in
 * AdvanceWaits.
 */
#include "game/frameworkexample/ExampleStreamerClass.h"

#include <fmt/format.h>

#include <memory>

#include "framework/core/servicelocator/ContextExtensions.h"
#include "game/frameworkexample/ExampleModule.h"
#include "game/frameworkexample/ExampleStreams.h"
#include "platform/app/Debug.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/object/Listener.h"

namespace ZuvodoRazidav {

namespace Extensions = Velmo::Tamber::ServiceLocator::ContextExtensions;
using Velmo::Tamber::ServiceLocator::Stream;

Velmo::Tamber::ServiceLocator::TypeDescriptor ExampleStreamerClass::Descriptor() {
    return Velmo::Tamber::ServiceLocator::TypeDescriptor::For<ExampleStreamerClass>(
        std::string(Velmo::Tamber::Example::ExampleModule::Name));
}

void ExampleStreamerClass::Initialize() {
    FollowWithStep(0);
    FollowWithStep(1);
    // Steps 0 and 1 are already followed, so the counter stands at 1 and the first Space adds step
    // 2.
    _addedCounter += 1;
    Extensions::PlayStream<ExampleStream>(this, std::make_shared<ExampleStream>());
}

void ExampleStreamerClass::FollowWithStep(int diff) {
    // The number is captured by value, so each listener keeps its own after this call returns.
    Extensions::FollowStream<ExampleStream>(
        this, Platform::Listener<Stream&>("Step", [this, diff](Stream& stream) { Step(stream, diff); }), 0);
}

void ExampleStreamerClass::Step(Stream& stream, int diff) {
    Platform::Debug::Log(fmt::format("Stream started: {0}", diff));
    _waits.push_back(Wait{&stream, diff, 0, false});
}

void ExampleStreamerClass::Update() {
    // This runs whatever _paused says, so a wait already queued goes on counting during a pause.
    AdvanceWaits();
    using Platform::Input;
    using Platform::KeyCode;
    if (Input::GetKeyDown(KeyCode::Space)) {
        _addedCounter += 1;
        Platform::Debug::Log(fmt::format("Added stream: {0}", _addedCounter));
        FollowWithStep(_addedCounter);
    }
    if (Input::GetKeyDown(KeyCode::P)) {
        if (_paused) {
            Platform::Debug::Log("Unpaused stream");
            Extensions::UnpauseStream<ExampleStream>(this);
        } else {
            Platform::Debug::Log("Paused stream");
            Extensions::PauseStream<ExampleStream>(this);
        }
        _paused = !_paused;
    }
}

// A step that ends starts the next one inside End, which adds its wait behind this loop's end; it
// started in this frame, so it counts from the next one.
void ExampleStreamerClass::AdvanceWaits() {
    // The count is fixed before the loop and entries are reached by index, since a push_back
    // during End may move the vector's storage.
    const std::size_t count = _waits.size();
    std::size_t done = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The first visit only marks the wait and adds no time. With frames of 0.5 s after that,
        // the sixth addition reaches 3 and the step ends.
        if (!_waits[i].started) {
            _waits[i].started = true;
            continue;
        }
        _waits[i].sum += static_cast<float>(Platform::Time::DeltaTime());
        if (_waits[i].sum < 3) continue;
        Platform::Debug::Log(fmt::format("Stream finished: {0}", _waits[i].diff));
        Stream* stream = _waits[i].stream;
        // The pointer is copied out and cleared before End: null marks the entry for removal, and
        // the entry is not touched again once End may have moved it.
        _waits[i].stream = nullptr;
        ++done;
        stream->End();
    }
    for (std::size_t i = count; i < _waits.size(); ++i) _waits[i].started = true;
    // Removal waits until the loop is over, so that the indexes stay valid.
    if (done > 0)
        std::erase_if(_waits, [](const Wait& wait) { return wait.stream == nullptr; });
}

}  // namespace ZuvodoRazidav
