#pragma once
// The game-service sign-in, from one service object made on first use (GameCenterManagerAndroid
// on Android, GameCenterManagerPlaceholder elsewhere). Authenticate answers AlreadyAuthenticated
// when signed in, else Success or Fail as the service's sign-in ends; the callback is called
// through SafeInvoke. Offered to the app; the SDK does not call it. Main thread.

#include "sdk/core/tools/BaseGameCenterManager.h"
#include "sdk/core/tools/GameCenterAuthResult.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools {

class GameCenterManager {
public:
    GameCenterManager() = delete;

    static BaseGameCenterManager& Instance();
    static void Authenticate(const Internal::Listener<GameCenterAuthResult>& callback);
    static bool IsAuthenticated() { return Instance().IsAuthenticated(); }

    // A fresh process: the service is made again at the next use.
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::Tools
