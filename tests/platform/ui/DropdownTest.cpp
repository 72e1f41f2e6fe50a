// The dropdown, with the toggles of its opened list, and the event trigger's click entries beside
// it: what a player's taps choose.

#include "platform/ui/Dropdown.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CanvasTestSupport.h"
#include "UiTestSupport.h"
#include "platform/input/InputInjection.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

namespace UiTests {
namespace {

using Platform::UI::Dropdown;
using Platform::UI::Toggle;

// The fixture gives each test a canvas with one dropdown of three options, and gathers in changes
// the values onValueChanged reports, so a test can tell a choice that was reported from one that
// was not.
class DropdownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        // The box covers y 1500 to 1600, so the tests tap its centre at {200, 1550}.
        dropdown = ObjectOf(MakeImage("Dropdown", ObjectOf(canvas), {0, 1500, 400, 100}))->AddComponent<Dropdown>();
        caption = MakeBox("Caption", ObjectOf(dropdown), {0, 0, 400, 100})->AddComponent<Platform::UI::Text>();
        dropdown->SetCaptionText(caption);
        dropdown->SetOptions({"TITLE", "alpha", "beta"});
        // The subscription comes after SetOptions, so nothing the setup might report can land in
        // changes.
        dropdown->onValueChanged.Add([this](int value) { changes.push_back(value); });
    }
    // The centre of the list's item: the list hangs below the dropdown, one dropdown height each.
    static Platform::Vector2 Item(int index) { return {200, 1500 - 50 - 100.0f * index}; }
    // ScheduleTap only queues the tap; it is carried out during the frames run here, so the caller
    // can check the outcome as soon as this returns.
    void Tap(Platform::Vector2 at) {
        Platform::InputInjection::ScheduleTap(at);
        RunFrames(3);
    }

    Platform::UI::Canvas* canvas = nullptr;
    Dropdown* dropdown = nullptr;
    Platform::UI::Text* caption = nullptr;
    std::vector<int> changes;
};

TEST_F(DropdownTest, ATapOpensTheListAndATapOnAnItemChoosesItAndClosesIt) {
    EXPECT_EQ(caption->GetText(), "TITLE");
    Tap({200, 1550});
    ASSERT_TRUE(dropdown->IsExpanded());
    // These pointers are read only while the list is open: ItemToggles is empty again once a
    // choice closes it.
    const std::vector<Toggle*> items = dropdown->ItemToggles();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(items[0]->IsOn()) << "the chosen option's toggle is on";
    EXPECT_FALSE(items[2]->IsOn());

    // Item(2) is {200, 1250}: 1500 less the half height of 50, less two items of 100.
    Tap(Item(2));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_TRUE(dropdown->ItemToggles().empty());
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_EQ(caption->GetText(), "beta");
    EXPECT_EQ(changes, std::vector<int>{2});

    Tap({200, 1550});
    Tap({200, 1550});
    EXPECT_FALSE(dropdown->IsExpanded()) << "a second tap on the dropdown closes it without a choice";
    EXPECT_EQ(changes, std::vector<int>{2});
}

TEST_F(DropdownTest, AClickEntryOfATriggerMadeAfterTheDropdownSeesTheOpenedItems) {
    // Handlers of one object run in the order they were added, so the dropdown opens its list
    // first and the entry, coming second, already finds three toggles.
    auto* trigger = ObjectOf(dropdown)->AddComponent<Platform::UI::EventTrigger>();
    int seen = -1;
    trigger->AddTrigger({Platform::UI::EventTrigger::EventTriggerType::PointerClick, [&](Platform::UI::PointerEventData&) {
                             const std::vector<Toggle*> items = dropdown->ItemToggles();
                             seen = static_cast<int>(items.size());
                             // The guard keeps the entry from indexing an empty vector should a
                             // click leave the list closed.
                             if (!items.empty()) items[0]->SetInteractable(false);
                         }});
    Tap({200, 1550});
    EXPECT_EQ(seen, 3);
    // The entry has switched off the first item, so this tap leaves the list open and the next tap
    // can still choose item 1.
    Tap(Item(0));
    EXPECT_TRUE(dropdown->IsExpanded()) << "an item that is not interactable cannot be chosen";
    EXPECT_TRUE(changes.empty());
    Tap(Item(1));
    EXPECT_EQ(dropdown->Value(), 1);
}

// A value is clamped to the valid indexes before it is compared with the current one: with three
// options 7 becomes 2 and -3 becomes 0. With no options the value is 0 and the caption is empty.
TEST_F(DropdownTest, TheValueStaysWithinTheOptionsAndOnlyAChangeIsReported) {
    const struct {
        std::vector<std::string> options;
        int set;
        int value;
        std::string caption;
        std::size_t reported;
    } cases[] = {
        {{"a", "b", "c"}, 7, 2, "c", 1},
        {{"a", "b", "c"}, -3, 0, "a", 1},
        {{"a", "b", "c"}, 1, 1, "b", 0},
        {{}, 2, 0, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        dropdown->SetOptions(c.options);
        // Starting from 1 makes the third case, which sets 1, a set without a change, so nothing
        // is reported for it.
        dropdown->SetValueWithoutNotify(1);
        // Clearing here, after the options and the starting value are in place, leaves only what
        // SetValue reports to be counted.
        changes.clear();
        dropdown->SetValue(c.set);
        EXPECT_EQ(dropdown->Value(), c.value);
        EXPECT_EQ(caption->GetText(), c.caption);
        EXPECT_EQ(changes.size(), c.reported);
    }
    dropdown->SetOptions({"x", "y", "z"});
    dropdown->SetValue(2);
    dropdown->SetOptions({"only"});
    EXPECT_EQ(dropdown->Value(), 0) << "fewer options bring the value back in range";
    EXPECT_EQ(caption->GetText(), "only");
}

TEST_F(DropdownTest, AToggleFlipsOnEachClickUnlessItCannotBeUsed) {
    // The toggle covers x 500 to 700 and y 100 to 200, so {600, 150} is its centre and lies clear
    // of the dropdown.
    Toggle* toggle = MakeImage("Toggle", ObjectOf(canvas), {500, 100, 200, 100})->GetGameObject()->AddComponent<Toggle>();
    auto* check = MakeImage("Check", ObjectOf(toggle), {0, 0, 50, 50});
    // SetGraphic brings the image in line with the toggle's state at once: the check is hidden
    // before any tap.
    toggle->SetGraphic(check);
    std::vector<bool> seen;
    toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
    EXPECT_FALSE(check->Enabled()) << "the check mark shows only while on";
    Tap({600, 150});
    Tap({600, 150});
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    // Turning the toggle on without notice leaves seen at its two entries, so the count at the end
    // shows that the tap on the disabled toggle reported nothing.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->Enabled());
    toggle->SetInteractable(false);
    Tap({600, 150});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace UiTests
