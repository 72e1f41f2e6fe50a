/*
 * Checks that coins granted on the home screen fly into its counter and bring its text to the new
 * balance. The balance is changed first and the animation started separately, so the counter's
 * text is read only after frames have run. Flights are followed by searching the scene for
 * CoinAnimationView objects, one per flight, and the audio timeline shows that the coins arrived.
 */
#include <gtest/gtest.h>

#include "game/ingame/session/SessionTest.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/coin/CoinAnimationHelper.h"
#include "game/ui/viewcontrollers/coin/CoinAnimationView.h"
#include "game/ui/viewcontrollers/coin/CoinCountView.h"
#include "game/ui/viewcontrollers/home/HomeViewController.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinAnimationHelper;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinAnimationView;
using ZuvodoRazidav::UI::ViewControllers::Coin::CoinCountView;
using ZuvodoRazidav::UI::ViewControllers::Home::HomeViewController;

class CoinHomeTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
        RunFrames(120);
    }
    void TearDown() override {
        // This count is static and would carry over into the next test.
        CoinCountView::PendingAnimationCount = 0;
        SessionTest::TearDown();
    }
};

TEST_F(CoinHomeTest, OnTheHomeScreenGrantedCoinsFlyIntoItsCounterUpToTheNewBalance) {
    HomeViewController* home = UIAdmin::GetVisible<HomeViewController>();
    ASSERT_NE(home, nullptr);
    CoinCountView* counter = CoinAnimationHelper::FindCoinCountView();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->GetTransform()->IsChildOf(home->GetTransform())) << "the home screen comes first";

    const int before = Data().CoinCount.Value();
    // The 40 are added here, once; the call below flies them, and a second grant would show in the
    // final text of before + 40.
    Data().ChangeCoin(40, "test", true);
    CoinAnimationHelper::TryAwardCoinsWithAnimation(40, home->PlayButton()->GetTransform(), true);
    ASSERT_EQ(Platform::FindObjectsOfType<CoinAnimationView>(true).size(), 1u);
    EXPECT_EQ(CoinCountView::PendingAnimationCount, 0);
    RunFrames(300);
    EXPECT_TRUE(Platform::FindObjectsOfType<CoinAnimationView>(true).empty());
    auto* text = counter->GetGameObject()->GetComponent<Kivo::Core::Tools::CompositeRichText>();
    EXPECT_EQ(text->GetText(), std::to_string(before + 40));
    int impacts = 0;
    // Counts the started entries of this one clip, so the coins of a flight must share a single
    // impact sound.
    for (const auto& entry : Platform::AudioTimeline::Entries())
        if (entry.kind == Platform::AudioTimeline::Kind::Started && entry.clip == "coin_impact") ++impacts;
    EXPECT_EQ(impacts, 1) << "the coins reached the counter, and the first one sounded";

    CoinCountView::Dev_PlayCoinAnimation();
    EXPECT_EQ(Platform::FindObjectsOfType<CoinAnimationView>(true).size(), 1u) << "the developer's fly-in of 10";
    RunFrames(300);
    // 40 from the first flight and 10 from the second, on the same counter.
    EXPECT_EQ(text->GetText(), std::to_string(before + 50));
    EXPECT_TRUE(ErrorsOutsideContentPipeline().empty());
}

}  // namespace
}  // namespace GameTests
