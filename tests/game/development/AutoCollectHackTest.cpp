// The auto-collect tool on a running level: the nearest collectible to the camera, the tap and
// drag of its button, automatic mode switched off mid-wait, the refusals and the item marker.

#include <gtest/gtest.h>

#include <vector>

#include "game/development/autocollect/AutoCollectButton.h"
#include "game/development/autocollect/AutoCollectHack.h"
#include "game/development/autocollect/DevItemIndicator.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/SessionTest.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"

namespace {

using ZuvodoRazidav::Development::AutoCollect::AutoCollectHack;
using ZuvodoRazidav::Development::AutoCollect::DevItemIndicator;
using ZuvodoRazidav::InGame::Item::ItemInstance;
using ZuvodoRazidav::InGame::Session::GameSession;

// SetUp starts the game but no level, so a test gets a session only by calling Start(). The
// refusal test depends on this: it runs inside a started game that has no session yet.
class AutoCollectHackTest : public GameTests::SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }
    GameSession& Start() {
        GameSession* session = StartSession(Level01());
        RunFrames(2);
        return *session;
    }
    // Copies the items in the session's own order, which the tie test relies on when it expects
    // index 1 to win over index 2. A copy still follows its item: after the tap, IsCollected() is
    // read from the copy taken before it.
    static std::vector<ItemInstance> Collectibles(GameSession& session) {
        std::vector<ItemInstance> items;
        for (const ItemInstance& item : session.GetUncollectedItems())
            if (item.ItemData() && item.ItemData()->IsCollectible()) items.push_back(item);
        return items;
    }
    // The camera's position in x and y.
    static Platform::Vector3 CameraAt(GameSession& session) {
        return session.CameraController()->Camera()->GetGameObject()->GetTransform()->Position();
    }
};

TEST(AutoCollectButtonTest, AReleaseFartherThanAHundredPixelsIsADrag) {
    using ZuvodoRazidav::Development::AutoCollect::AutoCollectButton;
    struct Case {
        Platform::Vector2 up;
        bool drag;
    };
    // The limit is the straight-line distance, and exactly 100 still counts as a tap. (60, 80) is
    // 100 long, so no drag; (61, 80) is about 100.6, so a drag. The sign of the movement plays no
    // part, as (0, -100) shows.
    const Case cases[] = {{{100, 0}, false}, {{101, 0}, true}, {{0, -100}, false}, {{60, 80}, false}, {{61, 80}, true}};
    for (const Case& c : cases) EXPECT_EQ(AutoCollectButton::IsDrag({0, 0}, c.up), c.drag) << c.up.x << "," << c.up.y;
}

TEST_F(AutoCollectHackTest, TheNearestCollectibleIsClickedTheFirstOfEqualsAndTheCameraMovesOntoIt) {
    GameSession& session = Start();
    std::vector<ItemInstance> items = Collectibles(session);
    ASSERT_GE(items.size(), 3u);
    const Platform::Vector3 c = CameraAt(session);
    // Two items 5 units away, the rest far off.
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i].SceneObject()->GetTransform()->SetPosition({c.x + 100 + static_cast<float>(i), c.y, 0});
    // Index 2 is placed before index 1, yet both lie 5 units from the camera, so the order of the
    // list has to break the tie and not the order of these moves. The loop put the others at least
    // 100 units away, out of the contest.
    items[2].SceneObject()->GetTransform()->SetPosition({c.x + 5, c.y, 0});
    items[1].SceneObject()->GetTransform()->SetPosition({c.x, c.y - 5, 0});
    const std::optional<ItemInstance> found = AutoCollectHack::FindClosestItemToCamera(session);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Name(), items[1].Name()) << "the earlier of two at the same distance";

    // Counts every uncollected item, not only the collectible ones, so the later difference of one
    // also shows that nothing else was taken by the same tap.
    const std::size_t before = session.GetUncollectedItems().size();
    AutoCollectHack::HandleInput(false);  // a tap: one item
    RunFrames(3);
    EXPECT_TRUE(items[1].IsCollected());
    EXPECT_EQ(session.GetUncollectedItems().size(), before - 1);
    EXPECT_FALSE(AutoCollectHack::IsBotEnabled());
}

// HandleInput(true) is a drag and can only switch the mode on; HandleInput(false) is a tap, which
// stops a running mode and collects a single item only when the mode is off.
TEST_F(AutoCollectHackTest, ADragStartsAutomaticModeAndATapStopsItWithoutAnotherClick) {
    GameSession& session = Start();
    const std::size_t before = session.GetUncollectedItems().size();
    AutoCollectHack::HandleInput(true);
    EXPECT_TRUE(AutoCollectHack::IsBotEnabled());
    EXPECT_EQ(LogLines("Auto-collect STARTED").size(), 1u);
    RunFrames(6);  // 0.1 s: still in the first wait
    EXPECT_EQ(session.GetUncollectedItems().size(), before);
    // 6 and 12 frames make 18, or 0.3 s, and just one item is gone by then. Running more frames
    // here could let a second click in and break the exact count.
    RunFrames(12);  // past 0.15 s: the first click
    EXPECT_EQ(session.GetUncollectedItems().size(), before - 1);
    AutoCollectHack::HandleInput(true);  // a drag while on: nothing
    EXPECT_TRUE(AutoCollectHack::IsBotEnabled());
    AutoCollectHack::HandleInput(false);
    EXPECT_FALSE(AutoCollectHack::IsBotEnabled());
    EXPECT_EQ(LogLines("Auto-collect DISABLED").size(), 1u);
    // A full second, several times the 0.15 s wait, so a wait that had survived the tap would have
    // clicked by now. The count also shows that the stopping tap collected nothing itself.
    RunFrames(60);
    EXPECT_EQ(session.GetUncollectedItems().size(), before - 1) << "the cancelled wait clicks nothing more";
}

TEST_F(AutoCollectHackTest, WithoutASessionEveryStepRefusesAndLogsWhy) {
    AutoCollectHack::CollectNearestItem();
    EXPECT_EQ(LogLines("No active game session").size(), 1u);
    // Switching the mode on and starting to collect are separate steps: the flag is set although
    // the start is refused for lack of a session.
    AutoCollectHack::ToggleAutoCollect();
    EXPECT_EQ(console.Matching("Cannot start auto-collect: no active game session").size(), 1u);
    EXPECT_TRUE(AutoCollectHack::IsBotEnabled()) << "the mode stays asked for";
    // This second toggle clears the flag that the refused start left set. Without it the next call
    // would not reach the "bot disabled" refusal.
    AutoCollectHack::ToggleAutoCollect();
    AutoCollectHack::StartAutoCollectIfPossible();
    EXPECT_EQ(LogLines("StartAutoCollectIfPossible skipped: bot disabled").size(), 1u);
}

TEST_F(AutoCollectHackTest, TheMarkerLastsThreeSecondsOfScaledTimeAndASecondReplacesTheFirst) {
    GameSession& session = Start();
    std::vector<ItemInstance> items = Collectibles(session);
    ASSERT_GE(items.size(), 2u);
    DevItemIndicator::Show(*items[0].SceneObject());
    DevItemIndicator* first = DevItemIndicator::Active();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->GetTransform()->Parent(), items[0].SceneObject()->GetTransform());
    DevItemIndicator::Show(*items[1].SceneObject());
    // The second Show() replaces the marker, so the pointer in first is not used from here on; the
    // old marker is looked up by name below its item instead.
    RunFrames(1);
    EXPECT_NE(DevItemIndicator::Active(), nullptr);
    EXPECT_EQ(FindBelow(items[0].SceneObject(), "DevItemIndicator"), nullptr) << "the first is gone";
    // 240 frames are 4 s of real time, longer than the marker's three seconds, so a marker timed
    // by the unscaled clock would vanish here.
    Platform::Time::SetTimeScale(0);
    RunFrames(240);
    EXPECT_NE(DevItemIndicator::Active(), nullptr) << "no scaled time passed";
    Platform::Time::SetTimeScale(1);
    // With the one frame before the pause this makes 171 scaled frames, about 2.85 s, so the
    // marker is still there. The next 20 bring it to 191 frames, about 3.2 s, and it is gone.
    RunFrames(170);
    EXPECT_NE(DevItemIndicator::Active(), nullptr);
    RunFrames(20);
    EXPECT_EQ(DevItemIndicator::Active(), nullptr);
    EXPECT_EQ(FindBelow(items[1].SceneObject(), "DevItemIndicator"), nullptr);
}

}  // namespace
