/*
 * Drives real finger input through the engine and checks which placed item a tap, long press or
 * drag reaches, and when a miss is reported. Each test places items in the world, injects a press
 * and release, and runs frames so the controller can see them. Results come back through two
 * lists: `clicks`, filled by the item callbacks of the base fixture, and `failedTaps`, filled by
 * the controller's own callback. The held item is static state of the controller class, so tests
 * read it without the instance.
 */
#include "game/ingame/item/ItemInputController.h"

#include <gtest/gtest.h>

#include "game/ingame/item/ItemTapTest.h"
#include "game/ingame/session/ItemOperations.h"
#include "game/main/Game.h"
#include "platform/input/InputInjection.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/Transform.h"

namespace {

using Platform::InputInjection;
using Platform::Vector2;
using Platform::Vector3;
using ZuvodoRazidav::InGame::Item::ItemInputController;

// Items are 1 x 1 unit; a tap 0.4 units from an item's edge finds it with the normal radius
// (0.5), one 0.8 units away with the extended radius (1).
class ItemInputControllerTest : public GameTests::ItemTapTest {
protected:
    // The controller comes last because it gets the address of the base fixture's pool and works
    // with the camera and input that the base SetUp creates.
    void SetUp() override {
        ItemTapTest::SetUp();
        controller = std::make_unique<ItemInputController>(&pool, [this](Vector3 at) { failedTaps.push_back(at); });
    }
    // The controller must go before the base TearDown, which disposes the pool it points to and
    // clears the game's camera.
    void TearDown() override {
        controller.reset();
        ItemTapTest::TearDown();
    }
    // Makes a 1 x 1 sprite item centred on `at`, so it spans half a unit to each side. A higher
    // `order` is drawn further in front.
    ItemInstance Item(const char* name, Vector2 at, int order, ItemType type = ItemType::Collectible) {
        return PlaceItem(Place(MakeItem(name, type, MakeSprite(name, 1, 1)), at, order));
    }
    // Names in click order, so one comparison checks which items were clicked, how often and in
    // what sequence.
    std::vector<std::string> Clicked() const {
        std::vector<std::string> names;
        for (const ItemInstance& item : clicks) names.push_back(item.Name());
        return names;
    }

    std::unique_ptr<ItemInputController> controller;
    std::vector<Vector3> failedTaps;
};

using Names = std::vector<std::string>;

// Drawing order counts only among items found by the same query. The tap at x 0.1 lies inside
// Under (-0.5 to 0.5) and 0.4 from Neighbour's left edge at 0.5. An active Under therefore wins at
// order 1 against 5, and only when it is inactive does the search widen to the neighbour.
TEST_F(ItemInputControllerTest, TheNarrowestQueryWithAnActiveItemDecides) {
    struct Case {
        const char* name;
        bool underActive;
        int underOrder, neighbourOrder;
        Names clicked;
    };
    const Case cases[] = {
        {"an active item under the point wins over a higher neighbour", true, 1, 5, {"Under"}},
        {"an inactive item under the point yields to its neighbour", false, 5, 1, {"Neighbour"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        ItemInstance under = Item("Under", {0, 0}, c.underOrder);
        ItemInstance neighbour = Item("Neighbour", {1, 0}, c.neighbourOrder);
        under.InputListener()->SetIsActive(c.underActive);
        Tap({0.1f, -0.2f});
        EXPECT_EQ(Clicked(), c.clicked);
        // Both items must go before the next case, which places new ones at the same points.
        under.Destroy();
        neighbour.Destroy();
    }
    EXPECT_TRUE(failedTaps.empty());
}

TEST_F(ItemInputControllerTest, OverlappingItemsGoToTheOneDrawnInFrontThatTakesTaps) {
    ItemInstance back = Item("Back", {0, 0}, 3);
    ItemInstance front = Item("Front", {0.2f, 0}, 7);
    ItemInstance decoration = Item("Leaf", {0, 0.1f}, 9, ItemType::Visual);
    // The point lies inside all three: Front spans x -0.3 to 0.7 and Leaf spans y -0.4 to 0.6.
    // Leaf has the highest order but is Visual, so it has no listener and Front gets the tap.
    Tap({0, -0.2f});
    front.InputListener()->SetIsActive(false);
    Tap({0, -0.2f});
    EXPECT_EQ(Clicked(), (Names{"Front", "Back"}));
    // The static query takes world coordinates and, like the second tap, passes over the inactive
    // Front.
    EXPECT_EQ(ItemInputController::GetItemClickListener(0, -0.2f), back.InputListener());
    (void)decoration;
}

TEST_F(ItemInputControllerTest, TheRadiiWidenTheSearchAndAnEmptyTapPlaysTheMiss) {
    Item("Cup", {0, 0}, 1);
    Tap({0.9f, 0});     // 0.4 from the edge
    Tap({-1.3f, 0});    // 0.8 from the edge
    Tap({0, -1.7f});    // 1.2 from the edge: nothing
    EXPECT_EQ(Clicked(), (Names{"Cup", "Cup"}));
    ASSERT_EQ(failedTaps.size(), 1u);
    // Only x and y are compared, since the reported point keeps the camera's depth; the particle
    // below is expected at z 0.
    EXPECT_VECTOR_NEAR(Vector2(failedTaps[0].x, failedTaps[0].y), Vector2(0, -1.7f), 1e-3f) << "on the camera's plane";

    Platform::GameObject* miss = nullptr;
    for (Platform::ParticleSystem* system : Platform::FindObjectsOfType<Platform::ParticleSystem>())
        if (system->GetGameObject()->Name() == "Level/FailTapParticle") miss = system->GetGameObject();
    ASSERT_NE(miss, nullptr);
    EXPECT_VECTOR_NEAR(miss->GetTransform()->Position(), Vector3(0, -1.7f, 0), 1e-3f);
    const std::vector<nlohmann::json> haptics = VendorCalls("haptics");
    // Three taps were made but only the miss may call haptics, so a single call is expected.
    ASSERT_EQ(haptics.size(), 1u);
    EXPECT_EQ(haptics[0]["call"], "emphasis");
}

TEST_F(ItemInputControllerTest, ALongPressMarksTheItemAndItsReleaseClicksOnce) {
    ItemInstance key = Item("Key", {0, 0}, 1);
    InputInjection::PressFinger(0, ScreenOf({0, 0}));
    // Twelve frames are enough for a long press, while Tap holds the finger for just one. The item
    // is marked down before any click exists.
    RunFrames(12);
    EXPECT_TRUE(key.InputListener()->IsDown());
    EXPECT_EQ(ItemInputController::DownItem(), key.InputListener());
    InputInjection::ReleaseFinger(0);
    RunFrames(3);
    EXPECT_EQ(Clicked(), (Names{"Key"}));
    EXPECT_FALSE(key.InputListener()->IsDown()) << "pointer-up in the click's frame";
    EXPECT_EQ(ItemInputController::DownItem(), nullptr);
}

TEST_F(ItemInputControllerTest, ALongPressThatBecomesADragEndsThePressWithoutAClick) {
    ItemInstance key = Item("Key", {0, 0}, 1);
    InputInjection::PressFinger(0, ScreenOf({0, 0}));
    RunFrames(12);
    // Half a unit is 96 pixels and ends on Key's edge, still within reach of a tap. The missing
    // click thus comes from the drag, not from the finger having left the item.
    InputInjection::MoveFinger(0, ScreenOf({0.5f, 0}));
    RunFrames(2);
    EXPECT_FALSE(key.InputListener()->IsDown());
    EXPECT_EQ(ItemInputController::DownItem(), nullptr);
    InputInjection::ReleaseFinger(0);
    RunFrames(3);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(failedTaps.empty());
}

TEST_F(ItemInputControllerTest, AClickOnNothingWhileAnItemIsHeldIsNoMiss) {
    ItemInstance key = Item("Key", {0, 0}, 1);
    InputInjection::PressFinger(0, ScreenOf({0, 0}));
    RunFrames(12);
    // With Key inactive the release finds no item, which would normally be a miss. The press
    // recorded on Key suppresses that, and the release still has to clear its down state.
    key.InputListener()->SetIsActive(false);
    InputInjection::ReleaseFinger(0);
    RunFrames(3);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(failedTaps.empty());
    EXPECT_FALSE(key.InputListener()->IsDown());
}

TEST_F(ItemInputControllerTest, SwitchedOffNothingHappensAndAHeldItemWaitsForTheNextActiveFrame) {
    ItemInstance key = Item("Key", {0, 0}, 1);
    InputInjection::PressFinger(0, ScreenOf({0, 0}));
    RunFrames(12);
    // While the controller is off it doesn't see the release, so Key stays marked down, and the
    // tap on empty ground gives neither a click nor a miss.
    controller->SetIsActive(false);
    InputInjection::ReleaseFinger(0);
    RunFrames(3);
    Tap({3, 3});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(failedTaps.empty());
    EXPECT_TRUE(key.InputListener()->IsDown());
    controller->SetIsActive(true);
    // The first tap after switching on ends the stale press, and because Key still counts as held
    // at that moment, the tap is not a miss. Only the next one is.
    Tap({3, 3});
    EXPECT_FALSE(key.InputListener()->IsDown());
    EXPECT_TRUE(failedTaps.empty()) << "the held item was still recorded in the click's frame";
    Tap({3, 3});
    EXPECT_EQ(failedTaps.size(), 1u);
}

// The session collects an item from inside its click: the item's object goes while its click runs.
TEST_F(ItemInputControllerTest, AnItemCollectedInsideItsOwnClickIsGoneAtOnce) {
    auto star = MakeItem("Star", ItemType::Collectible, MakeSprite("Star", 1, 1));
    const LevelItemData placement = Place(star, {0, 0}, 1);
    Platform::GameObject* object = ZuvodoRazidav::InGame::Session::ItemOperations::CreateLevelItem(placement, true, 1);
    // Built by hand instead of with PlaceItem, whose callback only records the click; this one
    // also collects the item while the controller is still handling it.
    ItemInstance item(object, placement, &dictionary,
                      [this](const ItemInstance& clicked, Vector3) {
                          clicks.push_back(clicked);
                          clicked.Collect();
                      },
                      nullptr, &pool);
    InputInjection::PressFinger(0, ScreenOf({0, 0}));
    RunFrames(12);  // a long press holds it, too
    InputInjection::ReleaseFinger(0);
    RunFrames(3);
    EXPECT_EQ(Clicked(), (Names{"Star"}));
    EXPECT_TRUE(item.IsCollected());
    EXPECT_EQ(ItemInputController::DownItem(), nullptr);
    // The tap hits the same spot again. One miss in total also shows that the collecting click
    // itself was not reported as one.
    Tap({0, 0});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(failedTaps.size(), 1u) << "nothing left there";
}

TEST_F(ItemInputControllerTest, DisposeRemovesTheStepAndForgetsTheHeldItem) {
    ItemInstance key = Item("Key", {0, 0}, 1);
    InputInjection::PressFinger(0, ScreenOf({0, 0}));
    RunFrames(12);
    controller->Dispose();
    // A second Dispose must be harmless, and TearDown still destroys the controller after it.
    controller->Dispose();
    EXPECT_EQ(ItemInputController::DownItem(), nullptr);
    InputInjection::ReleaseFinger(0);
    RunFrames(3);
    Tap({3, 3});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(failedTaps.empty());

    key.Destroy();
    // The static query works without a live controller and returns null once the item is
    // destroyed.
    EXPECT_EQ(ItemInputController::GetItemClickListener(0, 0), nullptr);
}

}  // namespace
