#pragma once
// What the stored level records need beyond the record reader (RecordReader.h), whose members it
// matches by name exactly first and else ignoring case: the stored text's JSON (ordered, any of
// the JSON package's types) as the reader's type, and maps of counts read in their stored order.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

#include "kivo/core/tools/OrderedDictionary.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "platform/object/Exceptions.h"
#include "platform/lang/AsciiText.h"

namespace ZuvodoRazidav::PersistentData::StoredRecordJson {

// The same JSON as the reader's type; throws the reader's FormatException unless an object.
template <typename Json>
Kivo::Core::Tools::PersistentData::RecordReader::Json Plain(const Json& json) {
    Kivo::Core::Tools::PersistentData::RecordReader::Json plain(json);
    Kivo::Core::Tools::PersistentData::RecordReader::RequireObject(plain);
    return plain;
}

// The member matched as the reader matches it, in the JSON as stored (members in their order).
template <typename Json>
const Json* FindOrdered(const Json& object, std::string_view name) {
    using Platform::AsciiText::EqualsIgnoringCase;
    if (const auto exact = object.find(name); exact != object.end()) return &*exact;
    for (auto it = object.begin(); it != object.end(); ++it)
        if (EqualsIgnoringCase(it.key(), name)) return &it.value();
    return nullptr;
}

// A JSON object of whole numbers, in its members' order.
template <typename Json>
Kivo::Core::Tools::OrderedDictionary<std::string, int> ReadCounts(const Json& object) {
    if (!object.is_object()) throw Platform::FormatException("A map of counts must be a JSON object, not " + object.dump());
    Kivo::Core::Tools::OrderedDictionary<std::string, int> counts;
    for (auto it = object.begin(); it != object.end(); ++it) counts.Set(it.key(), it.value().template get<int>());
    return counts;
}

}  // namespace ZuvodoRazidav::PersistentData::StoredRecordJson
