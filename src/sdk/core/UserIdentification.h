#pragma once
// The player's identity: one service object (BaseUserIdentification.h) made on first use (the
// platform's, UserIdentificationPlaceholder where there is none) and the listeners told, through
// SafeInvoke, the id and whether it is verified each time it is set. The early start-up step Init
// adds a listener that ends the request whenever it is told, resolves the id and starts following
// the sign-in state. The loader hold waits while IsRequesting. Main thread.

#include <string>

#include "sdk/core/BaseUserIdentification.h"
#include "sdk/core/tools/AuthStatus.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Core {

class UserIdentification {
public:
    using IdListener = Tools::Internal::Listener<std::string, bool>;

    UserIdentification() = delete;

    static BaseUserIdentification& Instance();

    static void Init();
    static std::string GetID() { return Instance().ID(); }
    static bool IsVerified() { return Instance().IsVerified(); }
    static bool IsRequesting() { return Instance().IsRequesting(); }
    static void SetIsRequesting(bool requesting) { Instance().SetIsRequesting(requesting); }
    static Tools::AuthStatus GetAuthStatus() { return Instance().UserAuthStatus(); }
    static void Authenticate(Tools::Internal::Listener<bool> callback) { Instance().Authenticate(std::move(callback)); }

    static void AddUserIDListener(const IdListener& listener) { OnUserIDSet.Add(listener); }
    static void RemoveUserIDListener(const IdListener& listener) { OnUserIDSet.Remove(listener); }
    static void ResetUserIDListeners() { OnUserIDSet.Clear(); }
    // Tells every listener (id, verified), each isolated.
    static void InvokeUserIDSet(const std::string& id, bool verified);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static inline Tools::Internal::ListenerList<std::string, bool> OnUserIDSet;
};

}  // namespace Velmo::Ostrel::Core
