/*
 * Checks the activator's view from outside: its ring, the flight of stars with their hit effects,
 * the celebration, the optional parts, the clock and the coming-soon variant. The fixture puts a
 * view on a root object with an icon below it, and a test attaches the parts it needs through
 * setters. Animations are stepped in frames of 0.05 s and judged by what they leave behind, such
 * as the ring's ratio or the children of the spawn point. The icon's x tells which tween ran,
 * because the celebration and the bump hold it at different values.
 */
#include "game/ui/common/ActivatorView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/common/ActivatorTestSupport.h"
#include "game/ui/common/ActivatorContainer.h"
#include "game/ui/common/CircularProgressComponent.h"
#include "game/ui/common/Clock.h"
#include "game/ui/common/ComingSoonActivatorView.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/components/VerticalContentListComponent.h"
#include "platform/math/AnimationCurve.h"
#include "platform/render/RadialFillShader.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

namespace ActivatorTests {
namespace {

using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenField;
using Platform::GameObject;
using Platform::Vector3;
using ZuvodoRazidav::UI::Common::ActivatorView;
using ZuvodoRazidav::UI::Common::CircularProgressComponent;
using ZuvodoRazidav::UI::Common::Clock;
using ParticleEffect = ActivatorView::ParticleEffect;

// Two values far enough apart to tell whether the celebration or a landing's bump moved the icon;
// an x of 0 means neither did.
constexpr float Celebrated = 100;
constexpr float Bumped = 7;

class ActivatorViewTest : public ActivatorTest {
protected:
    void SetUp() override {
        ActivatorTest::SetUp();
        root = Ui("Activator");
        view = root->AddComponent<ActivatorView>();
        icon = Ui("Icon", root)->GetTransform();
    }

    // A ring on an image of the radial-fill material.
    CircularProgressComponent* MakeRing(GameObject* parent) {
        // The image gets its material before the ring is added, since the ring is handed the image
        // on creation and writes its fill when it first awakes.
        GameObject* object = Ui("Ring", parent);
        auto* image = object->AddComponent<Platform::UI::Image>();
        image->SetMaterial(Platform::Material{std::string(Platform::RadialFillShader::Name)});
        return object->AddComponent<CircularProgressComponent>(image);
    }
    static float FillOf(const CircularProgressComponent* ring) {
        return ring->Material().GetFloat(Platform::RadialFillShader::FillAmount);
    }
    // A second-long tween that holds the icon's x at the value.
    std::shared_ptr<MultiPropertyTweenField> HoldIconX(float x) {
        auto field = std::make_shared<MultiPropertyTweenField>();
        field->Transform = icon;
        field->Settings = Kivo::Systems::TweenSystem::Tweens::Custom::MultiPropertyTweenSettings::Default();
        field->Settings.TweenPosX = true;
        // A curve with a single key has the same value at any time, so the icon goes to x on the
        // first step and is held there for the tween's whole length.
        field->Settings.PosXCurve = std::make_shared<const Platform::AnimationCurve>(
            std::vector<Platform::Keyframe>{{0, x}});
        return field;
    }
    float IconX() const { return icon->LocalPosition().x; }

    // Stars from (0, 0, 0) to (100, 0, 0) in a second, landing on the icon.
    void SetUpStars() {
        spawn = Ui("Spawn", root)->GetTransform();
        target = Ui("Target", root)->GetTransform();
        target->SetPosition({100, 0, 0});
        view->SetStarSpawnPos(spawn);
        view->SetStarTargetPos(target);
        view->SetStarParticleTemplate(std::make_shared<Platform::Prefab>("Star", [](GameObject&) {}, Platform::Prefab::Root::UI));
        view->SetStarMoveSettings(TweenSettings::Linear(1));
        // With the static delay in use, a test can work out when each star sets off.
        view->SetUseStaticSpawnDelay(true);
    }
    // Returns a copy, because the child list shrinks as stars land. The pointers in the copy go
    // stale once their stars are destroyed.
    std::vector<Platform::Transform*> Stars() const {
        std::vector<Platform::Transform*> stars;
        for (Platform::Transform* child : spawn->Children()) stars.push_back(child);
        return stars;
    }
    // Effects with a UI particle on their root, made under the particle container.
    void SetUpHitEffects() {
        container = Ui("Particles", root)->GetTransform();
        view->SetParticleContainer(container);
        // The template is built here but not given to the view; the test does that itself, since
        // setting it is part of what is tested.
        effectTemplate = std::make_shared<Platform::Prefab>(
            "Hit", [](GameObject& object) { object.AddComponent<ParticleEffect>(); }, Platform::Prefab::Root::UI);
    }

    GameObject* root = nullptr;
    ActivatorView* view = nullptr;
    Platform::Transform* icon = nullptr;
    Platform::Transform* spawn = nullptr;
    Platform::Transform* target = nullptr;
    Platform::Transform* container = nullptr;
    std::shared_ptr<Platform::Prefab> effectTemplate;
};

// Ratios outside 0 to 1 are brought to the nearer end: 1.5 shows as 1 and -0.5 as 0, while 0.6 is
// kept. Both rings use a material of the same shader, so the checks across the two would catch a
// fill written to a shared one.
TEST_F(ActivatorViewTest, TheRingKeepsItsRatioWithinATurnInAMaterialOfItsOwn) {
    CircularProgressComponent* ring = MakeRing(root);
    CircularProgressComponent* other = MakeRing(root);
    view->SetCircularProgress(ring);
    EXPECT_EQ(FillOf(ring), 0) << "written when first awake";
    for (const auto& [set, shown] : {std::pair{1.5f, 1.0f}, {-0.5f, 0.0f}, {0.6f, 0.6f}}) {
        view->InitializeProgress(set);
        EXPECT_FLOAT_EQ(ring->Ratio(), shown) << set;
        EXPECT_FLOAT_EQ(FillOf(ring), shown) << set;
    }
    EXPECT_EQ(FillOf(other), 0) << "rings share no fill";
    other->SetRatio(0.3f);
    EXPECT_FLOAT_EQ(FillOf(ring), 0.6f);

    // A ring without an image still stores and clamps its ratio, 2 becoming 1; asking it for its
    // material throws.
    auto* bare = Ui("Bare")->AddComponent<CircularProgressComponent>();
    bare->SetRatio(2);
    EXPECT_EQ(bare->Ratio(), 1);
    EXPECT_THROW(bare->Material(), Platform::NullReferenceException);
}

TEST_F(ActivatorViewTest, AFillReachingTheEndCelebratesAndANewerFillCancelsTheEarliersEnd) {
    CircularProgressComponent* ring = MakeRing(root);
    view->SetCircularProgress(ring);
    view->SetLevelUpTween(HoldIconX(Celebrated));

    // The fill takes a second, so after 0.5 s a steady run from 0.2 to 0.9 stands at 0.2 + 0.7 / 2
    // = 0.55. The further second leaves ample time to finish.
    auto [handle, duration] = view->CircularProgressTween(0.2f, 0.9f);
    EXPECT_EQ(duration, 1);
    EXPECT_FLOAT_EQ(ring->Ratio(), 0.2f) << "from the start at once";
    Seconds(0.5);
    EXPECT_NEAR(ring->Ratio(), 0.55f, 0.01f);
    Seconds(1);
    EXPECT_FLOAT_EQ(ring->Ratio(), 0.9f);
    EXPECT_EQ(IconX(), 0) << "short of the end: no celebration";

    // Reaching 1 sets off the level-up tween at about 1 s, so the check at 1.2 s falls within that
    // tween's own second.
    view->CircularProgressTween(0.2f, 1);
    Seconds(1.2);
    EXPECT_FLOAT_EQ(ring->Ratio(), 1);
    EXPECT_EQ(IconX(), Celebrated);

    // The celebration has to run out before the icon is put back, or it would go on writing 100
    // over the reset.
    Seconds(2);
    icon->SetLocalPosition({});
    view->CircularProgressTween(0.2f, 1);
    Seconds(0.5);
    // Starts halfway through a fill that was bound for 1. If the earlier fill's end were still
    // pending, the icon would have been moved to 100 within the two seconds.
    view->CircularProgressTween(0.3f, 0.5f);
    Seconds(2);
    EXPECT_FLOAT_EQ(ring->Ratio(), 0.5f);
    EXPECT_EQ(IconX(), 0) << "the first fill's end never ran";
}

TEST_F(ActivatorViewTest, WithoutARingAFillIsAnErrorAndNoTween) {
    // The caller gets a default handle and a duration of 0 along with one logged error, not an
    // exception.
    auto [handle, duration] = view->CircularProgressTween(0, 1);
    EXPECT_TRUE(handle.IsDefault());
    EXPECT_EQ(duration, 0);
    EXPECT_EQ(ErrorsContaining("Shouldn't call CircularProgressTween when _CircularProgress is null. Check "
                               "HasCircularProgress before."),
              1u);
}

TEST_F(ActivatorViewTest, StarsFlyFromTheSpawnPointInTheirStaggerAndTheHandleEndsWithTheLast) {
    SetUpStars();
    // No stars means no tween, hence the default handle.
    EXPECT_TRUE(view->ShowStarParticles(0).IsDefault());
    view->ShowStarParticles(1);
    ASSERT_EQ(Stars().size(), 1u);
    EXPECT_EQ(Stars()[0]->Position(), spawn->Position()) << "a single star has no offset";
    Seconds(1.1);
    EXPECT_TRUE(Stars().empty()) << "landed and destroyed";

    // Three stars 0.1 s apart start at 0, 0.1 and 0.2 s, and each flies for 1 s. One frame of 0.05
    // s has moved just the first, three frames (0.15 s) the second too, and five (0.25 s) the
    // third.
    view->SetStaticSpawnDelay(0.1f);
    auto handle = view->ShowStarParticles(3);
    const std::vector<Platform::Transform*> stars = Stars();
    ASSERT_EQ(stars.size(), 3u);
    std::vector<Vector3> starts;
    for (Platform::Transform* star : stars) starts.push_back(star->Position());
    // Reads through the star pointers, so it may be called only while the stars are flying; the
    // first is destroyed when it lands at about 1 s.
    auto moved = [&](std::size_t i) { return !(stars[i]->Position() == starts[i]); };
    RunFrames(1, 0.05);
    EXPECT_TRUE(moved(0));
    EXPECT_FALSE(moved(1));
    RunFrames(2, 0.05);
    EXPECT_TRUE(moved(1));
    EXPECT_FALSE(moved(2));
    RunFrames(2, 0.05);
    EXPECT_TRUE(moved(2));
    // This reaches 1.15 s, when the last star, due at 1.2 s, is still on its way. The 0.2 s after
    // it lead to 1.35 s, past the last landing.
    Seconds(0.9);
    EXPECT_TRUE(handle.IsActive()) << "the last star is still flying";
    Seconds(0.2);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_TRUE(Stars().empty());
}

TEST_F(ActivatorViewTest, TheCelebrationWinsOverTheBumpsOfLandingStars) {
    SetUpStars();
    // A flight of 0.2 s is over by the check at 0.3 s, while the one-second tween that the landing
    // starts is still holding the icon.
    view->SetStarMoveSettings(TweenSettings::Linear(0.2f));
    view->SetLevelUpTween(HoldIconX(Celebrated));
    view->SetParticlesHitTween(HoldIconX(Bumped));
    view->ShowStarParticles(1);
    Seconds(0.3);
    EXPECT_EQ(IconX(), Bumped) << "a landing bumps";

    // Each tween adds its value to where the icon was when it started.
    icon->SetLocalPosition({});
    // The first bump still has about 0.9 s to run, so the celebration begins over a running bump.
    // The new star lands 0.2 s into the celebration, and the icon must stay at 100: a bump on top
    // would add its 7 to wherever the icon then was.
    view->PlayLevelUpAnimation();
    view->ShowStarParticles(1);
    Seconds(0.3);
    EXPECT_EQ(IconX(), Celebrated) << "no bump while it celebrates";
    // The celebration is 0.3 s old here, so another second sees it through; after that a landing
    // bumps again.
    Seconds(1);
    icon->SetLocalPosition({});
    view->ShowStarParticles(1);
    Seconds(0.3);
    EXPECT_EQ(IconX(), Bumped);
}

// The bursts are of 2, 2 and 1 stars. Five stars land but one effect is left, because a new
// template or a new burst destroys the effects still waiting for their stars. Those landings must
// find their effect gone and carry on without an error.
TEST_F(ActivatorViewTest, HitEffectsDestroyedWhileTheirStarsFlyAreSkippedAtTheLanding) {
    SetUpStars();
    SetUpHitEffects();
    view->SetHitParticleTemplate(effectTemplate);
    view->ShowStarParticles(2);
    ASSERT_EQ(view->SpawnedHitParticles().size(), 2u);

    // A new template, then a new burst, each while stars fly with effects of the one before.
    Seconds(0.5);
    // Setting the template empties the list of prepared effects even when it is the same prefab as
    // before.
    view->SetHitParticleTemplate(effectTemplate);
    EXPECT_TRUE(view->SpawnedHitParticles().empty());
    view->ShowStarParticles(2);
    Seconds(0.2);
    view->ShowStarParticles(1);
    Seconds(2);
    EXPECT_TRUE(Stars().empty());
    EXPECT_TRUE(view->SpawnedHitParticles().empty()) << "each used effect leaves the list";
    EXPECT_EQ(container->Children().size(), 1u) << "the last effect stays where it played";
    EXPECT_TRUE(ErrorsOutsideContentPipeline().empty());
}

TEST_F(ActivatorViewTest, OptionalPartsShowWhatTheEventsSet) {
    GameObject* normal = Ui("Normal", root);
    GameObject* locked = Ui("Locked", root);
    auto* required = TextOn("Required", locked);
    view->SetNormalContainer(normal);
    view->SetLockedContainer(locked);
    view->SetRequiredLevelText(required);
    view->SetLocked(true, 7);
    EXPECT_FALSE(normal->ActiveSelf());
    EXPECT_TRUE(locked->ActiveSelf());
    EXPECT_EQ(required->GetText(), "Level 7");
    // The 9 differs from the 7 above so that a write of the level on unlocking would show in the
    // text.
    view->SetLocked(false, 9);
    EXPECT_TRUE(normal->ActiveSelf());
    EXPECT_FALSE(locked->ActiveSelf());
    EXPECT_EQ(required->GetText(), "Level 7") << "unlocking keeps the text";

    GameObject* badge = Ui("Badge", root);
    auto* count = TextOn("Count", badge);
    view->SetRewardCount(3);  // no parts yet: nothing
    view->SetRewardCountText(count);
    view->SetRewardCountTextContainer(badge);
    view->SetRewardCount(3);
    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_EQ(count->GetText(), "3");
    // Zero hides the badge, yet the text is still written, so it holds 0 and not the old 3.
    view->SetRewardCount(0);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_EQ(count->GetText(), "0");

    auto* rank = TextOn("Rank", root);
    view->SetRankTextComponent(rank);
    view->SetRankText(42);
    // Text and visibility are separate: hiding the rank leaves its 42 in place.
    view->SetRankTextVisible(false);
    EXPECT_EQ(rank->GetText(), "42");
    EXPECT_FALSE(rank->GetGameObject()->ActiveSelf());

    // A null image is reported in the log and does not throw.
    view->SetInnerVisualImage(nullptr);
    EXPECT_EQ(ErrorsContaining("Inner visual image is null"), 1u);
}

TEST_F(ActivatorViewTest, ADisabledActivatorStopsItsClock) {
    auto* clock = Ui("Clock", root)->AddComponent<Clock>();
    auto* time = TextOn("Time", clock->GetGameObject());
    clock->SetTimeText(time);
    view->SetClock(clock);
    view->InitializeClock(90);
    Seconds(1);
    EXPECT_EQ(time->GetText(), "01:29");
    // The clock hangs below the root and goes inactive with it. Three more seconds would have
    // brought the text to 01:26 had it kept counting.
    root->SetActive(false);
    Seconds(3);
    EXPECT_EQ(time->GetText(), "01:29");
}

TEST_F(ActivatorViewTest, TheComingSoonActivatorShowsAfterTheArenasOnboardingOrWhileItRuns) {
    using ZuvodoRazidav::UI::Common::ComingSoonActivatorView;
    // The object is shown when either flag is set. The active flag then picks the box: the level
    // box while it is set, the arena box when only the onboarding is complete. With both set,
    // active decides.
    struct Case {
        bool onboarded;
        bool active;
        bool shown;
    };
    GameObject* object = Ui("ComingSoon");
    auto* comingSoon = object->AddComponent<ComingSoonActivatorView>();
    GameObject* levelBox = Ui("LevelBox", object);
    GameObject* arenaBox = Ui("ArenaBox", object);
    auto* round = TextOn("Round", arenaBox);
    auto* level = TextOn("Level", levelBox);
    auto* button = object->AddComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    comingSoon->SetButton(button);
    comingSoon->SetLevelTextContainer(levelBox);
    comingSoon->SetArenaTextContainer(arenaBox);
    comingSoon->SetRoundText(round);
    comingSoon->SetLevelText(level);
    Data().CurrentLevel.SetValue(4);
    // One object goes through all four cases, so the second has to bring back what the first hid,
    // and the subscription count at the end covers four calls of Initialize.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, true}}) {
        ZuvodoRazidav::Meta::EliteRounds::EliteRoundsState arena;
        arena.OnboardingComplete = c.onboarded;
        arena.IsActive = c.active;
        Data().EliteRoundsState.SetValue(arena);
        // The stored index counts from zero and the text from one, so 2 is shown as 3.
        Data().EliteRoundsLevelIndex.SetValue(2);
        comingSoon->Initialize();
        EXPECT_EQ(object->ActiveSelf(), c.shown) << c.onboarded << c.active;
        // The texts and boxes of a hidden object are left unchecked, as nobody sees them.
        if (!c.shown) continue;
        EXPECT_EQ(levelBox->ActiveSelf(), c.active);
        EXPECT_EQ(arenaBox->ActiveSelf(), !c.active);
        EXPECT_EQ(round->GetText(), "3");
        EXPECT_EQ(level->GetText(), std::to_string(Data().CurrentVisualLevelNumber()));
    }
    EXPECT_EQ(button->Clicked.Count(), 1u) << "one subscription however often it is initialized";
}

}  // namespace
}  // namespace ActivatorTests
