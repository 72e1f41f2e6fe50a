/*
 * Declares one class per event, each giving its name through eventName() and its payload through a
 * table of JSON fields. A caller builds a record, the constructor fills the public members, and
 * ToJson in the shared base serializes the members that the table lists. Member and table entry
 * are separate, so a new member stays out of the JSON until it gets its own Field line. The
 * records own their strings and lists, so they don't depend on the constructor's arguments
 * afterwards.
 */
#pragma once
// The catalogue of shared analytics events (CommonEventBase.h). Each record's constructor turns
// typed arguments into plain values: enumerations and weekdays by name, dates as day/month/year
// without leading zeros, some booleans as 1 or -1. Four fields hold the 32-bit minimum while no
// value was given and are then left out of the JSON: "count" of the two daily-meta events, "final"
// of ExperienceGainedEvent and "rewardAmount" of WheelSpinnedEvent.
//
// Nothing in the program sends one; a game that shares them calls Analytics::LogCommonEvent.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "sdk/commonevents/CommonEventBase.h"
#include "sdk/commonevents/CommonEventEnums.h"
#include "sdk/gamedata/Language.h"
#include "sdk/gamedata/ScreenInternal.h"
#include "sdk/tools/JsonSerializable.h"

namespace CommonEventValues {
// What a field left without a value holds.
inline constexpr int NoValue = std::numeric_limits<std::int32_t>::min();
}  // namespace CommonEventValues


// success is an int, not a bool, because the constructor stores 1 for a successful attempt and -1
// for a failed one.
class LevelAdvancedEvent : public CommonEvent<LevelAdvancedEvent> {
public:
    LevelAdvancedEvent(LevelMode mode, int id, float duration, bool success);
    // This text is what identifies the event to its receiver. It is independent of the class name,
    // so renaming the class leaves it alone, while editing the text makes it a different event in
    // the data.
    std::string eventName() const override { return "level_advanced"; }

    std::string mode;
    int id = 0;
    // Stored exactly as passed, with no conversion, so the unit is the caller's choice and has to
    // stay the same across calls.
    float duration = 0;
    int success = 0;

    // Each entry ties a JSON name to a member through a pointer to member. The two spellings are
    // independent, so renaming a member alone does not change the JSON name given here.
    OSTREL_JSON_RECORD(LevelAdvancedEvent) {
        record.Field("mode", &LevelAdvancedEvent::mode);
        record.Field("id", &LevelAdvancedEvent::id);
        // The alias "dur" is registered for this event only; the duration of
        // TournamentFinishedEvent has none.
        record.Field("duration", &LevelAdvancedEvent::duration, Velmo::Ostrel::Tools::JsonAlias("dur"));
        record.Field("success", &LevelAdvancedEvent::success);
    }
};

// Uses the same mode and id fields as LevelAdvancedEvent, so passing the same pair to both lets a
// start be matched with its outcome.
class LevelStartEvent : public CommonEvent<LevelStartEvent> {
public:
    LevelStartEvent(LevelMode mode, int id);
    std::string eventName() const override { return "level_start"; }

    std::string mode;
    int id = 0;

    OSTREL_JSON_RECORD(LevelStartEvent) {
        record.Field("mode", &LevelStartEvent::mode);
        record.Field("id", &LevelStartEvent::id);
    }
};

// Carries no data: the field table is empty, and the event name is the whole message.
class LastLevelPlayedEvent : public CommonEvent<LastLevelPlayedEvent> {
public:
    LastLevelPlayedEvent() = default;
    std::string eventName() const override { return "last_level_played"; }


    OSTREL_JSON_RECORD(LastLevelPlayedEvent) {
    }
};

// Nothing here computes final from value or compares the two, so the caller has to take both from
// the same change of balance.
class GameCurrencyChangeEvent : public CommonEvent<GameCurrencyChangeEvent> {
public:
    GameCurrencyChangeEvent(GameCurrencyType currency, int value, int final, CurrencyChangeReason reason, std::string reasonId, const Velmo::Ostrel::GameData::ScreenInternal& screen);
    std::string eventName() const override { return "game_currency_change"; }

    std::string currency;
    int value = 0;
    int final = 0;
    std::string reason;
    // Free text that narrows down reason, which is itself limited to the names of one enumeration.
    std::string reasonId;
    // The screen's text as it was at construction, so later changes to the ScreenInternal object
    // don't reach the record.
    std::string screen;

    OSTREL_JSON_RECORD(GameCurrencyChangeEvent) {
        record.Field("currency", &GameCurrencyChangeEvent::currency, Velmo::Ostrel::Tools::JsonAlias("cur"));
        record.Field("value", &GameCurrencyChangeEvent::value);
        record.Field("final", &GameCurrencyChangeEvent::final);
        record.Field("reason", &GameCurrencyChangeEvent::reason);
        record.Field("reasonId", &GameCurrencyChangeEvent::reasonId);
        record.Field("screen", &GameCurrencyChangeEvent::screen);
    }
};

// type stays the plain number the caller passed, while status is written as text.
class CatchableInteractionEvent : public CommonEvent<CatchableInteractionEvent> {
public:
    CatchableInteractionEvent(int catchableType, CatchableStatus status);
    std::string eventName() const override { return "catchable_interaction"; }

    int type = 0;
    std::string status;

    OSTREL_JSON_RECORD(CatchableInteractionEvent) {
        record.Field("type", &CatchableInteractionEvent::type);
        record.Field("status", &CatchableInteractionEvent::status);
    }
};

// status comes from CatchableClaimStatus here and from CatchableStatus in
// CatchableInteractionEvent. The two events share the JSON name but not the set of possible
// values.
class CatchableGiftEvent : public CommonEvent<CatchableGiftEvent> {
public:
    CatchableGiftEvent(int catchableType, CatchableClaimStatus status, int time, std::string giftID);
    std::string eventName() const override { return "catchable_gift"; }

    int type = 0;
    std::string status;
    int time = 0;
    std::string giftID;

    OSTREL_JSON_RECORD(CatchableGiftEvent) {
        record.Field("type", &CatchableGiftEvent::type);
        record.Field("status", &CatchableGiftEvent::status);
        record.Field("time", &CatchableGiftEvent::time);
        // The gift and quest events spell this ending "ID", while names such as reasonId and
        // levelId use "Id". JSON names are case-sensitive, so keep each spelling as it is.
        record.Field("giftID", &CatchableGiftEvent::giftID);
    }
};

// A booster is identified by a GameCurrencyType, so boosterId is spelled like the currency field
// of GameCurrencyChangeEvent for the same enumerator.
class BoosterUsedEvent : public CommonEvent<BoosterUsedEvent> {
public:
    BoosterUsedEvent(GameCurrencyType boosterId, LevelMode mode, int levelId);
    std::string eventName() const override { return "booster_used"; }

    std::string boosterId;
    std::string levelMode;
    int levelId = 0;

    OSTREL_JSON_RECORD(BoosterUsedEvent) {
        record.Field("boosterId", &BoosterUsedEvent::boosterId);
        record.Field("levelMode", &BoosterUsedEvent::levelMode);
        record.Field("levelId", &BoosterUsedEvent::levelId);
    }
};

// Has the same fields as BoosterUsedEvent, so only the event name tells them apart. The class does
// not check that this is the first paid booster; the caller must decide that before building it.
class BoosterFirstPaidEvent : public CommonEvent<BoosterFirstPaidEvent> {
public:
    BoosterFirstPaidEvent(GameCurrencyType boosterId, LevelMode mode, int levelId);
    std::string eventName() const override { return "booster_first_paid"; }

    std::string boosterId;
    std::string levelMode;
    int levelId = 0;

    OSTREL_JSON_RECORD(BoosterFirstPaidEvent) {
        record.Field("boosterId", &BoosterFirstPaidEvent::boosterId);
        record.Field("levelMode", &BoosterFirstPaidEvent::levelMode);
        record.Field("levelId", &BoosterFirstPaidEvent::levelId);
    }
};

class PopupInteractionEvent : public CommonEvent<PopupInteractionEvent> {
public:
    PopupInteractionEvent(PopupType type, PopupState state);
    std::string eventName() const override { return "popup_interaction"; }

    // Holds the name of the PopupType, although the field is called id in both the class and the
    // JSON.
    std::string id;
    std::string state;

    OSTREL_JSON_RECORD(PopupInteractionEvent) {
        record.Field("id", &PopupInteractionEvent::id);
        record.Field("state", &PopupInteractionEvent::state);
    }
};

// The constructor takes a bool, so this event suits on/off settings only. Switched off is stored
// as -1, not 0.
class GameSettingChangedEvent : public CommonEvent<GameSettingChangedEvent> {
public:
    GameSettingChangedEvent(GameSetting setting, bool status);
    std::string eventName() const override { return "game_setting_changed"; }

    std::string setting;
    int status = 0;

    OSTREL_JSON_RECORD(GameSettingChangedEvent) {
        record.Field("setting", &GameSettingChangedEvent::setting);
        record.Field("status", &GameSettingChangedEvent::status);
    }
};

// Records which field changed and its new text, but not the old value. The caller converts any
// value that is not text already.
class ProfileInfoChangeEvent : public CommonEvent<ProfileInfoChangeEvent> {
public:
    ProfileInfoChangeEvent(ProfileField field, std::string newValue);
    std::string eventName() const override { return "profile_info_change"; }

    std::string field;
    std::string newValue;

    OSTREL_JSON_RECORD(ProfileInfoChangeEvent) {
        record.Field("field", &ProfileInfoChangeEvent::field);
        record.Field("newValue", &ProfileInfoChangeEvent::newValue);
    }
};

class UserCoinSegmentationEvent : public CommonEvent<UserCoinSegmentationEvent> {
public:
    // Explicit, like the other constructors here that take a single argument, so a bare value
    // doesn't turn into an event by implicit conversion.
    explicit UserCoinSegmentationEvent(UserCoinSegment segment);
    std::string eventName() const override { return "user_coin_segmentation"; }

    std::string segment;

    OSTREL_JSON_RECORD(UserCoinSegmentationEvent) {
        record.Field("segment", &UserCoinSegmentationEvent::segment);
    }
};

// language and deviceLanguage are named from two different enumerations, so the same language may
// be spelled differently in each. Don't take unequal text as proof that the languages differ.
class LanguageChangedEvent : public CommonEvent<LanguageChangedEvent> {
public:
    explicit LanguageChangedEvent(Velmo::Ostrel::GameData::Language language);
    std::string eventName() const override { return "language_changed"; }

    std::string language;
    std::string deviceLanguage;
    std::string location;

    OSTREL_JSON_RECORD(LanguageChangedEvent) {
        // The alias "lang" belongs to this event; the language field of AccountDeletedEvent is
        // registered without it.
        record.Field("language", &LanguageChangedEvent::language, Velmo::Ostrel::Tools::JsonAlias("lang"));
        record.Field("deviceLanguage", &LanguageChangedEvent::deviceLanguage);
        record.Field("location", &LanguageChangedEvent::location);
    }
};

// Both values come from the caller, so they have to be gathered before the account's data is gone.
class AccountDeletedEvent : public CommonEvent<AccountDeletedEvent> {
public:
    AccountDeletedEvent(int level, Velmo::Ostrel::GameData::Language language);
    std::string eventName() const override { return "account_deleted"; }

    int level = 0;
    std::string language;

    OSTREL_JSON_RECORD(AccountDeletedEvent) {
        record.Field("level", &AccountDeletedEvent::level);
        record.Field("language", &AccountDeletedEvent::language);
    }
};

// isFirstTime is passed in, not derived from an empty oldNickname, so the caller must keep the two
// consistent. The new name comes first in the constructor; both are strings, so swapping them
// would still compile.
class NicknameChangedEvent : public CommonEvent<NicknameChangedEvent> {
public:
    NicknameChangedEvent(std::string newNickname, std::string oldNickname, bool isFirstTime);
    std::string eventName() const override { return "nickname_changed"; }

    std::string newNickname;
    std::string oldNickname;
    // Stays a real bool and is not turned into the 1 or -1 used for success and status, so readers
    // of the data meet both forms.
    bool isFirstTime = false;

    OSTREL_JSON_RECORD(NicknameChangedEvent) {
        record.Field("newNickname", &NicknameChangedEvent::newNickname);
        record.Field("oldNickname", &NicknameChangedEvent::oldNickname);
        record.Field("isFirstTime", &NicknameChangedEvent::isFirstTime);
    }
};

// Follows NicknameChangedEvent field for field, including the order of new before old and the
// plain bool.
class ProfileAvatarChangedEvent : public CommonEvent<ProfileAvatarChangedEvent> {
public:
    ProfileAvatarChangedEvent(std::string newAvatar, std::string oldAvatar, bool isFirstTime);
    std::string eventName() const override { return "profile_avatar_changed"; }

    std::string newAvatar;
    std::string oldAvatar;
    bool isFirstTime = false;

    OSTREL_JSON_RECORD(ProfileAvatarChangedEvent) {
        record.Field("newAvatar", &ProfileAvatarChangedEvent::newAvatar);
        record.Field("oldAvatar", &ProfileAvatarChangedEvent::oldAvatar);
        record.Field("isFirstTime", &ProfileAvatarChangedEvent::isFirstTime);
    }
};

// eventID and giftID are neighbouring strings in the constructor, so the compiler won't notice if
// they are swapped.
class WeeklyQuestClaimedEvent : public CommonEvent<WeeklyQuestClaimedEvent> {
public:
    WeeklyQuestClaimedEvent(std::string eventID, std::string giftID, int giftBoxCount);
    std::string eventName() const override { return "weekly_quest_claimed"; }

    std::string eventID;
    std::string giftID;
    int giftCount = 0;

    OSTREL_JSON_RECORD(WeeklyQuestClaimedEvent) {
        record.Field("eventID", &WeeklyQuestClaimedEvent::eventID);
        record.Field("giftID", &WeeklyQuestClaimedEvent::giftID);
        record.Field("giftCount", &WeeklyQuestClaimedEvent::giftCount);
    }
};

// Has one constructor with a count and one without; the JSON has a count only for the first.
class DailyMetaStartedEvent : public CommonEvent<DailyMetaStartedEvent> {
public:
    DailyMetaStartedEvent(const Platform::DateTime& day, int countInDay);
    explicit DailyMetaStartedEvent(const Platform::DateTime& day);
    std::string eventName() const override { return "daily_meta_started"; }

    std::string id;
    // Starts at NoValue, not 0, so that a real count of 0 is still written while a missing one is
    // dropped.
    int count = CommonEventValues::NoValue;

    OSTREL_JSON_RECORD(DailyMetaStartedEvent) {
        record.Field("id", &DailyMetaStartedEvent::id);
        // The value given here has to equal the initial value of count above. If only one of them
        // were changed, an unset count would be written as if it were real.
        record.Field("count", &DailyMetaStartedEvent::count, Velmo::Ostrel::Tools::JsonIgnoreIfDefaultValue(CommonEventValues::NoValue));
    }
};

// Its id has the same day text as DailyMetaStartedEvent, so start and completion of one day can be
// matched by id, and by count where both were given one.
class DailyMetaCompletedEvent : public CommonEvent<DailyMetaCompletedEvent> {
public:
    DailyMetaCompletedEvent(const Platform::DateTime& day, int countInDay, int score, int finishedCount);
    DailyMetaCompletedEvent(const Platform::DateTime& day, int score, int finishedCount);
    std::string eventName() const override { return "daily_meta_completed"; }

    std::string id;
    int count = CommonEventValues::NoValue;
    // Has no rule for leaving it out, so a score of 0 is written like any other.
    int score = 0;
    int finishedCount = 0;

    OSTREL_JSON_RECORD(DailyMetaCompletedEvent) {
        record.Field("id", &DailyMetaCompletedEvent::id);
        record.Field("count", &DailyMetaCompletedEvent::count, Velmo::Ostrel::Tools::JsonIgnoreIfDefaultValue(CommonEventValues::NoValue));
        record.Field("score", &DailyMetaCompletedEvent::score);
        record.Field("finishedCount", &DailyMetaCompletedEvent::finishedCount);
    }
};

// Its id is a month such as 3/2024, so it doesn't equal the day ids of the other two daily-meta
// events. Its count is the number of gift boxes, always supplied by the caller.
class DailyMetaRewardEvent : public CommonEvent<DailyMetaRewardEvent> {
public:
    DailyMetaRewardEvent(const Platform::DateTime& month, int giftBoxCount, std::string giftID);
    std::string eventName() const override { return "daily_meta_reward"; }

    std::string id;
    int count = 0;
    std::string giftID;

    OSTREL_JSON_RECORD(DailyMetaRewardEvent) {
        record.Field("id", &DailyMetaRewardEvent::id);
        record.Field("count", &DailyMetaRewardEvent::count);
        record.Field("giftID", &DailyMetaRewardEvent::giftID);
    }
};

// The id is a weekday name, which comes round every week, so by itself it does not identify a
// date.
class DailyQuestCompletedEvent : public CommonEvent<DailyQuestCompletedEvent> {
public:
    DailyQuestCompletedEvent(const Platform::DateTime& day, int countInDay, std::string giftID);
    std::string eventName() const override { return "daily_quest_completed"; }

    std::string id;
    int count = 0;
    std::string giftID;

    OSTREL_JSON_RECORD(DailyQuestCompletedEvent) {
        record.Field("id", &DailyQuestCompletedEvent::id);
        record.Field("count", &DailyQuestCompletedEvent::count);
        record.Field("giftID", &DailyQuestCompletedEvent::giftID);
    }
};

// Shares its numeric id with TournamentFinishedEvent, which lets a start be paired with its
// result.
class TournamentStartedEvent : public CommonEvent<TournamentStartedEvent> {
public:
    explicit TournamentStartedEvent(int id);
    std::string eventName() const override { return "tournament_started"; }

    int id = 0;

    OSTREL_JSON_RECORD(TournamentStartedEvent) {
        record.Field("id", &TournamentStartedEvent::id);
    }
};

// Nearly all the leading arguments are ints, and an int also converts to the float duration, so
// arguments in the wrong order still compile. Follow the declared order closely.
class TournamentFinishedEvent : public CommonEvent<TournamentFinishedEvent> {
public:
    TournamentFinishedEvent(int id, float duration, int rank, int score, int leaderboardOpenCount, int hardPlayerCount, std::vector<int> bestScores, std::string variant);
    std::string eventName() const override { return "tournament_finished"; }

    int id = 0;
    float duration = 0;
    int rank = 0;
    int score = 0;
    int leaderboardOpenCount = 0;
    int hardPlayerCount = 0;
    // The record's own list, moved in from the constructor's argument and kept in the order given.
    // Nothing here sorts it or limits its length.
    std::vector<int> bestScores;
    std::string variant;

    OSTREL_JSON_RECORD(TournamentFinishedEvent) {
        record.Field("id", &TournamentFinishedEvent::id);
        record.Field("duration", &TournamentFinishedEvent::duration);
        record.Field("rank", &TournamentFinishedEvent::rank);
        record.Field("score", &TournamentFinishedEvent::score);
        record.Field("leaderboardOpenCount", &TournamentFinishedEvent::leaderboardOpenCount);
        record.Field("hardPlayerCount", &TournamentFinishedEvent::hardPlayerCount);
        record.Field("bestScores", &TournamentFinishedEvent::bestScores);
        record.Field("variant", &TournamentFinishedEvent::variant);
    }
};

// Describes a claim by rank and prize alone; the tournament's id is not among its fields.
class TournamentClaimEvent : public CommonEvent<TournamentClaimEvent> {
public:
    TournamentClaimEvent(int userRank, std::string prizeId);
    std::string eventName() const override { return "tournament_claim"; }

    int userRank = 0;
    std::string prizeId;

    OSTREL_JSON_RECORD(TournamentClaimEvent) {
        record.Field("userRank", &TournamentClaimEvent::userRank);
        record.Field("prizeId", &TournamentClaimEvent::prizeId);
    }
};

// The constructor with a fourth argument also records final. The shorter one is for callers that
// don't have that total at hand.
class ExperienceGainedEvent : public CommonEvent<ExperienceGainedEvent> {
public:
    ExperienceGainedEvent(int amount, LevelMode mode, int levelId);
    ExperienceGainedEvent(int amount, LevelMode mode, int levelId, int final);
    std::string eventName() const override { return "experience_gained"; }

    int amount = 0;
    std::string levelMode;
    int levelId = 0;
    // A total of 0 is written, and only NoValue is dropped, so 0 must not be passed to mean
    // unknown.
    int final = CommonEventValues::NoValue;

    OSTREL_JSON_RECORD(ExperienceGainedEvent) {
        record.Field("amount", &ExperienceGainedEvent::amount);
        record.Field("levelMode", &ExperienceGainedEvent::levelMode);
        record.Field("levelId", &ExperienceGainedEvent::levelId);
        record.Field("final", &ExperienceGainedEvent::final, Velmo::Ostrel::Tools::JsonIgnoreIfDefaultValue(CommonEventValues::NoValue));
    }
};

// A prize is either an amount of some currency or a WheelSpecificReward without an amount. Both
// kinds put their name in rewardId, so in the JSON the presence of rewardAmount tells them apart.
class WheelSpinnedEvent : public CommonEvent<WheelSpinnedEvent> {
public:
    WheelSpinnedEvent(GameCurrencyType currency, int rewardAmount, int spinCount);
    WheelSpinnedEvent(WheelSpecificReward reward, int spinCount);
    std::string eventName() const override { return "wheel_spinned"; }

    std::string rewardId;
    int rewardAmount = CommonEventValues::NoValue;
    int spinCount = 0;

    OSTREL_JSON_RECORD(WheelSpinnedEvent) {
        record.Field("rewardId", &WheelSpinnedEvent::rewardId);
        record.Field("rewardAmount", &WheelSpinnedEvent::rewardAmount, Velmo::Ostrel::Tools::JsonIgnoreIfDefaultValue(CommonEventValues::NoValue));
        record.Field("spinCount", &WheelSpinnedEvent::spinCount);
    }
};

// Has the same two kinds of prize as WheelSpinnedEvent but marks them differently: rewardAmount is
// always written and is 0 for a WheelSpecificReward. Look for 0 here, and for a missing field
// there.
class SpecialWheelSpinnedEvent : public CommonEvent<SpecialWheelSpinnedEvent> {
public:
    SpecialWheelSpinnedEvent(std::string wheelId, GameCurrencyType currency, int rewardAmount);
    SpecialWheelSpinnedEvent(std::string wheelId, WheelSpecificReward reward);
    std::string eventName() const override { return "special_wheel_spinned"; }

    std::string wheelId;
    std::string rewardId;
    int rewardAmount = 0;

    OSTREL_JSON_RECORD(SpecialWheelSpinnedEvent) {
        record.Field("wheelId", &SpecialWheelSpinnedEvent::wheelId);
        record.Field("rewardId", &SpecialWheelSpinnedEvent::rewardId);
        record.Field("rewardAmount", &SpecialWheelSpinnedEvent::rewardAmount);
    }
};

// Takes no arguments; its one field is filled from the state of the ads when the object is
// created.
class WheelMissedEvent : public CommonEvent<WheelMissedEvent> {
public:
    WheelMissedEvent();
    std::string eventName() const override { return "wheel_missed"; }

    // 1 when the ad was ready and -1 when it was not. The 0 is only the declared default, which
    // the constructor replaces.
    int isRewardedReady = 0;

    OSTREL_JSON_RECORD(WheelMissedEvent) {
        record.Field("isRewardedReady", &WheelMissedEvent::isRewardedReady);
    }
};

// Writes its text under "id", while SpecialWheelSpinnedEvent uses "wheelId", so the two events
// can't be read through one field name.
class SpecialWheelMissedEvent : public CommonEvent<SpecialWheelMissedEvent> {
public:
    explicit SpecialWheelMissedEvent(std::string id);
    std::string eventName() const override { return "special_wheel_missed"; }

    std::string id;

    OSTREL_JSON_RECORD(SpecialWheelMissedEvent) {
        record.Field("id", &SpecialWheelMissedEvent::id);
    }
};

class ShopOpenedEvent : public CommonEvent<ShopOpenedEvent> {
public:
    ShopOpenedEvent(const Velmo::Ostrel::GameData::ScreenInternal& screenInternal, std::string buttonName);
    std::string eventName() const override { return "shop_opened"; }

    std::string screen;
    // Holds the button name given to the constructor, next to the screen's text in screen.
    std::string from;

    OSTREL_JSON_RECORD(ShopOpenedEvent) {
        record.Field("screen", &ShopOpenedEvent::screen);
        record.Field("from", &ShopOpenedEvent::from);
    }
};

// Takes the section from an enumeration, so a new section needs a new enumerator and can't be
// passed as free text.
class ShopOpenSectionEvent : public CommonEvent<ShopOpenSectionEvent> {
public:
    explicit ShopOpenSectionEvent(ShopSection sectionType);
    std::string eventName() const override { return "shop_open_section"; }

    std::string section;

    OSTREL_JSON_RECORD(ShopOpenSectionEvent) {
        record.Field("section", &ShopOpenSectionEvent::section);
    }
};

// Carries the item id and nothing about price or currency, so those have to be looked up by the
// item.
class ShopPurchaseEvent : public CommonEvent<ShopPurchaseEvent> {
public:
    explicit ShopPurchaseEvent(std::string shopItemId);
    std::string eventName() const override { return "shop_purchase"; }

    std::string itemId;

    OSTREL_JSON_RECORD(ShopPurchaseEvent) {
        record.Field("itemId", &ShopPurchaseEvent::itemId);
    }
};

class ContinuousQuestCompletedEvent : public CommonEvent<ContinuousQuestCompletedEvent> {
public:
    ContinuousQuestCompletedEvent(std::string id, int completionCount);
    // The event name shortens the class name's first word to "cont", so a search for the full word
    // won't find it.
    std::string eventName() const override { return "cont_quest_completed"; }

    std::string id;
    int count = 0;

    OSTREL_JSON_RECORD(ContinuousQuestCompletedEvent) {
        record.Field("id", &ContinuousQuestCompletedEvent::id);
        record.Field("count", &ContinuousQuestCompletedEvent::count);
    }
};

// The caller decides that a completion is the first; the class keeps no history that could tell.
class ContinuousQuestFirstCompletionEvent : public CommonEvent<ContinuousQuestFirstCompletionEvent> {
public:
    ContinuousQuestFirstCompletionEvent(std::string id, LevelMode levelMode, std::string levelId);
    std::string eventName() const override { return "cont_quest_first"; }

    std::string id;
    std::string levelMode;
    // Text here, while the booster and experience events hold levelId as an int. Level 12
    // therefore appears as a JSON string in this event and as a number in those.
    std::string levelId;

    OSTREL_JSON_RECORD(ContinuousQuestFirstCompletionEvent) {
        record.Field("id", &ContinuousQuestFirstCompletionEvent::id);
        record.Field("levelMode", &ContinuousQuestFirstCompletionEvent::levelMode);
        record.Field("levelId", &ContinuousQuestFirstCompletionEvent::levelId);
    }
};
