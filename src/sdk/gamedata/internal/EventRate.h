#pragma once
// Per-event sampling by remote configuration. A rate is a percent of players: an event with rate r
// is sent by the players whose A/B group is below r (UserData::GroupIncludes), so a player always
// sends or always skips it. The rates are the members of "OST_event_sample_rate" (analytics) and
// "OST_af_event_sample_rate" (attribution): an event name or a "*" pattern to a percent, "default"
// for what no other member covers (100 without one); "OST_event_param_rate_test_config" gives
// rates per parameter value of chosen events. Each map is replaced whole at every successful fetch;
// a value that is missing or unreadable keeps the map there was.
//
// An event's rate: the member named exactly like it, else the first member in the remote object's
// order whose name matches it as a pattern (CheckMatch), else "default". Main thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sdk/gamedata/EventParam.h"
#include "sdk/tools/JsonSerializable.h"

namespace Velmo::Ostrel::GameData::Internal {

class EventRate {
public:
    static constexpr std::string_view FIREBASE_RATE_KEY = "OST_event_sample_rate";
    static constexpr std::string_view APPSFLYER_RATE_KEY = "OST_af_event_sample_rate";
    static constexpr std::string_view PARAM_RATE_KEY = "OST_event_param_rate_test_config";
    static constexpr std::string_view DEFAULT_KEY = "default";

    // The rate of one parameter value (an exact value or a "*" pattern).
    struct ParamRate {
        std::string value;
        std::int32_t rate = 0;

        OSTREL_JSON_RECORD(ParamRate) {
            record.Name("Velmo.Ostrel.GameData.Internal.EventRate+ParamRate");
            record.Field("value", &ParamRate::value);
            record.Field("rate", &ParamRate::rate);
        }
    };

    EventRate() = delete;

    // The early start-up step: the rates now and at every successful fetch.
    static void Init();
    static void SetRates();

    // A "*" pattern test of the name, case-sensitive: the text before the first "*" must begin the
    // name, each text between two "*" occur at position 1 or later (its first occurrence), and the
    // text after the last "*" end it where it first occurs. A pattern without "*" matches nothing.
    static bool CheckMatch(std::string_view eventName, std::string_view match);
    static bool CheckFirebaseEvent(std::string_view eventName, const std::vector<EventParam>* eventParams);
    static bool CheckAppsflyerEvent(std::string_view eventName);
    // False when a parameter's value has a matching rate entry of the event that excludes the player.
    static bool CheckEventParams(std::string_view eventName, const std::vector<EventParam>* eventParams);

    static void ResetForTests();

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    template <typename Value>
    using TextMap = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

    // The members in the remote object's order, with an index of their names.
    struct RateTable {
        std::vector<std::pair<std::string, std::int32_t>> members;
        TextMap<std::int32_t> exact;

        RateTable() = default;
        explicit RateTable(std::vector<std::pair<std::string, std::int32_t>> ordered);
        bool Includes(std::string_view eventName) const;
    };
    using ParamRates = TextMap<TextMap<std::vector<ParamRate>>>;

    static inline RateTable _FirebaseRateDict;
    static inline RateTable _AppsflyerRateDict;
    static inline std::optional<ParamRates> _ParamRateDict;
};

}  // namespace Velmo::Ostrel::GameData::Internal
