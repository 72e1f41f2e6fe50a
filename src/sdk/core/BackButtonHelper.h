#pragma once
// Turns the Android back key (the engine's Escape key) into one listener call: with a listener
// set, each frame in which the key went down calls it through SafeInvoke. One listener at a time;
// setting another replaces it. In an AppStore build setting a listener does nothing. Main thread.

#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel {

class BackButtonHelper {
public:
    BackButtonHelper() = delete;

    static void SetBackButtonListener(const Tools::Internal::Action& listener);
    // Drops the listener and stops listening to the host's frames.
    static void Clear();
    // The frame step, an update listener of the host while listening.
    static void OnUpdate();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static inline Tools::Internal::Action _OnBackButtonPressed;
    static inline bool _IsListening = false;
};

}  // namespace Velmo::Ostrel
