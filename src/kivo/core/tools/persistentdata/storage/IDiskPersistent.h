#pragma once
// What the background save asks of a stored value.

#include "kivo/core/tools/persistentdata/storage/IPersistent.h"
#include "platform/task/Task.h"

namespace Kivo::Core::Tools::PersistentData {

class IDiskPersistent : public IPersistent {
public:
    // The value has changes that are not yet written.
    virtual bool IsDirty() const = 0;
    // Begins the save of the value; the task ends when the save has ended. Its result is false
    // when the write failed (the failure is logged and the value stays dirty), true when the value
    // was written or there was nothing to write.
    virtual Platform::Task<bool> SaveToDisk() = 0;
};

}  // namespace Kivo::Core::Tools::PersistentData
