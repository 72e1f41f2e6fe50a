/*
 * Finds or makes the domain object for a name and forwards the operation to it. The map of live
 * domains is guarded by _DataLock, while a per-thread memory of the last lookup skips the lock as
 * long as _Generation has not moved. Removal shifts an object from the map to a kept list, where
 * its save can finish and references to it stay valid. Bulk operations work on a snapshot of the
 * map, so no lock is held while domains save.
 */
#include "sdk/core/PersistentData.h"

#include <algorithm>

#include "platform/io/Directory.h"
#include "platform/task/ThreadPool.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Core {

namespace {
using Tools::AnyValue;

template <typename... T>
bool HoldsAnyOf(const AnyValue& value) {
    return (value.Is<T>() || ...);
}
}  // namespace

void PersistentData::Init() {
    AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"PersistentData.OnPauseStateChanged", &PersistentData::OnPauseStateChanged});
}

void PersistentData::OnPauseStateChanged(bool paused) {
    if (paused) SaveAll();
}

bool PersistentData::HoldsPrimitiveOrText(const AnyValue& value) {
    return HoldsAnyOf<bool, signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long,
                      long long, unsigned long long, float, double, std::string>(value);
}

// This overload takes values that are already wrapped, so a record or container inside an AnyValue
// also becomes JSON text before it reaches the domain.
AnyValue PersistentData::ToStored(const AnyValue& value) {
    if (value.IsEmpty() || HoldsPrimitiveOrText(value)) return value;
    return AnyValue(Tools::OstrelJson::Serialize(value));
}

PersistentDataDomain& PersistentData::GetDomainData(std::string_view domain) {
    const std::string_view name = NameOf(domain);
    // Most calls of a thread name the domain its last call named.
    struct LastLookup {
        std::string name;
        PersistentDataDomain* domain = nullptr;
        std::uint64_t generation = 0;
    };
    thread_local LastLookup last;
    // Read before the search: if a removal slips in afterwards, the remembered entry carries an
    // old number and the next call searches again.
    const std::uint64_t generation = _Generation.load(std::memory_order_acquire);
    if (last.domain && last.generation == generation && last.name == name) return *last.domain;
    auto remember = [&](PersistentDataDomain& found) -> PersistentDataDomain& {
        last.name.assign(name);
        last.domain = &found;
        last.generation = generation;
        return found;
    };
    {
        std::shared_lock lock(_DataLock);
        if (auto found = _Data.find(name); found != _Data.end()) return remember(*found->second);
    }
    std::unique_lock lock(_DataLock);
    // Another thread may have made the domain between the two locks, so the search is repeated.
    if (auto found = _Data.find(name); found != _Data.end()) return remember(*found->second);
    // The removed object of this name may still be saving: the new one's saves wait for it.
    std::shared_ptr<PersistentDataDomain> predecessor;
    // Removals are appended, so the first match from the back is the latest object of this name.
    for (auto removed = _Removed.rbegin(); removed != _Removed.rend(); ++removed) {
        if ((*removed)->Name() != name) continue;
        if ((*removed)->IsSaving()) predecessor = *removed;
        break;
    }
    // The constructor loads the file while the exclusive lock is held, so two threads cannot both
    // load and insert the same domain.
    auto made = std::make_shared<PersistentDataDomain>(std::string(name), std::move(predecessor));
    return remember(*_Data.emplace(std::string(name), std::move(made)).first->second);
}

std::shared_ptr<PersistentDataDomain> PersistentData::Remove(std::string_view name) {
    auto found = _Data.find(name);
    if (found == _Data.end()) return nullptr;
    std::shared_ptr<PersistentDataDomain> removed = std::move(found->second);
    // DeleteAll passes a view of the map's own key, which this erase destroys: name must not be
    // read below.
    _Data.erase(found);
    _Generation.fetch_add(1, std::memory_order_acq_rel);
    _Removed.push_back(removed);
    return removed;
}

std::vector<std::shared_ptr<PersistentDataDomain>> PersistentData::Snapshot() {
    std::shared_lock lock(_DataLock);
    std::vector<std::shared_ptr<PersistentDataDomain>> domains;
    domains.reserve(_Data.size());
    for (const auto& [name, domain] : _Data) domains.push_back(domain);
    return domains;
}

bool PersistentData::Has(std::string_view key, std::string_view domain) { return GetDomainData(domain).Has(key); }

void PersistentData::Delete(std::string_view key, std::string_view domain) { GetDomainData(domain).Delete(key); }

void PersistentData::DeleteDomain(std::string_view domain) {
    PersistentDataDomain& data = GetDomainData(domain);
    data.Clear();
    data.SaveImmediate();
    std::unique_lock lock(_DataLock);
    Remove(NameOf(domain));
}

void PersistentData::DeleteAll() {
    for (const std::shared_ptr<PersistentDataDomain>& domain : Snapshot()) {
        domain->Clear();
        domain->SaveImmediate();
    }
    {
        // The lock is taken only after the saves are requested, and Snapshot must have released
        // its own, as _DataLock is not recursive.
        std::unique_lock lock(_DataLock);
        while (!_Data.empty()) Remove(_Data.begin()->first);
    }
    const std::filesystem::path folder = PersistentDataDomain::Folder();
    if (folder.empty() || !Platform::IO::Directory::Exists(folder)) return;
    try {
        Platform::IO::Directory::Delete(folder);
    } catch (const std::exception& e) {
        GameData::Analytics::LogException(std::make_exception_ptr(
            OSTPDException("Failed to delete directory '" + folder.string() + "': " + e.what())));
    }
}

void PersistentData::Save(std::string_view domain) { GetDomainData(domain).SaveImmediate(); }

void PersistentData::SaveAll() {
    for (const std::shared_ptr<PersistentDataDomain>& domain : Snapshot()) domain->SaveImmediate();
}

void PersistentData::ReloadDomain(std::string_view domain) {
    {
        std::unique_lock lock(_DataLock);
        // The lock ends with this block because GetDomainData takes it again.
        Remove(NameOf(domain));
    }
    GetDomainData(domain);
}

void PersistentData::ResetForTests() {
    std::vector<std::shared_ptr<PersistentDataDomain>> all = Snapshot();
    {
        std::shared_lock lock(_DataLock);
        all.insert(all.end(), _Removed.begin(), _Removed.end());
    }
    // Waiting saves hold only weak references, so the objects must stay owned until the pool is
    // idle; clearing first would drop those saves.
    for (const std::shared_ptr<PersistentDataDomain>& domain : all) domain->SaveImmediate();
    Platform::ThreadPool::Shared().WaitIdle(30.0);
    std::unique_lock lock(_DataLock);
    _Data.clear();
    _Removed.clear();
    // The clear above can destroy objects that threads still remember by raw pointer; the new
    // number keeps those pointers from being used.
    _Generation.fetch_add(1, std::memory_order_acq_rel);
}

}  // namespace Velmo::Ostrel::Core
