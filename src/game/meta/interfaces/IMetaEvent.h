#pragma once
// Every meta event. The game reaches the events by walking MetaEventAdmin::MetaEvents and asking
// each whether it implements one of the small interfaces beside this one.

namespace ZuvodoRazidav::Meta::Interfaces {

class IMetaEvent {
public:
    virtual ~IMetaEvent() = default;
    // Once, right after all events exist.
    virtual void Initialize() {}
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
