/*
 * Saves registered values that report themselves dirty, in passes started by a loss of focus or by
 * a timer. SaveAllDirty drives a pass: TryBeginPass claims _saveInProgress and copies the dirty
 * list, SavePass starts and awaits the saves, and ContinueWithRequestedPass either supplies a
 * fresh copy for another round or gives the flag up. SaveLock is held only while the list and
 * flags are handled, not while saves are started or awaited. The steps share one AdminState,
 * reached through State().
 */
#include "kivo/core/tools/persistentdata/storage/PersistentStorageAdmin.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <source_location>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"
#include "kivo/core/tools/persistentdata/storage/PersistentStorageConsts.h"
#include "platform/object/Exceptions.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace Kivo::Core::Tools::PersistentData::Storage {

namespace {

using Logging::CallerLocation;
using Logging::KivoLogger;
using DirtyList = std::vector<IDiskPersistent*>;

struct AdminState {
    std::mutex SaveLock;
    // Guarded by SaveLock: the list, the test-and-set of _saveInProgress and _passRequested.
    DirtyList DiskPersistents;
    // False until a focus event reports true, so periodic ticks before that event save nothing.
    std::atomic<bool> _hasFocus{false};
    // Written under SaveLock, but atomic because the periodic loop also reads it without the lock.
    std::atomic<bool> _saveInProgress{false};
    // A focus loss came while a pass ran: one more pass follows it.
    bool _passRequested = false;
    std::optional<Platform::CancellationTokenSource> _periodicSaveCts;
};

// Made on first use and never destroyed: values may register during static initialisation and
// saves may still finish while the process exits.
AdminState& State() {
    static auto* state = new AdminState();
    return *state;
}

// Under SaveLock.
DirtyList CopyDirty(const AdminState& state) {
    DirtyList dirty;
    // IsDirty runs with SaveLock held, so an implementation must not register or unregister a
    // value from inside it: std::mutex cannot be locked twice by one thread.
    for (IDiskPersistent* persistent : state.DiskPersistents)
        if (persistent->IsDirty()) dirty.push_back(persistent);
    return dirty;
}

CallerLocation Caller(std::string_view member, const std::source_location& here) {
    return CallerLocation{member, here.file_name(), static_cast<int>(here.line())};
}

void LogFailure(std::string_view message, const std::exception_ptr& failure, const CallerLocation& caller) {
    // An exception_ptr can only be inspected by rethrowing it. Anything not derived from
    // std::exception is still logged, but without details.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        KivoLogger::Error(message, nullptr, std::nullopt, &e, caller);
    } catch (...) {
        KivoLogger::Error(message, nullptr, std::nullopt, nullptr, caller);
    }
}

// Takes the pass, or remembers that one was asked for while another runs.
bool TryBeginPass(DirtyList& dirty, const Logging::DomainLogger& logger) {
    AdminState& state = State();
    std::lock_guard lock(state.SaveLock);
    if (state._saveInProgress) {
        logger.Info("Save already in progress, skipping");
        state._passRequested = true;
        return false;
    }
    // The flag and the copy are set under one lock, so two callers cannot both start a pass.
    state._saveInProgress = true;
    dirty = CopyDirty(state);
    return true;
}

// At the end of a pass: takes a fresh copy when a pass was asked for meanwhile, else ends.
bool ContinueWithRequestedPass(DirtyList& dirty) {
    AdminState& state = State();
    std::lock_guard lock(state.SaveLock);
    if (!state._passRequested) {
        // Cleared under the same lock that found no request. A caller arriving later finds the
        // flag down and starts its own pass, so no request falls between the two.
        state._saveInProgress = false;
        return false;
    }
    // Requests are not counted: three that arrive during one pass lead to a single further pass.
    // _saveInProgress stays set throughout.
    state._passRequested = false;
    dirty = CopyDirty(state);
    return true;
}

// Turns an exception thrown while a save is being started into a failed task, so that SavePass
// still starts the remaining saves and meets the error when it awaits this one.
Platform::Task<bool> BeginSave(IDiskPersistent* persistent) {
    try {
        return persistent->SaveToDisk();
    } catch (...) {
        return Platform::Task<bool>::FromException(std::current_exception());
    }
}

// Every save is handed off before the first is awaited, so their writers run together.
Platform::Task<> SavePass(DirtyList dirty, const Logging::DomainLogger& logger) {
    if (dirty.empty()) {
        logger.Info("No dirty persistents to save");
        co_return;
    }
    logger.Info(fmt::format("Saving {0} dirty persistent(s) to disk", dirty.size()));
    std::vector<Platform::Task<bool>> saves;
    saves.reserve(dirty.size());
    for (IDiskPersistent* persistent : dirty) saves.push_back(BeginSave(persistent));
    std::size_t failed = 0;
    std::exception_ptr error;
    // Each save is awaited even after one has failed. Only the first exception is kept; a result
    // of false is counted instead.
    for (const Platform::Task<bool>& save : saves) {
        try {
            if (!co_await save) ++failed;
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    // An exception takes the place of the summary below, and SaveAllDirty logs it.
    if (error) std::rethrow_exception(error);
    // With five saves of which two return false, the warning reads "Saved 3 of 5 dirty
    // persistents; 2 failed".
    if (failed == 0) {
        logger.Info("All dirty persistents saved successfully");
    } else {
        logger.Warning(fmt::format("Saved {0} of {1} dirty persistents; {2} failed", saves.size() - failed,
                                   saves.size(), failed));
    }
}

}  // namespace

const Logging::DomainLogger& PersistentStorageAdmin::Logger() {
    static const Logging::DomainLogger logger("PersistentStorageAdmin", Platform::Color{0.3f, 0.7f, 0.9f, 1.0f});
    return logger;
}

void PersistentStorageAdmin::Initialize() {
    Logger().Info("Initializing PersistentStorageAdmin");
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Add(&OnApplicationFocusChanged);
    StartPeriodicSaveLoop().Forget();
}

void PersistentStorageAdmin::RegisterDiskPersistent(IDiskPersistent* persistent) {
    if (!persistent) throw Platform::ArgumentNullException("persistent");
    AdminState& state = State();
    std::size_t total = 0;
    {
        std::lock_guard lock(state.SaveLock);
        DirtyList& list = state.DiskPersistents;
        // A repeated registration ends here without a log line, and the list stays free of
        // duplicates.
        if (std::find(list.begin(), list.end(), persistent) != list.end()) return;
        list.push_back(persistent);
        // Read under the lock, since another thread may change the list before the line is logged.
        total = list.size();
    }
    Logger().Info(fmt::format("Registered disk persistent (total: {0})", total));
}

void PersistentStorageAdmin::UnregisterDiskPersistent(IDiskPersistent* persistent) {
    AdminState& state = State();
    std::lock_guard lock(state.SaveLock);
    // A pointer that is not in the list, nullptr included, changes nothing.
    std::erase(state.DiskPersistents, persistent);
}

Platform::Task<> PersistentStorageAdmin::SaveAllDirty() {
    DirtyList dirty;
    if (!TryBeginPass(dirty, Logger())) co_return;
    do {
        // The catch sits inside the loop so that a failed pass still reaches
        // ContinueWithRequestedPass. If the exception left the loop, _saveInProgress would stay
        // set and later calls would be turned away.
        try {
            co_await SavePass(std::move(dirty), Logger());
        } catch (...) {
            LogFailure("Failed to save one or more disk persistents", std::current_exception(),
                       Caller("SaveAllDirty", std::source_location::current()));
        }
    } while (ContinueWithRequestedPass(dirty));
}

void PersistentStorageAdmin::OnApplicationFocusChanged(bool hasFocus) {
    // Stored before the early return, because gaining focus has no other effect here than letting
    // periodic ticks save.
    State()._hasFocus = hasFocus;
    if (hasFocus) return;
    Logger().Info("Application lost focus, saving dirty persistents");
    SaveAllDirty().Forget();
}

Platform::Task<> PersistentStorageAdmin::StartPeriodicSaveLoop() {
    AdminState& state = State();
    state._periodicSaveCts.emplace();
    const Platform::CancellationToken token = state._periodicSaveCts->Token();
    try {
        while (true) {
            co_await Platform::Delay(PersistentStorageConsts::SAVE_INTERVAL_SECONDS, Platform::DelayType::DeltaTime,
                                     Platform::Loop::Phase::Update, token);
            // A tick that meets a running pass is dropped rather than passed to SaveAllDirty,
            // which would record it as a request for one more pass. The next chance comes after
            // another full interval.
            if (state._saveInProgress || !state._hasFocus) continue;
            Logger().Info("Periodic save triggered");
            // Awaited, so the next interval starts counting only when the pass has ended.
            co_await SaveAllDirty();
        }
    } catch (const Platform::OperationCanceledException&) {
        Logger().Info("Periodic save loop cancelled");
    } catch (...) {
        LogFailure("Error in periodic save loop", std::current_exception(),
                   Caller("StartPeriodicSaveLoop", std::source_location::current()));
    }
}

void PersistentStorageAdmin::ResetForTests() {
    AdminState& state = State();
    ApplicationFocusChangeHandler::ApplicationFocusChanged.Remove(&OnApplicationFocusChanged);
    // Cancelling must come before the reset below, which destroys the source; it is empty when the
    // loop was never started.
    if (state._periodicSaveCts) state._periodicSaveCts->Cancel();
    std::lock_guard lock(state.SaveLock);
    state._periodicSaveCts.reset();
    state.DiskPersistents.clear();
    state._hasFocus = false;
    state._saveInProgress = false;
    state._passRequested = false;
}

}  // namespace Kivo::Core::Tools::PersistentData::Storage
