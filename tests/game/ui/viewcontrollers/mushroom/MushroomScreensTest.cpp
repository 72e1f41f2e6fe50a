/*
 * Checks the event's reward list, reward popup, onboarding popup and double-time indicator, plus
 * the rounding helper, against the fixture's season. A typical case edits the saved state, shows a
 * screen through UIAdmin, runs frames and reads back cells, texts and flags. Several tests hide a
 * screen and show it again while keeping the first pointer, so they rely on UIAdmin handing back
 * the same instance. Expected strings follow from the running totals of the five steps, so
 * changing the season's costs means changing them too.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventFixture.h"
#include "game/meta/mushroom/MushroomEventPlayButtonDoubleIndicator.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventInfoViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventLooks.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventOnboardingViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardDisplayViewController.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardListViewController.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/input/InputInjection.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/EventSystem.h"

namespace MushroomScreensTests {

using namespace MushroomTests;

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::Main::Game;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventPlayButtonDoubleIndicator;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventRewardItem;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventSeasonConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventState;
using ZuvodoRazidav::Meta::Mushroom::MushroomRewardType;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::MushroomEventInfoViewController;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::MushroomEventLooks;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::MushroomEventPrizeView;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::MushroomEventRewardDisplayViewController;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::MushroomEventRewardListViewController;
using ZuvodoRazidav::UI::ViewControllers::Mushroom::Onboarding::MushroomEventOnboardingViewController;

// Helpers that turn a screen into something a test can compare, and that open or touch it the way
// the game does.
class MushroomScreensTest : public MushroomTests::MushroomEventFixture {
protected:
    // Per cell: 'c' claimed, 'n' next (locked with its glow), 'l' locked.
    static std::string Cells(const MushroomEventRewardListViewController& screen) {
        std::string marks;
        for (const auto& ref : screen.PrizeViews()) {
            const MushroomEventPrizeView* cell = ref.GetOrNull();
            // The lock is asked first, so a claimed cell reads 'c' whatever its glow does. The
            // glow separates the next cell from the locked ones after it.
            marks += !cell->IsLocked() ? 'c' : Active(cell->Glow_) ? 'n' : 'l';
        }
        return marks;
    }
    // The range is half-open and counts cells from 0: {2, 4} replays cells 2 and 3, while {0, 0}
    // is empty and gives the plain view.
    MushroomEventRewardListViewController* ShowList(bool intro, std::pair<int, int> range) {
        MushroomEventRewardListViewController::Data data;
        data.PlayIntro = intro;
        data.JustClaimedRange = range;
        return UIAdmin::Show<MushroomEventRewardListViewController>(data);
    }
    static std::string Text(const Platform::Ref<Kivo::Core::Tools::CompositeRichText>& text) {
        return text.GetOrNull()->GetText();
    }
    // A finger down and up at the centre of the component's rectangle (an overlay canvas: its world
    // is the screen), through the event system, as the player taps it.
    void Tap(Platform::Component* component) {
        // Creates an event system just when there is none, so repeated taps share one.
        if (!Platform::UI::EventSystem::Current())
            Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
        HideStartUpOverlays();
        const auto corners = dynamic_cast<Platform::RectTransform*>(component->GetTransform())->GetWorldCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        Platform::InputInjection::PressFinger(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        // The press gets a frame of its own before the release; without it the finger would go
        // down and up between two frames. The two frames afterwards leave time for the click to be
        // handled.
        RunFrames(1);
        Platform::InputInjection::ReleaseFinger(0);
        RunFrames(2);
    }

};

TEST(MushroomEventLooksTest, CountsRoundHalvesToTheEvenNumber) {
    struct Case {
        float value;
        int rounded;
    };
    // The halves are exact in a float, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4,
    // where rounding halves up would give 3 and 4. 1.49 and 2.51 sit just off a tie and go to the
    // nearest number, and the negative cases follow the same rule.
    for (const Case& c : std::vector<Case>{{2.5f, 2}, {3.5f, 4}, {0.5f, 0}, {1.5f, 2}, {1.49f, 1}, {2.51f, 3}, {4, 4},
                                           {-0.5f, 0}, {-1.5f, -2}})
        EXPECT_EQ(MushroomEventLooks::RoundHalfToEven(c.value), c.rounded) << c.value;
}

TEST_F(MushroomScreensTest, ThePlainViewMarksTheClaimedCellsAndTheNextOne) {
    struct Case {
        int count;
        const char* cells;
        std::string countText;
        bool complete;
    };
    // With 3 mushrooms the first two steps use up 2, leaving 1 towards the third step's 2, hence
    // two claimed cells and "1/2". With 9 the ladder is paid, so no cell is next and the count
    // text isn't compared.
    for (const Case& c : std::vector<Case>{{0, "nllll", "0/1", false},
                                           {3, "ccnll", "1/2", false},
                                           {9, "ccccc", "", true}}) {
        SCOPED_TRACE(c.count);
        Edit([&c](MushroomEventState& state) { state.Count = c.count; });
        MushroomEventRewardListViewController* screen = ShowList(false, {0, 0});
        Seconds(0.5);
        EXPECT_EQ(Cells(*screen), c.cells);
        auto* bar = screen->MushroomEventProgressBar_.GetOrNull();
        EXPECT_EQ(Active(bar->CompletedText_), c.complete);
        if (!c.complete) EXPECT_EQ(Text(bar->CountText_), c.countText);
        // Hidden and given half a second before the next case, so each count is read by a fresh
        // show.
        UIAdmin::Hide<MushroomEventRewardListViewController>();
        Seconds(0.5);
    }
}

TEST_F(MushroomScreensTest, AClaimReplayClaimsTheRangeInTurnAndEndsOnTheNextCell) {
    // The saved count already covers four steps (1 + 1 + 2 + 2 = 6) before the screen opens. The
    // replay catches up with that state, which is why the opening view shows fewer claimed cells
    // than the count has paid for.
    Edit([](MushroomEventState& state) { state.Count = 6; });
    MushroomEventRewardListViewController* screen = ShowList(false, {2, 4});
    // No frame has run since the show, so the cells, the scroll position and the hold must all be
    // set up by the show itself. The scroll starts centred on cell 2, the first of the range.
    EXPECT_EQ(Cells(*screen), "ccll" "l") << "cells below the range claimed, none next";
    EXPECT_FLOAT_EQ(screen->VerticalScrollFrame_.GetOrNull()->PosY(), screen->CenteredScrollPosition(2));
    EXPECT_TRUE(screen->IsForcedNonInteractable()) << "held while it replays";
    // Long enough for both claims to play out; the glow then moves to cell 4 and the bar starts on
    // its cost of 3.
    Seconds(10);
    EXPECT_EQ(Cells(*screen), "ccccn");
    EXPECT_FALSE(screen->IsForcedNonInteractable());
    EXPECT_EQ(Text(screen->MushroomEventProgressBar_.GetOrNull()->CountText_), "0/3");
}

TEST_F(MushroomScreensTest, AReplayThatPaysTheLadderShowsTheCompleteState) {
    Edit([](MushroomEventState& state) { state.Count = 9; });
    // Cells 3 and 4 replay, and the second of them is the last of the ladder, so the end has no
    // next cell to light and shows the completed text instead.
    MushroomEventRewardListViewController* screen = ShowList(false, {3, 5});
    Seconds(12);
    EXPECT_EQ(Cells(*screen), "ccccc");
    EXPECT_TRUE(Active(screen->MushroomEventProgressBar_.GetOrNull()->CompletedText_));
}

TEST_F(MushroomScreensTest, TheGrandPrizeReadsItsValueOrTheFallbacksTenCoins) {
    MushroomEventRewardListViewController* screen = ShowList(false, {0, 0});
    Seconds(0.2);
    EXPECT_EQ(Text(screen->GrandPrizeText_), "x100");
    UIAdmin::Hide<MushroomEventRewardListViewController>();
    Seconds(0.5);
    // Replaces the last step in the season the config already holds. A double-time step carries no
    // coin value of its own set here, so the text falls back to "x10". The change is made while
    // the screen is hidden, and the next show picks it up.
    season->RewardItems_.back() = Double(3, 60);
    ShowList(false, {0, 0});
    Seconds(0.2);
    EXPECT_EQ(Text(screen->GrandPrizeText_), "x10") << "a double-time grand prize shows the fallback";
}

TEST_F(MushroomScreensTest, TheFirstIntroEndsWithTheHintUntilTheInfoButtonIsTapped) {
    // The fixture marks onboarding as done, so it has to be undone for the first intro to lead to
    // the hint.
    Edit([](MushroomEventState& state) { state.OnboardingComplete = false; });
    MushroomEventRewardListViewController* screen = ShowList(true, {0, 0});
    Seconds(3);
    // The flag is already saved while the hint is still up, before the player has tapped anything.
    EXPECT_TRUE(Data().MushroomEventState.Value().OnboardingComplete);
    EXPECT_TRUE(screen->IsOnboardingOverlayShown());
    EXPECT_TRUE(screen->IsForcedNonInteractable()) << "only the lifted info button answers";
    // Goes through a real touch because the screen is still held at this point: the button has to
    // answer despite that.
    Tap(screen->InfoButton_.GetOrNull());
    Seconds(0.5);
    EXPECT_TRUE(UIAdmin::IsVisible<MushroomEventInfoViewController>());
    EXPECT_FALSE(screen->IsOnboardingOverlayShown());
    EXPECT_FALSE(screen->IsForcedNonInteractable()) << "control back to the whole screen";
    UIAdmin::Hide<MushroomEventInfoViewController>();
    UIAdmin::Hide<MushroomEventRewardListViewController>();
    Seconds(0.5);

    // Later intros end without the hint.
    ShowList(true, {0, 0});
    Seconds(3);
    EXPECT_FALSE(screen->IsOnboardingOverlayShown());
    EXPECT_FALSE(screen->IsForcedNonInteractable());
}

TEST_F(MushroomScreensTest, TappingALockedCellShakesItsLockAndAClaimedOneNothing) {
    // One mushroom pays the first step, so cell 0 is claimed and cell 1 is still locked.
    Edit([](MushroomEventState& state) { state.Count = 1; });
    MushroomEventRewardListViewController* screen = ShowList(false, {0, 0});
    Seconds(0.5);
    auto lockScale = [](MushroomEventPrizeView* cell) { return cell->LockTween_->Transform.GetOrNull()->LocalScale(); };
    MushroomEventPrizeView* claimed = screen->PrizeViews()[0].GetOrNull();
    MushroomEventPrizeView* locked = screen->PrizeViews()[1].GetOrNull();
    // Both locks get a scale of 2 as a marker. A click that starts the shake puts the scale back
    // to 1 at once, with no frame run, while an ignored click leaves the 2 in place.
    claimed->LockTween_->Transform.GetOrNull()->SetLocalScale({2, 2, 2});
    locked->LockTween_->Transform.GetOrNull()->SetLocalScale({2, 2, 2});
    claimed->OnClick();
    locked->OnClick();
    EXPECT_FLOAT_EQ(lockScale(claimed).z, 2) << "a claimed cell is left alone";
    EXPECT_FLOAT_EQ(lockScale(locked).x, 1) << "the shake starts from the lock's own scale";
}

TEST_F(MushroomScreensTest, TheRewardPopupShowsTheRewardsThenOneIconWithTheSummedMinutes) {
    MushroomEventRewardDisplayViewController::Data data;
    data.AwardedItems = {Double(1, 15), Double(1, 30), Coins(1, 10)};
    auto* popup = UIAdmin::Show<MushroomEventRewardDisplayViewController>(data);
    Seconds(2);
    // 15 + 30 = 45 minutes, merged into one icon. It comes after the coins although the double
    // steps were first in the data, so three items give two icons.
    EXPECT_EQ(popup->DoubleMinutes(), 45);
    // An assertion rather than an expectation, since the lines below index the list and must not
    // run on a shorter one.
    ASSERT_EQ(popup->Icons().size(), 2u);
    EXPECT_EQ(popup->Icons()[0].GetOrNull()->Reward(), Reward::Coins(10));
    EXPECT_EQ(popup->Icons()[1].GetOrNull()->Text()->GetText(), "45m");
    UIAdmin::Hide<MushroomEventRewardDisplayViewController>();
    Seconds(0.5);
    // Hiding clears the sum, so minutes from one showing don't add to the next.
    EXPECT_EQ(popup->DoubleMinutes(), 0);

    // Double steps alone: just the double-time icon.
    data.AwardedItems = {Double(1, 15)};
    UIAdmin::Show<MushroomEventRewardDisplayViewController>(data);
    Seconds(2);
    // A single icon also shows that the two from the first showing are gone.
    ASSERT_EQ(popup->Icons().size(), 1u);
    EXPECT_EQ(popup->Icons()[0].GetOrNull()->Text()->GetText(), "15m");
}

TEST_F(MushroomScreensTest, TheOnboardingPopupCountsDownTheSeasonAndItsStartButtonClosesIt) {
    auto* popup = UIAdmin::Show<MushroomEventOnboardingViewController>();
    Seconds(0.5);
    EXPECT_NE(popup->Clock_.GetOrNull()->GetGameObject()->GetComponentInChildren<Kivo::Core::Tools::CompositeRichText>()->GetText(),
              "");
    // Fires the button's own event without a touch, so this covers what the button does and not
    // whether a finger can reach it.
    popup->StartButton_.GetOrNull()->Clicked.Invoke();
    Seconds(0.5);
    EXPECT_FALSE(UIAdmin::IsVisible<MushroomEventOnboardingViewController>());
}

TEST_F(MushroomScreensTest, TheDoubleIndicatorShowsOnlyWhileDoubleTimeRunsAndTheSwitchIsOff) {
    Platform::GameObject* object = Platform::GameObject::CreateUI("Indicator");
    auto* indicator = MushroomEventPlayButtonDoubleIndicator::Build(*object);
    // The shipped look: a picture for each of the two seasons.
    ASSERT_EQ(indicator->MushroomSpritesBySeason_.size(), 2u);
    for (const auto& sprite : indicator->MushroomSpritesBySeason_) EXPECT_NE(sprite, nullptr);
    // Three separate sprites replace the shipped two before Initialize runs, so the season wrap
    // below can be told apart by pointer.
    indicator->MushroomSpritesBySeason_.clear();
    for (int i = 0; i < 3; ++i) indicator->MushroomSpritesBySeason_.push_back(std::make_shared<Platform::Sprite>());
    indicator->Initialize();
    const std::int64_t now = TimeProvider::Now_UnixTimestampUtc();
    struct Case {
        const char* name;
        bool disabled;
        std::int64_t start;
        std::int64_t expiry;
        bool shown;
    };
    // Each case after the first breaks one condition: the switch is on, the start is 0, or the
    // expiry lies a second in the past.
    for (const Case& c : std::vector<Case>{{"running", false, now, now + 600, true},
                                           {"switched off", true, now, now + 600, false},
                                           {"never started", false, 0, now + 600, false},
                                           {"ended", false, now, now - 1, false}}) {
        SCOPED_TRACE(c.name);
        Game::Config()->MushroomEventConfig_->IsDisabled_ = c.disabled;
        // The expiry passes through 0 first. The first three cases share now + 600, so without
        // this step the value would not change from one to the next.
        Edit([](MushroomEventState& state) { state.DoubleExpireUnixTimestamp = 0; });
        Edit([&c](MushroomEventState& state) {
            state.StartUnixTimestamp = c.start;
            state.DoubleExpireUnixTimestamp = c.expiry;
        });
        // Just over a second of frames, 66 of them, passes before the check; the switch is set
        // directly on the config and not through an edit of the state.
        Seconds(1.1);
        EXPECT_EQ(indicator->GetGameObject()->ActiveSelf(), c.shown);
    }
    Game::Config()->MushroomEventConfig_->IsDisabled_ = false;
    Edit([now](MushroomEventState& state) {
        state.StartUnixTimestamp = now;
        state.DoubleExpireUnixTimestamp = now + 600;
        // The season index wraps around the number of pictures: 4 modulo 3 is 1. No frame runs
        // before the checks, so the edit alone has to bring the picture and the remaining time up
        // to date.
        state.SeasonIndex = 4;
    });
    EXPECT_EQ(indicator->MushroomImage_.GetOrNull()->GetSprite(), indicator->MushroomSpritesBySeason_[1].get())
        << "season 4 of three looks shows the second";
    EXPECT_NE(indicator->TimeRemaining_.GetOrNull()->GetText(), "");
    // The test created this object itself, outside UIAdmin, so it also removes it.
    Platform::Destroy(object);
}

}  // namespace MushroomScreensTests
