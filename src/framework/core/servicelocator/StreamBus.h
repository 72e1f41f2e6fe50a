#pragma once
// A context's stream bus: at most one payload runs per stream type. Play makes a payload its type's
// current one (a type that has one keeps it and leaves the new payload untouched); Stop ends the
// run and, unless the stream type is for multiple use, drops its listeners; Pause and Unpause mark
// the current payload. (Stepping the payload from listener to listener comes with the stream bus.)

#include <memory>
#include <type_traits>
#include <unordered_map>

#include "framework/core/servicelocator/Bus.h"
#include "framework/core/servicelocator/Stream.h"

namespace Velmo::Tamber::ServiceLocator {

class StreamBus : public Bus<Stream, IStream> {
public:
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
    std::unordered_map<TypeId, std::shared_ptr<Stream>> _streamPayloads;
};

}  // namespace Velmo::Tamber::ServiceLocator
