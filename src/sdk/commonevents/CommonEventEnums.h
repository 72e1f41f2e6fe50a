/*
 * Pairs each enumeration with an OSTREL_JSON_ENUM line that repeats its member names for the JSON
 * side. Since records carry names, a member's spelling is part of the analytics data, and renaming
 * one changes what is sent. A new member has to go into both the enumeration and its list.
 */
#pragma once
// The enumerations of the shared analytics events; the records store a member's name
// (CommonEventNames::Of).

#include "sdk/tools/JsonEnum.h"

enum class GameSetting { Haptic = 0, Music = 1, Sound = 2, Mail = 3 };
OSTREL_JSON_ENUM(GameSetting, Haptic, Music, Sound, Mail)

enum class ProfileField { Username = 0, Avatar = 1 };
OSTREL_JSON_ENUM(ProfileField, Username, Avatar)

enum class UserCoinSegment { Poor = 0, Normal = 1, Rich = 2 };
OSTREL_JSON_ENUM(UserCoinSegment, Poor, Normal, Rich)

enum class PopupType { ProPopup = 0, TrialProPopup = 1, RemoveAdsPopup = 2, TrialRemoveAdsPopup = 3 };
OSTREL_JSON_ENUM(PopupType, ProPopup, TrialProPopup, RemoveAdsPopup, TrialRemoveAdsPopup)

enum class PopupState { Shown = 0, Opened = 1, Clicked = 2, Closed = 3 };
OSTREL_JSON_ENUM(PopupState, Shown, Opened, Clicked, Closed)

enum class LevelMode { Normal = 0, DailyMeta = 1, Tournament = 2, Tutorial = 3, Special = 4, Bonus = 5 };
// Normal is 0 here and 1 in UserCoinSegment, so a bare number means nothing without its
// enumeration.
OSTREL_JSON_ENUM(LevelMode, Normal, DailyMeta, Tournament, Tutorial, Special, Bonus)

enum class CatchableStatus { Appeared = 0, Catched = 1, Missed = 2 };
// Catched is sent in this spelling, so whoever reads the data has to match it letter for letter.
OSTREL_JSON_ENUM(CatchableStatus, Appeared, Catched, Missed)

enum class CatchableClaimStatus { Claimed = 0, Expired = 1, Purchased = 2 };
OSTREL_JSON_ENUM(CatchableClaimStatus, Claimed, Expired, Purchased)

enum class GameCurrencyType {
    // Not interchangeable with the reasons of the same name: MainCurrency is 0 here and 2 in
    // CurrencyChangeReason.
    MainCurrency = 0,
    SecondaryCurrency = 1,
    Hint = 2,
    Hammer = 3,
    Rocket = 4,
    MoveBack = 5,
    TripleWildCard = 6,
    Pinwheel = 7,
    CandyCard = 8
};
OSTREL_JSON_ENUM(GameCurrencyType, MainCurrency, SecondaryCurrency, Hint, Hammer, Rocket, MoveBack, TripleWildCard,
                 Pinwheel, CandyCard)

enum class WheelSpecificReward { None = 0, Lightning = 1, SpecialWheel = 2 };
// None is 0, so a zero-initialised value means no special reward.
OSTREL_JSON_ENUM(WheelSpecificReward, None, Lightning, SpecialWheel)

enum class ShopSection {
    // None lies below the sections, which count from 0, so here a zero-initialised value is Header
    // and not None.
    None = -1,
    Header = 0,
    Offers = 1,
    Bundles = 2,
    BuyMorePayLess = 3,
    DailyAvatar = 4,
    Credits = 5,
    Gems = 6,
    Extras = 7
};
OSTREL_JSON_ENUM(ShopSection, None, Header, Offers, Bundles, BuyMorePayLess, DailyAvatar, Credits, Gems, Extras)

enum class CurrencyChangeReason {
    Booster = 0,
    ProfileAvatar = 1,
    MainCurrency = 2,
    SecondaryCurrency = 3,
    Redeem = 4,
    ExtraWord = 5,
    ExtraWordReward = 6,
    LevelComplete = 7,
    Hidden = 8,
    InGameRewarded = 9,
    MenuRewarded = 10,
    Tutorial = 11,
    ProPopup = 12,
    CoinRefill = 13,
    BonusWord = 14,
    TournamentReward = 15,
    FreeWheelSpin = 16,
    SpecialWheel = 17,
    DailyGift = 18,
    WeeklyGift = 19,
    WelcomeGift = 20,
    CatchableGift = 21,
    MonthlyOffer = 22,
    ShopPurchase = 23,
    ShopDailyFree = 24,
    ShopDailyRewarded = 25,
    DailyQuest = 26,
    DailyMetaGift = 27,
    WeeklyQuestGift = 28
};
// Lists the 29 names in the order of their numbers, 0 to 28.
OSTREL_JSON_ENUM(CurrencyChangeReason, Booster, ProfileAvatar, MainCurrency, SecondaryCurrency, Redeem, ExtraWord,
                 ExtraWordReward, LevelComplete, Hidden, InGameRewarded, MenuRewarded, Tutorial, ProPopup, CoinRefill,
                 BonusWord, TournamentReward, FreeWheelSpin, SpecialWheel, DailyGift, WeeklyGift, WelcomeGift,
                 CatchableGift, MonthlyOffer, ShopPurchase, ShopDailyFree, ShopDailyRewarded, DailyQuest, DailyMetaGift,
                 WeeklyQuestGift)
