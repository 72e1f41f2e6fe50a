// The framework tab of the SDK admin panel: the tab button and its checker, the root buttons, a
// folder's page with its controls, sub-folders and back, method buttons and their long press.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/admin/AdminEmptyChecker.h"
#include "framework/core/admin/PinnedAdminValues.h"
#include "framework/core/admin/TamberAdminPanel.h"
#include "framework/core/admin/TamberAdminTemplates.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "sdk/admin/AdminTemplates.h"
#include "sdk/admin/RootAdminPanel.h"
#include "sdk/core/internal/SdkTemplates.h"

namespace FrameworkTests::AdminPanel {

using Velmo::Tamber::Admin::AdminEmptyChecker;
using Velmo::Tamber::Admin::PinnedAdminValues;
using Velmo::Tamber::Admin::TamberAdminPanel;
using Velmo::Tamber::Admin::TamberAdminTemplates;
using Velmo::Tamber::ServiceLocator::TypeDescriptor;
using Velmo::Tamber::ServiceLocator::TypeInfoExtensions;

// The registered sample: one admin method and two admin values. The tests compare against its
// starting numbers, so changing 1.5 or 3 here changes what the input fields are expected to show.
class Example {
public:
    // A path is split at its slashes. The first part gives a root button, parts in between give
    // sub-folders, and the last part is the label: "Example/Update" becomes root "Example" with a
    // button reading "Update", and both "A/B/..." values share the single root "A".
    static TypeDescriptor Descriptor() {
        return TypeDescriptor::For<Example>("Tests.Framework")
            .AdminMethod(&Example::Update, "Example/Update")
            .AdminValue(&Example::deep, "A/B/C")
            .AdminValue(&Example::lives, "A/B/Lives");
    }
    void Update() { ++updates; }
    int updates = 0;
    // The two field types differ on purpose: the float gets an input of the Standard content type,
    // the int one of IntegerNumber.
    float deep = 1.5f;
    int lives = 3;
};

class TamberAdminPanelTest : public FrameworkTest {
protected:
    // The templates have to be registered before MakePanel, which finds the panel prefab by name
    // and instantiates it.
    void SetUp() override {
        FrameworkTest::SetUp();
        AddBridge();
        TypeInfoExtensions::RegisterType(Example::Descriptor());
        TamberAdminTemplates::RegisterMissing();
        Velmo::Ostrel::Admin::AdminTemplates::RegisterMissing();
    }
    // The SDK admin panel on a canvas, with the framework's page in it.
    void MakePanel() {
        canvas = Platform::GameObject::CreateUI("SdkCanvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        Platform::Instantiate(Platform::PrefabLibrary::Find(Velmo::Ostrel::Core::Internal::SdkTemplates::AdminPanelName).get(),
                              canvas->GetTransform());
        // The true argument includes inactive objects, so the page is found before its tab has
        // been opened.
        page = canvas->GetComponentInChildren<TamberAdminPanel>(true);
        checker = canvas->GetComponentInChildren<AdminEmptyChecker>(true);
        ASSERT_NE(page, nullptr);
        ASSERT_NE(checker, nullptr);
    }
    // Makes the example's entries visible to the panel by passing it through a started context,
    // with the application flagged as editor. Tests call it before or after MakePanel, depending
    // on whether the panel should meet the entries at once or as a later change.
    void Register() {
        Platform::Application::SetIsEditor(true);
        StartedContext().FulfillDependencies(&example);
    }
    // The frame after activation lets the page build its root buttons before a test reads them.
    void OpenTab() {
        page->GetGameObject()->SetActive(true);
        RunFrames(1);
    }
    // Child names in sibling order; a null parent gives an empty list.
    std::vector<std::string> Names(Platform::Transform* parent) const {
        std::vector<std::string> names;
        for (int i = 0; parent && i < parent->ChildCount(); ++i) names.push_back(parent->GetChild(i)->GetGameObject()->Name());
        return names;
    }
    // Returns the first grid of that name below the page, inactive ones included, or null when
    // there is none.
    Platform::Transform* Grid(const char* name) const {
        std::vector<Platform::UI::GridLayoutGroup*> grids;
        page->GetGameObject()->GetComponentsInChildren<Platform::UI::GridLayoutGroup>(true, grids);
        for (auto* grid : grids)
            if (grid->GetGameObject()->Name() == name) return grid->GetTransform();
        return nullptr;
    }
    // Buttons in this grid are named by their full path, such as "Example/Update", while value
    // controls carry only the last part, such as "Lives". The grid itself must exist.
    Platform::GameObject* MethodButton(const std::string& path) const {
        Platform::Transform* grid = Grid("MethodGrid");
        for (int i = 0; i < grid->ChildCount(); ++i)
            if (grid->GetChild(i)->GetGameObject()->Name() == path) return grid->GetChild(i)->GetGameObject();
        return nullptr;
    }
    // A press of the button held for that many seconds of real time, the game stopped.
    void Hold(Platform::GameObject* button, double seconds) {
        auto* trigger = button->GetComponent<Platform::UI::EventTrigger>();
        Platform::UI::PointerEventData data;
        trigger->OnPointerDown(data);
        RunFrames(1, seconds);
        // The click follows the release however long the press was, so the panel itself has to
        // tell a tap from a hold and swallow the click after a hold.
        trigger->OnPointerUp(data);
        trigger->OnPointerClick(data);
    }

    Example example;
    Platform::GameObject* canvas = nullptr;
    TamberAdminPanel* page = nullptr;
    AdminEmptyChecker* checker = nullptr;
};

TEST_F(TamberAdminPanelTest, WithNothingRegisteredTheTabButtonHidesAndThereAreNoRootButtons) {
    MakePanel();
    // The checker needs a frame to find that there is nothing to show and switch its own object
    // off.
    RunFrames(1);
    EXPECT_FALSE(checker->GetGameObject()->ActiveSelf());
    OpenTab();
    EXPECT_TRUE(Names(Grid("ButtonPanel")).empty());
    EXPECT_NE(canvas->GetComponentInChildren<PinnedAdminValues>(true), nullptr) << "the strip sits on the SDK canvas";
}

TEST_F(TamberAdminPanelTest, TheExampleMethodGivesARootButtonWhosePageHoldsItsButton) {
    Register();
    MakePanel();
    RunFrames(1);
    EXPECT_TRUE(checker->GetGameObject()->ActiveSelf());
    OpenTab();
    // "A" comes first although the descriptor declares the method before the values.
    EXPECT_EQ(Names(Grid("ButtonPanel")), (std::vector<std::string>{"A", "Example"}));
    page->NavigateToPath("Example");
    EXPECT_TRUE(Names(Grid("ValueGrid")).empty());
    ASSERT_EQ(Names(Grid("MethodGrid")), (std::vector<std::string>{"Example/Update"}));
    Platform::GameObject* button = MethodButton("Example/Update");
    EXPECT_EQ(button->GetComponentInChildren<Platform::UI::Text>(true)->GetText(), "Update");
    EXPECT_EQ(button->GetComponent<Platform::UI::Image>()->GetColor(), TamberAdminPanel::_normalButtonColor);

    // With the time scale at 0 game time does not advance, so a hold measured in game time would
    // never be reached.
    SetTimeScale(0);
    // Half a second counts as a tap and a full second as a hold. The counter goes to 1 here and
    // must still be 1 after the next press.
    Hold(button, 0.5);
    EXPECT_EQ(example.updates, 1) << "a tap calls the method";
    Hold(button, 1.0);
    EXPECT_EQ(example.updates, 1) << "a hold pins it instead, timed in real time while the game stands still";
    EXPECT_EQ(button->GetComponent<Platform::UI::Image>()->GetColor(), TamberAdminPanel::_highlightedButtonColor);
    // Index 0 of the paths belongs to the Left container, the first slot a pin takes when all are
    // free.
    EXPECT_EQ(PinnedAdminValues::PinnedPaths()[0], "Example/Update");
    Platform::Transform* slot = PinnedAdminValues::Container(Velmo::Tamber::Admin::AdminPinPosition::Left);
    ASSERT_EQ(slot->ChildCount(), 1);
    EXPECT_EQ(slot->GetChild(0)->GetGameObject()->Name(), "Example/Update");
    Hold(button, 1.0);
    // Unpinning leaves the slot in the list with an empty path, so the indexes of the other slots
    // do not shift.
    EXPECT_TRUE(PinnedAdminValues::PinnedPaths()[0].empty()) << "a second hold unpins";
    EXPECT_EQ(button->GetComponent<Platform::UI::Image>()->GetColor(), TamberAdminPanel::_normalButtonColor);
}

TEST_F(TamberAdminPanelTest, FoldersOpenTheirPagesAndBackGoesUpThenToTheRootButtons) {
    Register();
    MakePanel();
    OpenTab();
    page->NavigateToPath("A");
    EXPECT_TRUE(Names(Grid("ValueGrid")).empty());
    // Sub-folders are listed in the method grid under their full path; "A" has no values of its
    // own, hence the empty value grid.
    EXPECT_EQ(Names(Grid("MethodGrid")), (std::vector<std::string>{"A/B"}));
    page->NavigateToPath("A/B");
    EXPECT_EQ(Names(Grid("ValueGrid")), (std::vector<std::string>{"C", "Lives"}));
    std::vector<Platform::UI::InputField*> inputs;
    // Inputs come in the order of the controls, so index 0 is "C" and index 1 is "Lives".
    Grid("ValueGrid")->GetGameObject()->GetComponentsInChildren<Platform::UI::InputField>(true, inputs);
    ASSERT_EQ(inputs.size(), 2u);
    EXPECT_EQ(inputs[0]->Text(), "1.5");
    EXPECT_EQ(inputs[0]->GetContentType(), Platform::UI::InputField::ContentType::Standard);
    EXPECT_EQ(inputs[1]->GetContentType(), Platform::UI::InputField::ContentType::IntegerNumber);
    inputs[1]->SetText("42");
    // The field is read back only after the edit has ended, when the text "42" has been turned
    // into the int.
    inputs[1]->EndEdit();
    EXPECT_EQ(example.lives, 42);

    std::vector<Platform::UI::Button*> buttons;
    page->GetGameObject()->GetComponentsInChildren<Platform::UI::Button>(true, buttons);
    Platform::UI::Button* back = nullptr;
    for (Platform::UI::Button* button : buttons)
        if (button->GetGameObject()->Name() == "BackButton") back = button;
    ASSERT_NE(back, nullptr);
    // Each press drops one path part: "A/B" becomes "A", and from "A", which has no parent folder,
    // the page closes.
    back->onClick.Invoke();
    EXPECT_EQ(page->SelectedPath(), "A");
    back->onClick.Invoke();
    EXPECT_FALSE(page->IsPageOpen());
}

// Here the panel exists and is open before the entries arrive, so the buttons must come from the
// context change and not from the first build.
TEST_F(TamberAdminPanelTest, AContextChangeRebuildsTheRootButtonsAndTheCheckerClosesTheTab) {
    MakePanel();
    OpenTab();
    EXPECT_TRUE(Names(Grid("ButtonPanel")).empty());
    Register();
    RunFrames(1);
    EXPECT_FALSE(page->GetGameObject()->ActiveSelf()) << "the checker closed the framework tab";
    // The checker left the tab inactive, so it has to be opened again before its root buttons are
    // read.
    OpenTab();
    EXPECT_EQ(Names(Grid("ButtonPanel")), (std::vector<std::string>{"A", "Example"}));
}

TEST_F(TamberAdminPanelTest, APinnedValueCopyEditsTheValueAndAFourthPinIsRefused) {
    Register();
    MakePanel();
    OpenTab();
    page->NavigateToPath("A/B");
    Platform::GameObject* lives = Grid("ValueGrid")->GetChild(1)->GetGameObject();
    Platform::UI::Text* label = lives->GetComponentInChildren<Platform::UI::Text>(true);
    // A value is pinned by a plain click on its control, unlike a method button, where a click
    // calls the method and only a hold pins.
    lives->GetComponent<Platform::UI::Button>()->onClick.Invoke();
    EXPECT_EQ(label->GetColor(), TamberAdminPanel::_highlightedTextColor);
    ASSERT_EQ(PinnedAdminValues::PinnedPaths()[0], "A/B/Lives");
    Platform::Transform* slot = PinnedAdminValues::Container(Velmo::Tamber::Admin::AdminPinPosition::Left);
    ASSERT_EQ(slot->ChildCount(), 1);
    auto* copy = slot->GetChild(0)->GetGameObject()->GetComponentInChildren<Platform::UI::InputField>(true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Text(), "3");
    // The edit goes through the pinned copy's own input and reaches the same field of the example,
    // while the control on the page keeps the text it was built with.
    copy->SetText("7");
    copy->EndEdit();
    EXPECT_EQ(example.lives, 7);
    EXPECT_EQ(lives->GetComponentInChildren<Platform::UI::InputField>(true)->Text(), "3") << "the open page is not refreshed";

    // With None the pin takes a free slot. "A/B/Lives" holds index 0 and this one index 1, which
    // is why "A/B/C" lands at index 2 below.
    ASSERT_TRUE(PinnedAdminValues::AddPinnedButton("Example/Update", Velmo::Tamber::Admin::AdminPinPosition::None));
    Platform::GameObject* deep = Grid("ValueGrid")->GetChild(0)->GetGameObject();
    deep->GetComponent<Platform::UI::Button>()->onClick.Invoke();
    ASSERT_EQ(PinnedAdminValues::PinnedPaths()[2], "A/B/C");
    // Swaps the method's pin for another path so that all three slots stay taken while the method
    // is unpinned. Were it still pinned, the hold below would unpin it instead of asking for a
    // fourth slot.
    PinnedAdminValues::RemovePinnedButton("Example/Update");
    PinnedAdminValues::AddPinnedButton("Other/Path", Velmo::Tamber::Admin::AdminPinPosition::None);
    page->NavigateToPath("Example");
    Platform::GameObject* update = MethodButton("Example/Update");
    SetTimeScale(0);
    Hold(update, 1.0);
    EXPECT_EQ(update->GetComponent<Platform::UI::Image>()->GetColor(), TamberAdminPanel::_normalButtonColor)
        << "no free slot: the colours stay";
    // A refused hold is still a hold: the click after it does not call the method.
    EXPECT_EQ(example.updates, 0);

    PinnedAdminValues::RemovePinnedField("A/B/Lives");
    EXPECT_EQ(slot->ChildCount(), 1) << "destroyed at the end of the frame";
    RunFrames(1);
    EXPECT_EQ(slot->ChildCount(), 0);
}

}  // namespace FrameworkTests::AdminPanel
