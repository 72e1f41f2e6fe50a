#pragma once
// A context's stream bus: at most one payload runs per stream type, and it goes from listener to
// listener, each called when the one before it calls End on the payload.
//
//   Play         a type that has a current payload keeps it and leaves the new one untouched;
//                else the payload becomes the type's current one, Playing, with no listener called
//                yet, and its first step starts
//   a step       the listener with the lowest key not called yet in this run (so one that follows
//                during a run is called later in it, even below keys already called; one that
//                unfollows before its turn is skipped), through the safe invocation; with none
//                left the stream is Finished, is no longer current and, unless it is for multiple
//                use, its type loses its listeners
//   End          Playing: the next step; Paused: nothing; PendingPause: Paused; any other state:
//                StreamStateException. It acts on the type's current payload on this bus, if any
//   Pause        a Playing stream becomes PendingPause: the running step goes on, the next does
//                not start
//   Unpause      Paused: Playing and the next step; PendingPause: Playing (the stream goes on when
//                the running step ends)
//   Stop         the stream is no longer current (its state stays) and, unless it is for multiple
//                use, its type loses its listeners
//
// A listener may call End before it returns: the next listener is then called from within it. A
// listener that throws is reported and leaves its stream waiting in its step. A type without a
// listener map of its own (a linked interface) finishes at once. End after the bus is gone does
// nothing. Main thread only.

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "framework/core/servicelocator/Bus.h"
#include "framework/core/servicelocator/Stream.h"

namespace Velmo::Tamber::ServiceLocator {

class StreamBus : public Bus<Stream, IStream> {
public:
    StreamBus();
    ~StreamBus() override;

    // A null payload is refused with ArgumentNullException.
    template <typename TStream>
    void Play(std::shared_ptr<TStream> payload) {
        static_assert(std::is_base_of_v<Stream, TStream>, "a stream derives from Stream");
        Play(TypeId::Of<TStream>(), std::move(payload));
    }
    void Play(const TypeId& type, std::shared_ptr<Stream> payload);
    void Stop(const TypeId& type);
    void Pause(const TypeId& type);
    void Unpause(const TypeId& type);

    // The type's current payload, or none.
    std::shared_ptr<Stream> GetPayload(const TypeId& type) const;

private:
    void ContinueWithNext(const TypeId& type);
    void PlayNext(const TypeId& type, const std::shared_ptr<Stream>& payload);
    void Finish(const TypeId& type, Stream& payload);

    std::unordered_map<TypeId, std::shared_ptr<Stream>> _streamPayloads;
    // Lets a payload's End find out whether the bus still exists.
    std::shared_ptr<StreamBus*> _self;
};

}  // namespace Velmo::Tamber::ServiceLocator
