/*
 * Keeps the addresses of live values, without owning them, in one process-wide vector that
 * registration appends to and unregistration erases from. The dump walks that vector directly,
 * while the reset walks a copy, because storing a default runs listeners that may change the
 * registry.
 */
#include "kivo/core/tools/persistentdata/PersistentDataAdmin.h"

#include <algorithm>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/utilities/lists/ListUtilities.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools::PersistentData {

namespace {

using Utilities::TypeUtilities::ListUtilities;

// Allocated once and never deleted, so a value with static storage can still unregister at program
// exit, whatever the order of destruction.
std::vector<IPersistent*>& Registry() {
    static auto* registry = new std::vector<IPersistent*>();
    return *registry;
}

// The one comparison of the duplicate check.
bool HasKey(IPersistent* entry, const std::string& key) { return entry->Key() == key; }

}  // namespace

const std::vector<IPersistent*>& PersistentDataAdmin::PersistentDatas() { return Registry(); }

Logging::DomainLogger PersistentDataAdmin::Logger() {
    return Logging::DomainLogger("PersistentDataAdmin", Platform::Color{0.36f, 0.67f, 0.8f, 1.0f});
}

void PersistentDataAdmin::RegisterPersistent(IPersistent* persistent) {
    if (!persistent) throw Platform::ArgumentNullException("persistent");
    std::vector<IPersistent*>& registry = Registry();
    const std::string& key = persistent->Key();
    // Looked up before the append, since the new entry would otherwise match its own key.
    const bool known = ListUtilities::Contains_NonAlloc(registry, key, &HasKey);
    Logging::KivoAssert::IsTrue(!known, "Persistent with key '" + key + "' is already registered.");
    registry.push_back(persistent);
}

// Erases by address, not by key, so another value with the same key stays; an unknown address
// changes nothing.
void PersistentDataAdmin::UnregisterPersistent(IPersistent* persistent) { std::erase(Registry(), persistent); }

std::vector<std::string> PersistentDataAdmin::DumpAll() {
    std::vector<std::string> lines;
    const std::vector<IPersistent*>& registry = Registry();
    lines.reserve(registry.size());
    // A Dump() must not register or destroy a value, which would invalidate this loop's iterators.
    for (IPersistent* persistent : registry) lines.push_back(persistent->Dump());
    return lines;
}

void PersistentDataAdmin::ResetAll() {
    const std::vector<IPersistent*> registered = Registry();
    for (IPersistent* persistent : registered) {
        // A listener of an earlier reset may have destroyed a later value.
        if (std::find(Registry().begin(), Registry().end(), persistent) != Registry().end()) persistent->Dev_Reset();
    }
}

void PersistentDataAdmin::ResetForTests() { Registry().clear(); }

}  // namespace Kivo::Core::Tools::PersistentData
