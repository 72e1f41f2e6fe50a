#pragma once
// An event that runs something after an interstitial was shown, before the caller goes on.

#include "platform/task/Task.h"

namespace ZuvodoRazidav::Meta::Interfaces {

class IPostAdRoutine {
public:
    virtual ~IPostAdRoutine() = default;
    virtual Platform::Task<> RunPostAd() = 0;
};

}  // namespace ZuvodoRazidav::Meta::Interfaces
