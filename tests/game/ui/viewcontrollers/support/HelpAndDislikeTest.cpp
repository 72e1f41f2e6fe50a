// The help popup's items grown to fit their texts, and the dislike popup's reasons.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/ui/viewcontrollers/support/DislikeViewController.h"
#include "game/ui/viewcontrollers/support/HelpViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/RectTransform.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using ZuvodoRazidav::UI::ViewControllers::Support::DislikeViewController;
using ZuvodoRazidav::UI::ViewControllers::Support::HelpItemHeightFitter;
using ZuvodoRazidav::UI::ViewControllers::Support::HelpViewController;

Platform::RectTransform* RectOf(Platform::Component* component) {
    return dynamic_cast<Platform::RectTransform*>(component->GetTransform());
}

class HelpAndDislikeTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }
};

TEST_F(HelpAndDislikeTest, AQuestionThatNeedsMoreLinesPushesItsAnswerAndGrowsItsItemOnce) {
    HelpViewController* help = UIAdmin::Show<HelpViewController>();
    RunFrames(60);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->HelpItems().size(), static_cast<std::size_t>(HelpViewController::ItemCount));
    HelpItemHeightFitter* first = help->HelpItems()[0].GetOrNull();
    HelpItemHeightFitter* second = help->HelpItems()[1].GetOrNull();
    Platform::UI::Text* question = first->Question_.GetOrNull();
    question->SetText("A question long enough to need two more lines than its designed one line, "
                      "at the width of its item, when it is laid out");
    const float questionHeight = RectOf(question)->GetRect().height;
    const float answerY = RectOf(first->Answer_.GetOrNull())->AnchoredPosition().y;
    const float itemHeight = first->Container_->GetRect().height;
    const float secondY = RectOf(second)->AnchoredPosition().y;
    const float questionTop = RectOf(question)->GetWorldCorners()[1].y;

    help->RefreshLayout();
    const float grown = RectOf(question)->GetRect().height - questionHeight;
    EXPECT_GT(grown, questionHeight) << "two more lines at least";
    EXPECT_FLOAT_EQ(RectOf(question)->GetWorldCorners()[1].y, questionTop) << "its top edge stays";
    EXPECT_FLOAT_EQ(RectOf(first->Answer_.GetOrNull())->AnchoredPosition().y, answerY - grown);
    const float itemGrowth = first->Container_->GetRect().height - itemHeight;
    EXPECT_GE(itemGrowth, grown);
    EXPECT_NEAR(RectOf(second)->AnchoredPosition().y, secondY - itemGrowth, 0.01f) << "the list stacked again";

    const float settledHeight = first->Container_->GetRect().height;
    help->RefreshLayout();
    EXPECT_FLOAT_EQ(first->Container_->GetRect().height, settledHeight) << "a second refresh changes nothing";
    EXPECT_NEAR(RectOf(second)->AnchoredPosition().y, secondY - itemGrowth, 0.01f);
}

TEST_F(HelpAndDislikeTest, TheDislikeEventCarriesTheChosenReasonOrOtherWhenClosedWithoutOne) {
    const struct {
        const char* name;
        int chosen;  // -1: none
        bool send;
        std::vector<std::string> reasons;
    } cases[] = {
        {"closed without a choice", -1, false, {"other"}},
        {"chosen and sent", 2, true, {"items_hard_to_see"}},
        {"chosen twice, the last sent", 0, true, {"too_hard"}},
        {"chosen, then closed", 1, false, {}},
        {"sent without a choice", -1, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = AnalyticsEvents("level_dislike").size();
        UIAdmin::Clear();
        DislikeViewController* popup = UIAdmin::Show<DislikeViewController>(std::string("level07"));
        RunFrames(60);
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->DislikeButtons_.size(), 4u);
        EXPECT_EQ(popup->GetReason(), "") << "each popup starts unselected";
        EXPECT_FALSE(popup->FeedbackButton_->IsInteractable());
        if (std::string(c.name).find("twice") != std::string::npos) popup->DislikeButtons_[3]->Button_->Press();
        if (c.chosen >= 0) popup->DislikeButtons_[static_cast<std::size_t>(c.chosen)]->Button_->Press();
        if (c.chosen >= 0) {
            EXPECT_TRUE(popup->FeedbackButton_->IsInteractable());
            for (std::size_t i = 0; i < popup->DislikeButtons_.size(); ++i)
                EXPECT_EQ(popup->DislikeButtons_[i]->SelectedHandle_->ActiveSelf(), static_cast<int>(i) == c.chosen);
        }
        if (c.send)
            popup->SendFeedback();
        else
            popup->CloseButton_->Press();
        RunFrames(60);
        const auto events = AnalyticsEvents("level_dislike");
        ASSERT_EQ(events.size() - before, c.reasons.size());
        for (std::size_t i = 0; i < c.reasons.size(); ++i) {
            EXPECT_EQ(events[before + i]["parameters"]["reason"], c.reasons[i]);
            EXPECT_EQ(events[before + i]["parameters"]["level_id"], "level07");
        }
        EXPECT_EQ(UIAdmin::IsVisible<DislikeViewController>(), c.send && c.chosen < 0) << "an empty send stays open";
    }
}

}  // namespace
}  // namespace GameTests
