#pragma once
// The SDK's hidden host object: one scene object named "Velmo.Ostrel.Core.BaseHostManager" that
// survives scene loads and carries the host component (the class the service locator gives for
// BaseHostManager, HostManagerPlaceholder on every platform here). It relays the engine's frame,
// focus, pause and quit callbacks to static listener lists, each listener called through SafeInvoke
// in the order added.
//
// Adding a listener makes the host first; removing one never does. Once the engine has destroyed
// the host, the next add makes a new one; the lists keep their listeners. Main thread only.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Core {

class BaseHostManager : public Platform::Component {
public:
    using Action = Tools::Internal::Action;
    using BoolListener = Tools::Internal::Listener<bool>;

    static void CreateInstance();
    // The host while it lives, else nullptr.
    static BaseHostManager* Instance();

    static void AddUpdateListener(const Action& listener);
    static void RemoveUpdateListener(const Action& listener);
    static void AddPauseListener(const BoolListener& listener);
    static void RemovePauseListener(const BoolListener& listener);
    static void AddFocusListener(const BoolListener& listener);
    static void RemoveFocusListener(const BoolListener& listener);
    static void AddQuitListener(const Action& listener);
    static void RemoveQuitListener(const Action& listener);

    static void InvokeOnUpdate();
    static void InvokeOnApplicationQuit();
    static void InvokeOnApplicationFocus(bool hasFocus);
    static void InvokeOnApplicationPause(bool paused);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

protected:
    void Update() override { InvokeOnUpdate(); }
    void OnApplicationFocus(bool hasFocus) override { InvokeOnApplicationFocus(hasFocus); }
    void OnApplicationQuit() override { InvokeOnApplicationQuit(); }
    // The pause relay belongs to the concrete host.

private:
    static inline Tools::Internal::ListenerList<> _OnUpdate;
    static inline Tools::Internal::ListenerList<bool> _OnApplicationPause;
    static inline Tools::Internal::ListenerList<> _OnApplicationQuit;
    static inline Tools::Internal::ListenerList<bool> _OnApplicationFocus;
    static Platform::Ref<BaseHostManager> _Instance;
};

}  // namespace Velmo::Ostrel::Core
