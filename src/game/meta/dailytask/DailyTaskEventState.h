#pragma once
// The stored state record of a meta event. Built so far: the record itself, stored whole by the
// game's stored values; its fields come with the event.

#include "kivo/core/tools/persistentdata/PersistentRecord.h"

namespace ZuvodoRazidav::Meta::DailyTask {

struct DailyTaskEventState {
    // The initial record.
    static DailyTaskEventState Default() { return {}; }
};

template <typename BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void to_json(BasicJsonType& json, const DailyTaskEventState&) {
    json = BasicJsonType::object();
}
template <typename BasicJsonType, std::enable_if_t<nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0>
void from_json(const BasicJsonType& json, DailyTaskEventState&) {
    ::Kivo::Core::Types::Optional::Detail::RequireJsonObject(json);
}

}  // namespace ZuvodoRazidav::Meta::DailyTask
