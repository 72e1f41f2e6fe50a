#pragma once
// The games manager's answer to a sign-in or a signed-in query: 0 when signed in, else a failure
// code.

#include "platform/android/PlayGamesManager.h"
#include "sdk/android/JavaCallbackProxy.h"

namespace Velmo::Ostrel::Android {

class AuthenticationCallback final : public JavaCallbackProxy<int> {
public:
    explicit AuthenticationCallback(Callback callback)
        : JavaCallbackProxy(Platform::PlayGamesManager::AuthenticationCallback, "onAuthenticationComplete",
                            std::move(callback)) {}
};

}  // namespace Velmo::Ostrel::Android
