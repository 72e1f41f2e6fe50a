/*
 * Checks the flight of a screen copy from a collected item to its card in the item bar, or to a
 * custom target. A copy starts where the item appears on screen, pops to the bar's zoom scale,
 * follows an arc to its target and calls back once on landing. The callback stores the position,
 * scale and directions in the fixture, because the copy is destroyed at the end of that same
 * frame. Tests with several cases must reset `landings` before each flight, as it is what ends the
 * wait.
 */
#include "game/ingame/itembar/FakeItemObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "ItemBarFixture.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSession.h"

namespace GameTests {
namespace {

using Platform::Vector3;

// The level camera looks at the origin with a size of 5: 192 pixels per world unit. Items are
// 200 × 100 pixel sprites at 100 pixels per unit, 384 × 192 pixels on the screen.
class FakeItemObjectTest : public ItemBarFixture {
protected:
    // The session's controller drives the main camera; the copies place themselves through the
    // one Game::Camera names afterwards.
    void SetUp() override {
        // The order matters: StartLevel installs the session's camera, and the fixed camera must
        // replace it afterwards for the pixel sums in these tests to hold.
        ItemBarFixture::SetUp();
        StartLevel();
        Platform::GameObject* cameraObject = Platform::GameObject::Create("LevelCamera");
        cameraObject->GetTransform()->SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Platform::Camera>();
        camera->SetOrthographicSize(5);
        ZuvodoRazidav::Main::Game::SetCamera(camera);
    }

    // An item's scene object at the screen point.
    Platform::GameObject* ItemAtScreen(float x, float y, float rotation = 0) {
        Platform::GameObject* item = Platform::GameObject::Create("Item");
        // The depth of 10 is the distance from the camera at z -10 to the items' plane at z 0.
        Vector3 world = camera->ScreenToWorldPoint({x, y, 10});
        item->GetTransform()->SetPosition({world.x, world.y, 0});
        item->GetTransform()->SetEulerAngles({0, 0, rotation});
        item->AddComponent<Platform::SpriteRenderer>()->SetSprite(MakeSprite(200, 100));
        return item;
    }

    // Starts a card flight and returns at once; the copy moves only as frames run. The returned
    // pointer is valid until the end of the landing frame, so later checks need a Ref or the
    // stored values.
    FakeItemObject* Fly(Platform::GameObject* item, ItemCard* card, float rotation, bool mirrored) {
        auto* copy = Platform::InstantiateComponent<FakeItemObject>(
            Platform::PrefabLibrary::Find(FakeItemObject::TemplateName).get(), canvas->GetTransform());
        copy->Initialize(card->ItemData()->Sprite().get(), item, card, rotation, mirrored, [this, copy, card] {
            ++landings;
            landedAt = static_cast<Platform::RectTransform*>(copy->GetTransform())->Position();
            // Read at the moment of landing, since the bar may have moved the card during the
            // flight.
            cardAt = card->GetWorldPosition();
            landedScale = copy->GetTransform()->LocalScale().x;
            imageRight = copy->Image_->GetTransform()->TransformDirection({1, 0, 0});
            imageUp = copy->Image_->GetTransform()->TransformDirection({0, 1, 0});
        });
        return copy;
    }

    // Frames until the landing, at most limit.
    int FramesUntilLanding(int limit = 600) {
        int frames = 0;
        while (landings == 0 && frames < limit) {
            RunFrames(1);
            ++frames;
        }
        return frames;
    }

    Platform::Camera* camera = nullptr;
    int landings = 0;
    Vector3 landedAt, cardAt, imageRight, imageUp;
    float landedScale = 0;
};

TEST_F(FakeItemObjectTest, TheCopyCoversTheItemOnTheScreenAndFitsTheCardsImageAtTheEnd) {
    ItemCard* card = bar->GetCardForItem(a);
    FakeItemObject* copy = Fly(ItemAtScreen(540, 960), card, 0, false);
    // Taken while the copy is alive, so the last check can ask for it after its destruction.
    Platform::Ref<FakeItemObject> copyRef(copy);
    auto* rect = static_cast<Platform::RectTransform*>(copy->GetTransform());
    EXPECT_NEAR(rect->Position().x, 540, 1e-2);
    EXPECT_NEAR(rect->Position().y, 960, 1e-2);
    EXPECT_NEAR(rect->SizeDelta().x, 384, 1e-2);
    EXPECT_NEAR(rect->SizeDelta().y, 192, 1e-2);
    // The pop takes 0.1 s, so at this moment the scale is the zoom's and the arc has yet to shrink
    // it.
    RunSeconds(0.1);
    EXPECT_NEAR(rect->LocalScale().x, barConfig->GetScale(), 1e-4) << "popped to the zoom's scale";
    FramesUntilLanding();
    EXPECT_EQ(landings, 1);
    // The start width is 200 / 100 * 192 = 384 pixels, and a scale of about 0.39 brings it to 150.
    // The size is reached by scaling, not by changing SizeDelta.
    EXPECT_NEAR(landedScale, 150.0f / 384, 1e-4);
    EXPECT_NEAR(landedAt.x, cardAt.x, 1e-2);
    EXPECT_NEAR(landedAt.y, cardAt.y, 1e-2);
    EXPECT_FALSE(copyRef.GetOrNull()) << "destroyed at the end of the landing frame";
}

TEST_F(FakeItemObjectTest, AFlightLastsItsDistanceOverTheSpeedButNeverLessThanTheMinimum) {
    struct Case {
        const char* name;
        bool besideTheCard;
        float speed;
    };
    const Case cases[] = {
        {"beside the card", true, 1000},
        {"across the screen", false, 1000},
        {"a speed of zero leaves the minimum", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        landings = 0;
        barConfig->ArcTweenSpeed_ = c.speed;
        ItemCard* card = bar->GetCardForItem(a);
        const Vector3 target = card->GetWorldPosition();
        // The near start is 10 pixels from the card, which at speed 1000 would take 0.01 s and is
        // raised to the minimum of 0.5 s. The far start is at the screen's middle column.
        const float startX = c.besideTheCard ? target.x + 10 : 540, startY = c.besideTheCard ? target.y : 1500;
        const float distance = std::hypot(target.x - startX, target.y - startY);
        // Repeats the rule with the zero speed handled apart, as dividing by it has no useful
        // result.
        const float arc = c.speed > 0 ? std::max(0.5f, distance / c.speed) : 0.5f;
        Fly(ItemAtScreen(startX, startY), card, 0, false);
        const int frames = FramesUntilLanding();
        // At the minimum this expects 0.1 + 0.5 = 0.6 s, or 36 frames. The tolerance of 2.5 frames
        // covers rounding to whole frames at the pop, the arc and the landing.
        EXPECT_NEAR(frames / 60.0, 0.1 + arc, 2.5 / 60) << "the pop, then the arc";
    }
}

TEST_F(FakeItemObjectTest, AFlightEndsOnTheCardsNewPlaceWhenTheBarIsRearranged) {
    // A low speed keeps the copy in the air until the bar has settled; the card must have finished
    // its move by the landing for the check on `cardAt` to hold.
    barConfig->ArcTweenSpeed_ = 300;
    ItemCard* card = bar->GetCardForItem(d);
    const float startX = card->GetWorldPosition().x;
    Fly(ItemAtScreen(900, 1500), card, 0, false);
    // Past the 0.1 s pop and well before the shortest possible end at 0.6 s, so the bar changes in
    // the middle of the arc.
    RunSeconds(0.3);
    bar->OnItemCollected(b);
    FramesUntilLanding();
    EXPECT_EQ(landings, 1);
    // Removing one card shifts those after it by 220 pixels. The copy has to follow the card and
    // not the position it had at the start.
    EXPECT_NEAR(cardAt.x, startX - 220, 1e-2) << "the card moved left into the gap";
    EXPECT_NEAR(landedAt.x, cardAt.x, 1e-2);
    EXPECT_NEAR(landedAt.y, cardAt.y, 1e-2);
}

TEST_F(FakeItemObjectTest, ATurnedOrMirroredItemStartsAsItLiesAndArrivesUpright) {
    struct Case {
        float rotation;
        bool mirrored;
    };
    const Case cases[] = {{0, false}, {30, false}, {30, true}, {-45, true}};
    for (const Case& c : cases) {
        // Adding 1000 marks the mirrored cases in the trace: 30 mirrored shows as 1030 and -45
        // mirrored as 955.
        SCOPED_TRACE(c.rotation + (c.mirrored ? 1000 : 0));
        landings = 0;
        FakeItemObject* copy = Fly(ItemAtScreen(540, 960, c.rotation), bar->GetCardForItem(a), c.rotation, c.mirrored);
        const float r = c.rotation * 3.14159265f / 180;
        // Read before any frame runs, so this is the starting pose set by Initialize.
        const Vector3 right = copy->Image_->GetTransform()->TransformDirection({1, 0, 0});
        const float side = c.mirrored ? -1.0f : 1.0f;
        // Mirroring turns the image's right axis around: at 30 degrees it is (0.87, 0.5) plain and
        // (-0.87, -0.5) mirrored.
        EXPECT_NEAR(right.x, side * std::cos(r), 1e-4);
        EXPECT_NEAR(right.y, c.mirrored ? -std::sin(r) : std::sin(r), 1e-4);
        FramesUntilLanding();
        // The rotation is gone at the landing but the mirroring stays: right is (-1, 0) for a
        // mirrored item, while up is (0, 1) in either case.
        EXPECT_NEAR(imageRight.x, side, 1e-4);
        EXPECT_NEAR(imageRight.y, 0, 1e-4);
        EXPECT_NEAR(imageUp.y, 1, 1e-4);
    }
}

TEST_F(FakeItemObjectTest, ACustomFlightShowsTheRenderersSpriteAndHeadsForTheOriginWhenItsTargetGoes) {
    struct Case {
        const char* name;
        bool targetDestroyed;
    };
    const Case cases[] = {{"the target stays", false}, {"the target goes mid-flight", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        landings = 0;
        Platform::GameObject* target = UiTests::MakeBox("Counter", canvas->GetGameObject(), {800, 1700, 100, 100});
        Platform::GameObject* item = ItemAtScreen(540, 960);
        // Fly can't be used here, since it needs a card; a custom flight takes its target
        // rectangle directly and the sprite from the item's renderer.
        auto* copy = Platform::InstantiateComponent<FakeItemObject>(
            Platform::PrefabLibrary::Find(FakeItemObject::TemplateName).get(), canvas->GetTransform());
        copy->SetCustomSprite(item, UiTests::RectOf(target), true, [this, copy] {
            ++landings;
            landedAt = copy->GetTransform()->Position();
            landedScale = copy->GetTransform()->LocalScale().x;
        });
        EXPECT_EQ(copy->Image_->GetSprite(), item->GetComponent<Platform::SpriteRenderer>()->GetSprite().get());
        EXPECT_NEAR(copy->Image_->GetTransform()->TransformDirection({1, 0, 0}).x, -1, 1e-4) << "mirrored";
        // Saved before the flight, because the target may no longer exist when the landing is
        // checked.
        const Vector3 targetAt = target->GetTransform()->Position();
        RunSeconds(0.3);
        // The flight must go on and call back even though its target is gone, instead of stopping
        // or reading the dead object.
        if (c.targetDestroyed) Platform::Destroy(target);
        FramesUntilLanding();
        EXPECT_EQ(landings, 1);
        // 384 pixels shrink to the target's 100, a scale of about 0.26. The same value is expected
        // with the target destroyed, so its size has to be known before it goes.
        EXPECT_NEAR(landedScale, 100.0f / 384, 1e-4) << "fits the target's size";
        // The fallback is the point (0, 0) in screen pixels, not the screen's centre, which is at
        // (540, 960).
        EXPECT_NEAR(landedAt.x, c.targetDestroyed ? 0 : targetAt.x, 1e-2);
        EXPECT_NEAR(landedAt.y, c.targetDestroyed ? 0 : targetAt.y, 1e-2);
        // The surviving target is removed here, so the next case doesn't start with two boxes of
        // the same name.
        if (!c.targetDestroyed) Platform::Destroy(target);
    }
}

TEST_F(FakeItemObjectTest, LeavingTheLevelMidFlightRemovesTheCopiesWithoutCountingThem) {
    FakeItemObject* first = Fly(ItemAtScreen(540, 960), bar->GetCardForItem(a), 0, false);
    FakeItemObject* second = Fly(ItemAtScreen(100, 1500), bar->GetCardForItem(d), 10, true);
    Platform::Ref<FakeItemObject> firstRef(first), secondRef(second);
    // Both copies are past the pop and still in the air, as no flight is shorter than 0.6 s.
    RunSeconds(0.3);
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    RunFrames(1);
    EXPECT_FALSE(firstRef.GetOrNull());
    EXPECT_FALSE(secondRef.GetOrNull());
    // Gives a callback left over from either flight time to fire. Neither may land, and the
    // counter has to stay at 0 of 5.
    RunSeconds(2);
    EXPECT_EQ(landings, 0);
    EXPECT_EQ(CounterText(), "0<color=#495788B4>/5</color>");
}

TEST_F(FakeItemObjectTest, ThePopScaleFollowsTheCameraZoomBetweenTheScaleLimits) {
    struct Case {
        float minSize, maxSize, size;
        float expected;
    };
    // The scale runs from 1 at the smallest size to 2 at the largest: size 26 between 6 and 46
    // gives 1 + 20 / 40 = 1.5. Sizes 100 and 1 are outside and are held at 2 and 1. Equal limits
    // leave no range to divide by and give 1.
    const Case cases[] = {
        {6, 46, 6, 1}, {6, 46, 46, 2}, {6, 46, 26, 1.5f}, {6, 46, 100, 2}, {6, 46, 1, 1}, {10, 10, 30, 1},
    };
    ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    EXPECT_FLOAT_EQ(barConfig->GetScale(), 1) << "without a session's camera the smallest";
    StartLevel();
    // The scale follows the session's own camera, not the fixture's `camera`, so that is the one
    // to resize.
    Platform::Camera* sessionCamera =
        ZuvodoRazidav::InGame::Session::GameSessionAdmin::ActiveGameSession()->CameraController()->Camera();
    for (const Case& c : cases) {
        // The limits are changed in the live config; GetScale works them out anew on every call,
        // so no restart of the level is needed between cases.
        gameConfig->CameraControllerConfig_->MinSize_ = c.minSize;
        gameConfig->CameraControllerConfig_->MaxSize_ = c.maxSize;
        sessionCamera->SetOrthographicSize(c.size);
        EXPECT_FLOAT_EQ(barConfig->GetScale(), c.expected) << c.minSize << " " << c.maxSize << " " << c.size;
    }
}

}  // namespace
}  // namespace GameTests
