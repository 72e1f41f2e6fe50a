#include "platform/storage/PlayerPrefs.h"

#include <fmt/format.h>
#include <unistd.h>

#include <exception>
#include <memory>
#include <mutex>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/storage/PreferencesStore.h"

namespace Platform {

namespace {
// One connection for the process, behind one mutex.
struct SharedStore {
    std::mutex mutex;
    std::unique_ptr<PreferencesStore> store;
    std::string folder;
    pid_t owner = 0;
};

SharedStore& Shared() {
    static SharedStore shared;
    return shared;
}

// Read in place: this runs on every call, and a copy of the path would allocate each time.
std::string_view CurrentFolder() {
    Engine* engine = Engine::TryInstance();
    return engine ? std::string_view(engine->Options().persistentDataPath.native()) : std::string_view();
}

PreferencesStore OpenFor(std::string_view folder, PreferencesStore::Problems& problems) {
    if (!folder.empty()) return PreferencesStore::Open(std::filesystem::path(folder), problems);
    problems.push_back("PlayerPrefs: no engine is running, so there is no persistent-data folder. "
                       "Preferences are kept in memory until one runs.");
    return PreferencesStore::InMemory();
}

// The store of the current data folder, opened when there is none yet or the folder changed.
PreferencesStore& CurrentStore(SharedStore& shared, PreferencesStore::Problems& problems) {
    std::string_view folder = CurrentFolder();
    pid_t pid = getpid();
    if (shared.store && shared.owner != pid) {
        // Forked: the parent's connection is not ours to use or to close.
        shared.store->Abandon();
        shared.store.reset();
    }
    if (!shared.store || folder != shared.folder) {
        shared.store.reset();  // the old connection closes before the new one opens
        shared.folder = folder;
        shared.owner = pid;
        shared.store = std::make_unique<PreferencesStore>(OpenFor(folder, problems));
    }
    return *shared.store;
}

std::string LocationOf(const SharedStore& shared) {
    if (shared.store) return shared.store->Location();
    return (std::filesystem::path(shared.folder) / PreferencesStore::FileName).string();
}

// Runs one operation on the current store under the lock. A failure is logged and the fallback
// returned; logging happens after the lock is released, so a log handler may use PlayerPrefs.
// `action` names what failed, with the key at "{0}".
template <typename T, typename Operation>
T Guarded(const char* action, std::string_view key, T fallback, Operation operation) {
    SharedStore& shared = Shared();
    PreferencesStore::Problems problems;
    {
        std::lock_guard lock(shared.mutex);
        try {
            fallback = operation(CurrentStore(shared, problems));
        } catch (const std::exception& error) {
            problems.push_back(fmt::format("PlayerPrefs: cannot {0} in {1}: {2}", fmt::format(fmt::runtime(action), key),
                                           LocationOf(shared), error.what()));
        }
    }
    for (const std::string& problem : problems) Debug::LogError(problem);
    return fallback;
}

// For operations without a result.
template <typename Operation>
void GuardedAction(const char* action, std::string_view key, Operation operation) {
    Guarded(action, key, true, [&](PreferencesStore& store) {
        operation(store);
        return true;
    });
}
}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int value) {
    GuardedAction("set \"{0}\"", key, [&](PreferencesStore& store) { store.SetInt(key, value); });
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Guarded("read \"{0}\"", key, defaultValue,
                   [&](PreferencesStore& store) { return store.GetInt(key, defaultValue); });
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    GuardedAction("set \"{0}\"", key, [&](PreferencesStore& store) { store.SetFloat(key, value); });
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Guarded("read \"{0}\"", key, defaultValue,
                   [&](PreferencesStore& store) { return store.GetFloat(key, defaultValue); });
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    GuardedAction("set \"{0}\"", key, [&](PreferencesStore& store) { store.SetString(key, value); });
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Guarded("read \"{0}\"", key, std::string(defaultValue),
                   [&](PreferencesStore& store) { return store.GetString(key, defaultValue); });
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Guarded("read \"{0}\"", key, false, [&](PreferencesStore& store) { return store.HasKey(key); });
}

int PlayerPrefs::KeyCount() {
    return Guarded("count the entries", {}, 0, [](PreferencesStore& store) { return store.KeyCount(); });
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    GuardedAction("delete \"{0}\"", key, [&](PreferencesStore& store) { store.DeleteKey(key); });
}

void PlayerPrefs::DeleteAll() {
    GuardedAction("delete every entry", {}, [](PreferencesStore& store) { store.DeleteAll(); });
}

void PlayerPrefs::Save() {
    GuardedAction("save the entries", {}, [](PreferencesStore& store) { store.Save(); });
}

}  // namespace Platform
