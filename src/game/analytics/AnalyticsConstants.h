/*
 * Holds compile-time text constants as views of string literals, which need no start-up code and
 * stay valid for the whole run.
 */
#pragma once
// The fixed texts of the game's analytics vocabulary.

#include <string_view>

namespace ZuvodoRazidav::Analytics::AnalyticsConstants {

// The three currency names equal the texts Tracker::GetCurrencyString returns from its own
// literals, so a change here must be made there too.
inline constexpr std::string_view CURRENCY_HINT = "hint";
inline constexpr std::string_view CURRENCY_COIN = "coin";
inline constexpr std::string_view CURRENCY_COMPASS = "compass";
// Tracker::GetLevelMode likewise writes these two modes as its own literals.
inline constexpr std::string_view LEVEL_MODE_NORMAL = "normal";
inline constexpr std::string_view LEVEL_MODE_ARENA = "arena";
inline constexpr std::string_view REASON_IAP = "iap";
inline constexpr std::string_view CURRENCY_REASON_USE = "use";
// The texts cannot be derived from the constant names: this one ends in "_coin", and several
// others end in "_claim".
inline constexpr std::string_view CURRENCY_REASON_LEVEL_END = "level_end_coin";
inline constexpr std::string_view CURRENCY_COLLECTABLE_COIN = "collectable_coin";
inline constexpr std::string_view CURRENCY_BONUS_COLLECTABLE_COIN = "collectable_coin_bonus";
inline constexpr std::string_view CURRENCY_REASON_ELITE_ARENA_CLAIM = "elite_arena_reward_claim";
inline constexpr std::string_view CURRENCY_REASON_DAILY_TASK_CLAIM = "daily_task_claim";
inline constexpr std::string_view CURRENCY_REASON_DAILY_BONUS_TASK_CLAIM = "daily_bonus_task_claim";
inline constexpr std::string_view CURRENCY_REASON_MUSHROOM_EVENT = "mushroom_event_claim";
inline constexpr std::string_view CURRENCY_REASON_WELCOME_BACK_REWARDS = "welcome_back_rewards_claim";
inline constexpr std::string_view CURRENCY_REASON_CITY_RUSH_STAGE_CLAIM = "city_rush_stage_claim";
inline constexpr std::string_view CURRENCY_REASON_JOURNEY = "journey_event_claim";
inline constexpr std::string_view DEFAULT_USER_NAME = "Player";
// This is a key for looking up the name, while DEFAULT_USER_NAME is the name itself.
inline constexpr std::string_view DEFAULT_USER_NAME_LOC_KEY = "default_player_name";

}  // namespace ZuvodoRazidav::Analytics::AnalyticsConstants
