/*
 * Keeps the class name registered for each base name in a map: a second Set for the same base
 * replaces the first.
 */
#include "sdk/core/internal/ServiceTypeTable.h"

#include "platform/object/Exceptions.h"

namespace Velmo::Ostrel::Core::Internal {

void ServiceTypeTable::Set(std::string_view baseType, std::string_view type) {
    types.insert_or_assign(std::string(baseType), std::string(type));
}

const std::string& ServiceTypeTable::Get(std::string_view baseType) const {
    // Uses find, so a failed lookup adds no empty entry to the table.
    const auto found = types.find(baseType);
    if (found == types.end())
        throw Platform::KeyNotFoundException("The given key '" + std::string(baseType) +
                                             "' was not present in the dictionary.");
    return found->second;
}

}  // namespace Velmo::Ostrel::Core::Internal
