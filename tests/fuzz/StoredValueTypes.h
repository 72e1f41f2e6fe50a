#pragma once
// The stored-value types the fuzz targets read: every built-in encoding (text, 32- and 64-bit
// integers, booleans) and the JSON ones (date-times, lists, reference-held lists, optional
// values, a record of the engine layer and a record with a member of each kind), with an
// equality that compares date-times by ticks and kind.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kivo/core/tools/persistentdata/PersistentRecord.h"
#include "kivo/core/tools/persistentdata/PersistentTypeName.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "platform/lang/DateTime.h"

namespace Fuzzing {

using Kivo::Core::Types::Optional::OptionalValue;

struct FuzzRecord {
    std::int32_t Level = 1;
    std::string Name;
    OptionalValue<std::int64_t> Best;
    std::vector<std::string> Tags;
    bool Done = false;
    Platform::DateTime When;
    std::shared_ptr<std::vector<std::int32_t>> Scores;
};
KIVO_PERSISTENT_RECORD(FuzzRecord, Level, Name, Best, Tags, Done, When, Scores)

inline bool Same(const Platform::DateTime& a, const Platform::DateTime& b) {
    return a.Ticks() == b.Ticks() && a.Kind() == b.Kind();
}

template <typename T>
bool Same(const T& a, const T& b) {
    return a == b;
}

template <typename T>
bool Same(const std::vector<T>& a, const std::vector<T>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!Same(a[i], b[i])) return false;
    return true;
}

template <typename T>
bool Same(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    return a == b || (a && b && Same(*a, *b));
}

inline bool Same(const FuzzRecord& a, const FuzzRecord& b) {
    return a.Level == b.Level && a.Name == b.Name && a.Best == b.Best && a.Tags == b.Tags && a.Done == b.Done &&
           Same(a.When, b.When) && Same(a.Scores, b.Scores);
}

using AudioSessionState = Kivo::Systems::AudioSystem::Session::AudioSession::AudioSessionState;

// Calls visit.template operator()<T>() for every type above, in a fixed order.
template <typename Visitor>
void ForEachStoredType(Visitor&& visit) {
    visit.template operator()<std::string>();
    visit.template operator()<std::int32_t>();
    visit.template operator()<std::int64_t>();
    visit.template operator()<bool>();
    visit.template operator()<Platform::DateTime>();
    visit.template operator()<std::vector<std::int32_t>>();
    visit.template operator()<std::vector<std::string>>();
    visit.template operator()<std::vector<Platform::DateTime>>();
    visit.template operator()<std::shared_ptr<std::vector<std::int64_t>>>();
    visit.template operator()<OptionalValue<std::int32_t>>();
    visit.template operator()<OptionalValue<std::string>>();
    visit.template operator()<AudioSessionState>();
    visit.template operator()<FuzzRecord>();
}

inline constexpr int StoredTypeCount = 13;

}  // namespace Fuzzing
