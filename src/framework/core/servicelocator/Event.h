#pragma once

namespace Velmo::Tamber::ServiceLocator {

// The marker of every event payload; an interface derived from it (virtually, as the payload base
// derives from it) names a group of event types that a listener can follow at once.
class IEvent {
public:
    virtual ~IEvent() = default;
};

// The base of every event payload: one class per event channel.
class Event : public virtual IEvent {};

}  // namespace Velmo::Tamber::ServiceLocator
