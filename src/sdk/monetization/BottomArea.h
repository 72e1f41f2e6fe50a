#pragma once
// The screen area kept under the game's UI for the banner, and its listeners: a listener of the
// area takes the safe-area height and the banner's height, both relative to the screen height;
// the persistent list survives scene changes and is not called by TriggerVisibilityChanged.
//
// Built so far: no bottom area is ever made, so RelativeSafeHeight is 0, the listener lists are
// kept but called only by TriggerVisibilityChanged, and the close-button listeners, which need the
// area, are refused with NullReferenceException. The area itself, its activation and deactivation
// come with the banner's bottom area. Main thread.

#include "platform/object/Listener.h"
#include "platform/object/ListenerList.h"

namespace Velmo::Ostrel::Monetization {

class BottomArea {
public:
    using AreaListener = Platform::Listener<float, float>;

    BottomArea() = delete;

    // 0 while no bottom area exists.
    static float RelativeSafeHeight();

    static void AddListener(const AreaListener& listener);
    static void RemoveListener(const AreaListener& listener);
    static void AddPersistentListener(const AreaListener& listener);
    static void RemovePersistentListener(const AreaListener& listener);
    // NullReferenceException while no bottom area exists.
    static void AddCloseButtonListener(const Platform::Action& listener);
    static void RemoveCloseButtonListener(const Platform::Action& listener);

    // Writes "TriggerVisibilityChanged" to the engine console and calls the non-persistent
    // listeners with (0, 0), each alone (ListenerControlExtensions).
    static void TriggerVisibilityChanged();

    // Forgets every listener, for a test's fresh process.
    static void ResetForTests();

private:
    static inline Platform::ListenerList<float, float> _listeners;
    static inline Platform::ListenerList<float, float> _persistentListeners;
};

}  // namespace Velmo::Ostrel::Monetization
