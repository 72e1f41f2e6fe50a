/*
 * Drives the home screen's event activator, its tap flow and the developer inputs, with the stored
 * event record as the shared state. Each test edits that record, calls a static entry point, then
 * reads back the record, the badge text or the screen that is showing. Flows started with Forget
 * carry on while Seconds lets time pass, so a check placed before the first Seconds sees what the
 * flow did at once. ActivatorWithBadge has to run before Badge, which reads the references it
 * stores.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/meta/MetaEventAdmin.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventActivator.h"
#include "game/meta/mushroom/MushroomEventDevInputs.h"
#include "game/ui/common/ActivatorView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventFixture.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardListViewController.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/core/tools/CompositeRichText.h"

namespace MushroomEventActivatorTests {

using namespace MushroomTests;
using Kivo::Core::DevPanel::DevPanelAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using ZuvodoRazidav::Meta::Mushroom::MushroomCycleState;
using ZuvodoRazidav::Meta::Mushroom::MushroomEvent;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventActivator;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventDevInputs;
using ZuvodoRazidav::UI::Common::ActivatorView;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::MushroomEventRewardDisplayViewController;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::MushroomEventRewardListViewController;

class MushroomEventActivatorTest : public MushroomEventFixture {
protected:
    // Throws instead of using an ASSERT macro, because those macros return without a value and
    // this method must return a reference.
    ActivatorView& Activator() {
        HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
        if (!home || !home->MushroomEventActivatorView()) throw std::logic_error("no home activator");
        return *home->MushroomEventActivatorView();
    }
    // The home activator; its badge's text reads the count while the badge shows.
    ActivatorView& ActivatorWithBadge() {
        ActivatorView& activator = Activator();
        Platform::Transform* badge = nullptr;
        // Looks at direct children only; if several were named Badge, the last would be kept.
        for (int i = 0; i < activator.GetTransform()->ChildCount(); ++i)
            if (activator.GetTransform()->GetChild(i)->GetGameObject()->Name() == "Badge") badge = activator.GetTransform()->GetChild(i);
        if (!badge) throw std::logic_error("no badge");
        _badge = badge->GetGameObject();
        _badgeText = badge->GetGameObject()->GetComponentInChildren<Kivo::Core::Tools::CompositeRichText>(true);
        return activator;
    }
    // Returns an empty string when the badge object is inactive, so an expected "" in the tests
    // below is met by a hidden badge.
    std::string Badge() const {
        return _badge.GetOrNull()->ActiveSelf() ? _badgeText.GetOrNull()->GetText() : std::string();
    }
    // Puts "error: " before error messages so one string comparison checks both kind and text; an
    // empty message list gives an empty string.
    static std::string LastMessage() {
        const auto& messages = DevPanelAdmin::Messages();
        return messages.empty() ? std::string() : (messages.back().IsError ? "error: " : "") + messages.back().Content;
    }

private:
    Platform::Ref<Platform::GameObject> _badge;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> _badgeText;
};

TEST_F(MushroomEventActivatorTest, TheActivatorFollowsTheStoredRecord) {
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    // The badge column is compared only for rows where visible is true.
    struct Case {
        const char* name;
        bool disabled;
        int requiredLevel;
        std::int64_t start;
        int count;
        int pending;
        bool visible;
        std::string badge;
    };
    // The badge rows fit a ladder whose first two steps cost at most two mushrooms together: 0 + 3
    // pays both, so "2", while 2 + 1 also totals 3 but those two steps are already claimed. The
    // expired row starts exactly seven days back, so the boundary itself counts as expired.
    const std::vector<Case> cases = {
        {"switched off", true, 0, now, 0, 3, false, ""},
        {"below the required level: the locked preview", false, 5, now, 0, 0, true, ""},
        {"never started", false, 0, 0, 0, 3, false, ""},
        {"three pending pay two steps", false, 0, now, 0, 3, true, "2"},
        {"two claimed, one pending pays nothing yet", false, 0, now, 2, 1, true, ""},
        {"the whole ladder claimed", false, 0, now, 9, 0, false, ""},
        {"expired", false, 0, now - 7 * MushroomEvent::SECONDS_PER_DAY, 0, 3, false, ""},
    };
    ActivatorView& activator = ActivatorWithBadge();
    // Nothing is registered here until the loop is done, so the rows test the record without a
    // waiting animation.
    MushroomCycleState cycle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Game::Config()->MushroomEventConfig_->IsDisabled_ = c.disabled;
        Game::Config()->MushroomEventConfig_->RequiredLevel_ = c.requiredLevel;
        Edit([&c](MushroomEventState& state) {
            state.StartUnixTimestamp = c.start;
            state.Count = c.count;
            state.PendingCount = c.pending;
        });
        // The same view is refreshed for each row, so a refresh must also undo what the row before
        // it left showing.
        MushroomEventActivator::Refresh(activator, cycle);
        EXPECT_EQ(activator.GetGameObject()->ActiveSelf(), c.visible);
        if (c.visible) EXPECT_EQ(Badge(), c.badge);
    }

    // While the last level's commit waits for its animation, the look from before that level.
    Game::Config()->MushroomEventConfig_->IsDisabled_ = false;
    Edit([now](MushroomEventState& state) {
        state.StartUnixTimestamp = now;
        state.Count = 0;
        state.PendingCount = 3;
    });
    // The record matches the row that showed "2". The commit carries three picked up mushrooms,
    // progress at step 0 with 0 of 1, and no step claimed before, so the badge must stay hidden
    // until that animation has been consumed.
    cycle.RegisterCommit(3, {0, 0, 1}, 0);
    MushroomEventActivator::Refresh(activator, cycle);
    EXPECT_EQ(Badge(), "") << "nothing was claimable before the level";
}

TEST_F(MushroomEventActivatorTest, ATapGrantsTheCompletedStepsBeforeTheLadderReplaysThem) {
    Edit([](MushroomEventState& state) { state.PendingCount = 3; });
    const int coins = Data().CoinCount.Value();
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    MushroomEventActivator::RunTapDrainFlow().Forget();
    // No time has passed since the call, so the grant must happen before the flow's first wait. If
    // it moved behind the ladder screen, this would fail.
    EXPECT_EQ(Data().CoinCount.Value(), coins + 10) << "granted before any screen";
    EXPECT_GE(Data().MushroomEventState.Value().DoubleExpireUnixTimestamp, now + 15 * 60);
    // All three pending mushrooms move into the count, including any left over after the two paid
    // steps.
    EXPECT_EQ(Data().MushroomEventState.Value().Count, 3);
    auto* list = UIAdmin::GetVisible<MushroomEventRewardListViewController>();
    ASSERT_NE(list, nullptr);
    // The end of the range is exclusive: 0 to 2 means steps 0 and 1 were just claimed.
    EXPECT_EQ(list->ViewData().JustClaimedRange, std::make_pair(0, 2));
    EXPECT_FALSE(UIAdmin::IsVisible<MushroomEventRewardDisplayViewController>());
    Seconds(8);
    // Closing the ladder is what lets the flow go on to the popup.
    UIAdmin::Hide<MushroomEventRewardListViewController>();
    Seconds(0.5);
    auto* popup = UIAdmin::GetVisible<MushroomEventRewardDisplayViewController>();
    ASSERT_NE(popup, nullptr) << "the reward popup follows the ladder";
    EXPECT_EQ(popup->DoubleMinutes(), 15);
}

TEST_F(MushroomEventActivatorTest, ATapWithNothingCompletedShowsOnlyTheLadder) {
    // The total is 3 again, but the steps it pays were already covered by the claimed 2, so the
    // mushroom moves into the count without a reward.
    Edit([](MushroomEventState& state) {
        state.Count = 2;
        state.PendingCount = 1;
    });
    MushroomEventActivator::RunTapDrainFlow().Forget();
    EXPECT_EQ(Data().MushroomEventState.Value().Count, 3);
    Seconds(1);
    UIAdmin::Hide<MushroomEventRewardListViewController>();
    Seconds(0.5);
    EXPECT_FALSE(UIAdmin::IsVisible<MushroomEventRewardDisplayViewController>());
}

TEST_F(MushroomEventActivatorTest, TheRingFillsStepByStepAndCountsTheCompletedOnes) {
    ActivatorView& activator = ActivatorWithBadge();
    activator.SetVisible(true);
    // From step 0 empty to step 2 at 1/2, one step already claimable: steps 0 and 1 complete.
    MushroomEventActivator::AnimateCircularProgress(&activator, {0, 0, 1}, {2, 1, 2}, 1, {}).Forget();
    // The badge starts from the claimable count passed in, then gains one for each ring that
    // fills: 1 + steps 0 and 1 = 3. Step 2 stops at half and adds nothing.
    EXPECT_EQ(Badge(), "1");
    Seconds(10);
    EXPECT_EQ(Badge(), "3");
}

TEST_F(MushroomEventActivatorTest, TheDeveloperInputsRefuseZeroForCollectingAndMinutesOnly) {
    DevPanelAdmin::Enable();
    struct Case {
        void (*write)(const std::string&);
        const char* input;
        std::string message;
    };
    // The accepted input comes last because it reloads the main menu. The "2" in the first row is
    // a valid count and is refused for want of a session.
    const std::vector<Case> cases = {
        {&MushroomEventDevInputs::SetDev_CollectMushrooms, "2", "error: No active game session."},
        {&MushroomEventDevInputs::SetDev_AddDoubleMinutes, "0", "error: Invalid minutes: '0'"},
        {&MushroomEventDevInputs::SetDev_AddDoubleMinutes, "x", "error: Invalid minutes: 'x'"},
        {&MushroomEventDevInputs::SetDev_SetCount, "-1", "error: Invalid count: '-1'"},
        {&MushroomEventDevInputs::SetDev_SetSeason, "zwei", "error: Invalid season: 'zwei'"},
        {&MushroomEventDevInputs::SetDev_SetCount, "0", "Count set to 0; reloading main menu."},
    };
    for (const Case& c : cases) {
        c.write(c.input);
        EXPECT_EQ(LastMessage(), c.message) << c.input;
        // After the accepted row this gives the reload time to begin; the wait below could
        // otherwise be satisfied by the home screen being left.
        Seconds(1);
    }
    RunFramesUntil([] { return UIAdmin::IsVisible<HomeViewController>(); });
    MushroomEventDevInputs::SetDev_SetSeason("0");
    EXPECT_EQ(LastMessage(), "Season set to 0; reloading main menu.");
    Seconds(1);
    RunFramesUntil([] { return UIAdmin::IsVisible<HomeViewController>(); });
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    MushroomEventDevInputs::SetDev_AddDoubleMinutes("30");
    EXPECT_GE(Data().MushroomEventState.Value().DoubleExpireUnixTimestamp, now + 30 * 60);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the expiry time that follows varies.
    EXPECT_EQ(LastMessage().rfind("Added 30m to x2. Expires ", 0), 0u) << LastMessage();

    // With a session running, the refusal is about the number itself, not the missing session.
    StartSession(Level01());
    MushroomEventDevInputs::SetDev_CollectMushrooms("0");
    EXPECT_EQ(LastMessage(), "error: Invalid count: '0'");
}

}  // namespace MushroomEventActivatorTests
