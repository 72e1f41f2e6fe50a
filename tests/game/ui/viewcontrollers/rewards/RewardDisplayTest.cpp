/*
 * Takes the reward popups through their whole course in a started game: rewards passed to Show are
 * merged into icons, the icons spawn one after another, and a tap sends them flying to the home
 * screen. The order matters, since a tap during spawning is ignored, so the tests wait with
 * RunUntilSpawned before they claim. Icons destroy themselves on landing and are therefore watched
 * through Ref handles. A popup instance is reused by later shows, so state left by one show must
 * not leak into the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "game/ui/viewcontrollers/rewards/RewardDisplayViewController.h"
#include "game/ui/viewcontrollers/rewards/WelcomeBackRewardDisplayViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Meta::Reward;
using ZuvodoRazidav::Meta::RewardType;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardDisplayViewController;
using ZuvodoRazidav::UI::ViewControllers::Rewards::RewardIcon;
using ZuvodoRazidav::UI::ViewControllers::Rewards::WelcomeBackRewardDisplayViewController;

// The skill is a filler for coins, as the reward type alone decides what they are.
Reward Coins(int value) { return {RewardType::Coin, SkillType::Hint, value}; }
Reward Skill(SkillType skill, int value) { return {RewardType::Skill, skill, value}; }

class RewardDisplayTest : public SessionTest {
protected:
    // The base set-up has to come first. The 120 frames after the start let the home screen
    // appear, which claiming needs as its target.
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        RunFrames(120);
    }

    // Calls the click handler directly with default pointer data, so neither the position nor the
    // hit testing plays a part.
    static void Tap(RewardDisplayViewController* popup) {
        Platform::UI::PointerEventData data;
        popup->OnPointerClick(data);
    }
    // Stops as soon as spawning ends, with 300 frames as the limit so that a stuck popup fails
    // instead of hanging the run. The ASSERT leaves this helper and not the test that called it.
    void RunUntilSpawned(RewardDisplayViewController* popup) {
        for (int frame = 0; frame < 300 && popup->IsSpawning(); ++frame) RunFrames(1);
        ASSERT_FALSE(popup->IsSpawning());
    }
    static int AliveIcons(const std::vector<Platform::Ref<RewardIcon>>& icons) {
        int alive = 0;
        for (const auto& icon : icons) alive += icon.IsAlive() ? 1 : 0;
        return alive;
    }
    // Reads through GetOrNull without a check, so it may be called only while the listed icons are
    // alive.
    static std::vector<std::string> Texts(const RewardDisplayViewController* popup) {
        std::vector<std::string> texts;
        for (const auto& icon : popup->Icons()) texts.push_back(icon.GetOrNull()->Text()->GetText());
        return texts;
    }
};

TEST_F(RewardDisplayTest, ThePopupMergesSpawnsAndFliesItsIconsHomeOncePerShow) {
    ASSERT_NE(UIAdmin::GetVisible<HomeViewController>(), nullptr);
    // Five rewards become three icons in order of first appearance: the coins add up to 10 + 20 +
    // 5 = 35, and the two skills stay apart because they differ.
    auto* popup = UIAdmin::Show<RewardDisplayViewController>(
        std::vector<Reward>{Coins(10), Skill(SkillType::Hint, 2), Coins(20), Coins(5), Skill(SkillType::Compass, 1)});
    ASSERT_NE(popup, nullptr);
    for (int frame = 0; frame < 60 && popup->Icons().empty(); ++frame) RunFrames(1);
    EXPECT_TRUE(popup->IsSpawning());
    EXPECT_EQ(popup->Icons().size(), 1u) << "one at a time";
    Tap(popup);
    EXPECT_FALSE(popup->IsClaiming()) << "a tap while spawning is ignored";
    RunUntilSpawned(popup);
    EXPECT_EQ(Texts(popup), (std::vector<std::string>{"35", "2", "1"}));
    EXPECT_NEAR(popup->Icons()[0].GetOrNull()->GetTransform()->LocalScale().x, 0.8f, 1e-5f) << "three icons' scale";

    // A copy of the handles, so the icons can still be followed to their end whatever the popup
    // does with its own list.
    const std::vector<Platform::Ref<RewardIcon>> icons = popup->Icons();
    Tap(popup);
    EXPECT_TRUE(popup->IsClaiming());
    // The second tap comes while the claim is running and must not start another one.
    Tap(popup);
    RunFrames(1);
    Platform::Transform* mainCanvas = UIAdmin::Canvas()->GetTransform();
    ASSERT_EQ(AliveIcons(icons), 3);
    EXPECT_EQ(icons[2].GetOrNull()->GetTransform()->Parent(), mainCanvas) << "the icons fly under the main canvas";
    const auto position = [&](int i) { return icons[i].GetOrNull()->GetTransform()->Position(); };
    // Resting positions taken one frame into the claim. The checks below compare with them 10, 20
    // and 40 frames later.
    const Platform::Vector3 second = position(1), third = position(2);
    // One icon leaves every 0.2 s: the skills arc into the play button, the coins shrink into the counter.
    RunFrames(10);
    EXPECT_EQ(position(2), third) << "the third waits its turn";
    RunFrames(10);
    EXPECT_NE(position(1), second) << "the second is on its way after 0.2 s";
    EXPECT_EQ(position(2), third);
    RunFrames(20);
    // By now the third icon may already have landed and be gone, so its position is read only if
    // it is still alive.
    if (icons[2].IsAlive()) {
        EXPECT_NE(position(2), third) << "the third after 0.4 s";
    }
    for (int frame = 0; frame < 600 && AliveIcons(icons) > 0; ++frame) RunFrames(1);
    EXPECT_EQ(AliveIcons(icons), 0) << "each icon is gone when it lands";
    // The popup hides once every fly-in is over (the coins' count-up included).
    for (int frame = 0; frame < 1200 && UIAdmin::IsVisible<RewardDisplayViewController>(); ++frame) RunFrames(1);
    EXPECT_FALSE(UIAdmin::IsVisible<RewardDisplayViewController>());
    EXPECT_FALSE(popup->IsClaiming());

    // The icons destroyed themselves on arrival; the next show must pass over them.
    auto* again = UIAdmin::Show<RewardDisplayViewController>(std::vector<Reward>{Coins(7)});
    ASSERT_EQ(again, popup) << "reused until the UI is cleared";
    RunUntilSpawned(popup);
    EXPECT_EQ(Texts(popup), std::vector<std::string>{"7"});
    // A single icon gets full scale, so the 0.8 of the previous show has not stuck to the reused
    // popup.
    EXPECT_NEAR(popup->Icons()[0].GetOrNull()->GetTransform()->LocalScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(ErrorsOutsideContentPipeline(), std::vector<std::string>{});
}

TEST_F(RewardDisplayTest, WithoutRewardsOrAHomeScreenThePopupClosesItself) {
    UIAdmin::Show<RewardDisplayViewController>(std::vector<Reward>{});
    RunFrames(60);
    EXPECT_EQ(ErrorsContaining("Rewards should not be null or empty"), 1u);
    EXPECT_FALSE(UIAdmin::IsVisible<RewardDisplayViewController>());

    StartSession(Level01());
    RunFrames(60);
    // Confirms the condition under test: with a session running, the home screen is no longer
    // there to receive the icons.
    ASSERT_EQ(UIAdmin::GetVisible<HomeViewController>(), nullptr);
    auto* popup = UIAdmin::Show<RewardDisplayViewController>(std::vector<Reward>{Coins(3)});
    RunUntilSpawned(popup);
    const std::vector<Platform::Ref<RewardIcon>> icons = popup->Icons();
    // The claim is refused with an error and the popup closes, yet the icon from this show stays
    // alive because no flight was there to end it.
    Tap(popup);
    RunFrames(60);
    EXPECT_EQ(ErrorsContaining("HomeViewController is not visible, cannot claim rewards"), 1u);
    EXPECT_FALSE(UIAdmin::IsVisible<RewardDisplayViewController>());
    EXPECT_EQ(AliveIcons(icons), 1) << "nothing flew";
}

TEST_F(RewardDisplayTest, TheWelcomeBackPopupAddsTheAdFreeHoursOnlyWhenTheGiftHasThem) {
    // The coins merge to 10 + 15 = 25, and the 3 days become 3 x 24 = 72 hours on an icon of their
    // own.
    auto* popup = UIAdmin::Show<WelcomeBackRewardDisplayViewController>(
        WelcomeBackRewardDisplayViewController::Data{{Coins(10), Coins(15)}, true, 3});
    ASSERT_NE(popup, nullptr);
    RunUntilSpawned(popup);
    EXPECT_EQ(Texts(popup), (std::vector<std::string>{"25", "72h"}));
    EXPECT_TRUE(popup->Icons()[0].GetOrNull()->Reward().has_value());
    // The ad-free icon has plain visuals and no reward behind it, unlike the coin icon before it.
    EXPECT_FALSE(popup->Icons()[1].GetOrNull()->Reward().has_value());
    UIAdmin::Hide(popup);
    RunFrames(60);

    // The result of Show is not kept. The checks go on with the first pointer, as the popup is
    // reused after Hide.
    UIAdmin::Show<WelcomeBackRewardDisplayViewController>(std::vector<Reward>{Coins(4)});
    RunUntilSpawned(popup);
    EXPECT_EQ(Texts(popup), std::vector<std::string>{"4"}) << "a plain list: no extra icon";
    EXPECT_EQ(ErrorsOutsideContentPipeline(), std::vector<std::string>{});
}

}  // namespace
}  // namespace GameTests
