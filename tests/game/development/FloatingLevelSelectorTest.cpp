// The developer level selectors on a running game: the floating bar's wrapping steps and loads,
// its stored visibility, its dropdown's size, scroll and drag guard, and the panel's level list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/config/LevelConfig.h"
#include "game/development/devpanel/DevLevelLoad.h"
#include "game/development/devpanel/DevPanelLevelButton.h"
#include "game/development/devpanel/DevPanelLevelSelector.h"
#include "game/development/devpanel/FloatingLevelDropdown.h"
#include "game/development/devpanel/FloatingLevelSelector.h"
#include "game/development/devpanel/FloatingLevelSelectorConfig.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/session/SessionTest.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/ScrollRect.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::Config::LevelReference;
using ZuvodoRazidav::Development::DevPanel::DevLevelLoad;
using ZuvodoRazidav::Development::DevPanel::DevPanelLevelButton;
using ZuvodoRazidav::Development::DevPanel::DevPanelLevelSelector;
using ZuvodoRazidav::Development::DevPanel::FloatingLevelDropdown;
using ZuvodoRazidav::Development::DevPanel::FloatingLevelSelector;
using ZuvodoRazidav::Development::DevPanel::FloatingLevelSelectorConfig;
using ZuvodoRazidav::InGame::Session::GameSessionAdmin;
using ZuvodoRazidav::Main::Game;

TEST(FloatingLevelDropdownScrollTest, TheIndexMapsToAClampedNormalisedPositionOneBeingTheTop) {
    struct Case {
        int index, count;
        float expected;
    };
    // The values follow 1 - (index + 1) / count, held between 0 and 1. Index 2 of 5 gives 1 - 3/5
    // = 0.4; index 9 gives -1 and is raised to 0; index -3 gives 1.4 and is cut to 1. With a
    // single level the result is 0.
    const Case cases[] = {{0, 5, 0.8f}, {4, 5, 0}, {2, 5, 0.4f}, {9, 5, 0}, {-3, 5, 1}, {0, 1, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(FloatingLevelDropdown::ScrollPosition(c.index, c.count), c.expected, 1e-6f) << c.index << " of " << c.count;
}

// A partial JSON object is enough: a key that is present overrides its default, an absent one
// leaves the default in place, and an absent font stays null.
TEST(FloatingLevelSelectorConfigTest, MissingFieldsKeepTheirDefaults) {
    const auto config = FloatingLevelSelectorConfig::FromJson(nlohmann::json{{"_ItemHeight", 60}, {"_TopMargin", 40}});
    EXPECT_EQ(config->ItemHeight(), 60);
    EXPECT_EQ(config->TopMargin(), 40);
    EXPECT_EQ(config->ButtonSize(), FloatingLevelSelectorConfig::Defaults().ButtonSize());
    EXPECT_EQ(config->CenterFontSize(), 36);
    EXPECT_EQ(config->Font(), nullptr);
}

// The tests rewrite the game's level list before they create the bar or the panel, as the number
// of rows and the wrapping both come from that list.
class FloatingLevelSelectorTest : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        StartGame();
    }
    // The game's level list cut to its first count embedded levels (they load with no server).
    void UseLevels(std::size_t count) {
        auto& config = *Game::Config()->LevelConfig();
        // ASSERT_GE guards the iterator arithmetic below, which would run past the end of a
        // shorter list. It returns on failure, so this helper has to be void.
        ASSERT_GE(config.EmbeddedLevels_.size(), count);
        config.Levels_.assign(config.EmbeddedLevels_.begin(), config.EmbeddedLevels_.begin() + count);
    }
    // The same reference n times: enough rows for the list's sizes.
    static void UseCopies(std::size_t count) {
        // The entries are shared pointers to one and the same reference, so all rows carry the
        // same level id. That is fine for measuring the list but no use for telling which level
        // was loaded.
        auto& config = *Game::Config()->LevelConfig();
        config.Levels_.assign(count, config.EmbeddedLevels_.front());
    }
    // Gives an empty id while there is no active session, so a caller can poll it from the first
    // frame of a load onwards.
    static std::string ActiveLevelId() {
        const auto* session = GameSessionAdmin::ActiveGameSession();
        return session ? session->LoadedLevelInfo().LevelId : std::string();
    }
    // Waits for both the level's id and the return of input, since the session may show its id
    // before the bar is unlocked. The two checks after the wait repeat the conditions, so a
    // timeout shows which of them was not met.
    void LoadedAs(const std::string& levelId) {
        RunFramesUntil([&] { return ActiveLevelId() == levelId && FloatingLevelSelector::Instance()->IsInteractable(); }, 900);
        EXPECT_EQ(ActiveLevelId(), levelId);
        EXPECT_TRUE(FloatingLevelSelector::Instance()->IsInteractable()) << "input comes back when the load ends";
    }
    // Reads the list through DevLevelLoad, so the expected id follows whatever UseLevels() put
    // there. The index is not checked and must be within the list.
    static const std::string& IdAt(int index) { return DevLevelLoad::Levels()[index]->LevelId(); }
};

TEST_F(FloatingLevelSelectorTest, PreviousAndNextWrapAroundTheListAndLoadTheLevel) {
    UseLevels(3);
    FloatingLevelSelector::Create();
    FloatingLevelSelector& bar = *FloatingLevelSelector::Instance();
    // The label counts from one while CurrentIndex() counts from zero: index 0 reads "1. " and
    // index 2 reads "3. ".
    EXPECT_EQ(bar.CenterText(), "1. " + DevLevelLoad::DisplayName(*DevLevelLoad::Levels()[0]));

    bar.NavigatePrevious();
    EXPECT_EQ(bar.CurrentIndex(), 2) << "below the first: the last";
    EXPECT_EQ(bar.CenterText(), "3. " + DevLevelLoad::DisplayName(*DevLevelLoad::Levels()[2]));
    // Checked before another frame runs: the bar locks itself within the call that starts the
    // load. Each step below therefore waits in LoadedAs() until the bar is unlocked again.
    EXPECT_FALSE(bar.IsInteractable()) << "no input while its load runs";
    LoadedAs(IdAt(2));

    bar.NavigateNext();
    EXPECT_EQ(bar.CurrentIndex(), 0) << "past the last: the first";
    LoadedAs(IdAt(0));

    // A direct choice takes the index as given, with no stepping or wrapping, and goes through the
    // same load.
    bar.OnLevelSelected(1);
    EXPECT_EQ(bar.CurrentIndex(), 1);
    LoadedAs(IdAt(1));
}

TEST_F(FloatingLevelSelectorTest, ALoadIsRefusedWhileTheLevelLoaderRuns) {
    UseLevels(3);
    FloatingLevelSelector::Create();
    FloatingLevelSelector& bar = *FloatingLevelSelector::Instance();
    // This load is started past the bar, so the bar's own lock is not involved; what it has to
    // notice is the loader's flag.
    ZuvodoRazidav::InGame::Session::LevelOperations::LoadCurrentLevel();
    // The loader may raise its flag only some frames after the call. The assertion that follows
    // makes sure the refusal is really tried during a load and not before or after one.
    RunFramesUntil([] { return ZuvodoRazidav::InGame::Session::LevelOperations::IsLoadingLevel(); }, 300);
    ASSERT_TRUE(ZuvodoRazidav::InGame::Session::LevelOperations::IsLoadingLevel());
    // A load of the bar's own would have locked its input at once, so an unlocked bar right after
    // the call is the sign of the refusal.
    bar.LoadLevel(2);
    EXPECT_TRUE(bar.IsInteractable()) << "refused: no load of its own started";
    RunFramesUntil([] { return !ZuvodoRazidav::InGame::Session::LevelOperations::IsLoadingLevel(); }, 900);
    EXPECT_NE(ActiveLevelId(), IdAt(2)) << "the loader's level, not the bar's";
}

TEST_F(FloatingLevelSelectorTest, ABrokenLevelEntryEndsTheLoadAndGivesInputBack) {
    UseLevels(1);
    // The list becomes one good level at index 0 and, at index 1, a reference whose name leads to
    // no level. NavigateNext() goes from 0 to 1 and so runs into the bad one.
    auto broken = std::make_shared<LevelReference>();
    broken->Initialize("NoSuchLevel");
    Game::Config()->LevelConfig()->Levels_.push_back(broken);
    FloatingLevelSelector::Create();
    FloatingLevelSelector& bar = *FloatingLevelSelector::Instance();
    bar.NavigateNext();
    // The bar is locked when a load begins, so the failure path has to unlock it too. If it did
    // not, a single bad entry would leave the selector unusable.
    RunFramesUntil([&] { return bar.IsInteractable(); }, 900);
    EXPECT_TRUE(bar.IsInteractable());
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession(), nullptr) << "no session without its level";
}

// Follows the stored flag through a bar's life: nothing is stored by calls before Create(), Show()
// stores it, a second bar reads it back, and the close row and Toggle() each change it again.
TEST_F(FloatingLevelSelectorTest, TheStoredVisibilityIsRestoredAndTheCloseRowHidesTheBar) {
    UseLevels(3);
    EXPECT_FALSE(FloatingLevelSelector::StoredVisible());
    FloatingLevelSelector::Toggle();  // before it exists: an error line, nothing else
    FloatingLevelSelector::Show();
    EXPECT_FALSE(FloatingLevelSelector::StoredVisible()) << "showing before it exists stores nothing";

    FloatingLevelSelector::Create();
    EXPECT_FALSE(FloatingLevelSelector::Instance()->GetGameObject()->ActiveSelf()) << "hidden as stored";
    FloatingLevelSelector::Show();
    // The next start reads what was stored.
    Platform::Destroy(FloatingLevelSelector::Instance()->GetGameObject());
    // The old bar gets a frame to go away before ResetForTests() drops the static state, so the
    // next Create() builds a new bar that can know its visibility only from storage.
    RunFrames(1);
    FloatingLevelSelector::ResetForTests();
    FloatingLevelSelector::Create();
    FloatingLevelSelector& bar = *FloatingLevelSelector::Instance();
    EXPECT_TRUE(bar.GetGameObject()->ActiveSelf()) << "stored as shown";
    EXPECT_FALSE(bar.Dropdown()->IsVisible()) << "the list starts closed";

    bar.OnCenterClicked();
    EXPECT_TRUE(bar.Dropdown()->IsVisible());
    // -1 is the index of the close row; the level rows start at 0. It hides the bar itself, not
    // just the list, and stores that.
    bar.Dropdown()->OnRowClicked(-1);
    EXPECT_FALSE(bar.GetGameObject()->ActiveSelf()) << "the close row closes the whole bar";
    EXPECT_FALSE(FloatingLevelSelector::StoredVisible());

    // Closing only hid the bar, so the reference taken above is still good and Toggle() shows the
    // same object again.
    FloatingLevelSelector::Toggle();
    EXPECT_TRUE(bar.GetGameObject()->ActiveSelf());
    EXPECT_TRUE(FloatingLevelSelector::StoredVisible());
    EXPECT_TRUE(bar.IsInteractable());
}

TEST_F(FloatingLevelSelectorTest, TheListIsARowPerLevelAndACloseRowCappedAtItsLargestHeight) {
    struct Case {
        std::size_t levels;
        float height;
    };
    // Rows are 80 high and the close row counts as one: 3 levels give 4 x 80 = 320. 20 levels
    // would need 21 x 80 = 1680, which is cut to 800, and the rest is reached by scrolling.
    for (const Case c : {Case{3, 320}, Case{20, 800}}) {
        UseCopies(c.levels);
        // Forgets the bar of the previous round, so Create() builds one for the list as it is now.
        FloatingLevelSelector::ResetForTests();
        FloatingLevelSelector::Create();
        FloatingLevelDropdown& list = *FloatingLevelSelector::Instance()->Dropdown();
        auto* rect = static_cast<Platform::RectTransform*>(list.GetTransform());
        EXPECT_FLOAT_EQ(rect->GetRect().height, c.height) << c.levels;
        EXPECT_FLOAT_EQ(rect->GetRect().width, 600) << "the bar's width";
        // The content's height comes from a layout fitter, so it is read after a frame. It is not
        // capped like the visible list: 1680 for 20 levels.
        RunFrames(1);
        EXPECT_FLOAT_EQ(list.Content()->GetRect().height, 80.0f * (c.levels + 1)) << "the fitter keeps every row";
        EXPECT_EQ(list.Content()->ChildCount(), static_cast<int>(c.levels + 1));
        // The close row is child 0, so the row of level i is child i + 1.
        EXPECT_EQ(list.Content()->GetChild(0)->GetGameObject()->Name(), "Item_Close");
        EXPECT_EQ(list.Content()->GetChild(1)->GetGameObject()->Name(), "Item_0");
    }
    FloatingLevelDropdown& list = *FloatingLevelSelector::Instance()->Dropdown();
    // The bar left over from the loop has 20 levels. Show() scrolls to the given index by itself:
    // 1 - 1/20 = 0.95, and index 19 lands on 1 - 20/20 = 0, the bottom.
    list.Show(0);
    EXPECT_NEAR(list.ScrollRect()->VerticalNormalizedPosition(), 0.95f, 1e-3f) << "index 0 of 20";
    list.ScrollToIndex(19);
    EXPECT_NEAR(list.ScrollRect()->VerticalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(FloatingLevelSelectorTest, AClickEndingADragSelectsNothing) {
    UseLevels(3);
    FloatingLevelSelector::Create();
    FloatingLevelSelector& bar = *FloatingLevelSelector::Instance();
    FloatingLevelDropdown& list = *bar.Dropdown();
    // The stored visibility is off by default, so the new bar is hidden and must be shown before
    // its list can be opened.
    FloatingLevelSelector::Show();
    bar.OnCenterClicked();
    Platform::UI::PointerEventData drag;
    // Stands for a finger scrolling the list: its release also arrives as a click on the row below
    // it, which must not load a level.
    list.OnBeginDrag(drag);
    list.OnRowClicked(2);
    EXPECT_EQ(bar.CurrentIndex(), 0) << "the release of a drag";
    EXPECT_TRUE(list.IsVisible());
    RunFrames(1);  // no button or touch held: the drag is over
    EXPECT_FALSE(list.IsDragging());
    // The same row that was ignored a moment ago now selects, so it was the drag and not the row
    // that blocked it.
    list.OnRowClicked(2);
    EXPECT_EQ(bar.CurrentIndex(), 2);
    EXPECT_FALSE(list.IsVisible()) << "a selection closes the list";
    LoadedAs(IdAt(2));
}

TEST_F(FloatingLevelSelectorTest, ThePanelListsEveryLevelAndAButtonLoadsItsLevel) {
    UseLevels(3);
    Platform::GameObject* parent = Platform::GameObject::CreateUI("SubViews");
    auto* selector = Platform::InstantiateComponent<DevPanelLevelSelector>(
        Platform::PrefabLibrary::Find(DevPanelLevelSelector::TemplateName).get());
    selector->Initialize(parent->GetTransform());
    EXPECT_EQ(selector->GetTransform()->Parent(), parent->GetTransform());
    // The container that holds the generated buttons. It gets exactly one child per level, with no
    // close row as in the floating list, so child i belongs to level i.
    Platform::RectTransform* buttons = selector->Parent_.GetOrNull();
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->ChildCount(), 3);
    std::vector<DevPanelLevelButton*> rows;
    for (int i = 0; i < 3; ++i) rows.push_back(buttons->GetChild(i)->GetGameObject()->GetComponent<DevPanelLevelButton>());
    EXPECT_EQ(rows[1]->LevelName_->GetText(), DevLevelLoad::DisplayName(*DevLevelLoad::Levels()[1]));
    const float rowHeight = static_cast<Platform::RectTransform*>(rows[0]->GetTransform())->GetRect().height;
    const float height = static_cast<Platform::RectTransform*>(selector->GetTransform())->GetRect().height;
    // The selector takes on the height of its button container, so it grows with the number of
    // levels and whatever is laid out around it leaves enough room.
    EXPECT_FLOAT_EQ(height, buttons->GetRect().height);
    EXPECT_GE(height, 3 * rowHeight) << "room for every row";

    // Goes through the real button, with no floating bar created, so the panel has to load a level
    // without one.
    rows[2]->Button_->Press();
    RunFramesUntil([&] { return ActiveLevelId() == IdAt(2); }, 900);
    EXPECT_EQ(ActiveLevelId(), IdAt(2));
    // The load has to move the stored level index along with the session; otherwise the game would
    // be playing one level while its saved data names another.
    EXPECT_EQ(GameSessionAdmin::ActiveGameSession()->LoadedLevelInfo().LevelIndex(), Data().CurrentLevelIndex())
        << "the stored level index";
}

}  // namespace
}  // namespace GameTests
