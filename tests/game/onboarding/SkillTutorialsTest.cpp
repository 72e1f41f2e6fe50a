// The hint and compass tutorials on a session of the shipped level 1 at their level indices: when
// they arm and become ready, the run played through by a device script as a player would (the
// hint's run pictured), and what a session that ends during a run leaves behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TutorialSessionTest.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/skill/SkillEffect.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/onboarding/CompassTutorial.h"
#include "game/onboarding/HintTutorial.h"
#include "game/onboarding/OnboardingTemplates.h"
#include "game/onboarding/TutorialInfoView.h"
#include "game/ui/common/OverlayView.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "game/ui/viewcontrollers/gameplay/SkillButton.h"
#include "game/ui/viewcontrollers/tutorial/CompassTutorialViewController.h"
#include "game/ui/viewcontrollers/tutorial/HintTutorialViewController.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"

namespace TutorialTests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ZuvodoRazidav::InGame::Session::GameSession;
using ZuvodoRazidav::InGame::Skill::SkillType;
using ZuvodoRazidav::Onboarding::CompassTutorial;
using ZuvodoRazidav::Onboarding::HintTutorial;
using ZuvodoRazidav::Onboarding::InGameTutorial;
using ZuvodoRazidav::Onboarding::OnboardingAdmin;
using ZuvodoRazidav::Onboarding::SkillTutorial;
using ZuvodoRazidav::Onboarding::TutorialInfoView;
using ZuvodoRazidav::UI::Common::OverlayView;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::GameplayViewController;
using ZuvodoRazidav::UI::ViewControllers::Gameplay::SkillButton;
using UIAdmin = Kivo::Systems::UISystem::UIAdmin;

// One of the two tutorials as the tests drive it.
struct Skill {
    SkillType type;
    const char* name;       // the analytics name
    const char* logName;    // the log lines' prefix
    const char* word;       // the skill in the log lines
    const char* buttonName; // the object a press is aimed at
};
const Skill Hint{SkillType::Hint, "Hint", "HintTutorial", "hint", "HintButton"};
const Skill Compass{SkillType::Compass, "Compass", "CompassTutorial", "compass", "CompassButton"};

Platform::Vector2 ScreenCentre(const Platform::Transform& transform) {
    const auto corners = dynamic_cast<const Platform::RectTransform&>(transform).GetWorldCorners();
    return Platform::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
}

float Distance(const Platform::Color& a, const Platform::Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

class SkillTutorialsTest : public TutorialSessionTest {
protected:
    // The shipped tutorials, alone in their slots; presses reach the screens as in the program.
    void SetUp() override {
        TutorialSessionTest::SetUp();
        Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
        hint = std::dynamic_pointer_cast<HintTutorial>(Config().HintTutorial_);
        compass = std::dynamic_pointer_cast<CompassTutorial>(Config().CompassTutorial_);
        ASSERT_NE(hint, nullptr);
        ASSERT_NE(compass, nullptr);
        ClearSlots();
        Config().HintTutorial_ = hint;
        Config().CompassTutorial_ = compass;
    }

    SkillTutorial& Tutorial(const Skill& skill) const {
        return skill.type == SkillType::Hint ? static_cast<SkillTutorial&>(*hint) : *compass;
    }
    SkillTutorial::StoredState& State(const Skill& skill) {
        return skill.type == SkillType::Hint ? Data().HintState : Data().CompassState;
    }
    void SetUnlocked(const Skill& skill, bool unlocked) {
        ZuvodoRazidav::InGame::Skill::SkillState state = State(skill).Value();
        state.IsUnlocked = unlocked;
        State(skill).SetValue(state);
    }
    static bool PopupVisible(const Skill& skill) {
        using namespace ZuvodoRazidav::UI::ViewControllers::Tutorial;
        return skill.type == SkillType::Hint ? UIAdmin::IsVisible<HintTutorialViewController>()
                                             : UIAdmin::IsVisible<CompassTutorialViewController>();
    }
    static SkillButton* Button(GameSession* session, const Skill& skill) {
        GameplayViewController* screen = session->GameplayViewController();
        return skill.type == SkillType::Hint ? screen->HintButton() : screen->CompassButton();
    }
    static std::size_t InfoPanels() { return Platform::FindObjectsOfType<TutorialInfoView>(true).size(); }
    static bool Lifted(SkillButton* button) { return button->GetGameObject()->GetComponentInParent<OverlayView>() != nullptr; }
    // A session on the tutorial's own level whose third collect has brought up the claim popup.
    GameSession* StartAtClaimPopup(const Skill& skill) {
        GameSession* session = StartLevel1At(Tutorial(skill).LevelIndex());
        RunSeconds(1);
        for (int collected = 1; collected <= 3; ++collected) session->OnItemCollected.Invoke(collected);
        RunFramesUntil([&] { return PopupVisible(skill); }, 120);
        return session;
    }
    // A script line due that many seconds from now (script times are the run's clock).
    std::string After(double seconds, const std::string& line) { return At(Engine().Clock().Now() + seconds, line); }
    // The splash view still covers the screens when the test's start-up stops at the menu (its
    // fade waits for the content fetch in wall time); it takes presses until it fades.
    static void HideSplash() {
        for (auto* group : Platform::FindObjectsOfType<Platform::UI::CanvasGroup>())
            if (group->GetGameObject()->Name() == Kivo::Systems::UISystem::LoadingTemplates::LoadingViewName)
                group->GetGameObject()->SetActive(false);
    }
    // Claims the skill once the popup's show has ended, and runs on until the stored state is
    // unlocked.
    void Claim(const Skill& skill) {
        HideSplash();
        Play(After(0.6, "tapobject ClaimButton"), 0.7);
        RunFramesUntil([&] { return State(skill).Value().IsUnlocked; }, 120);
    }

    std::shared_ptr<HintTutorial> hint;
    std::shared_ptr<CompassTutorial> compass;
};

TEST_F(SkillTutorialsTest, EachArmsAndBecomesReadyOnlyWhereItsLevelItsCollectsAndItsStoredStateSayIt) {
    hint->LevelIndex_ = 4;
    compass->LevelIndex_ = 6;
    struct Case {
        const Skill* skill;
        int levelIndex;
        int collected;
        bool unlocked;
        bool compassOff;
        bool shouldRun;
        bool ready;
    };
    const Case cases[] = {
        {&Hint, 4, 2, false, false, true, false},
        {&Hint, 4, 3, false, false, true, true},
        {&Hint, 3, 3, false, false, false, false},   // another level never
        {&Hint, 5, 9, false, false, false, false},
        {&Hint, 4, 3, true, false, false, false},    // unlocked another way
        {&Hint, 4, 3, false, true, true, true},      // the compass switch is not the hint's
        {&Compass, 6, 2, false, false, true, false},
        {&Compass, 6, 3, false, false, true, true},
        {&Compass, 5, 3, false, false, false, false},
        {&Compass, 7, 1, false, false, true, true},  // later levels at the first collect
        {&Compass, 9, 0, false, false, true, true},
        {&Compass, 7, 1, true, false, false, false},
        {&Compass, 6, 3, false, true, false, false}, // switched off remotely
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.skill->name) + " on level index " + std::to_string(c.levelIndex) + " after " +
                     std::to_string(c.collected) + (c.unlocked ? ", unlocked" : "") + (c.compassOff ? ", compass off" : ""));
        SetUnlocked(*c.skill, c.unlocked);
        Config().EconomyConfig_->CompassDisabled_ = c.compassOff;
        const InGameTutorial& tutorial = Tutorial(*c.skill);
        EXPECT_TRUE(tutorial.IsDeferred());
        EXPECT_EQ(tutorial.ShouldRun(c.levelIndex), c.shouldRun);
        EXPECT_EQ(tutorial.IsReady(c.levelIndex, c.collected), c.ready);
    }
}

// The whole run of each, on its own level: the popup after the third collect, the unlock stored
// when it is claimed, the lifted button locked for half a second, then the first press ends the
// tutorial and runs the skill.
TEST_F(SkillTutorialsTest, TheClaimUnlocksAndLiftsTheButtonWhoseFirstPressAfterItsLockEndsTheTutorialAndRunsTheSkill) {
    for (const Skill* skill : {&Hint, &Compass}) {
        SCOPED_TRACE(skill->name);
        const std::size_t eventsBefore = OnboardingEvents().size();
        GameSession* session = StartLevel1At(Tutorial(*skill).LevelIndex());
        SkillButton* button = Button(session, *skill);
        Platform::Transform* formerParent = button->GetTransform()->Parent();
        const int formerIndex = button->GetTransform()->GetSiblingIndex();
        EXPECT_FALSE(button->ButtonParent_->ActiveSelf()) << "hidden while locked";
        RunSeconds(1);
        session->OnItemCollected.Invoke(1);
        session->OnItemCollected.Invoke(2);
        RunSeconds(1.5);
        EXPECT_FALSE(PopupVisible(*skill)) << "two collects are not enough on its own level";
        session->OnItemCollected.Invoke(3);
        RunFramesUntil([&] { return PopupVisible(*skill); }, 120);
        ASSERT_TRUE(PopupVisible(*skill));
        EXPECT_FALSE(State(*skill).Value().IsUnlocked) << "nothing is unlocked before the claim";

        int runs = 0, finished = 0;
        ZuvodoRazidav::InGame::Skill::SkillEffect* effect = button->Effect();
        const auto started = effect->OnRunStarted.Add([&runs] { ++runs; });
        const auto ended = effect->OnRunFinished.Add([&finished] { ++finished; });
        Claim(*skill);
        ASSERT_TRUE(State(*skill).Value().IsUnlocked);
        EXPECT_THAT(LogLines(std::string(skill->logName) + ": Unlocked " + skill->word + " skill."), testing::SizeIs(1));
        EXPECT_FALSE(session->InputController()->IsActive());
        EXPECT_FALSE(session->CameraController()->IsActive());
        EXPECT_TRUE(OnboardingAdmin::Background()->IsVisible());
        EXPECT_TRUE(button->ButtonParent_->ActiveSelf()) << "shown now that it is unlocked";
        EXPECT_TRUE(Lifted(button));
        EXPECT_FALSE(button->SimpleButton_->IsInteractable());
        const auto panels = Platform::FindObjectsOfType<TutorialInfoView>();
        ASSERT_EQ(panels.size(), 1u);
        const Platform::Transform& target =
            skill->type == SkillType::Hint ? *session->GameplayViewController()->HintButtonTransform() : *button->SkillIcon();
        EXPECT_NEAR(panels[0]->_InfoParent->GetTransform()->Position().y, target.Position().y + panels[0]->_Offset, 1e-3f);

        // A press while the button is locked does nothing.
        const std::string press = std::string("tapobject ") + skill->buttonName;
        Play(After(0.2, press), 0.25);
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(Lifted(button));
        EXPECT_THAT(LogLines(std::string(skill->logName) + ": Waiting for "), IsEmpty());
        RunSeconds(0.3);
        EXPECT_TRUE(button->SimpleButton_->IsInteractable());
        EXPECT_THAT(LogLines(std::string(skill->logName) + ": Waiting for " + skill->word + " button click..."),
                    testing::SizeIs(1));

        Play(At(0, press), 0.1);
        EXPECT_EQ(runs, 1) << "the press runs the skill as usual";
        EXPECT_FALSE(Lifted(button));
        EXPECT_EQ(button->GetTransform()->Parent(), formerParent);
        EXPECT_EQ(button->GetTransform()->GetSiblingIndex(), formerIndex);
        EXPECT_EQ(InfoPanels(), 0u);
        EXPECT_FALSE(OnboardingAdmin::Background()->IsVisible());
        EXPECT_FALSE(Tutorial(*skill).OverlayView()->GetGameObject()->ActiveSelf());
        const std::vector<std::string> events = OnboardingEvents();
        EXPECT_THAT(std::vector<std::string>(events.begin() + static_cast<std::ptrdiff_t>(eventsBefore), events.end()),
                    ElementsAre(std::string(skill->name) + " start", std::string(skill->name) + " end"));
        // The taps and the camera are the skill's while it runs (the hint waits up to a minute
        // for the tap on its item); after it, both are on.
        RunFramesUntil([&] { return finished > 0; }, 60 * 65);
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(session->InputController()->IsActive());
        EXPECT_TRUE(session->CameraController()->IsActive());

        effect->OnRunStarted.Remove(started);
        effect->OnRunFinished.Remove(ended);

        // Stored: the next session on this level does not bring it back.
        GameSession* again = StartLevel1At(Tutorial(*skill).LevelIndex());
        RunSeconds(1);
        for (int collected = 1; collected <= 3; ++collected) again->OnItemCollected.Invoke(collected);
        RunSeconds(2);
        EXPECT_FALSE(PopupVisible(*skill));
    }
}

// What the hint's run shows in the picture the script took: the dim, the hint button lifted
// through it at full colour, the panel at the button's height to its left.
TEST_F(SkillTutorialsTest, ThePictureShowsTheHintButtonLiftedOverTheDimWithItsPanelBeside) {
    GameSession* session = StartAtClaimPopup(Hint);
    Claim(Hint);
    Play(After(0.35, "screenshot hint-tutorial.png"), 0.4);
    const std::filesystem::path file = DataDir() / "hint-tutorial.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(in), {}};
    Platform::Texture2D shot(2, 2);
    ASSERT_TRUE(Platform::ImageConversion::LoadImage(shot, png));

    SkillButton* button = Button(session, Hint);
    const Platform::Vector2 icon = ScreenCentre(*button->SkillIcon());
    const Platform::Color iconColour = shot.GetPixel(static_cast<int>(icon.x) - 45, static_cast<int>(icon.y));
    EXPECT_LT(Distance(iconColour, {1, 0.85f, 0.3f, 1}), 0.02f) << "the icon is drawn above the dim";
    const Platform::Color dimmed = shot.GetPixel(20, static_cast<int>(icon.y) + 400);
    EXPECT_LT((dimmed.r + dimmed.g + dimmed.b) / 3, 0.3f) << "the rest of the screen is dimmed";

    const auto panels = Platform::FindObjectsOfType<TutorialInfoView>();
    ASSERT_EQ(panels.size(), 1u);
    const Platform::Vector2 panel = ScreenCentre(*panels[0]->_InfoParent->GetTransform());
    EXPECT_NEAR(panel.y, icon.y, 2) << "the panel stands at the button's height";
    EXPECT_LT(panel.x + 320, ScreenCentre(*button->GetTransform()).x - 95) << "beside the button, not over it";
    const Platform::Color panelColour = shot.GetPixel(static_cast<int>(panel.x) - 300, static_cast<int>(panel.y) + 80);
    EXPECT_LT(Distance(panelColour, {0.1f, 0.12f, 0.2f, 1}), 0.06f) << "the panel is shown";
}

// A session that ends during the run: before the claim nothing is unlocked and nothing was made;
// during the guided step the panel and the overlay go, and the button goes back into its screen,
// so that it goes with that screen rather than staying on screen.
TEST_F(SkillTutorialsTest, ASessionEndingDuringTheRunLeavesNoPanelNoOverlayAndNoStrayButton) {
    struct Case {
        const Skill* skill;
        bool claimed;
    };
    for (const Case c : {Case{&Hint, false}, Case{&Hint, true}, Case{&Compass, true}}) {
        SCOPED_TRACE(std::string(c.skill->name) + (c.claimed ? " after the claim" : " at the claim popup"));
        GameSession* session = StartAtClaimPopup(*c.skill);
        ASSERT_TRUE(PopupVisible(*c.skill));
        if (c.claimed) {
            Claim(*c.skill);
            RunSeconds(0.2);
            ASSERT_TRUE(Lifted(Button(session, *c.skill)));
        }
        const Platform::Ref<SkillButton> button = Button(session, *c.skill);
        ZuvodoRazidav::InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
        EXPECT_EQ(State(*c.skill).Value().IsUnlocked, c.claimed);
        if (c.claimed) {
            ASSERT_TRUE(button.IsAlive());
            EXPECT_FALSE(Lifted(button.Get()));
            EXPECT_NE(button->GetGameObject()->GetComponentInParent<GameplayViewController>(true), nullptr)
                << "back in its screen";
        }
        RunSeconds(0.1);
        EXPECT_EQ(InfoPanels(), 0u);
        UIAdmin::Clear();
        RunSeconds(0.2);
        EXPECT_FALSE(button.IsAlive()) << "the button went with its screen";
        EXPECT_THAT(Platform::FindObjectsOfType<SkillButton>(true), IsEmpty());
        EXPECT_THAT(Platform::FindObjectsOfType<OverlayView>(true), IsEmpty());
        EXPECT_FALSE(OnboardingAdmin::Background()->IsVisible());
        SetUnlocked(*c.skill, false);
    }
}

}  // namespace
}  // namespace TutorialTests
