#pragma once
// Cloud save of the player's tracked stored values. Built so far: cloud save as it stands while it
// is not active, which is always until its settings (the designer's tracked keys and the remote
// switches) come with the cloud save: it never requests; Init only takes the loader hold's end as
// the moment late results are ignored; FetchUserData answers NotActivated once, in the next frame;
// DeleteUserData answers false at once (inactive cloud save deletes nothing); SyncUserData uploads
// nothing; the change listeners are kept and never called. The loader hold waits while IsRequesting. Main thread.
//
// A change listener receives the values the merge wrote, by entry key in the order they were
// written, and the outcome; the map is absent (nullptr) for a failure.

#include <string>

#include "sdk/cloud/CloudFetchStatus.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::Tools::Cloud {

class UserDataSynchronizer {
public:
    using ChangeMap = JsonDictionary;
    using ChangeListener = Internal::Listener<const ChangeMap*, CloudFetchStatus>;

    UserDataSynchronizer() = delete;

    // The early start-up step.
    static void Init();
    static bool IsActive() { return false; }
    static bool IsRequesting() { return _isRequesting; }
    static void SetIsRequesting(bool requesting) { _isRequesting = requesting; }
    static void LockUserData();

    static void FetchUserData(Internal::Listener<CloudFetchStatus> callback);
    static void DeleteUserData(Internal::Listener<bool> callback);
    // Uploads the changed tracked values when the cooldown rules allow (force: at once).
    static void SyncUserData(bool force);

    static void AddChangeListener(const ChangeListener& listener) { OnUserDataSet.Add(listener); }
    static void RemoveChangeListener(const ChangeListener& listener) { OnUserDataSet.Remove(listener); }
    static void AddPersistentChangeListener(const ChangeListener& listener) { OnUserDataSetPersistent.Add(listener); }
    static void RemovePersistentChangeListener(const ChangeListener& listener) {
        OnUserDataSetPersistent.Remove(listener);
    }

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static inline bool _isRequesting = false;
    static inline bool _lockUserData = false;
    static inline Internal::ListenerList<const ChangeMap*, CloudFetchStatus> OnUserDataSet;
    static inline Internal::ListenerList<const ChangeMap*, CloudFetchStatus> OnUserDataSetPersistent;
};

}  // namespace Velmo::Ostrel::Tools::Cloud
