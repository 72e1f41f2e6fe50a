// The rewarded-coin offer's clock: with no claim left today it counts down to midnight UTC in
// place of the button.

#include <gtest/gtest.h>

#include "game/ui/common/ActivatorTestSupport.h"
#include "game/ui/common/Clock.h"
#include "game/ui/viewcontrollers/coin/RewardedCoinHelper.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/object/Exceptions.h"

namespace ActivatorTests {
namespace {

using Kivo::Core::EngineUIReplacements::SimpleButton;
using Platform::DateTime;
using ZuvodoRazidav::UI::Common::Clock;
using ZuvodoRazidav::UI::ViewControllers::Coin::RewardedCoinHelper;

class RewardedCoinClockTest : public ActivatorTest {
protected:
    void SetUp() override {
        ActivatorTest::SetUp();
        clock = Ui("Clock")->AddComponent<Clock>();
        time = TextOn("Time", clock->GetGameObject());
        clock->SetTimeText(time);
        button = Ui("Rewarded")->AddComponent<SimpleButton>();
    }
    // The game clock reads exactly utc now.
    static void SetNow(const DateTime& utc) {
        // Starting the manual clock at utc may leave it reading something else, so the difference
        // is measured and taken off a second start. If it reads 2 seconds late, the second start
        // is 2 seconds earlier and the reading lands on utc.
        Platform::WallClock::SetManualStart(utc);
        const std::int64_t drift = Platform::WallClock::UtcNowTicks() - utc.Ticks();
        Platform::WallClock::SetManualStart(DateTime(utc.Ticks() - drift, Platform::DateTimeKind::Utc));
    }

    Clock* clock = nullptr;
    Kivo::Core::Tools::CompositeRichText* time = nullptr;
    SimpleButton* button = nullptr;
};

TEST_F(RewardedCoinClockTest, WithNoClaimLeftTheClockCountsDownToMidnightInPlaceOfTheButton) {
    // 90 seconds before midnight, hence 01:30 below.
    SetNow(DateTime(2026, 3, 14, 23, 58, 30, 0, Platform::DateTimeKind::Utc));
    // A limit below zero counts as no claim left, the same as zero.
    for (int left : {0, -1}) {
        Data().RewardedCoinDailyLimit.SetValue(left);
        // Both objects are put in the opposite of the expected state, so a pass cannot succeed on
        // what the previous one left behind.
        button->GetGameObject()->SetActive(true);
        clock->GetGameObject()->SetActive(false);
        RewardedCoinHelper::SetupRewardedCoinClock(button, clock);
        EXPECT_TRUE(clock->GetGameObject()->ActiveSelf()) << left;
        EXPECT_FALSE(button->GetGameObject()->ActiveSelf()) << left;
        EXPECT_EQ(time->GetText(), "01:30") << left;
    }
    Seconds(1);
    EXPECT_EQ(time->GetText(), "01:29");
    // 96 seconds have now passed of the 90, so the text has to stop at zero instead of going
    // negative.
    Seconds(95);
    EXPECT_EQ(time->GetText(), "00:00") << "it ends at midnight and stays";
}

TEST_F(RewardedCoinClockTest, WithClaimsLeftTheClockHidesAndTheButtonIsLeftAsItWas) {
    Data().RewardedCoinDailyLimit.SetValue(2);
    // A button that was hidden must stay hidden: the helper does not turn it on when claims are
    // left.
    for (bool shown : {true, false}) {
        button->GetGameObject()->SetActive(shown);
        clock->GetGameObject()->SetActive(true);
        RewardedCoinHelper::SetupRewardedCoinClock(button, clock);
        EXPECT_FALSE(clock->GetGameObject()->ActiveSelf());
        EXPECT_EQ(button->GetGameObject()->ActiveSelf(), shown);
    }
    // A null clock throws even with two claims left, when it would only have been hidden.
    EXPECT_THROW(RewardedCoinHelper::SetupRewardedCoinClock(button, nullptr), Platform::NullReferenceException);
    EXPECT_THROW(RewardedCoinHelper::InitializeMidnightClock(nullptr), Platform::NullReferenceException);
}

TEST_F(RewardedCoinClockTest, TheMidnightClockCountsTheWholeDayJustAfterMidnight) {
    SetNow(DateTime(2026, 3, 15, 0, 0, 1, 0, Platform::DateTimeKind::Utc));
    RewardedCoinHelper::InitializeMidnightClock(clock);
    // One second into the day leaves 86400 - 1 = 86399. The shared formatter builds the expected
    // text, so this checks the seconds left and not the format.
    EXPECT_EQ(time->GetText(), ZuvodoRazidav::Utilities::MiscUtilities::FormatAsDuration(86399, false));
}

}  // namespace
}  // namespace ActivatorTests
