/*
 * Connects the static facade to its one service object and to the listener state that
 * BaseQuickActionManager holds statically.
 */
#include "sdk/core/tools/QuickActionManager.h"

#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools {

namespace {
Core::Internal::ServiceSlot<Internal::BaseQuickActionManager>& Slot() {
    static Core::Internal::ServiceSlot<Internal::BaseQuickActionManager> slot;
    return slot;
}
}  // namespace

Internal::BaseQuickActionManager& QuickActionManager::Instance() { return Slot().Get(); }

void QuickActionManager::AddQuickActionListener(const IntentListener& callback) {
    // The replay comes before Add, and an empty callback or an unset LastIntent skips it.
    if (callback && Internal::BaseQuickActionManager::LastIntent)
        Internal::ListenerControlExtensions::SafeInvoke(callback, Internal::BaseQuickActionManager::LastIntent);
    Internal::BaseQuickActionManager::OnQuickActionReceived.Add(callback);
}

// Both are reset because LastIntent and the listeners live outside the service object.
void QuickActionManager::ResetForTests() {
    Slot().Reset();
    Internal::BaseQuickActionManager::ResetForTests();
}

}  // namespace Velmo::Ostrel::Tools
