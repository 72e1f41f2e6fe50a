#pragma once
// The game service where the platform has none: never signed in, and a sign-in succeeds at once.

#include "sdk/core/tools/BaseGameCenterManager.h"

namespace Velmo::Ostrel::Tools {

class GameCenterManagerPlaceholder : public BaseGameCenterManager {
public:
    void AuthenticateInternal(const std::function<void()>& success, const std::function<void()>&) override {
        if (success) success();
    }
    bool IsAuthenticated() override { return false; }
};

}  // namespace Velmo::Ostrel::Tools
