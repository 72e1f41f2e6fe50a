#pragma once
// Registration made while admin mode is off is not lost: the first attempt subscribes once to the
// SDK's admin-activated event, which then has every live context scan its components again. The
// flag is never cleared and the listener never removed.

namespace Velmo::Tamber::Admin {

class TamberAdminLateRegistry {
public:
    TamberAdminLateRegistry() = delete;

    static void AddAdminListener();
    static void AdjustAllAdminAttributes();
    static bool IsAdminListenerAdded() { return _IsAdminListenerAdded; }

    static void ResetForTests() { _IsAdminListenerAdded = false; }

private:
    static inline bool _IsAdminListenerAdded = false;
};

}  // namespace Velmo::Tamber::Admin
