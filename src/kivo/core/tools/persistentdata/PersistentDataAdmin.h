#pragma once
// The registry of every stored value, in registration order, for the developer dump of all
// values and the developer reset. A second value with a known key is reported as a failed
// non-fatal assertion and still registered. Main thread, no lock.

#include <string>
#include <vector>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/persistentdata/storage/IPersistent.h"

namespace Kivo::Core::Tools::PersistentData {

class PersistentDataAdmin {
public:
    // Every registered value, in registration order.
    static const std::vector<IPersistent*>& PersistentDatas();

    // Domain "PersistentDataAdmin": the change lines of stored values and the game's own
    // persistence lines.
    static Logging::DomainLogger Logger();

    // Called by the Persistent constructor. Throws ArgumentNullException("persistent") for
    // nullptr.
    static void RegisterPersistent(IPersistent* persistent);
    // For a value that is destroyed: it leaves the registry, so no walk reaches a dead object.
    static void UnregisterPersistent(IPersistent* persistent);

    // One Dump() line per registered value, in registration order.
    static std::vector<std::string> DumpAll();
    // Dev_Reset() of every value registered when the call begins, in registration order.
    static void ResetAll();

    // Tests only: empties the registry.
    static void ResetForTests();
};

}  // namespace Kivo::Core::Tools::PersistentData
