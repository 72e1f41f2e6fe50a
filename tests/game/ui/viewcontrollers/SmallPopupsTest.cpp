// The small popups: the info popup's first second, the new-levels announcement's onboarding and
// the remove-ads offer's price and background.

#include <gtest/gtest.h>

#include "game/BareUi.h"
#include "game/StoredValuesTest.h"
#include "game/ingame/session/SessionTest.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/InfoViewController.h"
#include "game/meta/eliterounds/EliteRoundsEndOnboardingViewController.h"
#include "game/ui/viewcontrollers/NewLevelsArrivedViewController.h"
#include "game/ui/viewcontrollers/RemoveAdsOfferViewController.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/uisystem/UIAdmin.h"

namespace GameTests {
namespace {

using Kivo::Systems::InputSystem::InputAdmin;
using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::ViewControllers::InfoViewController;
using ZuvodoRazidav::UI::ViewControllers::NewLevelsArrivedViewController;
using ZuvodoRazidav::UI::ViewControllers::RemoveAdsOfferViewController;

// An info popup of a meta event: the base's behaviour only.
class EventInfo : public InfoViewController {};

// Needs no started game: stored values, tweens and a bare UI whose one registered screen is
// EventInfo are enough to show and hide the popup.
class InfoPopupTest : public StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        Kivo::Systems::TweenSystem::Main::TweenAdmin::Initialize();
        StartBareUi({BareScreen<EventInfo>("EventInfo")});
    }
};

TEST_F(InfoPopupTest, TouchesInTheFirstSecondAreIgnoredAndTheNextOneCloses) {
    UIAdmin::Show<EventInfo>();
    RunFrames(30, 1.0 / 60);  // half a second
    ASSERT_TRUE(UIAdmin::IsVisible<EventInfo>());
    // Invoking the event stands in for a touch anywhere on the screen. It comes at 0.5 s, and the
    // popup must still be up two frames later.
    InputAdmin::AnyInteraction.Invoke();
    RunFrames(2, 1.0 / 60);
    EXPECT_TRUE(UIAdmin::IsVisible<EventInfo>()) << "too early";
    RunFrames(40, 1.0 / 60);  // past the second
    // By now 72 frames have run, 1.2 s in all, so this touch falls after the wait and closes the
    // popup.
    InputAdmin::AnyInteraction.Invoke();
    RunFrames(60, 1.0 / 60);
    EXPECT_FALSE(UIAdmin::IsVisible<EventInfo>());

    // Hidden before its second is up: the wait goes with it, and no later touch reaches it.
    UIAdmin::Show<EventInfo>();
    RunFrames(10, 1.0 / 60);
    UIAdmin::Hide<EventInfo>();
    // Two more seconds pass after a hide at about 0.17 s. A wait that had outlived the popup would
    // have subscribed to the touch event by then, and the check below would find it.
    RunFrames(120, 1.0 / 60);
    EXPECT_FALSE(InputAdmin::AnyInteraction.HasSubscribers());
}

// These popups read the started game's data and open over its screens, so the bare UI above is not
// enough for them.
class StartedGamePopupsTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }
};

TEST_F(StartedGamePopupsTest, TheFirstNewLevelsHideShowsTheArenaEndOnboardingOnce) {
    // The first pass leaves through the play button and the second through the close button, so
    // both ways out are covered. The stored flag is set after either one, but the onboarding
    // appears only in pass 0, when the flag was not yet set.
    for (int shown = 0; shown < 2; ++shown) {
        NewLevelsArrivedViewController::ShowNewLevelsView();
        RunFrames(60);
        ASSERT_TRUE(UIAdmin::IsVisible<NewLevelsArrivedViewController>());
        auto* popup = UIAdmin::GetVisible<NewLevelsArrivedViewController>();
        (shown == 0 ? popup->PlayButton_ : popup->CloseButton_)->Press();
        RunFrames(60);
        EXPECT_FALSE(UIAdmin::IsVisible<NewLevelsArrivedViewController>());
        EXPECT_TRUE(Data().EliteRoundsState.Value().ArenaEndOnboardingComplete);
        EXPECT_EQ(UIAdmin::IsVisible<ZuvodoRazidav::Meta::EliteRounds::EliteRoundsEndOnboardingViewController>(), shown == 0)
            << "the explanation follows the first hide only";
        // The onboarding of the first pass is taken down here. Left open, it would still be
        // visible in the second pass and fail the check that expects none.
        UIAdmin::Hide<ZuvodoRazidav::Meta::EliteRounds::EliteRoundsEndOnboardingViewController>();
        RunFrames(60);
    }
}

TEST_F(StartedGamePopupsTest, TheRemoveAdsOfferShowsAPriceOverItsOwnDimmer) {
    // The offer is opened by its developer command, so the test fetches the shown instance from
    // UIAdmin afterwards.
    RemoveAdsOfferViewController::Dev_RemoveAds();
    RunFrames(60);
    RemoveAdsOfferViewController* offer = UIAdmin::GetVisible<RemoveAdsOfferViewController>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FLOAT_EQ(offer->PopupBackgroundAlpha().Value(), 1);
    const auto* price = offer->GetGameObject()->GetComponentInChildren<Kivo::Core::Tools::CompositeRichText>(true);
    ASSERT_NE(price, nullptr);
    // Only the presence of a price is checked, not its wording.
    EXPECT_FALSE(price->GetText().empty());
    EXPECT_FLOAT_EQ(offer->GetTransform()->LocalScale().x, 1) << "scaled in";
}

}  // namespace
}  // namespace GameTests
