#pragma once
// A locator's table of platform services: for each service base class (by its simple name) the
// full name of the class to make. Every assembly locator of the SDK keeps one.

#include <map>
#include <string>
#include <string_view>

namespace Velmo::Ostrel::Core::Internal {

class ServiceTypeTable {
public:
    void Clear() { types.clear(); }
    void Set(std::string_view baseType, std::string_view type);
    // Throws KeyNotFoundException for a base class without an entry.
    const std::string& Get(std::string_view baseType) const;

private:
    std::map<std::string, std::string, std::less<>> types;
};

}  // namespace Velmo::Ostrel::Core::Internal
