#pragma once
// The record types the library knows, by C++ type and by full name (ignoring case). Records
// register when the program starts, from the description beside each type; a type met for the
// first time later registers then. Lookups take a shared lock, so any thread may look up while
// another registers.

#include <memory>
#include <string_view>
#include <typeinfo>

#include "sdk/tools/RecordType.h"

namespace Velmo::Ostrel::Tools::RecordRegistry {

// Keeps the type for the life of the program and returns it. A second type of the same full
// name is found by its C++ type only; by name the first one stays.
const RecordType& Add(std::unique_ptr<RecordType> type);

const RecordType* Find(const std::type_info& type);
const RecordType* FindByName(std::string_view fullName);

}  // namespace Velmo::Ostrel::Tools::RecordRegistry
