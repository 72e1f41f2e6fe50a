#pragma once
// The service behind GameCenterManager: the platform's game-service sign-in.

#include <functional>

#include "sdk/core/internal/ReflectedObject.h"

namespace Velmo::Ostrel::Tools {

class BaseGameCenterManager : public Core::Internal::ReflectedObject {
public:
    virtual void AuthenticateInternal(const std::function<void()>& success, const std::function<void()>& failure) = 0;
    virtual bool IsAuthenticated() = 0;

protected:
    BaseGameCenterManager() = default;
};

}  // namespace Velmo::Ostrel::Tools
