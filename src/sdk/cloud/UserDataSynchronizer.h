#pragma once
// Cloud save's facade (BaseUserDataSynchronizer.h does the work): what the SDK's start-up, the
// engine's adapters and the game call, and the listener lists. The synchronizer is made on first
// use through the service locator: UserDataSynchronizerAndroid on the simulated Android device, the
// inert placeholder elsewhere.
//
// A change listener receives the values the merge wrote, by entry key in the order they were
// written, and the outcome; the map is absent (nullptr) for a failure. The scene-scoped change list
// is emptied when a scene unloads; the lasting one and both version lists are not. A version
// listener added while a newer data version is known is called at once. Listeners are called
// isolated (ListenerControlExtensions::SafeInvoke), the scene-scoped list first. Main thread.

#include <string>

#include "platform/lang/DateTime.h"
#include "sdk/cloud/BaseUserDataSynchronizer.h"
#include "sdk/cloud/CloudFetchStatus.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/tools/JsonDictionary.h"

namespace Velmo::Ostrel::Tools::Cloud {

class UserDataSynchronizer {
public:
    using ChangeMap = JsonDictionary;
    using ChangeListener = Internal::Listener<const ChangeMap*, CloudFetchStatus>;
    using VersionListener = Internal::Action;

    UserDataSynchronizer() = delete;

    static BaseUserDataSynchronizer& Instance();

    // The early start-up step: late results are ignored from the loader hold's end on, and the
    // synchronizer starts when cloud save is active.
    static void Init();
    static void FetchUserData(Internal::Listener<CloudFetchStatus> callback) { Instance().FetchUserData(std::move(callback)); }
    static void SyncUserData(bool forced) { Instance().SyncUserData(forced); }
    static void DeleteUserData(Internal::Listener<bool> callback) { Instance().DeleteUserData(std::move(callback)); }
    static bool IsRequesting() { return Instance().IsRequesting(); }
    static void SetIsRequesting(bool requesting) { Instance().SetIsRequesting(requesting); }
    static bool IsActive() { return Instance().IsActive(); }
    static Platform::DateTime GetLastSaveDate() { return Instance().GetLastSaveDate(); }
    // The same, or the earliest date when no synchronizer was made.
    static Platform::DateTime LastSaveDate();
    static void LockUserData() { Instance().LockUserData(); }

    static void AddChangeListener(const ChangeListener& listener);
    static void RemoveChangeListener(const ChangeListener& listener) { OnUserDataSet.Remove(listener); }
    static void AddPersistentChangeListener(const ChangeListener& listener) { OnUserDataSetPersistent.Add(listener); }
    static void RemovePersistentChangeListener(const ChangeListener& listener) {
        OnUserDataSetPersistent.Remove(listener);
    }
    static void AddNewDataVersionDetectedListener(const VersionListener& listener);
    static void RemoveNewDataVersionDetectedListener(const VersionListener& listener) {
        OnNewDataVersionDetected.Remove(listener);
    }
    static void AddPersistentNewDataVersionDetectedListener(const VersionListener& listener);
    static void RemovePersistentNewDataVersionDetectedListener(const VersionListener& listener) {
        OnNewDataVersionDetectedPersistent.Remove(listener);
    }

    // One key's text in the platform's cloud; DeleteSpecificCloudData writes "{}" under it.
    static void FetchSpecificCloudData(const std::string& key, BaseUserDataSynchronizer::TextCallback onSuccess,
                                       BaseUserDataSynchronizer::Callback onEmpty,
                                       BaseUserDataSynchronizer::Callback onFail) {
        Instance().GetSpecificCloudData(key, std::move(onSuccess), std::move(onEmpty), std::move(onFail));
    }
    static void DeleteSpecificCloudData(const std::string& key, BaseUserDataSynchronizer::Callback onSuccess,
                                        BaseUserDataSynchronizer::Callback onFail) {
        Instance().SetSpecificCloudData(key, "{}", std::move(onSuccess), std::move(onFail));
    }

    // The change lists, then the version lists (the synchronizer's notifications).
    static void NotifyChange(const ChangeMap* changes, CloudFetchStatus status);
    static void NotifyVersion();

    // Back to a fresh process's state, the platform's storage included (tests run many in one process).
    static void ResetForTests();

private:
    static void EnsureSceneHook();

    static inline bool _sceneHookAdded = false;
    static inline Internal::ListenerList<const ChangeMap*, CloudFetchStatus> OnUserDataSet;
    static inline Internal::ListenerList<const ChangeMap*, CloudFetchStatus> OnUserDataSetPersistent;
    static inline Internal::ListenerList<> OnNewDataVersionDetected;
    static inline Internal::ListenerList<> OnNewDataVersionDetectedPersistent;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
