// The profile: the home tab's button, the statistics, the picture and the name editors.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/ingame/session/SessionTest.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/ButtonFeedback.h"
#include "game/ui/common/LeaderboardEntryView.h"
#include "game/ui/viewcontrollers/profile/EditNameViewController.h"
#include "game/ui/viewcontrollers/profile/EditProfileViewController.h"
#include "game/ui/viewcontrollers/profile/ProfileButton.h"
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "game/ui/viewcontrollers/profile/ProfileStatsViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/lang/DateTime.h"
#include "platform/scene/FindObjects.h"

namespace GameTests {
namespace {

using Kivo::Systems::UISystem::UIAdmin;
using namespace ZuvodoRazidav::UI::ViewControllers::Profile;

// Fixture for tests that run on the started game. Stored progress is written through Data() and
// the widgets are then read, with frames run in between so that the views can open and refresh.
class ProfileTest : public SessionTest {
protected:
    // The loop returns on its first pass, so the first button found wins and an empty scene falls
    // through to nullptr. Callers assert on the result before they use it.
    ProfileButton* HomeButton() {
        for (ProfileButton* button : Platform::FindObjectsOfType<ProfileButton>()) return button;
        return nullptr;
    }
    // Unix seconds of a local date and hour.
    static std::int64_t Local(int year, int month, int day, int hour) {
        // The wall-clock time is marked as local and converted to UTC before the epoch is
        // subtracted, so the stamps fall on the intended local date in whichever time zone the
        // test runs. Whole seconds come from dividing the tick difference.
        const Platform::DateTime local(year, month, day, hour, 0, 0, 0, Platform::DateTimeKind::Local);
        return (local.ToUniversalTime().Ticks() - Platform::DateTime::UnixEpochTicks) / Platform::DateTime::TicksPerSecond;
    }
};

// The second case tests the day boundary from both sides: 23:00 on 1 March still counts for that
// day, while 00:00 on 2 March opens the next, giving 3 and not 4. In the third case the three
// zeros would win with 3 if they were taken as one shared date, so the expected 1 shows that they
// are skipped. The last case uses stamps some 28 million years either side of 1970, which must be
// passed over without spoiling the one good stamp.
TEST_F(ProfileTest, TheBusiestDayCountsLocalDatesAndLeavesOutZeroStamps) {
    const struct {
        const char* name;
        std::vector<std::int64_t> stamps;
        int most;
    } cases[] = {
        {"none", {}, 0},
        {"three one day, one the next",
         {Local(2026, 3, 1, 9), Local(2026, 3, 1, 13), Local(2026, 3, 1, 23), Local(2026, 3, 2, 0)}, 3},
        {"zero stamps are no date", {0, 0, 0, Local(2026, 3, 1, 9)}, 1},
        {"a stamp no date can hold", {Local(2026, 3, 1, 9), 900'000'000'000'000, -900'000'000'000'000}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfilePictures::MostLevelsInOneDay(c.stamps), c.most) << c.name;
}

TEST_F(ProfileTest, TheStatisticsPopupShowsTheStoredProgress) {
    StartGame();
    // Five stamps, one of them zero. The total below is 5 because the zero still stands for a
    // completed level, while the busiest day is 3 because the zero has no date.
    Data().LevelCompletionTimestamps.SetValue(std::make_shared<std::vector<std::int64_t>>(
        std::vector<std::int64_t>{Local(2026, 3, 1, 9), Local(2026, 3, 1, 10), Local(2026, 3, 1, 11), Local(2026, 3, 2, 9), 0}));
    Data().TotalDaysEntered.SetValue(6);
    Data().TotalItemsCollected.SetValue(41);
    ProfileStatsViewController* stats = UIAdmin::Show<ProfileStatsViewController>(ProfileStatsData{});
    RunFrames(60);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->TotalLevelsText_->GetText(), "5");
    EXPECT_EQ(stats->TotalDaysText_->GetText(), "6");
    EXPECT_EQ(stats->MostLevelsInDayText_->GetText(), "3");
    EXPECT_EQ(stats->TotalItemsCollectedText_->GetText(), "41");
    // No name was stored in this test, so the popup has to fall back to a default instead of
    // showing an empty text.
    EXPECT_EQ(stats->NameText_->GetText(), "Player") << "the localized default name";
}

TEST_F(ProfileTest, APictureSavedInTheEditorReachesEveryViewAndHidesTheWarning) {
    StartGame();
    RunFrames(2);
    ProfileButton* button = HomeButton();
    ASSERT_NE(button, nullptr);
    // Pictures 2 and 3 are picked by index further down, so the library needs at least four
    // entries.
    ASSERT_GT(ProfilePictures::Count(), 3);
    EXPECT_TRUE(button->WarningIcon_->ActiveSelf()) << "a new player has no name";
    EXPECT_EQ(button->ProfilePicture_->GetSprite(), ProfilePictures::Get(0));

    button->SimpleButton_->Press();
    RunFrames(60);
    ProfileStatsViewController* stats = UIAdmin::GetVisible<ProfileStatsViewController>();
    ASSERT_NE(stats, nullptr);
    // The editor is opened from inside the statistics popup, which stays in use: its pointer is
    // pressed again after the editor closes and its picture is read after the save.
    stats->EditProfileButton_->Press();
    RunFrames(60);
    EditProfileViewController* editor = UIAdmin::GetVisible<EditProfileViewController>();
    ASSERT_NE(editor, nullptr);
    // Fatal on purpose, because the button list is indexed with picture numbers from here on.
    ASSERT_EQ(editor->ProfilePicturesButton_.size(), static_cast<std::size_t>(ProfilePictures::Count()));

    // A press moves the frame from picture 0 to picture 2 inside the editor while the stored index
    // stays 0.
    editor->ProfilePicturesButton_[2]->Button()->Press();
    EXPECT_TRUE(editor->ProfilePicturesButton_[2]->SelectedFrame_->ActiveSelf());
    EXPECT_FALSE(editor->ProfilePicturesButton_[0]->SelectedFrame_->ActiveSelf());
    EXPECT_EQ(Data().PlayerProfilePicIndex.Value(), 0) << "stored only by save";
    editor->CloseButton_->Press();
    RunFrames(60);
    // Reopening must load the selection from the stored index again. The same editor pointer is
    // read after the reopening, so this relies on the instance outliving its closing.
    stats->EditProfileButton_->Press();
    RunFrames(60);
    EXPECT_TRUE(editor->ProfilePicturesButton_[0]->SelectedFrame_->ActiveSelf()) << "closing kept the stored one";

    // Picture 3 differs both from the stored 0 and from the abandoned 2, so a leftover of the
    // earlier selection could not pass for the saved one.
    editor->ProfilePicturesButton_[3]->Button()->Press();
    editor->SaveButton_->Press();
    RunFrames(60);
    EXPECT_EQ(Data().PlayerProfilePicIndex.Value(), 3);
    EXPECT_EQ(stats->ProfilePicture_->GetSprite(), ProfilePictures::Get(3));
    // The home button was created before the save and nobody refreshes it here, so it has to pick
    // up the change by itself.
    EXPECT_EQ(button->ProfilePicture_->GetSprite(), ProfilePictures::Get(3));
    EXPECT_FALSE(button->WarningIcon_->ActiveSelf()) << "a picture change hides it, name or not";
}

TEST_F(ProfileTest, AStoredPictureOutsideTheLibraryShowsTheFirstAndIsKept) {
    MakeHandler();
    // The index is stored before StartGame, so the home button meets the out-of-range value when
    // it is first set up and not through a later change.
    Data().PlayerProfilePicIndex.SetValue(99);
    StartGame();
    RunFrames(2);
    ProfileButton* button = HomeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->ProfilePicture_->GetSprite(), ProfilePictures::Get(0));
    UIAdmin::Show<EditProfileViewController>(EditProfileData{});
    RunFrames(60);
    EditProfileViewController* editor = UIAdmin::GetVisible<EditProfileViewController>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->ProfilePictureIndex(), 0);
    EXPECT_EQ(editor->CurrentProfilePicture_->GetSprite(), ProfilePictures::Get(0));
    // Falling back to picture 0 is for display only. Opening the editor without saving must not
    // write the 0 over the stored 99.
    EXPECT_EQ(Data().PlayerProfilePicIndex.Value(), 99);
}

TEST_F(ProfileTest, TheNameChangesTwiceAndIgnoresEmptyOrUnchangedNames) {
    StartGame();
    int heard = 0;
    // Opens the editor with a callback that counts reported changes. The callback refers to the
    // local counter, which outlives the editors opened in this test.
    auto open = [&] {
        UIAdmin::Show<EditNameViewController>(EditNameData{[&heard] { ++heard; }});
        RunFrames(60);
        return UIAdmin::GetVisible<EditNameViewController>();
    };
    const struct {
        const char* typed;
        const char* stored;
        // A running total over the steps, not the number for one step. The table therefore depends
        // on its order: the second "Ada" is refused because the step before it stored that name,
        // and "Grace" brings the total to 2.
        int changes;
        bool closes;
    } steps[] = {
        {"", "", 0, false},
        {"Ada", "Ada", 1, true},
        {"Ada", "Ada", 1, false},
        {"Grace", "Grace", 2, true},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        EditNameViewController* editor = open();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->SaveButton_->GetGameObject()->ActiveSelf());
        editor->NameInputField_->SetText(step.typed);
        editor->SaveButton_->Press();
        RunFrames(60);
        EXPECT_EQ(Data().PlayerName.Value(), step.stored);
        EXPECT_EQ(Data().PlayerNameChangeCount.Value(), step.changes);
        // The callback must fire in step with the stored counter, so a refused save may neither
        // count nor notify.
        EXPECT_EQ(heard, step.changes);
        EXPECT_EQ(UIAdmin::IsVisible<EditNameViewController>(), !step.closes);
        // A refused save leaves the editor open, so it is closed by hand before the next step
        // opens it again.
        if (!step.closes) {
            editor->CloseButton_->Press();
            RunFrames(60);
        }
    }
    EditNameViewController* editor = open();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->SaveButton_->GetGameObject()->ActiveSelf()) << "the changes are used up";
    EXPECT_TRUE(editor->DisableButton_->ActiveSelf());
}

}  // namespace
TEST_F(ProfileTest, ThePlayersLeaderboardRowShowsTheStoredNameAndPictureOrPictureZero) {
    StartGame();
    RunFrames(2);
    using ZuvodoRazidav::UI::Common::LeaderboardEntryView;
    // Builds a row by hand with the picture, name and points objects that the calls below write
    // to. Both rich texts get one Text component in their list, which gives GetText something to
    // read back.
    auto make = [] {
        auto* row = Platform::GameObject::CreateUI("Row")->AddComponent<LeaderboardEntryView>();
        row->ProfilePicture_ = Platform::GameObject::CreateUI("Picture")->AddComponent<Platform::UI::Image>();
        auto* name = Platform::GameObject::CreateUI("Name")->AddComponent<Kivo::Core::Tools::CompositeRichText>();
        name->Texts.push_back(name->GetGameObject()->AddComponent<Platform::UI::Text>());
        row->NameText_ = name;
        auto* points = Platform::GameObject::CreateUI("Points")->AddComponent<Kivo::Core::Tools::CompositeRichText>();
        points->Texts.push_back(points->GetGameObject()->AddComponent<Platform::UI::Text>());
        row->PointText_ = points;
        return row;
    };
    Data().PlayerName.SetValue("Mira");
    Data().PlayerProfilePicIndex.SetValue(2);
    LeaderboardEntryView* row = make();
    // The row first gets another name and no picture, so the values read after SetCurrentPlayer
    // can only have come from the stored profile.
    row->Initialize("Someone", nullptr, 120);
    EXPECT_EQ(row->PointText_->GetText(), "120");
    row->SetCurrentPlayer();
    EXPECT_EQ(row->NameText_->GetText(), "Mira");
    EXPECT_EQ(row->ProfilePicture_->GetSprite(), ProfilePictures::Get(2));
    EXPECT_FALSE(row->PointText_->GetGameObject()->ActiveSelf());
    // A stored index outside the pictures (an older or a cloud copy) shows picture 0.
    for (int index : {ProfilePictures::Count(), -1, 1000}) {
        // Count() is the first index past the end, -1 lies below the range and 1000 far above it.
        // A new row is made for each, so picture 0 cannot be left over from the round before.
        Data().PlayerProfilePicIndex.SetValue(index);
        LeaderboardEntryView* other = make();
        other->SetCurrentPlayer();
        EXPECT_EQ(other->ProfilePicture_->GetSprite(), ProfilePictures::Get(0)) << index;
    }
}

TEST_F(ProfileTest, AHomeButtonTapPlaysTheButtonFeedbacksVibration) {
    StartGame();
    RunFrames(2);
    std::vector<ZuvodoRazidav::UI::Common::ButtonFeedback*> feedbacks =
        Platform::FindObjectsOfType<ZuvodoRazidav::UI::Common::ButtonFeedback>();
    ASSERT_FALSE(feedbacks.empty()) << "the template buttons carry it";
    // The log may already hold calls from starting the game, so the check compares with the count
    // taken just before Play.
    const std::size_t before = VendorCalls("haptics").size();
    feedbacks.front()->Play();
    EXPECT_EQ(VendorCalls("haptics").size(), before + 1);
}

}  // namespace GameTests
