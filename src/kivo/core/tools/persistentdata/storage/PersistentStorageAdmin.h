#pragma once
// Writes the changed disk values: all of them together, in one pass, when the application loses
// focus and every 150 seconds of scaled game time while it has focus. Nothing else starts a pass.
//
// One pass runs at a time. A focus loss that comes while one runs is logged as skipped and
// remembered, and one more pass runs as soon as the running one ends, so that a value changed
// after the running pass took its copy is not left unwritten (nothing is saved at quit).
//
// Static state for the process; the registry and the pass flag are guarded by one lock, since
// registration may come from any thread. Passes, the focus handler and the periodic loop run on
// the main thread.

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/persistentdata/storage/IDiskPersistent.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools::PersistentData::Storage {

class PersistentStorageAdmin {
public:
    // Load-time entry point, after the first scene loads: subscribes to the main focus event and
    // begins the periodic loop. Before it nothing is saved.
    static void Initialize();

    // Adds the value once (by identity); the list keeps registration order. Throws
    // ArgumentNullException("persistent") for nullptr.
    static void RegisterDiskPersistent(IDiskPersistent* persistent);
    // For a value that is destroyed: it leaves the list, so no pass reaches a dead object.
    static void UnregisterDiskPersistent(IDiskPersistent* persistent);

    // One save pass over every dirty registered value. Never fails: failures are logged.
    static Platform::Task<> SaveAllDirty();

    // Tests only: back to the state before the first use (empty list, no focus, no pass, no
    // periodic loop, unsubscribed from the focus event).
    static void ResetForTests();

private:
    static const Logging::DomainLogger& Logger();

    static void OnApplicationFocusChanged(bool hasFocus);
    static Platform::Task<> StartPeriodicSaveLoop();
};

}  // namespace Kivo::Core::Tools::PersistentData::Storage
