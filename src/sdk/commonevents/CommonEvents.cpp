/*
 * Builds the shared analytics records and turns them into JSON. Each constructor converts its
 * arguments up front, through the small helpers below, so a finished record holds plain text,
 * numbers, booleans or a list of numbers. ToJson later hands the record, under its concrete type,
 * to the serializer. Most constructors depend on their arguments alone, but LanguageChangedEvent
 * and WheelMissedEvent also read device, location or ad state at the moment they are built.
 */
#include "sdk/commonevents/CommonEvents.h"

#include <fmt/format.h>

#include <utility>

#include "platform/app/Application.h"
#include "platform/app/SystemLanguage.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/monetization/Ads.h"
#include "sdk/monetization/IRewardedInter.h"
#include "sdk/tools/OstrelJson.h"

namespace {

// The enumeration type is deduced from the argument, so one helper serves all the enumerations
// passed in below. Renaming an enumerator can therefore change the text that analytics receives.
template <typename E>
std::string Name(E value) {
    return Velmo::Ostrel::Tools::EnumName(value);
}

// Gives 1 for true and -1 for false, never 0, so a false answer stays distinct from a numeric
// field still at its zero default.
int Signed(bool value) { return value ? 1 : -1; }

// The time of day is dropped, so two moments of one day give the same text: 5 March 2024 becomes
// 5/3/2024.
std::string DayText(const Platform::DateTime& day) { return fmt::format("{}/{}/{}", day.Day(), day.Month(), day.Year()); }

// The day is dropped as well, so every date in March 2024 gives 3/2024.
std::string MonthText(const Platform::DateTime& month) { return fmt::format("{}/{}", month.Month(), month.Year()); }

std::string DeviceLanguage() { return Platform::SystemLanguageName(Platform::Application::SystemLanguage()); }

std::string Location() { return Velmo::Ostrel::GameData::GeoLocation::GetLocationData().CountryCode; }

// The result of RewardedInter() is used straight away, so it has to exist before a
// WheelMissedEvent is built.
bool IsRewardedInterReady() { return Velmo::Ostrel::Monetization::Ads::RewardedInter()->IsReady(); }

}  // namespace

// The cast down to Record holds because each record derives from CommonEvent of itself. It gives
// the serializer the concrete type, and with it the record's own field table. A class deriving
// from CommonEvent of some other record would make the cast invalid.
template <typename Record>
std::string CommonEvent<Record>::ToJson() const {
    return Velmo::Ostrel::Tools::OstrelJson::Serialize(static_cast<const Record&>(*this));
}

// ToJson is defined in this source file, so other source files rely on the instantiations below. A
// new record in the header needs its own line here, or code that uses its ToJson fails to link.
template class CommonEvent<LevelAdvancedEvent>;
template class CommonEvent<LevelStartEvent>;
// Needed even though this record has a defaulted constructor and so no definition further down.
template class CommonEvent<LastLevelPlayedEvent>;
template class CommonEvent<GameCurrencyChangeEvent>;
template class CommonEvent<CatchableInteractionEvent>;
template class CommonEvent<CatchableGiftEvent>;
template class CommonEvent<BoosterUsedEvent>;
template class CommonEvent<BoosterFirstPaidEvent>;
template class CommonEvent<PopupInteractionEvent>;
template class CommonEvent<GameSettingChangedEvent>;
template class CommonEvent<ProfileInfoChangeEvent>;
template class CommonEvent<UserCoinSegmentationEvent>;
template class CommonEvent<LanguageChangedEvent>;
template class CommonEvent<AccountDeletedEvent>;
template class CommonEvent<NicknameChangedEvent>;
template class CommonEvent<ProfileAvatarChangedEvent>;
template class CommonEvent<WeeklyQuestClaimedEvent>;
template class CommonEvent<DailyMetaStartedEvent>;
template class CommonEvent<DailyMetaCompletedEvent>;
template class CommonEvent<DailyMetaRewardEvent>;
template class CommonEvent<DailyQuestCompletedEvent>;
template class CommonEvent<TournamentStartedEvent>;
template class CommonEvent<TournamentFinishedEvent>;
template class CommonEvent<TournamentClaimEvent>;
template class CommonEvent<ExperienceGainedEvent>;
template class CommonEvent<WheelSpinnedEvent>;
template class CommonEvent<SpecialWheelSpinnedEvent>;
template class CommonEvent<WheelMissedEvent>;
template class CommonEvent<SpecialWheelMissedEvent>;
template class CommonEvent<ShopOpenedEvent>;
template class CommonEvent<ShopOpenSectionEvent>;
template class CommonEvent<ShopPurchaseEvent>;
template class CommonEvent<ContinuousQuestCompletedEvent>;
template class CommonEvent<ContinuousQuestFirstCompletionEvent>;

// Inside the parentheses the names mean the parameters, not the members they initialise, so
// Name(mode) converts the enumeration argument. A failed attempt at level 12 is stored as id 12
// and success -1.
LevelAdvancedEvent::LevelAdvancedEvent(LevelMode mode, int id, float duration, bool success) : mode(Name(mode)), id(id), duration(duration), success(Signed(success)) {}

LevelStartEvent::LevelStartEvent(LevelMode mode, int id) : mode(Name(mode)), id(id) {}

GameCurrencyChangeEvent::GameCurrencyChangeEvent(GameCurrencyType currency, int value, int final, CurrencyChangeReason reason, std::string reasonId, const Velmo::Ostrel::GameData::ScreenInternal& screen) : currency(Name(currency)), value(value), final(final), reason(Name(reason)), reasonId(std::move(reasonId)), screen(screen.ToString()) {}

CatchableInteractionEvent::CatchableInteractionEvent(int catchableType, CatchableStatus status) : type(catchableType), status(Name(status)) {}

CatchableGiftEvent::CatchableGiftEvent(int catchableType, CatchableClaimStatus status, int time, std::string giftID) : type(catchableType), status(Name(status)), time(time), giftID(std::move(giftID)) {}

BoosterUsedEvent::BoosterUsedEvent(GameCurrencyType boosterId, LevelMode mode, int levelId) : boosterId(Name(boosterId)), levelMode(Name(mode)), levelId(levelId) {}

BoosterFirstPaidEvent::BoosterFirstPaidEvent(GameCurrencyType boosterId, LevelMode mode, int levelId) : boosterId(Name(boosterId)), levelMode(Name(mode)), levelId(levelId) {}

PopupInteractionEvent::PopupInteractionEvent(PopupType type, PopupState state) : id(Name(type)), state(Name(state)) {}

GameSettingChangedEvent::GameSettingChangedEvent(GameSetting setting, bool status) : setting(Name(setting)), status(Signed(status)) {}

ProfileInfoChangeEvent::ProfileInfoChangeEvent(ProfileField field, std::string newValue) : field(Name(field)), newValue(std::move(newValue)) {}

UserCoinSegmentationEvent::UserCoinSegmentationEvent(UserCoinSegment segment) : segment(Name(segment)) {}

// Only the language comes from the caller. The device language and country code are sampled here,
// so the event should be built when the change happens, not kept ready in advance.
LanguageChangedEvent::LanguageChangedEvent(Velmo::Ostrel::GameData::Language language) : language(Name(language)), deviceLanguage(DeviceLanguage()), location(Location()) {}

AccountDeletedEvent::AccountDeletedEvent(int level, Velmo::Ostrel::GameData::Language language) : level(level), language(Name(language)) {}

NicknameChangedEvent::NicknameChangedEvent(std::string newNickname, std::string oldNickname, bool isFirstTime) : newNickname(std::move(newNickname)), oldNickname(std::move(oldNickname)), isFirstTime(isFirstTime) {}

ProfileAvatarChangedEvent::ProfileAvatarChangedEvent(std::string newAvatar, std::string oldAvatar, bool isFirstTime) : newAvatar(std::move(newAvatar)), oldAvatar(std::move(oldAvatar)), isFirstTime(isFirstTime) {}

WeeklyQuestClaimedEvent::WeeklyQuestClaimedEvent(std::string eventID, std::string giftID, int giftBoxCount) : eventID(std::move(eventID)), giftID(std::move(giftID)), giftCount(giftBoxCount) {}

DailyMetaStartedEvent::DailyMetaStartedEvent(const Platform::DateTime& day, int countInDay) : id(DayText(day)), count(countInDay) {}

DailyMetaStartedEvent::DailyMetaStartedEvent(const Platform::DateTime& day) : id(DayText(day)) {}

// The arguments after the day are all ints, so their number alone picks the constructor: (day, 2,
// 150, 3) gives count 2, score 150 and finishedCount 3.
DailyMetaCompletedEvent::DailyMetaCompletedEvent(const Platform::DateTime& day, int countInDay, int score, int finishedCount) : id(DayText(day)), count(countInDay), score(score), finishedCount(finishedCount) {}

// With (day, 150, 3) the first number is the score, not the count, and count keeps its initial
// NoValue.
DailyMetaCompletedEvent::DailyMetaCompletedEvent(const Platform::DateTime& day, int score, int finishedCount) : id(DayText(day)), score(score), finishedCount(finishedCount) {}

DailyMetaRewardEvent::DailyMetaRewardEvent(const Platform::DateTime& month, int giftBoxCount, std::string giftID) : id(MonthText(month)), count(giftBoxCount), giftID(std::move(giftID)) {}

// The format "dddd" yields the full weekday name, unlike the numeric day text of the daily-meta
// events.
DailyQuestCompletedEvent::DailyQuestCompletedEvent(const Platform::DateTime& day, int countInDay, std::string giftID) : id(day.ToString("dddd")), count(countInDay), giftID(std::move(giftID)) {}

TournamentStartedEvent::TournamentStartedEvent(int id) : id(id) {}

TournamentFinishedEvent::TournamentFinishedEvent(int id, float duration, int rank, int score, int leaderboardOpenCount, int hardPlayerCount, std::vector<int> bestScores, std::string variant) : id(id), duration(duration), rank(rank), score(score), leaderboardOpenCount(leaderboardOpenCount), hardPlayerCount(hardPlayerCount), bestScores(std::move(bestScores)), variant(std::move(variant)) {}

TournamentClaimEvent::TournamentClaimEvent(int userRank, std::string prizeId) : userRank(userRank), prizeId(std::move(prizeId)) {}

ExperienceGainedEvent::ExperienceGainedEvent(int amount, LevelMode mode, int levelId) : amount(amount), levelMode(Name(mode)), levelId(levelId) {}

ExperienceGainedEvent::ExperienceGainedEvent(int amount, LevelMode mode, int levelId, int final) : amount(amount), levelMode(Name(mode)), levelId(levelId), final(final) {}

WheelSpinnedEvent::WheelSpinnedEvent(GameCurrencyType currency, int rewardAmount, int spinCount) : rewardId(Name(currency)), rewardAmount(rewardAmount), spinCount(spinCount) {}

// The enumeration type of the first argument selects this overload. The int after it is the spin
// count, and rewardAmount is left untouched at NoValue.
WheelSpinnedEvent::WheelSpinnedEvent(WheelSpecificReward reward, int spinCount) : rewardId(Name(reward)), spinCount(spinCount) {}

SpecialWheelSpinnedEvent::SpecialWheelSpinnedEvent(std::string wheelId, GameCurrencyType currency, int rewardAmount) : wheelId(std::move(wheelId)), rewardId(Name(currency)), rewardAmount(rewardAmount) {}

// Writes an explicit 0, because rewardAmount has no rule in this record that would leave it out of
// the JSON.
SpecialWheelSpinnedEvent::SpecialWheelSpinnedEvent(std::string wheelId, WheelSpecificReward reward) : wheelId(std::move(wheelId)), rewardId(Name(reward)), rewardAmount(0) {}

// Readiness is sampled during construction, so building the event later could record a different
// answer.
WheelMissedEvent::WheelMissedEvent() : isRewardedReady(Signed(IsRewardedInterReady())) {}

SpecialWheelMissedEvent::SpecialWheelMissedEvent(std::string id) : id(std::move(id)) {}

ShopOpenedEvent::ShopOpenedEvent(const Velmo::Ostrel::GameData::ScreenInternal& screenInternal, std::string buttonName) : screen(screenInternal.ToString()), from(std::move(buttonName)) {}

ShopOpenSectionEvent::ShopOpenSectionEvent(ShopSection sectionType) : section(Name(sectionType)) {}

ShopPurchaseEvent::ShopPurchaseEvent(std::string shopItemId) : itemId(std::move(shopItemId)) {}

ContinuousQuestCompletedEvent::ContinuousQuestCompletedEvent(std::string id, int completionCount) : id(std::move(id)), count(completionCount) {}

ContinuousQuestFirstCompletionEvent::ContinuousQuestFirstCompletionEvent(std::string id, LevelMode levelMode, std::string levelId) : id(std::move(id)), levelMode(Name(levelMode)), levelId(std::move(levelId)) {}
