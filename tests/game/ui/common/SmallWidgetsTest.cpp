/*
 * Tests four small widgets and the safe-area adjuster's banner toggle, building their objects in
 * code. Text widgets get their labels from Label, which pairs a text component with the composite
 * that the widgets write to. The tooltip test steps simulated time with Tick and follows the
 * visibility event as well as the state. The banner test works through static members of the
 * adjuster, so it has to take its own listener off again. Misuse, such as a missing label or no
 * live adjuster, is expected to be logged as an error while the test carries on.
 */
#include <gtest/gtest.h>

#include "ExpectErrors.h"

#include <string>
#include <vector>

#include "game/ui/common/ButtonTooltip.h"
#include "game/ui/common/KivoSafeAreaAdjuster.h"
#include "game/ui/common/LeaderboardEntryView.h"
#include "game/ui/common/ProxyLayoutElement.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/render/Font.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"

namespace SmallWidgetsTests {
namespace {

using Kivo::Core::Tools::CompositeRichText;
using Platform::GameObject;
using Platform::RectTransform;
using namespace ZuvodoRazidav::UI::Common;

RectTransform* RectOf(GameObject* object) { return static_cast<RectTransform*>(object->GetTransform()); }

CompositeRichText* Label(const std::string& name) {
    GameObject* object = GameObject::CreateUI(name);
    auto* text = object->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    auto* composite = object->AddComponent<CompositeRichText>();
    // The composite works on the texts in this list, so the label has to be entered by hand.
    composite->Texts.push_back(text);
    return composite;
}

using WidgetTesting::ExpectErrors;

using SmallWidgetsTest = TweenTesting::TweenTest;

TEST_F(SmallWidgetsTest, ATooltipShowsOnItsFirstToggleAndClosesItselfAfterTheDelay) {
    GameObject* bubble = GameObject::CreateUI("Bubble");
    auto* tooltip = bubble->AddComponent<ButtonTooltip>();
    tooltip->SetCanvasGroup(bubble->AddComponent<Platform::UI::CanvasGroup>());
    std::vector<bool> changes;
    // Records each change in order, so a repeated request that wrongly raised the event would show
    // up as an extra entry.
    tooltip->VisibilityChanged.Add([&changes](ButtonTooltip*, bool visible) { changes.push_back(visible); });
    tooltip->Toggle();
    EXPECT_EQ(tooltip->IsVisible(), true);
    tooltip->SetIsVisible(true, true);
    EXPECT_EQ(changes, std::vector<bool>{true}) << "a request for the state it has does nothing";
    // A tick is a quarter of a second: 11 ticks make 2.75 s, just short of the 3 s at which the
    // tooltip closes.
    Tick(4 + 7);  // the scale-in (1 s) and most of the 2 s delay
    EXPECT_EQ(tooltip->IsVisible(), true);
    // Now at 3.5 s. The state turns false as the closing starts, while the object stays active
    // until the scale-out has run.
    Tick(3);
    EXPECT_EQ(tooltip->IsVisible(), false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    Tick(5);
    EXPECT_FALSE(bubble->ActiveSelf()) << "hidden once its scale-out ends";
}

TEST_F(SmallWidgetsTest, ATooltipWritesItsTextOrSaysItHasNone) {
    auto* tooltip = GameObject::CreateUI("Bubble")->AddComponent<ButtonTooltip>();
    // With no label assigned, the call logs an error and returns; the same call works once a label
    // is set.
    tooltip->SetText("Hi");
    ExpectErrors(ConsoleErrors(), {"SetText called but _Text is not assigned in ButtonTooltip."});
    CompositeRichText* label = Label("Text");
    tooltip->SetTextComponent(label);
    tooltip->SetText("Collect all the keys");
    EXPECT_EQ(label->GetText(), "Collect all the keys");
}

TEST_F(SmallWidgetsTest, ALeaderboardRowShowsItsRankPlacementAndReward) {
    auto* row = GameObject::CreateUI("Row")->AddComponent<LeaderboardEntryView>();
    row->RankText_ = Label("Rank");
    row->RewardText_ = Label("Reward");
    GameObject* icon = GameObject::CreateUI("RewardIcon");
    row->RewardIcon_ = icon;
    for (int i = 0; i < 3; ++i) {
        GameObject* medal = GameObject::CreateUI("Medal" + std::to_string(i));
        // The medals start hidden, so an active one must have been switched on by SetRank.
        medal->SetActive(false);
        row->RankPlacement_.push_back(medal);
    }
    const std::vector<ZuvodoRazidav::Meta::Reward> rewards{ZuvodoRazidav::Meta::Reward::Coins(300),
                                                          ZuvodoRazidav::Meta::Reward::Coins(200),
                                                          ZuvodoRazidav::Meta::Reward::Coins(100)};
    // Ranks count from 0 and are shown from 1: rank 0 reads "1", lights the first medal and takes
    // the first reward, 300.
    row->SetRank(0, rewards);
    EXPECT_EQ(row->RankText_->GetText(), "1");
    EXPECT_TRUE(row->RankPlacement_[0]->ActiveSelf());
    EXPECT_FALSE(row->RankPlacement_[1]->ActiveSelf());
    EXPECT_TRUE(icon->ActiveSelf());
    EXPECT_EQ(row->RewardText_->GetText(), "300");
    // Rank 5 is past the three rewards and the three medals, so the number still appears but the
    // reward icon is hidden.
    row->SetRank(5, rewards);
    EXPECT_EQ(row->RankText_->GetText(), "6");
    EXPECT_FALSE(icon->ActiveSelf());
    row->RewardIcon_ = nullptr;
    row->RewardText_ = nullptr;
    // Rank 1 does have a reward, so this reaches the reward branch with both of its widgets null.
    row->SetRank(1, rewards);
    EXPECT_EQ(row->RankText_->GetText(), "2") << "a row without reward parts still ranks";
}

TEST_F(SmallWidgetsTest, AProxyLaysOutAsLargeAsItsSourcePrefers) {
    GameObject* source = GameObject::CreateUI("Source");
    auto* text = source->AddComponent<Platform::UI::Text>();
    text->SetFont(&Platform::Font::Default());
    text->SetFontSize(30);
    text->SetText("A rather long label");
    GameObject* proxyObject = GameObject::CreateUI("Proxy");
    auto* proxy = proxyObject->AddComponent<ProxyLayoutElement>();
    // A value of -1 tells the layout system that the element has no opinion on that size.
    EXPECT_EQ(proxy->PreferredWidth(), -1) << "without a source it states nothing";
    proxy->SetSource(RectOf(source));
    // Makes sure the source really has a size, so that the comparisons below cannot pass on two
    // zeros.
    EXPECT_GT(text->PreferredWidth(), 100);
    EXPECT_FLOAT_EQ(Platform::UI::LayoutUtility::GetPreferredWidth(*RectOf(proxyObject)), text->PreferredWidth());
    EXPECT_FLOAT_EQ(Platform::UI::LayoutUtility::GetPreferredHeight(*RectOf(proxyObject)), text->PreferredHeight());
    EXPECT_EQ(proxy->MinWidth(), -1);
    EXPECT_EQ(proxy->FlexibleHeight(), -1);
    EXPECT_EQ(proxy->LayoutPriority(), 1);
}

TEST_F(SmallWidgetsTest, TheBannerToggleLiftsTheLastAdjusterAboveTheBannerStripAndBack) {
    Platform::Screen::SetResolution(1080, 2340);
    // The safe area fills the screen, so any inset measured below comes from the banner alone.
    Platform::Screen::SetSafeArea({0, 0, 1080, 2340});
    GameObject* content = GameObject::CreateUI("Content");
    RectOf(content)->SetAnchorMin({0, 0});
    RectOf(content)->SetAnchorMax({1, 1});
    auto* adjuster = content->AddComponent<KivoSafeAreaAdjuster>();
    std::vector<bool> raised;
    const auto token = KivoSafeAreaAdjuster::OnBannerAreaChanged.Add([&raised](bool on) { raised.push_back(on); });
    KivoSafeAreaAdjuster::Dev_BannerToggle();
    // The strip is 187.2 pixels of the 2340-pixel height, which is 0.08 in anchor units.
    EXPECT_NEAR(RectOf(content)->AnchorMin().y, 0.08f, 1e-6);
    EXPECT_NEAR(RectOf(content)->AnchorMin().y * 2340, 187.2f, 1e-3);
    EXPECT_TRUE(adjuster->IsBannerEnabled());
    KivoSafeAreaAdjuster::Dev_BannerToggle();
    EXPECT_EQ(RectOf(content)->AnchorMin().y, 0) << "back to its own anchors";
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));

    // A UI clear destroys the adjuster: the toggle says so and changes nothing.
    Platform::DestroyImmediate(content);
    KivoSafeAreaAdjuster::Dev_BannerToggle();
    // Still the two entries from before: a toggle without an adjuster must not raise the event.
    EXPECT_EQ(raised.size(), 2u);
    ExpectErrors(ConsoleErrors(), {"KivoSafeAreaAdjuster: no live adjuster to toggle the banner area of."});
    // The event is static and the listener refers to a local vector, so it must be removed before
    // the test returns.
    KivoSafeAreaAdjuster::OnBannerAreaChanged.Remove(token);
}

}  // namespace
}  // namespace SmallWidgetsTests
