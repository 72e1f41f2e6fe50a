#pragma once
// An event with a per-session cancellation scope, renewed at every session start.

namespace ZuvodoRazidav::Meta::Interfaces {

class IMetaEventCycleOwner {
public:
    virtual ~IMetaEventCycleOwner() = default;
    virtual void Admin_NewCycle() = 0;
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
