// The host of immediate-mode drawing actions.

#include "kivo/core/devpanel/imgui/OnGuiHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::DevPanel::Imgui::OnGuiHandler;

// A free function cannot capture the fixture, so Counted reaches the test's list through this
// pointer, which is set between SetUp and TearDown.
std::vector<std::string>* calls = nullptr;
void Counted() { calls->push_back("free"); }

class OnGuiHandlerTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        calls = &ran;
    }
    void TearDown() override {
        // Cleared before the fixture's vector is destroyed, so the pointer does not dangle between
        // tests.
        calls = nullptr;
        PlatformTest::TearDown();
    }

    OnGuiHandler::ActionId AddNamed(std::string name) {
        // The name is captured by value because the action outlives this call; the fixture is
        // captured by pointer and must outlive the frames that run it.
        return OnGuiHandler::Add([this, name] { ran.push_back(name); });
    }

    // The actions one frame ran (a layout and a repaint pass, so each twice).
    std::vector<std::string> Frame() {
        // Clearing first makes the result cover this frame alone, so tests can compare whole
        // lists.
        ran.clear();
        RunFrames(1);
        return ran;
    }

    std::vector<std::string> ran;
};

using Names = std::vector<std::string>;

TEST_F(OnGuiHandlerTest, TheFirstAddMakesAPersistentHostThatRunsTheActionsInOrder) {
    EXPECT_EQ(OnGuiHandler::Instance(), nullptr);
    // Removing before a host exists must be harmless.
    OnGuiHandler::Remove(OnGuiHandler::ActionId{1});
    AddNamed("a");
    AddNamed("b");
    OnGuiHandler* host = OnGuiHandler::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetGameObject()->Name(), "OnGuiHandler");
    EXPECT_EQ(Frame(), (Names{"a", "b", "a", "b"}));
    // Destroying the host drops its actions too: the new host made by the next Add runs just "c",
    // not "a" and "b".
    Platform::DestroyImmediate(host->GetGameObject());
    EXPECT_EQ(OnGuiHandler::Instance(), nullptr);
    AddNamed("c");
    EXPECT_NE(OnGuiHandler::Instance(), nullptr);
    EXPECT_EQ(Frame(), (Names{"c", "c"}));
}

TEST_F(OnGuiHandlerTest, AFailingActionIsLoggedAndTheNextOneRuns) {
    Testing::ConsoleCapture console;
    OnGuiHandler::Add([] { throw std::runtime_error("no bundle"); });
    AddNamed("after");
    EXPECT_EQ(Frame(), (Names{"after", "after"}));
    // The failure is caught per action and per pass, so one frame logs it twice, and the action
    // stays registered after throwing.
    EXPECT_EQ(console.ErrorTexts(), (std::vector<std::string>{"Error during OnGUI action: no bundle\n",
                                                               "Error during OnGUI action: no bundle\n"}));
}

TEST_F(OnGuiHandlerTest, AddingOrRemovingWhileTheActionsRunEndsThatPassAndTheNextRunsTheChangedList) {
    Testing::ConsoleCapture console;
    bool added = false;
    OnGuiHandler::ActionId removable = 0;
    OnGuiHandler::Add([&] {
        ran.push_back("adder");
        // The flag limits the change to one pass; adding each time would end every pass early.
        if (!added) {
            added = true;
            AddNamed("new");
        }
    });
    removable = AddNamed("second");
    // The layout pass stops after the adder (and the frame draws nothing); the next runs all three.
    EXPECT_EQ(Frame(), (Names{"adder"}));
    // One message, not two, because the repaint pass did not run the actions after the layout pass
    // had ended early.
    ASSERT_EQ(console.Matching("Collection was modified").size(), 1u);
    EXPECT_EQ(Frame(), (Names{"adder", "second", "new", "adder", "second", "new"}));

    OnGuiHandler::Add([&] {
        ran.push_back("remover");
        OnGuiHandler::Remove(removable);
    });
    console.Clear();
    // The remover comes last, so all four actions have run when the change is noticed, but the
    // pass still counts as modified and the repaint is lost.
    EXPECT_EQ(Frame(), (Names{"adder", "second", "new", "remover"}));
    EXPECT_EQ(console.Matching("Collection was modified").size(), 1u);
    // The remover calls Remove again in both passes, but a removal that finds nothing is no
    // change, so both passes complete.
    EXPECT_EQ(Frame(), (Names{"adder", "new", "remover", "adder", "new", "remover"}));
    EXPECT_EQ(OnGuiHandler::Instance()->ActionCount(), 3u);
}

TEST_F(OnGuiHandlerTest, AnActionMayRemoveItselfWhileItRuns) {
    Testing::ConsoleCapture console;
    OnGuiHandler::ActionId self = 0;
    std::string captured(64, 'x');  // held by the action: it must outlive its own removal
    // The string is copied into the action while self is captured by reference, since the id is
    // known only after Add returns.
    self = OnGuiHandler::Add([&, captured] {
        // Removal comes first so that the next line reads the captured string after the action has
        // left the list.
        OnGuiHandler::Remove(self);
        ran.push_back(captured.substr(0, 4));
    });
    AddNamed("next");
    EXPECT_EQ(Frame(), (Names{"xxxx"}));
    EXPECT_EQ(console.Matching("Collection was modified").size(), 1u);
    EXPECT_EQ(Frame(), (Names{"next", "next"}));
}

TEST_F(OnGuiHandlerTest, RemoveTakesTheFirstMatchingFunction) {
    OnGuiHandler::Add(&Counted);
    OnGuiHandler::Add(&Counted);
    EXPECT_EQ(OnGuiHandler::Instance()->ActionCount(), 2u);
    // Plain functions can be removed by their address instead of an id, and one call takes out one
    // registration even when the same function was added twice.
    OnGuiHandler::Remove(&Counted);
    EXPECT_EQ(OnGuiHandler::Instance()->ActionCount(), 1u);
    EXPECT_EQ(Frame(), (Names{"free", "free"}));
    OnGuiHandler::Remove(&Counted);
    // The list is already empty here, so this call checks that a removal without a match does
    // nothing.
    OnGuiHandler::Remove(&Counted);
    EXPECT_EQ(Frame(), (Names{}));
}

}  // namespace
