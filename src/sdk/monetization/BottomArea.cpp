#include "sdk/monetization/BottomArea.h"

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Monetization {

namespace {
[[noreturn]] void NoArea() { throw Platform::NullReferenceException("There is no bottom area for a close button."); }
}  // namespace

float BottomArea::RelativeSafeHeight() { return 0; }

void BottomArea::AddListener(const AreaListener& listener) { _listeners.Add(listener); }

void BottomArea::RemoveListener(const AreaListener& listener) { _listeners.Remove(listener); }

void BottomArea::AddPersistentListener(const AreaListener& listener) { _persistentListeners.Add(listener); }

void BottomArea::RemovePersistentListener(const AreaListener& listener) { _persistentListeners.Remove(listener); }

void BottomArea::AddCloseButtonListener(const Platform::Action&) { NoArea(); }

void BottomArea::RemoveCloseButtonListener(const Platform::Action&) { NoArea(); }

void BottomArea::TriggerVisibilityChanged() {
    Platform::Debug::Log("TriggerVisibilityChanged");
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_listeners, 0.0f, 0.0f);
}

void BottomArea::ResetForTests() {
    _listeners.Clear();
    _persistentListeners.Clear();
}

}  // namespace Velmo::Ostrel::Monetization
