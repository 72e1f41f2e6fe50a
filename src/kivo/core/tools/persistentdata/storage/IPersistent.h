#pragma once
// What every stored value offers the registry, its dumps and the developer reset.

#include <string>

namespace Kivo::Core::Tools::PersistentData {

class IPersistent {
public:
    virtual ~IPersistent() = default;

    // Stores the default value, as any other value is stored.
    virtual void Dev_Reset() = 0;
    // One developer line: key, encoded value, type and storage.
    virtual std::string Dump() = 0;
    virtual const std::string& Key() const = 0;
};

}  // namespace Kivo::Core::Tools::PersistentData
