// The meta events' owner: the fixed list built once, the interfaces each event answers to, the
// modifiers' registration and the order of the session hooks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "game/StoredValuesTest.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/main/Game.h"
#include "game/main/GameTemplates.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/MetaEventSortingConfig.h"
#include "game/meta/cityrush/CityRushEvent.h"
#include "game/meta/coin/CoinEvent.h"
#include "game/meta/dailytask/DailyTaskEvent.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/interfaces/IGameSessionModifier.h"
#include "game/meta/interfaces/IMetaEventActivatorController.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/interfaces/IMetaEventGameSessionCallbacks.h"
#include "game/meta/interfaces/IPostAdRoutine.h"
#include "game/meta/journey/JourneyEvent.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/playbutton/PlayButtonIncrement.h"
#include "game/meta/removeadsoffer/RemoveAdsOfferEvent.h"
#include "game/meta/welcomeback/WelcomeBackEvent.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"
#include "kivo/systems/uisystem/ViewControllerAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"

namespace MetaEventAdminTests {

using testing::ElementsAre;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::Meta::MetaEventAdmin;
using namespace ZuvodoRazidav::Meta::Interfaces;
using Kivo::Systems::UISystem::IViewControllerModifier;
using Kivo::Systems::UISystem::ViewControllerAdmin;

class MetaEventAdminTest : public GameTests::StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        MakeHandler();
        // A bare config with only an economy part, enough to build the events. The test of the
        // shipped settings replaces it before it initializes.
        auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        config->EconomyConfig_ = std::make_shared<ZuvodoRazidav::Config::EconomyConfig>();
        SetGameConfig(config);
    }
    void TearDown() override {
        // Needed after each test because Initialize refuses to run twice, and because the first
        // test expects an empty list and null accessors before it.
        MetaEventAdmin::ResetForTests();
        StoredValuesTest::TearDown();
    }
};

// The fixed order, and the interfaces of each event: C callbacks, A activator, Y cycle owner,
// S session callbacks, M item modifier, P post-ad routine, V view-controller modifier.
TEST_F(MetaEventAdminTest, InitializeBuildsTheFixedListOfEventsWithTheirInterfaces) {
    EXPECT_TRUE(MetaEventAdmin::MetaEvents().empty());
    EXPECT_EQ(MetaEventAdmin::MushroomEvent(), nullptr);
    EXPECT_EQ(MetaEventAdmin::CityRushEvent(), nullptr);
    EXPECT_EQ(MetaEventAdmin::JourneyEvent(), nullptr);

    MetaEventAdmin::Initialize();

    // The type is kept as a type_index because a type_info can be neither copied nor stored in a
    // vector.
    struct Row {
        std::type_index type;
        bool c, a, y, s, m, p, v;
    };
    using namespace ZuvodoRazidav::Meta;
    // The flags follow the letters in the order C A Y S M P V, so the first row reads as C, A, Y
    // and V. Row numbers are places in the event list: 4, 7 and 8 return below for the three named
    // accessors, and 0 and 3, the rows with V, in the modifier test.
    const std::vector<Row> table{
        {typeid(EliteRounds::EliteRoundsEvent), true, true, true, false, false, false, true},
        {typeid(RemoveAdsOffer::RemoveAdsOfferEvent), false, false, false, false, false, true, false},
        {typeid(Coin::CoinEvent), true, false, true, true, false, false, false},
        {typeid(PlayButton::PlayButtonIncrement), true, false, false, false, false, false, true},
        {typeid(Mushroom::MushroomEvent), true, true, true, true, true, false, false},
        {typeid(DailyTask::DailyTaskEvent), true, true, false, true, false, false, false},
        {typeid(WelcomeBack::WelcomeBackEvent), true, false, false, false, false, false, false},
        {typeid(CityRush::CityRushEvent), true, true, true, true, false, false, false},
        {typeid(Journey::JourneyEvent), true, false, true, false, false, false, false},
    };
    const auto& events = MetaEventAdmin::MetaEvents();
    ASSERT_EQ(events.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        IMetaEvent* event = events[i];
        const Row& row = table[i];
        // Compares the object's actual class, not the interface it is held by. It is an ASSERT
        // because with a wrong event in this place the interface checks below would only add
        // misleading failures.
        ASSERT_EQ(std::type_index(typeid(*event)), row.type) << "place " << i;
        SCOPED_TRACE(row.type.name());
        // The cast goes across from IMetaEvent to a sibling interface and gives null when the
        // event's class doesn't have it. Each flag is compared both ways, so an interface gained
        // fails just like one lost.
        EXPECT_EQ(dynamic_cast<IMetaEventCallbacks*>(event) != nullptr, row.c);
        EXPECT_EQ(dynamic_cast<IMetaEventActivatorController*>(event) != nullptr, row.a);
        EXPECT_EQ(dynamic_cast<IMetaEventCycleOwner*>(event) != nullptr, row.y);
        EXPECT_EQ(dynamic_cast<IMetaEventGameSessionCallbacks*>(event) != nullptr, row.s);
        EXPECT_EQ(dynamic_cast<IGameSessionModifier*>(event) != nullptr, row.m);
        EXPECT_EQ(dynamic_cast<IPostAdRoutine*>(event) != nullptr, row.p);
        EXPECT_EQ(dynamic_cast<IViewControllerModifier*>(event) != nullptr, row.v);
    }
    // An event has several base classes, so both sides are compared as IMetaEvent pointers to the
    // same object.
    EXPECT_EQ(static_cast<IMetaEvent*>(MetaEventAdmin::MushroomEvent()), events[4]);
    EXPECT_EQ(static_cast<IMetaEvent*>(MetaEventAdmin::CityRushEvent()), events[7]);
    EXPECT_EQ(static_cast<IMetaEvent*>(MetaEventAdmin::JourneyEvent()), events[8]);
}

TEST_F(MetaEventAdminTest, TheModifiersAreRegisteredArenaFirstAndASecondInitializeIsRefused) {
    MetaEventAdmin::Initialize();
    const auto& events = MetaEventAdmin::MetaEvents();
    std::vector<IViewControllerModifier*> ours;
    // The outer loop walks the registered modifiers, so ours ends up in registration order, not in
    // event order. A modifier is matched to its event by address, after casting the event to the
    // modifier interface.
    for (IViewControllerModifier* modifier : ViewControllerAdmin::ViewControllerModifiers())
        for (IMetaEvent* event : events)
            if (dynamic_cast<IViewControllerModifier*>(event) == modifier) ours.push_back(modifier);
    EXPECT_THAT(ours, ElementsAre(dynamic_cast<IViewControllerModifier*>(events[0]),
                                  dynamic_cast<IViewControllerModifier*>(events[3])));

    // Copied, since events refers to the admin's own list and would change along with it.
    const std::vector<IMetaEvent*> before = events;
    EXPECT_THROW(MetaEventAdmin::Initialize(), Platform::InvalidOperationException);
    EXPECT_EQ(MetaEventAdmin::MetaEvents(), before);
    // The refused call must not register anything a second time. The count equals the two found
    // above, so no modifier from elsewhere is registered either.
    EXPECT_EQ(ViewControllerAdmin::ViewControllerModifiers().size(), ours.size());
}

// Events that write what they hear into one journal.
struct Journal {
    std::vector<std::string> entries;
};
// Hears only of new cycles. The name and the journal are protected so that the class with both
// roles below can write its own entries; the journal is held by reference and must outlive the
// event.
class CycleOwner : public IMetaEvent, public IMetaEventCycleOwner {
public:
    CycleOwner(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
    void Admin_NewCycle() override { _journal.entries.push_back("cycle " + _name); }

protected:
    std::string _name;
    Journal& _journal;
};
// Hears only of sessions, never of cycles. The end entry also records the flag, as "menu" for a
// return to the main menu and "next" otherwise.
class Listener : public IMetaEvent, public IMetaEventGameSessionCallbacks {
public:
    Listener(std::string name, Journal& journal) : _name(std::move(name)), _journal(journal) {}
    void OnSessionStarted(GameSession*) override { _journal.entries.push_back("started " + _name); }
    void OnSessionEnded(GameSession*, bool returnToMainMenu) override {
        _journal.entries.push_back("ended " + _name + (returnToMainMenu ? " menu" : " next"));
    }

private:
    std::string _name;
    Journal& _journal;
};
// Has both roles and so takes part in both walks: once for the cycle and once for the session.
class OwnerAndListener : public CycleOwner, public IMetaEventGameSessionCallbacks {
public:
    using CycleOwner::CycleOwner;
    void OnSessionStarted(GameSession*) override { _journal.entries.push_back("started " + _name); }
    void OnSessionEnded(GameSession*, bool) override { _journal.entries.push_back("ended " + _name); }
};

TEST_F(MetaEventAdminTest, EveryCycleIsRenewedBeforeAnyEventHearsOfTheSession) {
    Journal journal;
    OwnerAndListener coin("coin", journal);
    Listener daily("daily", journal);
    CycleOwner journey("journey", journal);
    MetaEventAdmin::SetMetaEventsForTests({&coin, &daily, &journey});

    // The expected order needs two full walks over the list. A single walk doing both for each
    // event would give "cycle coin", "started coin", "started daily", "cycle journey", and daily
    // would hear of the session before the journey's cycle was renewed. The null session is simply
    // passed on to the hooks.
    MetaEventAdmin::DispatchSessionStarted(nullptr);

    EXPECT_THAT(journal.entries, ElementsAre("cycle coin", "cycle journey", "started coin", "started daily"));
    // The three events are locals, so the static list gives up their pointers before they go out
    // of scope.
    MetaEventAdmin::SetMetaEventsForTests({});
}

TEST_F(MetaEventAdminTest, AHookThatThrowsStopsTheWalkAndReachesTheCaller) {
    class Failing : public IMetaEvent, public IMetaEventCycleOwner {
    public:
        // Throws in the first walk, the one that renews the cycles, so the second walk never
        // starts and the listener hears nothing of the session.
        void Admin_NewCycle() override { throw std::runtime_error("cycle broke"); }
    };
    Journal journal;
    Failing failing;
    Listener later("later", journal);
    MetaEventAdmin::SetMetaEventsForTests({&failing, &later});

    EXPECT_THROW(MetaEventAdmin::DispatchSessionStarted(nullptr), std::runtime_error);
    EXPECT_TRUE(journal.entries.empty());
    // Ending needs a session: null is refused with an exception, whereas the start accepts it, as
    // the test above relies on.
    EXPECT_THROW(MetaEventAdmin::DispatchSessionEnded(nullptr), Platform::ArgumentNullException);
    MetaEventAdmin::SetMetaEventsForTests({});
}

// The shipped settings: every framework event's handle is the very object both sorting lists
// hold, so each event has its own place in either phase.
TEST_F(MetaEventAdminTest, TheShippedSortingListsHoldEachEventsOwnHandle) {
    ZuvodoRazidav::Main::GameTemplates::Register();
    const auto config = Platform::SettingsAssets::Load<ZuvodoRazidav::Config::GameConfig>("GameConfig");
    ASSERT_TRUE(config && config->MetaEventSortingConfig());
    // Put in place before Initialize, so the events are built with the shipped settings in force
    // and not with the bare config from the set-up.
    SetGameConfig(config);
    MetaEventAdmin::Initialize();
    const ZuvodoRazidav::Meta::MetaEventSortingConfig& sorting = *config->MetaEventSortingConfig();
    std::vector<int> early, late;
    for (IMetaEvent* event : MetaEventAdmin::MetaEvents()) {
        // Events without callbacks have no sorting handle to ask for. With the coin and
        // welcome-back events left out as well, six of the nine events remain to be checked.
        auto* callbacks = dynamic_cast<IMetaEventCallbacks*>(event);
        // The coin's and the welcome-back gift's settings are their events' own.
        if (!callbacks || dynamic_cast<ZuvodoRazidav::Meta::Coin::CoinEvent*>(event) ||
            dynamic_cast<ZuvodoRazidav::Meta::WelcomeBack::WelcomeBackEvent*>(event))
            continue;
        SCOPED_TRACE(typeid(*event).name());
        // A place is found by identity, so a handle with the same content but loaded as a second
        // object would give -1 and fail the checks below.
        early.push_back(sorting.GetSortingOrder(callbacks->GetSortingHandle(), true));
        late.push_back(sorting.GetSortingOrder(callbacks->GetSortingHandle(), false));
        EXPECT_GE(early.back(), 0);
        EXPECT_GE(late.back(), 0);
    }
    // adjacent_find sees only neighbours that are equal, so the places have to be sorted first: 3,
    // 0, 3 becomes 0, 3, 3 and the shared place shows.
    std::ranges::sort(early);
    std::ranges::sort(late);
    EXPECT_EQ(std::ranges::adjacent_find(early), early.end()) << "two events share a place";
    EXPECT_EQ(std::ranges::adjacent_find(late), late.end()) << "two events share a place";
    // Each list holds eight handles, two more than the six events checked above.
    EXPECT_EQ(sorting.MainMenuEarlySorting().size(), 8u);
    EXPECT_EQ(sorting.MainMenuLateSorting().size(), 8u);
}

}  // namespace MetaEventAdminTests
