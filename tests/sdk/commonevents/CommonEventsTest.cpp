// The shared analytics events: each record's name and parameters in order as the analytics vendor
// receives them through the facade.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "sdk/commonevents/CommonEvents.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/ScreenName.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Velmo::Ostrel::GameData::Language;
using Velmo::Ostrel::GameData::ScreenInternal;

// Shared start-up for the tests below: the AnalyticsTest fixture with analytics already running,
// so a test can log straight away and read back what arrived through Events(name).
class CommonEventsTest : public AnalyticsTest {
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, so the flag
    // is already in place when AnalyticsTest::SetUp runs.
    CommonEventsTest() { ownResources = true; }
    void SetUp() override {
        // The base fixture has to be set up first; StartAnalytics runs on top of what it prepares.
        AnalyticsTest::SetUp();
        StartAnalytics();
    }
};

// One row of the table: a record and the parameters expected from it as JSON text. The pointer to
// the base class lets records of different classes and constructors stand in one array.
struct Case {
    std::shared_ptr<CommonEventBase> record;
    const char* parameters;
};

// Logs the table's records one after another and compares what arrived with the row's JSON. A new
// event class, or a new constructor that changes which parameters are sent, needs a row of its
// own.
TEST_F(CommonEventsTest, EveryRecordSendsItsNameAndParametersInOrder) {
    // One date serves all the daily records because they format it differently: started and
    // completed send day/month/year without leading zeros ("5/3/2024"), the reward sends
    // month/year ("3/2024") and the daily quest sends the weekday ("Tuesday").
    const DateTime march5(2024, 3, 5);  // a Tuesday
    const ScreenInternal shop("shop");
    // Rows that pin special forms: a false success and an unset isRewardedReady go out as -1, a
    // setting switched on as 1, but isFirstTime as the text "true" or "false". Best scores travel
    // as one string, "[1200,900]". A final value equal to the smallest int is left out; it is
    // written -2147483647 - 1 because 2147483648 does not fit an int. With a WheelSpecificReward
    // the plain wheel omits rewardAmount, while the special wheel sends 0. deviceLanguage and
    // location are not passed to the record.
    const Case cases[] = {
        {std::make_shared<LevelAdvancedEvent>(LevelMode::Tournament, 12, 1.5f, false),
         R"({"mode":"Tournament","id":12,"dur":1.5,"success":-1})"},
        {std::make_shared<LevelStartEvent>(LevelMode::Normal, 3), R"({"mode":"Normal","id":3})"},
        {std::make_shared<LastLevelPlayedEvent>(), "{}"},
        {std::make_shared<GameCurrencyChangeEvent>(GameCurrencyType::Hint, -2, 8, CurrencyChangeReason::Booster, "b7", shop),
         R"({"cur":"Hint","value":-2,"final":8,"reason":"Booster","reasonId":"b7","screen":"shop"})"},
        {std::make_shared<CatchableInteractionEvent>(4, CatchableStatus::Catched), R"({"type":4,"status":"Catched"})"},
        {std::make_shared<CatchableGiftEvent>(4, CatchableClaimStatus::Expired, 30, "g1"),
         R"({"type":4,"status":"Expired","time":30,"giftID":"g1"})"},
        {std::make_shared<BoosterUsedEvent>(GameCurrencyType::Rocket, LevelMode::Bonus, 9),
         R"({"boosterId":"Rocket","levelMode":"Bonus","levelId":9})"},
        {std::make_shared<BoosterFirstPaidEvent>(GameCurrencyType::Hammer, LevelMode::Special, 2),
         R"({"boosterId":"Hammer","levelMode":"Special","levelId":2})"},
        {std::make_shared<PopupInteractionEvent>(PopupType::TrialRemoveAdsPopup, PopupState::Clicked),
         R"({"id":"TrialRemoveAdsPopup","state":"Clicked"})"},
        {std::make_shared<GameSettingChangedEvent>(GameSetting::Music, true), R"({"setting":"Music","status":1})"},
        {std::make_shared<ProfileInfoChangeEvent>(ProfileField::Avatar, "cat"), R"({"field":"Avatar","newValue":"cat"})"},
        {std::make_shared<UserCoinSegmentationEvent>(UserCoinSegment::Rich), R"({"segment":"Rich"})"},
        {std::make_shared<LanguageChangedEvent>(Language::PortuguesePortugal),
         R"({"lang":"PortuguesePortugal","deviceLanguage":"English","location":"US"})"},
        {std::make_shared<AccountDeletedEvent>(40, Language::German), R"({"level":40,"language":"German"})"},
        {std::make_shared<NicknameChangedEvent>("new", "old", true),
         R"({"newNickname":"new","oldNickname":"old","isFirstTime":"true"})"},
        {std::make_shared<ProfileAvatarChangedEvent>("a2", "a1", false),
         R"({"newAvatar":"a2","oldAvatar":"a1","isFirstTime":"false"})"},
        {std::make_shared<WeeklyQuestClaimedEvent>("w3", "g2", 5), R"({"eventID":"w3","giftID":"g2","giftCount":5})"},
        {std::make_shared<DailyMetaStartedEvent>(march5), R"({"id":"5/3/2024"})"},
        {std::make_shared<DailyMetaStartedEvent>(march5, 2), R"({"id":"5/3/2024","count":2})"},
        {std::make_shared<DailyMetaCompletedEvent>(march5, 900, 3), R"({"id":"5/3/2024","score":900,"finishedCount":3})"},
        {std::make_shared<DailyMetaCompletedEvent>(march5, 1, 900, 3),
         R"({"id":"5/3/2024","count":1,"score":900,"finishedCount":3})"},
        {std::make_shared<DailyMetaRewardEvent>(march5, 2, "g3"), R"({"id":"3/2024","count":2,"giftID":"g3"})"},
        {std::make_shared<DailyQuestCompletedEvent>(march5, 1, "g4"), R"({"id":"Tuesday","count":1,"giftID":"g4"})"},
        {std::make_shared<TournamentStartedEvent>(7), R"({"id":7})"},
        {std::make_shared<TournamentFinishedEvent>(7, 2.5f, 3, 1200, 4, 1, std::vector<int>{1200, 900}, "b"),
         R"({"id":7,"duration":2.5,"rank":3,"score":1200,"leaderboardOpenCount":4,"hardPlayerCount":1,"bestScores":"[1200,900]","variant":"b"})"},
        {std::make_shared<TournamentClaimEvent>(1, "p1"), R"({"userRank":1,"prizeId":"p1"})"},
        {std::make_shared<ExperienceGainedEvent>(30, LevelMode::Normal, 4), R"({"amount":30,"levelMode":"Normal","levelId":4})"},
        {std::make_shared<ExperienceGainedEvent>(30, LevelMode::Normal, 4, 130),
         R"({"amount":30,"levelMode":"Normal","levelId":4,"final":130})"},
        {std::make_shared<ExperienceGainedEvent>(30, LevelMode::Normal, 4, -2147483647 - 1),
         R"({"amount":30,"levelMode":"Normal","levelId":4})"},
        {std::make_shared<WheelSpinnedEvent>(GameCurrencyType::MainCurrency, 50, 2),
         R"({"rewardId":"MainCurrency","rewardAmount":50,"spinCount":2})"},
        {std::make_shared<WheelSpinnedEvent>(WheelSpecificReward::Lightning, 2), R"({"rewardId":"Lightning","spinCount":2})"},
        {std::make_shared<SpecialWheelSpinnedEvent>("sw", GameCurrencyType::Pinwheel, 3),
         R"({"wheelId":"sw","rewardId":"Pinwheel","rewardAmount":3})"},
        {std::make_shared<SpecialWheelSpinnedEvent>("sw", WheelSpecificReward::SpecialWheel),
         R"({"wheelId":"sw","rewardId":"SpecialWheel","rewardAmount":0})"},
        {std::make_shared<WheelMissedEvent>(), R"({"isRewardedReady":-1})"},
        {std::make_shared<SpecialWheelMissedEvent>("sw"), R"({"id":"sw"})"},
        {std::make_shared<ShopOpenedEvent>(shop, "home_button"), R"({"screen":"shop","from":"home_button"})"},
        {std::make_shared<ShopOpenSectionEvent>(ShopSection::None), R"({"section":"None"})"},
        {std::make_shared<ShopPurchaseEvent>("gems_1"), R"({"itemId":"gems_1"})"},
        {std::make_shared<ContinuousQuestCompletedEvent>("q1", 3), R"({"id":"q1","count":3})"},
        {std::make_shared<ContinuousQuestFirstCompletionEvent>("q1", LevelMode::Tutorial, "L2"),
         R"({"id":"q1","levelMode":"Tutorial","levelId":"L2"})"},
    };
    for (const Case& c : cases) {
        // The name is asked of the record, so the table need not repeat it; the loop checks that
        // the event arrives under the name its record reports.
        const std::string name = c.record->eventName();
        // Events sent for earlier rows stay in the log, and rows such as the three
        // ExperienceGainedEvent ones can share a name, so the check is for one more than before,
        // not for exactly one.
        const std::size_t before = Events(name).size();
        Analytics::LogCommonEvent(*c.record);
        const std::vector<json> sent = Events(name);
        // An assert and not an expect, because sent.back() below is undefined on an empty vector.
        // A failure here ends the test, so the rows after it are not run.
        ASSERT_EQ(sent.size(), before + 1) << name;
        // The newest event is the last one. Both sides are compared as parsed JSON, so spacing in
        // the table does not matter, but a missing or additional parameter fails the row.
        EXPECT_EQ(sent.back(), json::parse(c.parameters)) << name << ": " << sent.back().dump();
    }
}

// Covers the second argument of LogCommonEvent: the caller's additional pairs join the record's
// own parameters in one event and keep their types, here a string and a number.
TEST_F(CommonEventsTest, ExtrasFollowTheRecordsParameters) {
    Analytics::LogCommonEvent(LevelStartEvent(LevelMode::DailyMeta, 1), {{"extra", "x"}, {"n", 2}});
    // Comparing the whole vector also proves that exactly one event was sent, and the literal pins
    // the name that LevelStartEvent uses.
    EXPECT_EQ(Events("level_start"), std::vector<json>{json::parse(R"({"mode":"DailyMeta","id":1,"extra":"x","n":2})")});
}

}  // namespace
}  // namespace SdkTests
