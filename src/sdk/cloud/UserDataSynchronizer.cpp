/*
 * Routes the static facade to one synchronizer held in a slot and keeps the listener lists apart
 * from it, so a change listener can be added without making the synchronizer. Results come back
 * through NotifyChange and NotifyVersion, which run through the lists.
 */
#include "sdk/cloud/UserDataSynchronizer.h"

#include "platform/scene/SceneManager.h"
#include "sdk/cloud/UserDataSynchronizerAndroid.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/ServiceSlot.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools::Cloud {

namespace {
using Internal::ListenerControlExtensions;

// A function-local static is built on the first call, so static initialisation order in other
// units does not matter.
Core::Internal::ServiceSlot<BaseUserDataSynchronizer>& Slot() {
    static Core::Internal::ServiceSlot<BaseUserDataSynchronizer> slot;
    return slot;
}
}  // namespace

BaseUserDataSynchronizer& UserDataSynchronizer::Instance() { return Slot().Get(); }

void UserDataSynchronizer::Init() {
    EnsureSceneHook();
    Core::Internal::Initializer::AddLoaderHoldCompletedListener({"LockUserData", &UserDataSynchronizer::LockUserData});
    Instance().CheckRequirementsAndInit();
}

Platform::DateTime UserDataSynchronizer::LastSaveDate() {
    // Exists is asked first because Instance would make the synchronizer just to read a date.
    return Slot().Exists() ? Instance().GetLastSaveDate() : Platform::DateTime();
}

void UserDataSynchronizer::AddChangeListener(const ChangeListener& listener) {
    EnsureSceneHook();
    OnUserDataSet.Add(listener);
}

void UserDataSynchronizer::AddNewDataVersionDetectedListener(const VersionListener& listener) {
    // Added before the direct call, so a listener that removes itself during that call stays
    // removed.
    OnNewDataVersionDetected.Add(listener);
    if (Instance().NewDataVersionDetected() == true) ListenerControlExtensions::SafeInvoke(listener);
}

void UserDataSynchronizer::AddPersistentNewDataVersionDetectedListener(const VersionListener& listener) {
    OnNewDataVersionDetectedPersistent.Add(listener);
    if (Instance().NewDataVersionDetected() == true) ListenerControlExtensions::SafeInvoke(listener);
}

void UserDataSynchronizer::NotifyChange(const ChangeMap* changes, CloudFetchStatus status) {
    ListenerControlExtensions::SafeInvoke(OnUserDataSet, changes, status);
    ListenerControlExtensions::SafeInvoke(OnUserDataSetPersistent, changes, status);
}

void UserDataSynchronizer::NotifyVersion() {
    ListenerControlExtensions::SafeInvoke(OnNewDataVersionDetected);
    ListenerControlExtensions::SafeInvoke(OnNewDataVersionDetectedPersistent);
}

void UserDataSynchronizer::EnsureSceneHook() {
    // One hook is enough: a second would only clear the list again. Init and AddChangeListener
    // both come here, so the hook is in place whichever runs first.
    if (_sceneHookAdded) return;
    _sceneHookAdded = true;
    Platform::SceneManager::Current().SceneUnloaded.Add([](Platform::Scene&) { OnUserDataSet.Clear(); });
}

void UserDataSynchronizer::ResetForTests() {
    _sceneHookAdded = false;
    OnUserDataSet.Clear();
    OnUserDataSetPersistent.Clear();
    OnNewDataVersionDetected.Clear();
    OnNewDataVersionDetectedPersistent.Clear();
    // The Android slots are static and outlive the synchronizer, so resetting Slot alone would
    // leave them busy.
    UserDataSynchronizerAndroid::ResetForTests();
    Slot().Reset();
}

}  // namespace Velmo::Ostrel::Tools::Cloud
