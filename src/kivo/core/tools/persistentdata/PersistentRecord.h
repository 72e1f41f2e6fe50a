#pragma once
// Declares how a stored record reads and writes JSON: its members, in declaration order, under
// their own names. Write it once beside the type, in the type's namespace:
//
//   struct SkillState { int Hints = 0; OptionalValue<int> LastUse; };
//   KIVO_PERSISTENT_RECORD(SkillState, Hints, LastUse)
//
// Writing gives an object with every listed member, also those at their defaults. Reading needs an
// object; members missing from it keep the value of a freshly constructed record, members the
// record does not list are skipped. The record must be default-constructible.

#include <nlohmann/json.hpp>

#include <type_traits>
#include <utility>

#include "kivo/core/tools/persistentdata/JsonConverters.h"
#include "kivo/core/types/optional/OptionalJson.h"

#define KIVO_PERSISTENT_RECORD_WRITE(member) kivoJson[#member] = kivoRecord.member;
#define KIVO_PERSISTENT_RECORD_READ(member) \
    ::Kivo::Core::Types::Optional::Detail::ReadMember(kivoJson, #member, kivoRead.member);

#define KIVO_PERSISTENT_RECORD(Type, ...)                                                                   \
    template <typename BasicJsonType,                                                                       \
              std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>           \
    void to_json(BasicJsonType& kivoJson, const Type& kivoRecord) {                                         \
        kivoJson = BasicJsonType::object();                                                                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KIVO_PERSISTENT_RECORD_WRITE, __VA_ARGS__))                \
    }                                                                                                       \
    template <typename BasicJsonType,                                                                       \
              std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>           \
    void from_json(const BasicJsonType& kivoJson, Type& kivoRecord) {                                       \
        ::Kivo::Core::Types::Optional::Detail::RequireJsonObject(kivoJson);                                 \
        Type kivoRead{};                                                                                    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KIVO_PERSISTENT_RECORD_READ, __VA_ARGS__))                 \
        kivoRecord = std::move(kivoRead);                                                                   \
    }
