/*
 * Tests the reward widgets one at a time on hand-built objects, without a running game: grid
 * layout, step progress, icons, two kinds of tooltip and the claim image. The fixture installs a
 * config whose sprite library holds two known sprites, so an icon's picture can be checked by
 * pointer. Timed behaviour is driven by Seconds, with checks placed shortly before and after a
 * delay or tween should end. Several tests destroy an object while something still refers to it,
 * and the widgets must cope with that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/config/CommonSpriteLibrary.h"
#include "game/config/GameConfig.h"
#include "game/ui/common/ActivatorTestSupport.h"
#include "game/ui/common/ButtonTooltip.h"
#include "game/ui/viewcontrollers/rewards/MultiRewardAnimationHelper.h"
#include "game/ui/viewcontrollers/rewards/RewardClaimImage.h"
#include "game/ui/viewcontrollers/rewards/RewardGridLayout.h"
#include "game/ui/viewcontrollers/rewards/RewardIcon.h"
#include "game/ui/viewcontrollers/rewards/RewardProgressInfo.h"
#include "game/ui/viewcontrollers/rewards/RewardTooltip.h"
#include "kivo/systems/tweensystem/tweens/DelayTween.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"

namespace ActivatorTests {
namespace {

using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::UI::Common::ButtonTooltip;
using ZuvodoRazidav::UI::ViewControllers::Rewards::MultiRewardAnimationHelper;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardClaimImage;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardGridLayout;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardIcon;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardProgressInfo;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardTooltip;
using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;
using TweenHandle = Kivo::Systems::TweenSystem::Main::TweenHandle;

class RewardWidgetsTest : public ActivatorTest {
protected:
    // The config must be in place before an icon is given a reward, because the icon takes its
    // picture from this library. The sprites are member initialisers and so exist before SetUp
    // runs.
    void SetUp() override {
        ActivatorTest::SetUp();
        auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        auto library = std::make_shared<ZuvodoRazidav::Config::CommonSpriteLibrary>();
        library->CoinSprite_ = coinSprite;
        library->CompassSprite_ = compassSprite;
        config->CommonSpriteLibrary_ = library;
        SetGameConfig(config);
    }
    // Takes the config away before the base is torn down, so the next test does not start with
    // this one's sprites.
    void TearDown() override {
        SetGameConfig(nullptr);
        ActivatorTest::TearDown();
    }

    // The temporary template lives until the end of the full expression, so it is still valid
    // while the copy is made.
    RewardIcon* NewIcon() { return Platform::InstantiateComponent<RewardIcon>(RewardIcon::MakeTemplate().get(), nullptr); }

    std::shared_ptr<Platform::Sprite> coinSprite = std::make_shared<Platform::Sprite>();
    std::shared_ptr<Platform::Sprite> compassSprite = std::make_shared<Platform::Sprite>();
};

// Compares with a tolerance because the positions come from float arithmetic, and names the case
// and item in the failure text.
void ExpectNear(Platform::Vector2 actual, Platform::Vector2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(RewardWidgetsTest, TheGridCentresItsRowsAndShrinksWithMoreItems) {
    RewardGridLayout* grid = Ui("Grid")->AddComponent<RewardGridLayout>();
    struct Case {
        // Items are 100 wide, so the expected positions follow from the gap. Two items have a gap
        // of 141, hence cells of 241 and centres at -120.5 and 120.5. Three have a gap of 101.25,
        // hence centres 201.25 apart with the middle one at 0. Rows are 200 apart with the first
        // row on top, and a single row lies at y 0.
        int count;
        std::vector<Platform::Vector2> positions;
        float scale;
    };
    // Four: 2 x 2 at spacing 20 + 0.5 x 130 = 85, x 1.2 for two columns = 102 (cell 202 by 200).
    // Five: 3 over 2, spacing 68.75 (cell 168.75), the short row shifted by half a cell.
    const std::vector<Case> cases{
        {0, {}, 1.0f},
        {1, {{0, 0}}, 1.0f},
        {2, {{-120.5f, 0}, {120.5f, 0}}, 0.9f},
        {3, {{-201.25f, 0}, {0, 0}, {201.25f, 0}}, 0.8f},
        {4, {{-101, 100}, {101, 100}, {-101, -100}, {101, -100}}, 0.7f},
        {5, {{-168.75f, 100}, {0, 100}, {168.75f, 100}, {-84.375f, -100}, {84.375f, -100}}, 0.65f},
        // Four columns: 0.8 x the least spacing is raised back to it (cell 120).
        {8, {{-180, 100}, {-60, 100}, {60, 100}, {180, 100}, {-180, -100}, {-60, -100}, {60, -100}, {180, -100}}, 0.5f},
    };
    for (const Case& c : cases) {
        const std::vector<Platform::Vector2> positions = grid->CalculatePositions(c.count);
        // Fatal, since the loop below indexes both lists. It also covers zero items, where the
        // list must be empty while the scale is still 1.
        ASSERT_EQ(positions.size(), c.positions.size()) << c.count;
        for (size_t i = 0; i < positions.size(); ++i)
            ExpectNear(positions[i], c.positions[i], std::to_string(c.count) + " items, item " + std::to_string(i));
        EXPECT_NEAR(grid->CalculateScale(c.count), c.scale, 1e-5f) << c.count;
    }
}

TEST_F(RewardWidgetsTest, ProgressAcrossLadderStepsStartsWhereThePlayerWasAndEndsWhereThePlayerIs) {
    // Covers the ends of the range: 3 of 10 gives 0.3, a negative count is held at 0, and a total
    // of 0 must not be divided by. With nothing required, 0 achieved counts as no progress and 5
    // achieved as complete.
    struct ProgressCase {
        RewardProgressInfo info;
        float progress;
    };
    for (const ProgressCase& c : std::vector<ProgressCase>{
             {{0, 0, 0}, 0}, {{0, 5, 0}, 1}, {{0, 3, 10}, 0.3f}, {{0, -2, 10}, 0}, {{0, 10, 10}, 1}})
        EXPECT_FLOAT_EQ(c.info.GetProgress(), c.progress) << c.info.AchievedCount << " of " << c.info.TotalCount;

    std::vector<std::pair<float, float>> ratios;
    // The player goes from 3 of 10 on ladder step 1 to 4 of 20 on step 3. The creator stands in
    // for a real tween: it records the ratios it is asked for and returns their difference, so the
    // test can see what was passed in and what came back.
    const MultiRewardAnimationHelper helper({1, 3, 10}, {3, 4, 20}, [&](float from, float to) {
        ratios.emplace_back(from, to);
        return MultiRewardAnimationHelper::TweenResult{TweenHandle(), to - from};
    });
    // Both end steps count, so going from step 1 to step 3 makes three animations.
    ASSERT_EQ(helper.AnimCount(), 3);
    struct StepCase {
        int step;
        int requirement;
        int fromCount, toCount;
        float fromRatio, toRatio;
    };
    // The first animation starts from the old count and fills up, 3 to 10 of 10. The middle one
    // runs its full length, 0 to 15. The last one stops at the new count, 0 to 4 of 20, which is
    // the ratio 0.2.
    const std::vector<StepCase> steps{
        {0, 10, 3, 10, 0.3f, 1}, {1, 15, 0, 15, 0, 1}, {2, 20, 0, 4, 0, 0.2f},
        // A step that requires nothing plays no distance.
        {1, 0, 0, 0, 0, 0},
    };
    for (const StepCase& s : steps) {
        // Cleared for each step, so the size of 1 below shows that one call to PlayForIndex calls
        // the creator exactly once, even for a requirement of 0.
        ratios.clear();
        const MultiRewardAnimationHelper::StepAnimation played = helper.PlayForIndex(s.step, s.requirement);
        EXPECT_EQ(played.FromCount, s.fromCount) << s.step;
        EXPECT_EQ(played.ToCount, s.toCount) << s.step;
        ASSERT_EQ(ratios.size(), 1u) << s.step;
        EXPECT_FLOAT_EQ(ratios[0].first, s.fromRatio) << s.step;
        EXPECT_FLOAT_EQ(ratios[0].second, s.toRatio) << s.step;
        EXPECT_FLOAT_EQ(played.Value, s.toRatio - s.fromRatio) << "the creator's value is passed on";
    }
    // A helper may be built without a creator. The exception comes only when a step is played.
    const MultiRewardAnimationHelper withoutCreator({0, 0, 1}, {0, 1, 1}, nullptr);
    EXPECT_THROW(withoutCreator.PlayForIndex(0, 1), Platform::NullReferenceException);
}

TEST_F(RewardWidgetsTest, AnIconShowsItsRewardOrPlainVisualsAndStripsItsDecoration) {
    RewardIcon* icon = NewIcon();
    // Switched off beforehand to show that SetReward turns the picture on again by itself.
    icon->IconImage()->GetGameObject()->SetActive(false);
    icon->SetReward({RewardType::Skill, SkillType::Compass, 3});
    EXPECT_EQ(icon->Text()->GetText(), "3");
    EXPECT_EQ(icon->IconImage()->GetSprite(), compassSprite.get());
    EXPECT_TRUE(icon->IconImage()->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(icon->Reward().has_value());
    EXPECT_EQ(icon->Reward()->Skill, SkillType::Compass);

    icon->SetReward({RewardType::Coin, SkillType::Compass, 35});
    EXPECT_EQ(icon->IconImage()->GetSprite(), coinSprite.get()) << "a coin is a coin whatever its skill field";

    auto noAds = std::make_shared<Platform::Sprite>();
    icon->SetVisuals(noAds, "72h");
    // SetVisuals must also drop the earlier coin reward, or the icon would show one thing and
    // still report another.
    EXPECT_FALSE(icon->Reward().has_value());
    EXPECT_EQ(icon->Text()->GetText(), "72h");
    EXPECT_EQ(icon->IconImage()->GetSprite(), noAds.get());

    // A particle of its own, and the ribbon gone before the strip: both are handled.
    Platform::GameObject* sparkle = Ui("Sparkle", icon->GetGameObject());
    auto* system = sparkle->AddComponent<Platform::ParticleSystem>();
    auto* particle = sparkle->AddComponent<Platform::Vendors::UIParticles::UIParticle>();
    particle->SetParticles({system});
    // Starts at 2 so that the linear strip of 0.5 s passes 1 at 0.25 s, which tells a running
    // tween from a jump to the end.
    particle->SetScale3D({2, 2, 2});
    particle->Play();
    icon->SetParticle(particle);
    Platform::Transform* flare = Ui("Flare", icon->GetGameObject())->GetTransform();
    icon->SetFlareTransform(flare);
    icon->SetRibbonHideTweenSettings(TweenSettings::Linear(0.5f));
    icon->Strip();
    Seconds(0.25);
    EXPECT_NEAR(particle->Scale3D().x, 1.0f, 0.15f) << "half way";
    EXPECT_FALSE(system->IsEmitting());
    // The flare is destroyed while the strip is running. The particle must still shrink to 0, so a
    // lost flare may not stop the rest of the strip.
    Platform::DestroyImmediate(flare->GetGameObject());
    Seconds(0.5);
    EXPECT_NEAR(particle->Scale3D().x, 0.0f, 1e-5f);
    EXPECT_NEAR(sparkle->GetTransform()->LocalScale().x, 0.0f, 1e-5f);

    // The handle is taken before Destroy because the raw pointer may not be used afterwards. One
    // frame is run before the check so that the destruction can take effect.
    const Platform::Ref<RewardIcon> ref(icon);
    icon->Destroy();
    RunFrames(1);
    EXPECT_FALSE(ref.IsAlive());
}

TEST_F(RewardWidgetsTest, ATooltipShowsAnimatedClosesItselfAndIgnoresRepeats) {
    Platform::GameObject* bubble = Ui("Bubble");
    auto* group = bubble->AddComponent<Platform::UI::CanvasGroup>();
    auto* tooltip = bubble->AddComponent<ButtonTooltip>();
    tooltip->SetCanvasGroup(group);
    tooltip->SetFadeInTweenSettings(TweenSettings::Linear(0.5f));
    tooltip->SetScaleInTweenSettings(TweenSettings::Linear(0.5f));
    tooltip->SetFadeOutTweenSettings(TweenSettings::Linear(0.5f));
    tooltip->SetScaleOutTweenSettings(TweenSettings::Linear(0.5f));
    std::vector<bool> changes;
    // Records the new state at each notification, so the list shows both how often and in which
    // order the tooltip opened and closed.
    tooltip->VisibilityChanged.Add([&](ButtonTooltip*, bool visible) { changes.push_back(visible); });

    // The second argument asks for animation. Without it the bubble is off and fully transparent
    // at once.
    tooltip->SetIsVisible(false, false);
    EXPECT_FALSE(bubble->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_TRUE(changes.empty()) << "no event without animation";

    tooltip->SetIsVisible(true, true);
    EXPECT_TRUE(bubble->ActiveSelf());
    // Comes while the opening tween is still running. A second start would add another true to the
    // list.
    tooltip->SetIsVisible(true, true);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "the repeat does nothing";
    Seconds(0.6);
    EXPECT_NEAR(group->Alpha(), 1, 1e-5f);
    EXPECT_NEAR(bubble->GetTransform()->LocalScale().x, 1, 1e-5f);
    // Counted from the opening, the scale-in ends at 0.5 s and the auto-close is due 2 s later, at
    // 2.5 s. The checks fall at 2.4 s, still open, and at 2.8 s, closing. The scale-out then takes
    // another 0.5 s, so by 3.4 s the bubble is off.
    Seconds(1.8);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "still open before the auto-close delay";
    Seconds(0.4);
    EXPECT_EQ(changes, (std::vector<bool>{true, false})) << "closed 2 s after the scale-in";
    Seconds(0.6);
    EXPECT_FALSE(bubble->ActiveSelf()) << "deactivated when the scale-out ends";

    tooltip->SetIsVisible(true, true);
    Platform::DestroyImmediate(bubble);
    // Waits past the 2.5 s at which the auto-close would have come. The list stays at three
    // entries, the last being the opening just before the bubble was destroyed.
    Seconds(3);
    EXPECT_EQ(changes.size(), 3u) << "a destroyed tooltip's tweens end with it";
}

TEST_F(RewardWidgetsTest, ARewardTooltipListsItsRewardsScaledToFitAndReplacesThemEachTime) {
    Platform::GameObject* object = Ui("RewardTooltip");
    auto* group = object->AddComponent<Platform::UI::CanvasGroup>();
    Platform::GameObject* containerObject = Ui("Rewards", object);
    auto* container = dynamic_cast<Platform::RectTransform*>(containerObject->GetTransform());
    container->SetSizeDelta({250, 100});
    container->SetAnchoredPosition({40, 7});
    // The object stays off while its components are added and linked, and is switched on once the
    // references are set.
    object->SetActive(false);
    auto* tooltip = object->AddComponent<RewardTooltip>();
    auto* bubble = object->AddComponent<ButtonTooltip>();
    bubble->SetCanvasGroup(group);
    tooltip->SetButtonTooltip(bubble);
    tooltip->SetRewardContainer(container);
    tooltip->SetTooltipRewardTemplate(Kivo::Core::Types::Template<RewardIcon>(RewardIcon::MakeTemplate()));
    object->SetActive(true);

    // Icons 100 wide, spacing 10, a row of 250.
    struct Case {
        int count;
        float scale;
    };
    // Two icons need 2 x 100 + 10 = 210, which fits into 250, so they get the full 1.2. Three need
    // 320 and are scaled by 250 / 320 = 0.78125. Five need 540, where the ratio of about 0.46 is
    // raised to the lower limit of 0.7.
    for (const Case& c : std::vector<Case>{{0, 1.2f}, {1, 1.2f}, {2, 1.2f}, {3, 250.0f / 320.0f}, {5, 0.7f}})
        EXPECT_NEAR(tooltip->FittingScale(c.count, 100), c.scale, 1e-5f) << c.count;

    const Reward coins{RewardType::Coin, SkillType::Hint, 10};
    const Reward hints{RewardType::Skill, SkillType::Hint, 2};
    // The coins appear twice and must stay two icons, unlike in the reward popup, which adds equal
    // kinds together.
    tooltip->ShowRewards(true, false, {coins, hints, coins});
    ASSERT_EQ(tooltip->SpawnedRewards().size(), 3u) << "not merged";
    const std::vector<Platform::Ref<RewardIcon>> first = tooltip->SpawnedRewards();
    EXPECT_NEAR(first[0].GetOrNull()->GetTransform()->LocalScale().x, 250.0f / 320.0f, 1e-5f);
    EXPECT_EQ(first[1].GetOrNull()->Text()->GetText(), "2");
    // Showing centres the row by setting x from 40 to 0 and leaves y as it was laid out.
    EXPECT_EQ(container->AnchoredPosition().x, 0);
    EXPECT_EQ(container->AnchoredPosition().y, 7);

    // When hiding, the list passed in is ignored: one coin is given, yet the three icons stay.
    tooltip->ShowRewards(false, false, {coins});
    EXPECT_EQ(tooltip->SpawnedRewards().size(), 3u) << "hiding keeps the icons";
    EXPECT_FALSE(object->ActiveSelf());

    // One icon is destroyed from outside, so the next show has to clear a list that holds a dead
    // handle. An empty list is valid too and leaves the tooltip without icons.
    Platform::DestroyImmediate(first[2].GetOrNull()->GetGameObject());
    tooltip->ShowRewards(true, false, {});
    EXPECT_TRUE(tooltip->SpawnedRewards().empty());
    RunFrames(1);
    for (const auto& icon : first) EXPECT_FALSE(icon.IsAlive()) << "the earlier icons are gone, a dead one skipped";
}

TEST_F(RewardWidgetsTest, AClaimImagePlaysItsParticleAfterTheDelayAndRemovesItselfAtTheEnd) {
    Platform::GameObject* object = Ui("Claim");
    object->AddComponent<Platform::UI::CanvasGroup>();
    auto* image = Ui("Picture", object)->AddComponent<Platform::UI::Image>();
    Platform::GameObject* burstObject = Ui("Burst", object);
    // Kept off until play-on-awake is disabled. Otherwise the system could start as soon as it is
    // added, and the check before the delay would find it already playing.
    burstObject->SetActive(false);
    auto* system = burstObject->AddComponent<Platform::ParticleSystem>();
    system->SetPlayOnAwake(false);
    burstObject->SetActive(true);
    auto* burst = burstObject->AddComponent<Platform::Vendors::UIParticles::UIParticle>();
    burst->SetParticles({system});
    auto* claim = object->AddComponent<RewardClaimImage>();
    claim->SetRewardImage(image);
    claim->SetClaimParticle(burst);
    claim->SetParticleDelay(0.3f);
    claim->SetMultiPropertyTweenSettings(RewardClaimImage::Settings::Default().WithDuration(1));
    claim->InitializeImage(coinSprite);
    EXPECT_EQ(image->GetSprite(), coinSprite.get());

    // The object removes itself when the animation ends, so its end is checked through this handle
    // and not through the raw pointers.
    const Platform::Ref<Platform::GameObject> ref(object);
    claim->PlayAnimation();
    // With a particle delay of 0.3 s and a duration of 1 s, the checks fall at 0.2 s, before the
    // burst, at 0.4 s, after it has started, and at 1.1 s, when the whole object must be gone.
    Seconds(0.2);
    EXPECT_FALSE(system->IsPlaying());
    Seconds(0.2);
    EXPECT_TRUE(system->IsPlaying());
    Seconds(0.7);
    EXPECT_FALSE(ref.IsAlive());
}

}  // namespace
}  // namespace ActivatorTests
