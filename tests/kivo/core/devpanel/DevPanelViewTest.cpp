// The panel's screen: its tabs and their order, the rows, the input dialog, the send-logs row,
// the sub-views and the message viewer.

#include "kivo/core/devpanel/DevPanelView.h"

#include <gtest/gtest.h>

#include <utility>

#include "DevPanelTestSupport.h"
#include "kivo/core/devpanel/DevPanelMessageViewer.h"
#include "kivo/core/devpanel/DevPanelSubView.h"
#include "kivo/core/devpanel/attributes/DevPanelAttributeHelper.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchScreenKeyboard.h"

namespace DevPanelTests {
namespace {

using Kivo::Core::DevPanel::DevPanelMessageViewer;
using Kivo::Core::DevPanel::Attributes::DevPanelButtonAttribute;
using Kivo::Core::DevPanel::Attributes::DevPanelInputAttribute;

// Registers buttons and inputs with the members table, opens the panel and checks the objects and
// texts the view builds from them. The tests register members before the panel is enabled and
// shown, and then find rows by object name, which is made from the kind, the type and the member
// name. Presses, typing and drags go through the real controls, so the results come back by way of
// the registered callbacks, the fields of the view or the notes collected by the fixture.
constexpr std::string_view Main = DevPanelMembers::MainModuleName;

// Each button is declared on type "T" with a "Dev_" prefix, so "First" becomes the object
// "DevMethod_T.Dev_First". The marker carries the shown name, tab, order and colour, and the
// action does nothing.
void AddButton(const std::string& name, std::string tab = "General", int order = 0,
               std::optional<std::string> color = std::nullopt) {
    DevPanelButtonAttribute marker(name);
    marker.Tab = std::move(tab);
    marker.Order = order;
    marker.Color = std::move(color);
    DevPanelMembers::AddButton(Main, "T", "Dev_" + name, [] {}, std::move(marker));
}

// Sibling order is what the tests compare, since the view lays out its tabs and rows in that
// order.
std::vector<std::string> ChildNames(const Platform::Transform& parent) {
    std::vector<std::string> names;
    for (int i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.GetChild(i)->GetGameObject()->Name());
    return names;
}

class DevPanelViewTest : public DevPanelTest {};

TEST_F(DevPanelViewTest, GeneralComesFirstThenTheTabsByNameAndOnePageShows) {
    AddButton("z", "Zeta");
    AddButton("g", "General");
    AddButton("a", "Alpha");
    EnablePanel();
    DevPanelView& view = ShownView();
    EXPECT_EQ(ChildNames(*view.DynamicButtonParent_), (std::vector<std::string>{"Tab_General", "Tab_Alpha", "Tab_Zeta"}));
    EXPECT_EQ(view.CurrentTab(), "General");
    // Pages are switched by activity. The hidden ones stay in the scene and can still be looked up
    // by tab name.
    EXPECT_TRUE(view.TabContainer("General")->ActiveSelf());
    EXPECT_FALSE(view.TabContainer("Alpha")->ActiveSelf());
    view.ShowTab("Alpha");
    EXPECT_FALSE(view.TabContainer("General")->ActiveSelf());
    EXPECT_TRUE(view.TabContainer("Alpha")->ActiveSelf());
    // Case is ignored at first, so both spellings of alpha come before "beta". Between the two the
    // lower-case one leads, although it was given last and a plain byte comparison would put
    // "Alpha" ahead.
    EXPECT_EQ(DevPanelView::OrderTabNames({"beta", "General", "Alpha", "alpha"}),
              (std::vector<std::string>{"General", "alpha", "Alpha", "beta"}));
}

// Tab A sorts first here, but it is not opened in place of the missing "General". Both pages exist
// and stay inactive.
TEST_F(DevPanelViewTest, WithoutAGeneralTabNoPageShowsAtFirst) {
    AddButton("b", "B");
    AddButton("a", "A");
    EnablePanel();
    DevPanelView& view = ShownView();
    EXPECT_FALSE(view.TabContainer("A")->ActiveSelf());
    EXPECT_FALSE(view.TabContainer("B")->ActiveSelf());
}

TEST_F(DevPanelViewTest, ItemsGoByOrderThenColourThenNameAndTakeTheirColour) {
    AddButton("Plain");
    DevPanelMembers::AddInput(Main, "T", "Dev_Red", [] { return std::string("v"); }, [](const std::string&) {},
                              DevPanelInputAttribute{"Red row", 0, "red", "General"});
    AddButton("First", "General", -1);
    EnablePanel();
    DevPanelView& view = ShownView();
    // The tab container's first child is the column that holds the rows, so the names are read one
    // level further down.
    const auto* page = view.TabContainer("General")->GetTransform()->GetChild(0);
    // "First" leads with order -1. The other two tie at 0, and the one without a colour goes
    // before the red one.
    EXPECT_EQ(ChildNames(*page), (std::vector<std::string>{"DevMethod_T.Dev_First", "DevMethod_T.Dev_Plain", "DevInput_Dev_Red"}));
    auto* red = page->GetChild(2)->GetGameObject()->GetComponentInChildren<Platform::UI::Image>(true);
    EXPECT_EQ(red->GetColor(), *Kivo::Core::DevPanel::Attributes::DevPanelAttributeHelper::GetColor("red"));
}

// Both members are called "Toggle", so only the type in the object name keeps them apart. The
// label comes from the marker and is checked on each to show that neither button took the other's
// place.
TEST_F(DevPanelViewTest, OperationsOfOneNameOnTwoTypesGetButtonsOfTheirOwnNames) {
    DevPanelMembers::AddButton(Main, "Selector", "Toggle", [] {}, DevPanelButtonAttribute("Selector"));
    DevPanelMembers::AddButton(Main, "Tester", "Toggle", [] {}, DevPanelButtonAttribute("Tester"));
    EnablePanel();
    ShownView();
    for (const std::string type : {"Selector", "Tester"}) {
        SCOPED_TRACE(type);
        Platform::GameObject* button = Named("DevMethod_" + type + ".Toggle");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponentInChildren<Platform::UI::Text>(true)->GetText(), type);
    }
}

// The rectangle's top and bottom edges in world space.
std::pair<float, float> TopAndBottom(const Platform::Transform& transform) {
    // The corners run from the bottom left round by the top left, so index 0 gives the lower edge
    // and index 1 the upper one.
    const auto corners = dynamic_cast<const Platform::RectTransform&>(transform).GetWorldCorners();
    return {corners[1].y, corners[0].y};
}

TEST_F(DevPanelViewTest, APageWithMoreRowsThanItShowsIsDraggedToItsLastRow) {
    // Starting at 100 gives every name three digits, so sorting by name matches the number and
    // Row119 is last. With plain counting, Row10 would come before Row2.
    for (int i = 0; i < 20; ++i) AddButton("Row" + std::to_string(100 + i));
    EnablePanel();
    DevPanelView& view = ShownView();
    RunFrames(2);  // the column laid out and sized
    Platform::GameObject* page = view.TabContainer("General");
    auto* scroll = page->GetComponent<Platform::UI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    const Platform::Transform& last = *Named("DevMethod_T.Dev_Row119")->GetTransform();
    // The page itself stays put while its content moves, so its edges are measured once. The row
    // has to be measured again after the drag.
    const auto [pageTop, pageBottom] = TopAndBottom(*page->GetTransform());
    EXPECT_LT(TopAndBottom(last).first, pageBottom) << "the last row starts out of sight, below the page";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1) << "the page starts at its first row";
    // A finger from near the page's foot to near its top (the overlay canvas's world is the screen).
    Platform::UI::PointerEventData finger;
    const auto corners = dynamic_cast<const Platform::RectTransform&>(*page->GetTransform()).GetWorldCorners();
    // The finger goes down at the middle of the width, 10 inside the foot, and is lifted 10 inside
    // the top. That moves it by the page height less 20.
    finger.position = {(corners[0].x + corners[2].x) / 2, pageBottom + 10};
    scroll->OnBeginDrag(finger);
    finger.position.y = pageTop - 10;
    scroll->OnDrag(finger);
    scroll->OnEndDrag(finger);
    const auto [lastTop, lastBottom] = TopAndBottom(last);
    EXPECT_LE(lastTop, pageTop);
    EXPECT_NEAR(lastBottom, pageBottom, 0.01f) << "dragged as far as it goes, the last row ends at the page's foot";
}

TEST_F(DevPanelViewTest, TheDialogEditsAPropertyAndWritesOnlyOnDone) {
    std::string value = "5";
    std::vector<std::string> written;
    // The getter reads the local variable each time it is called, and the setter both records the
    // text and stores it. A write can therefore be told apart from a mere display of the value.
    DevPanelMembers::AddInput(Main, "T", "Dev_Count", [&] { return value; },
                              [&](const std::string& text) { written.push_back(text); value = text; },
                              DevPanelInputAttribute{"Count", 0, std::nullopt, "General"});
    EnablePanel();
    DevPanelView& view = ShownView();
    auto* row = Named("DevInput_Dev_Count")->GetComponent<Kivo::Core::DevPanel::DevPanelInputButton>();
    EXPECT_EQ(row->Value_->GetText(), "5");
    // The value changes without the panel being told, so the row can only pick it up by calling
    // the getter again when shown.
    value = "6";
    DevPanelAdmin::Hide();
    DevPanelAdmin::Show();
    EXPECT_EQ(row->Value_->GetText(), "6") << "rows refresh on every show";

    Kivo::Core::DevPanel::DevPanelInputView& dialog = *view.DevPanelInputView_;
    EXPECT_FALSE(dialog.GetGameObject()->ActiveSelf());
    int changes = 0;
    // The listener is added before the dialog opens, otherwise a notification sent while the field
    // is being filled would go uncounted.
    dialog.Input_->OnValueChanged.Add([&](const std::string&) { ++changes; });
    row->Button_->Press();
    EXPECT_TRUE(dialog.GetGameObject()->ActiveSelf());
    EXPECT_EQ(dialog.Header_->GetText(), "Count");
    EXPECT_EQ(dialog.Input_->Text(), "6");
    EXPECT_EQ(changes, 0) << "filled without change notifications";
    EXPECT_TRUE(Platform::UI::TouchScreenKeyboard::Visible());
    // Typing needs a focused field, so this also shows that opening the dialog gave its input the
    // focus.
    ASSERT_TRUE(Platform::UI::InputField::TypeIntoFocused("7"));
    EXPECT_TRUE(written.empty()) << "typing alone writes nothing";
    dialog.CloseButton_->Press();
    EXPECT_TRUE(written.empty()) << "closing writes nothing";
    row->Button_->Press();
    ASSERT_TRUE(Platform::UI::InputField::TypeIntoFocused("8"));
    dialog.DoneButton_->Press();
    // The single entry "8" shows that the dropped "7" left nothing behind and that typing replaced
    // the "6" the dialog was filled with.
    EXPECT_EQ(written, std::vector<std::string>{"8"});
    EXPECT_EQ(row->Value_->GetText(), "8");
    EXPECT_FALSE(dialog.GetGameObject()->ActiveSelf());
}

TEST_F(DevPanelViewTest, SendLogsPassesTheNoteAsTyped) {
    EnablePanel();
    DevPanelView& view = ShownView();
    // The empty note is a case of its own: pressing send without a text must still pass a note on.
    for (const std::string note : {"", "the lamp"}) {
        view.LogsMessageInput_->SetText(note);
        view.SendLogsButton_->Press();
        EXPECT_EQ(sent.back(), note);
        EXPECT_EQ(view.LogsMessageInput_->Text(), note) << "the field keeps it";
    }
    EXPECT_EQ(view.EnvironmentText_->GetText(), "Production");
}

// A sub-view of known height. The field has to be set before Initialize runs, because that is
// where it becomes the size of the rectangle.
class SizedSubView : public Kivo::Core::DevPanel::DevPanelSubView {
public:
    float height = 0;
    void Initialize(Platform::Transform* /*parent*/) override {
        dynamic_cast<Platform::RectTransform*>(GetTransform())->SetSizeDelta({0, height});
    }
};

TEST_F(DevPanelViewTest, SubViewsStackFromTheTopWithGaps) {
    const auto subView = [](float height) {
        // The height is part of the prefab name, so 100 and 50 register as two templates. Two
        // equal heights would share one name.
        return Platform::PrefabLibrary::Register("Test/SubView" + std::to_string(static_cast<int>(height)),
                                                 [height](Platform::GameObject& root) {
                                                     root.AddComponent<SizedSubView>()->height = height;
                                                 }, Platform::Prefab::Root::UI);
    };
    auto config = PlainConfig();
    config->SubPanelTemplates_ = {subView(100), subView(50)};
    EnablePanel(config);
    DevPanelView& view = ShownView();
    Platform::RectTransform& parent = *view.SubPanelsParent_;
    ASSERT_EQ(parent.ChildCount(), 2);
    EXPECT_FLOAT_EQ(dynamic_cast<Platform::RectTransform*>(parent.GetChild(0))->AnchoredPosition().y, 0);
    // The second view starts below the first one's 100 and a gap of 12. Y grows upwards, hence
    // -112.
    EXPECT_FLOAT_EQ(dynamic_cast<Platform::RectTransform*>(parent.GetChild(1))->AnchoredPosition().y, -112);
    // 100 + 12 + 50 = 162, so the gap lies between the views and none follows the last.
    EXPECT_FLOAT_EQ(parent.GetRect().height, 162);
}

TEST_F(DevPanelViewTest, TheMessageViewerShowsTheNewestFirst) {
    EnablePanel();
    EXPECT_EQ(DevPanelMessageViewer::FormatMessages(), "<i>No messages yet</i>");
    DevPanelAdmin::ShowMessage("a", false);
    DevPanelAdmin::ShowMessage("b", true);
    const auto& messages = DevPanelAdmin::Messages();
    ASSERT_EQ(messages.size(), 2u);
    // The list is kept oldest first and printed in reverse, so index 1 comes out on top. The flag
    // passed with "b" turns it red, while "a" stays white.
    EXPECT_EQ(DevPanelMessageViewer::FormatMessages(),
              "<color=grey>[" + messages[1].Timestamp + "]</color> <color=red>b</color>\n<color=grey>[" +
                  messages[0].Timestamp + "]</color> <color=white>a</color>\n");
    DevPanelView& view = ShownView();
    view.MessagesButton_->Press();
    EXPECT_EQ(view.MessageViewer_->ContentText_->GetText(), DevPanelMessageViewer::FormatMessages());
    // The viewer is still open and no button is pressed again, so the new text can only come from
    // the message itself causing a refresh.
    DevPanelAdmin::ShowMessage("c", false);
    EXPECT_EQ(view.MessageViewer_->ContentText_->GetText().rfind("<color=grey>[", 0), 0u);
    EXPECT_NE(view.MessageViewer_->ContentText_->GetText().find("white>c<"), std::string::npos) << "refreshed at once";
}

}  // namespace
}  // namespace DevPanelTests
