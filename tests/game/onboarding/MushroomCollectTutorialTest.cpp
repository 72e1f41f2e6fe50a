// The mushroom collect tutorial on a session of the shipped level 1 with mushrooms added, run by
// the tutorial runner from the shipped settings, played by a device script as a player would.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "TutorialSessionTest.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventConfig.h"
#include "game/meta/mushroom/MushroomEventState.h"
#include "game/meta/mushroom/MushroomInGameInfoView.h"
#include "game/onboarding/MushroomCollectTutorial.h"
#include "game/onboarding/collect/CollectTutorialCollectInfoView.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/common/ScreenSpaceCircleMaskController.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/io/File.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"

namespace TutorialTests {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ZuvodoRazidav::InGame::Data::ItemData;
using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::LevelItemData;
using ZuvodoRazidav::InGame::Item::ItemInstance;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::Meta::Mushroom::MushroomEvent;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventSeasonConfig;
using ZuvodoRazidav::Meta::Mushroom::MushroomEventState;
using ZuvodoRazidav::Meta::Mushroom::MushroomInGameInfoView;
using ZuvodoRazidav::Onboarding::MushroomCollectTutorial;
using ZuvodoRazidav::UI::Common::OverlayView;
using ZuvodoRazidav::UI::Common::ScreenSpaceCircleMaskController;
using HandView = ZuvodoRazidav::Onboarding::Collect::CollectTutorialCollectInfoView;
using GameplayScreen = ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController;

// Plays the tutorial's two steps, the tap on a mushroom and the explained panel, on sessions of a
// level rebuilt with a chosen number of mushrooms. SetUp stores a running event,
// StartMushroomLevel builds level and session, Arrange places the items, and Play runs the clock
// while script lines tap or take a picture. The order matters: items are placed before a tap is
// written, because the script line holds their position at that moment. The checks look masks,
// hand, overlay and panel up afresh in the scene, and read the outcome from the event's stored
// state.
float Brightness(const Platform::Color& c) { return (c.r + c.g + c.b) / 3; }

class MushroomCollectTutorialTest : public TutorialSessionTest {
protected:
    void SetUp() override {
        TutorialSessionTest::SetUp();
        ClearSlots();
        // A running season with a ladder of two steps, nothing claimed yet.
        auto season = std::make_shared<MushroomEventSeasonConfig>();
        // The same step is used twice, and the counts add up: 3 + 3 = 6 mushrooms claim the whole
        // ladder. A count of 5 therefore still leaves a reward open and the tutorial runs, while 6
        // ends it.
        ZuvodoRazidav::Meta::Mushroom::MushroomEventRewardItem step;
        step.MushroomCount = 3;
        season->RewardItems_ = {step, step};
        auto mushroom = std::make_shared<MushroomEventConfig>();
        mushroom->Seasons_ = {season};
        Config().MushroomEventConfig_ = mushroom;
        // A start other than 0 counts as a season the player has started; the case "never started"
        // uses 0.
        SetState(true, 1773144000, false, 0);
    }
    // Writes the four values in one edit, so that a test can go from one case to the next without
    // anything left over in them.
    void SetState(bool unlocked, std::int64_t start, bool done, int count) {
        Data().MushroomEventState.Edit([&](MushroomEventState& state) {
            state.IsUnlocked = unlocked;
            state.StartUnixTimestamp = start;
            state.GameplayOnboardingComplete = done;
            state.Count = count;
        });
    }
    // Asks the event itself instead of reading the stored field, so true means that the event no
    // longer wants the tutorial.
    static bool Done() { return !MushroomEvent::NeedsGameplayOnboarding(); }
    // The very object the runner uses, not a copy: a template removed through this reference is
    // missing in the next run too. The slot must be filled, as it is after SetUp.
    static MushroomCollectTutorial& Tutorial() { return *Config().MushroomCollectTutorial_; }

    // Level 1 with `count` mushrooms (level 1's first sprite under the key "mushroom") after its
    // own items, as the first level (the other tutorials' slots are empty).
    GameSession* StartMushroomLevel(int count) {
        // The start-up's splash and loading bar gone, as the game's start removes them once its
        // downloads (which never end here) are over: the screen then shows the level.
        for (auto* canvas : Platform::FindObjectsOfType<Platform::UI::Canvas>(true))
            if (const std::string& name = canvas->GetGameObject()->Name();
                name == "UI/LoadingProgressView" || name == "UI/LoadingView")
                Platform::Destroy(canvas->GetGameObject());
        const std::shared_ptr<LevelData> level = Level01();
        ItemData::Fields fields;
        // The sprite is borrowed from the level's first item, so the level must have at least one
        // item. The tutorial's radii are worked out from this sprite's size.
        fields.Sprite = level->Items().front().GetItemData()->Sprite();
        fields.ItemType = ZuvodoRazidav::InGame::Data::ItemType::Custom;
        // The key is what makes an item a mushroom here: the filter below and Mushrooms() both go
        // by it, not by the name.
        fields.CustomCollectKey = "mushroom";
        auto mushroom = std::make_shared<ItemData>("Mushroom", fields);
        // Level 1's own items: its shipped mushrooms give way to these.
        LevelData::Fields levelFields{level->Id(), level->BackgroundSprite(), level->LevelEndImage(), {}};
        // Shipped mushrooms left in would spoil the counts: a call with 0 must give a level
        // without a single one, and Mushrooms() is expected to return exactly as many as were
        // asked for.
        for (const auto& item : level->Items())
            if (item.GetItemData()->CustomCollectKey() != "mushroom") levelFields.Items.push_back(item);
        // All of them start on the first item's position, so a test with several has to move them
        // apart itself. Coming last, they leave the front of the session's items to an ordinary
        // item, which Arrange and several tests rely on.
        for (int i = 0; i < count; ++i)
            levelFields.Items.emplace_back(mushroom, level->Items().front().Position(), 50, false,
                                           ZuvodoRazidav::InGame::Data::SimpleGuid::New(),
                                           ZuvodoRazidav::InGame::Data::SimpleGuid(), false, 0.0f,
                                           Platform::Vector2{1, 1}, nullptr);
        // Set before the session starts, so that the session finds itself on the first level.
        Data().CurrentLevel.SetValue(0);
        return StartSession(std::make_shared<LevelData>(level->Name(), levelFields));
    }
    // The pointers lead into the session's own vector. They hold as long as the session lives and
    // its items are not added to or removed; the order is that of the level, which the tie test
    // depends on.
    static std::vector<ItemInstance*> Mushrooms(GameSession& session) {
        std::vector<ItemInstance*> found;
        for (ItemInstance& item : session.Items())
            if (item.ItemData()->CustomCollectKey() == "mushroom") found.push_back(&item);
        return found;
    }
    // The offset is in world units from the centre of the camera's bounds. Depth is set to 0, and
    // the item must still have its scene object.
    static void PlaceFromCentre(GameSession& session, const ItemInstance& item, Platform::Vector2 offset) {
        const Platform::Vector3 c = session.CameraController()->WorldBounds().center;
        item.SceneObject()->GetTransform()->SetPosition({c.x + offset.x, c.y + offset.y, 0});
    }
    // The mushroom at offset from the centre, level 1's first item at `other`, every other item
    // far away, so that taps land on one item only.
    static void Arrange(GameSession& session, const ItemInstance& mushroom, Platform::Vector2 offset,
                        Platform::Vector2 other = {-3, -2}) {
        // The step is added before use, so the items land at x offsets 64, 68, 72 and so on, in a
        // row 40 above the centre. Items without a scene object are skipped.
        float away = 60;
        for (const ItemInstance& item : session.Items())
            if (item.SceneObject()) PlaceFromCentre(session, item, {away += 4, 40});
        // These two calls must follow the loop, which has sent the first item and the mushroom
        // away with all the others.
        PlaceFromCentre(session, session.Items().front(), other);
        PlaceFromCentre(session, mushroom, offset);
    }
    // A script line `seconds` from now (a script's times are the run's clock).
    std::string Later(double seconds, const std::string& line) { return At(Engine().Clock().Now() + seconds, line); }
    // The position is read when the line is written, not when the tap comes. An item moved in
    // between would be missed.
    std::string TapLater(double seconds, const ItemInstance& item) {
        const Platform::Vector2 p = Planar(item);
        return Later(seconds, "tapworld " + std::to_string(p.x) + " " + std::to_string(p.y));
    }
    static Platform::Vector2 Planar(const ItemInstance& item) {
        const Platform::Vector3 p = item.SceneObject()->GetTransform()->Position();
        return {p.x, p.y};
    }
    // The tutorial's own mask: the circle mask on a root of its own (the shared background's
    // lies below that background).
    static std::vector<ScreenSpaceCircleMaskController*> TutorialMasks() {
        std::vector<ScreenSpaceCircleMaskController*> masks;
        // Inactive objects are searched as well, so an empty result means that the mask is gone
        // and not merely hidden.
        for (auto* mask : Platform::FindObjectsOfType<ScreenSpaceCircleMaskController>(true))
            if (mask->GetGameObject()->GetComponent<Platform::UI::Canvas>()) masks.push_back(mask);
        return masks;
    }
    // Matches a part of the name, so an instance whose name carries an addition is counted too.
    // Inactive objects count as well.
    static std::size_t Count(std::string_view name) {
        std::size_t count = 0;
        for (auto* transform : Platform::FindObjectsOfType<Platform::Transform>(true))
            if (transform->GetGameObject()->Name().find(name) != std::string::npos) ++count;
        return count;
    }
    // Null while no gameplay screen is visible, so a caller checks the result before using it.
    static MushroomInGameInfoView* Panel() {
        auto* screen = Kivo::Systems::UISystem::UIAdmin::GetVisible<GameplayScreen>();
        return screen ? screen->MushroomInGameInfoView() : nullptr;
    }
};

TEST_F(MushroomCollectTutorialTest, ItRunsWhileTheEventNeedsItsInLevelTutorialAndTheLadderIsNotClaimedToItsEnd) {
    struct Case {
        const char* name;
        bool unlocked;
        std::int64_t start;
        bool done;
        int count;
        bool runs;
    };
    const std::vector<Case> cases = {
        {"running, not done", true, 1773144000, false, 0, true},
        {"part of the ladder claimed", true, 1773144000, false, 5, true},
        {"every reward claimed", true, 1773144000, false, 6, false},
        {"already done", true, 1773144000, true, 0, false},
        {"never started", true, 0, false, 0, false},
        {"locked", false, 1773144000, false, 0, false},
    };
    // No session is needed: ShouldRun answers from the stored state and the configured ladder. Two
    // level indexes show that the level plays no part.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetState(c.unlocked, c.start, c.done, c.count);
        for (int level : {0, 7}) EXPECT_EQ(Tutorial().ShouldRun(level), c.runs) << "at level " << level;
    }
}

TEST_F(MushroomCollectTutorialTest, TheRadiiFollowTheSpritesLargerSideClampedAndScaled) {
    struct Case {
        std::optional<float> size;
        MushroomCollectTutorial::Radii radii;
    };
    // The values hang together: Max is 1.2 times Base, Show and Hide are twice Base. A side of 100
    // gives a Base of 70, hence 84 and 140. Sides of 10 and 1000 end at the limits 50 and 300, and
    // without a sprite size the lower limit is used.
    const std::vector<Case> cases = {
        {100.0f, {140, 84, 70, 140}},
        {10.0f, {100, 60, 50, 100}},
        {1000.0f, {600, 360, 300, 600}},
        {std::nullopt, {100, 60, 50, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size.value_or(-1));
        const MushroomCollectTutorial::Radii radii = Tutorial().CalculateRadii(c.size);
        EXPECT_FLOAT_EQ(radii.Show, c.radii.Show);
        EXPECT_FLOAT_EQ(radii.Max, c.radii.Max);
        EXPECT_FLOAT_EQ(radii.Base, c.radii.Base);
        EXPECT_FLOAT_EQ(radii.Hide, c.radii.Hide);
    }
}

TEST_F(MushroomCollectTutorialTest, TheTargetIsTheTappableMushroomNearestTheCentreTheEarlierOnATie) {
    GameSession* session = StartMushroomLevel(5);
    std::vector<ItemInstance>& items = session->Items();
    const std::vector<ItemInstance*> mushrooms = Mushrooms(*session);
    ASSERT_EQ(mushrooms.size(), 5u);
    PlaceFromCentre(*session, items.front(), {0.1f, 0});  // nearest of all, not a mushroom
    PlaceFromCentre(*session, *mushrooms[0], {0.5f, 0});  // collected
    PlaceFromCentre(*session, *mushrooms[1], {0, 1});     // takes no taps
    PlaceFromCentre(*session, *mushrooms[2], {3, 0});
    PlaceFromCentre(*session, *mushrooms[3], {0, -2});
    PlaceFromCentre(*session, *mushrooms[4], {2, 0});     // as near as the one before it
    mushrooms[0]->SetCollected();
    // Destroyed at once instead of at the end of the frame, because no frame runs before the
    // search below.
    Platform::DestroyImmediate(mushrooms[1]->InputListener());
    // The first two mushrooms drop out, one collected and one without a listener. The others are
    // 3, 2 and 2 away, so the tie goes to index 3, which comes before index 4. The result holds an
    // item by value, which is why it is compared with == and not by address.
    std::optional<ItemInstance> target = MushroomCollectTutorial::GetMushroomItem(*session);
    ASSERT_TRUE(target.has_value());
    EXPECT_TRUE(*target == *mushrooms[3]);

    // Far outside the view, it is still the nearest one left.
    mushrooms[3]->SetCollected();
    mushrooms[4]->SetCollected();
    PlaceFromCentre(*session, *mushrooms[2], {400, 0});
    target = MushroomCollectTutorial::GetMushroomItem(*session);
    ASSERT_TRUE(target.has_value());
    EXPECT_TRUE(*target == *mushrooms[2]);
}

TEST_F(MushroomCollectTutorialTest, ALevelWithoutATappableMushroomAssertsAndStoresNothing) {
    GameSession* session = StartMushroomLevel(0);
    // Longer than the runner's 0.4 s and the tutorial's 0.5 s together, so the search for a
    // mushroom has taken place.
    RunSeconds(2);
    EXPECT_THAT(Kivo::Core::Logging::KivoAssert::AssertionEntriesDescription(),
                HasSubstr("No mushroom item found for gameplay onboarding"));
    EXPECT_FALSE(Done()) << "the tutorial comes again at the next level start";
    // A run that finds no target must leave the level playable: camera and listeners are on, and
    // no mask lies over the scene.
    EXPECT_TRUE(session->CameraController()->IsActive());
    EXPECT_TRUE(AllListenersOn(*session));
    EXPECT_TRUE(TutorialMasks().empty());
}

// The collect step as the player sees it: the dim with a hole at the mushroom and the hand beside
// it, only the mushroom taking taps; then the info step until a touch anywhere.
TEST_F(MushroomCollectTutorialTest, TheMushroomShowsThroughAHoleWithTheHandAndOnlyItsTapEndsTheCollectStep) {
    GameSession* session = StartMushroomLevel(1);
    ItemInstance& mushroom = *Mushrooms(*session).front();
    // The mushroom is 4.5 to the right of the other item and 3 above it, far enough apart for a
    // tap on one not to reach the other.
    Arrange(*session, mushroom, {1.5f, 1});
    const ItemInstance* other = &session->Items().front();
    const int remaining = session->RemainingCollectables();

    // The runner's pause (0.4 s), the tutorial's (0.5 s), the zoom (0.8 s) and the dim's fade
    // (0.3 s) are over by 2.5 s.
    Play(Later(2.5, "screenshot mushroom-tutorial.png") + TapLater(2.8, *other), 3.2);
    EXPECT_FALSE(other->IsCollected()) << "a tap beside the mushroom is ignored";
    EXPECT_EQ(session->RemainingCollectables(), remaining);
    EXPECT_FALSE(session->CameraController()->IsActive());
    // The configured zoom is put through the camera's own limits before comparing, because the
    // camera may not be able to take it as it stands.
    EXPECT_FLOAT_EQ(session->CameraController()->OrthographicSize(),
                    session->CameraController()->GetValidZoom(Tutorial().ZoomAmount_));
    ASSERT_EQ(TutorialMasks().size(), 1u);
    EXPECT_THAT(OnboardingEvents(), ElementsAre("MushroomCollect start"));

    // The screenshot, read back from its file: the scene dimmed, the mushroom bright in its hole,
    // the hand pointing at it.
    const std::filesystem::path file = DataDir() / "mushroom-tutorial.png";
    ASSERT_TRUE(std::filesystem::exists(file));

    const std::string bytes = Platform::IO::File::ReadAllBytes(file.string());
    // The size is only a start: loading the picture gives the texture the picture's own width and
    // height.
    Platform::Texture2D shot(1, 1);
    ASSERT_TRUE(Platform::ImageConversion::LoadImage(
        shot, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    // Optional, for looking at the picture by eye. The variable names a folder that must already
    // exist, since copy_file throws otherwise; a picture from an earlier run is overwritten.
    if (const char* keep = std::getenv("SPYGLADE_KEEP_PICTURES"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    Platform::Camera* camera = ZuvodoRazidav::Main::Game::Camera();
    // The screen point is worked out after the picture was taken, so it fits only because the
    // camera stands still from the end of the zoom until the tap.
    const Platform::Vector3 point = camera->WorldToScreenPoint(mushroom.SceneObject()->GetTransform()->Position());
    const int x = static_cast<int>(point.x), y = static_cast<int>(point.y);
    const float radius = Tutorial().CalculateRadii(mushroom).Max;
    const Platform::Color hole = shot.GetPixel(x, y), corner = shot.GetPixel(5, 5);
    // A point 40 pixels beyond the hole's largest radius, straight below its centre: with a Max of
    // 84 it lies 124 pixels down. The lower bound of 0 keeps it inside the picture when the
    // mushroom is near the bottom edge.
    const Platform::Color outside = shot.GetPixel(x, std::max(0, y - static_cast<int>(radius) - 40));
    EXPECT_LT(Brightness(corner), 0.3f) << "the scene is dimmed";
    EXPECT_LT(Brightness(outside), 0.3f) << "the dim closes in beyond the hole";
    EXPECT_GT(Brightness(hole), Brightness(corner) + 0.3f) << "the mushroom shows through the hole";
    // An exact colour at a fixed offset from the mushroom. It depends on the hand's picture, size
    // and place, so a change to one of these needs new numbers here.
    EXPECT_EQ(shot.GetPixel32(x + 20, y - 90), (Platform::Color32{255, 217, 178, 255}))
        << "the hand points at the mushroom";

    // The tap: the hand goes, the hole widens, the dim fades and the mask is gone; input is back
    // until the info step begins half a second later.
    Play(TapLater(0.2, mushroom), 0.9);
    EXPECT_TRUE(TutorialMasks().empty());
    EXPECT_EQ(Platform::FindObjectsOfType<HandView>(true).size(), 0u);
    // These checks sit in the short gap between the two steps: 0.7 s after the tap the mask is
    // gone and input is back, and half a second later the info step has taken input away again.
    // Longer fades would mean moving both times.
    EXPECT_TRUE(session->CameraController()->IsActive());
    EXPECT_TRUE(AllListenersOn(*session));
    // Collecting the mushroom is not enough to store the tutorial as done; the info step has to be
    // finished as well.
    EXPECT_FALSE(Done());

    // The info step: the mushroom panel lifted beside its explanation until a touch.
    Play("", 0.5);
    MushroomInGameInfoView* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Platform::FindObjectsOfType<OverlayView>(true).size(), 1u);
    EXPECT_EQ(panel->GetTransform()->Parent(),
              Platform::FindObjectsOfType<OverlayView>(true).front()->GetTransform());
    EXPECT_EQ(Count("MushroomInfo"), 1u);
    EXPECT_FALSE(session->InputController()->IsActive());
    EXPECT_FALSE(Done());

    // The touch is near the screen's corner, away from panel and mushroom, and counts although the
    // session's input controller is off.
    Play(Later(0.1, "tap 40 40"), 0.5);
    EXPECT_EQ(Count("MushroomInfo"), 0u);
    // The overlay object is expected to be still in the scene after the step, and the panel alone
    // leaves it.
    EXPECT_NE(panel->GetTransform()->Parent(),
              Platform::FindObjectsOfType<OverlayView>(true).front()->GetTransform())
        << "the panel is back in its screen";
    EXPECT_TRUE(session->InputController()->IsActive());
    EXPECT_TRUE(session->CameraController()->IsActive());
    EXPECT_TRUE(Done());
    EXPECT_THAT(OnboardingEvents(), ElementsAre("MushroomCollect start", "MushroomCollect end"));
}

TEST_F(MushroomCollectTutorialTest, WithoutTheInfoStepsTemplatesTheTutorialIsDoneRightAfterTheTap) {
    // Taking away one of the two templates is enough to drop the info step. It is done before the
    // session starts, so the run finds it missing.
    Tutorial().OverlayViewTemplate_ = nullptr;
    GameSession* session = StartMushroomLevel(1);
    ItemInstance& mushroom = *Mushrooms(*session).front();
    Arrange(*session, mushroom, {0, 0});
    // The tap comes after the dim has faded in at 2.0 s. In the test above the info step was up
    // within 1.2 s of the tap, so at 4 s it would be showing if it had not been left out.
    Play(TapLater(2.5, mushroom), 4);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Count("MushroomInfo"), 0u);
    EXPECT_TRUE(session->InputController()->IsActive());
}

TEST_F(MushroomCollectTutorialTest, AnEndedSessionTakesTheMaskOrTheInfoStepWithItAndStoresNothing) {
    struct Case {
        const char* name;
        double tapAt;  // 0: no tap
        double endAt;
    };
    // Both times count from the session's start. The waits and the zoom take 0.4 + 0.5 + 0.8 = 1.7
    // s and the fade lasts until 2.0 s, so 1.9 falls into the fade and 3 into the wait for a tap.
    // After a tap at 2.5 the hole is still widening at 2.6, and at 4 the info step is up.
    const std::vector<Case> cases = {
        {"while the dim fades in", 0, 1.9},
        {"while waiting for the tap", 0, 3},
        {"while the hole widens", 2.5, 2.6},
        {"in the info step", 2.5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetState(true, 1773144000, false, 0);
        // The runner is shared by all sessions, so it is reset before each case to keep the run
        // before it from having a say.
        ZuvodoRazidav::Onboarding::OnboardingAdmin::ResetForTests();
        GameSession* session = StartMushroomLevel(1);
        ItemInstance& mushroom = *Mushrooms(*session).front();
        Arrange(*session, mushroom, {0, 0});
        // Without a tap the script is empty and Play just lets the time pass.
        Play(c.tapAt > 0 ? TapLater(c.tapAt, mushroom) : std::string(), c.endAt);
        ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
        // Gives the cancelled run time to clean up after itself before the scene is searched.
        RunSeconds(1);
        EXPECT_TRUE(TutorialMasks().empty());
        EXPECT_EQ(Platform::FindObjectsOfType<HandView>(true).size(), 0u);
        EXPECT_EQ(Count("MushroomInfo"), 0u);
        EXPECT_EQ(Platform::FindObjectsOfType<OverlayView>(true).size(), 0u);
        EXPECT_FALSE(Done());
    }
}

TEST_F(MushroomCollectTutorialTest, TheShippedSettingsAndTheDefaults) {
    const MushroomCollectTutorial& shipped = Tutorial();
    EXPECT_EQ(shipped.AnalyticsName(), "MushroomCollect");
    EXPECT_FALSE(shipped.IsDeferred());
    EXPECT_NE(shipped.CollectTutorialCollectInfoView_, nullptr);
    EXPECT_NE(shipped.CircleMaskController_, nullptr);
    EXPECT_NE(shipped.OverlayViewTemplate_, nullptr);
    EXPECT_NE(shipped.MushroomInfoTemplate_, nullptr);

    // An empty object is valid input: numbers fall back to their defaults and templates stay null.
    const auto defaults = MushroomCollectTutorial::FromJson(nlohmann::json::object());
    EXPECT_FLOAT_EQ(defaults->InitialDelay(), 0.5f);
    EXPECT_FLOAT_EQ(defaults->ZoomAmount_, 20);
    EXPECT_EQ(defaults->CircleMaskController_, nullptr);
    const auto radii = defaults->CalculateRadii(100.0f);
    EXPECT_FLOAT_EQ(radii.Base, 70);
    // A template that is named but cannot be found is refused while the settings are read, unlike
    // one left out, which is simply null.
    EXPECT_THROW(MushroomCollectTutorial::FromJson(nlohmann::json::parse(R"({"_CircleMaskController": "No/Such"})")),
                 Platform::FormatException);
}

}  // namespace
}  // namespace TutorialTests
