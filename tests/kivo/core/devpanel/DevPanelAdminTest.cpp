// The panel's admin: its states, the marked members, messages from any thread, the colours.

#include "kivo/core/devpanel/DevPanelAdmin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <thread>

#include "DevPanelTestSupport.h"
#include "kivo/core/devpanel/DevPanelTriggerButton.h"
#include "kivo/core/devpanel/attributes/DevPanelAttributeHelper.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/ui/Canvas.h"

namespace DevPanelTests {
namespace {

using Kivo::Core::DevPanel::DevInput;
using Kivo::Core::DevPanel::DevMethod;
using Kivo::Core::DevPanel::Attributes::DevPanelAttributeHelper;
using Kivo::Core::DevPanel::Attributes::DevPanelButtonAttribute;
using Kivo::Core::DevPanel::Attributes::DevPanelInputAttribute;
using Kivo::Core::Logging::KivoLogger;

// Members registered under this module belong to the game itself; other modules count only when it
// refers to them.
constexpr std::string_view Main = DevPanelMembers::MainModuleName;

// The flag decides whether enabling the panel runs the method at once.
DevPanelButtonAttribute Marker(std::string name, bool runOnActivate = false) {
    DevPanelButtonAttribute marker(std::move(name));
    marker.RunOnActivate = runOnActivate;
    return marker;
}

std::vector<std::string> Contents() {
    std::vector<std::string> contents;
    for (const auto& message : DevPanelAdmin::Messages()) contents.push_back(message.Content);
    return contents;
}

TEST(DevPanelAttributeHelperTest, SixNamesAndHexColoursOfThreeToEightDigits) {
    struct Case {
        std::optional<std::string_view> text;
        std::optional<Platform::Color> color;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"blue", Platform::Color{0.18f, 0.29f, 0.75f, 1}},
        {"purple", Platform::Color{0.58f, 0.29f, 0.75f, 1}},
        {"Blue", std::nullopt},
        {"white", std::nullopt},
        {"FF0000", Platform::Color{1, 0, 0, 1}},
        {"#00FF0080", Platform::Color{0, 1, 0, 128.0f / 255}},
        {"F00", Platform::Color{1, 0, 0, 1}},
        {"#0F08", Platform::Color{0, 1, 0, 136.0f / 255}},
        {"#12345", std::nullopt},
        {"nothing", std::nullopt},
    };
    // Names are matched by case, so "Blue" is no colour. In the short hex form each digit is
    // doubled: the 8 of "#0F08" becomes 88 in hex, 136 of 255. Five digits fit neither form and
    // give nothing.
    for (const Case& c : cases) {
        const auto color = DevPanelAttributeHelper::GetColor(c.text);
        // Stops the test on a mismatch, because the lines below read the expected colour whenever
        // one was returned.
        ASSERT_EQ(color.has_value(), c.color.has_value()) << c.text.value_or("(none)");
        if (!color) continue;
        // One step of a colour channel is about 0.0039, so this tolerance still tells neighbouring
        // values apart.
        EXPECT_NEAR(color->r, c.color->r, 1e-3) << *c.text;
        EXPECT_NEAR(color->g, c.color->g, 1e-3) << *c.text;
        EXPECT_NEAR(color->b, c.color->b, 1e-3) << *c.text;
        EXPECT_NEAR(color->a, c.color->a, 1e-3) << *c.text;
    }
}

class DevPanelAdminTest : public DevPanelTest {};

TEST_F(DevPanelAdminTest, AnEnableBeforeInitializeIsCarriedOutByIt) {
    DevPanelAdmin::Enable();
    EXPECT_TRUE(Logged("DevPanelAdmin is not initialized, will be automatically enabled upon initialization"));
    EXPECT_EQ(CountNamed("DevPanelTrigger"), 0);
    // Enabled already means that the request was taken, not that anything is on screen: the
    // trigger is only built by Initialize.
    EXPECT_TRUE(DevPanelAdmin::IsEnabled());
    EXPECT_FALSE(DevPanelAdmin::IsInitialized());
    DevPanelAdmin::Initialize(PlainConfig(), 1080, 1920, nullptr);
    EXPECT_TRUE(DevPanelAdmin::IsInitialized());
    ASSERT_EQ(CountNamed("DevPanelTrigger"), 1);
    EXPECT_EQ(Named("DevPanelTrigger")->GetComponent<Platform::UI::Canvas>()->SortingOrder(), 9998);
    EXPECT_TRUE(Logged("DevPanel enabled"));
    // Enabling brings the trigger alone; the panel itself stays out of sight until it is shown.
    EXPECT_FALSE(DevPanelAdmin::IsVisible());
    DevPanelView& view = ShownView();
    EXPECT_TRUE(DevPanelAdmin::IsVisible());
    EXPECT_EQ(view.GetGameObject()->GetComponent<Platform::UI::Canvas>()->SortingOrder(), 9999) << "over the trigger";
    DevPanelAdmin::Hide();
    EXPECT_FALSE(DevPanelAdmin::IsVisible());
}

TEST_F(DevPanelAdminTest, MissingSettingsStopEnableWithTheirErrorAndRecordNothing) {
    struct Case {
        std::shared_ptr<DevPanelConfig> config;
        std::string error;
    } cases[] = {
        {nullptr, "DevPanelConfig is null, dev panel is not initialized"},
        {PlainConfig(), "DevPanel ViewTemplate is missing, dev panel will not be available"},
        {PlainConfig(), "DevPanel TriggerButtonTemplate is missing, dev panel will not be available"},
    };
    cases[1].config->ViewTemplate_ = nullptr;
    cases[2].config->DevPanelTriggerButtonTemplate_ = nullptr;
    for (Case& c : cases) {
        // An earlier case leaves its state in the static admin, so each one starts from a reset.
        DevPanelAdmin::ResetForTests();
        EnablePanel(c.config);
        EXPECT_TRUE(Logged(c.error)) << c.error;
        EXPECT_EQ(CountNamed("DevPanelTrigger"), 0) << c.error;
        EXPECT_FALSE(DevPanelAdmin::IsEnabled()) << c.error;
        DevPanelAdmin::ShowMessage("dropped", false);
        // Messages may be recorded as late as the next frame, so one is run before the list is
        // called empty.
        RunFrames(1);
        EXPECT_TRUE(DevPanelAdmin::Messages().empty()) << c.error;
    }
}

TEST_F(DevPanelAdminTest, ASecondCompletedEnableIsIgnored) {
    EnablePanel();
    DevPanelAdmin::Enable();
    EXPECT_EQ(CountNamed("DevPanelTrigger"), 1);
    EXPECT_TRUE(Logged("DevPanel is already enabled, ignoring the call"));
    // The error line reaches the panel through a log handler that enabling registers. Had the
    // second call registered another, this one line would be recorded twice.
    KivoLogger::Error("one error line");
    RunFrames(1);
    EXPECT_EQ(DevPanelAdmin::Messages().size(), 1u) << "one error-line handler";
}

TEST_F(DevPanelAdminTest, RunOnActivateComesBeforeTheHandlerAndThePlugins) {
    std::vector<std::string> order;
    DevPanelMembers::AddButton(Main, "Tools", "Dev_Warm", [&] { order.push_back("method"); }, Marker("Warm", true));
    // Its exception must not keep the plugins from running, which the order checked below shows.
    DevPanelMembers::AddButton(Main, "Tools", "Dev_Fail", [] { throw std::runtime_error("boom"); }, Marker("Fail", true));
    DevPanelMembers::AddButton(Main, "Tools", "Dev_Quiet", [&] { order.push_back("quiet"); }, Marker("Quiet"));
    DevPanelAdmin::RegisterPlugin([&] { order.push_back("plugin"); });
    // Enabled after Initialize: the flag is still unset while the members run, so the failure's
    // message is not recorded.
    EnablePanel();
    // The quiet button is missing because its marker does not ask to be run, and the failing one
    // threw without adding anything.
    EXPECT_EQ(order, (std::vector<std::string>{"method", "plugin"}));
    EXPECT_TRUE(Logged("Running dev method on activate: Warm"));
    EXPECT_TRUE(Logged("Failed to invoke dev method Dev_Fail: boom"));
    RunFrames(1);
    EXPECT_TRUE(Contents().empty());

    // A pending enable has set the flag: the failure is recorded.
    DevPanelAdmin::ResetForTests();
    // Unlike the first half, Enable comes before Initialize here.
    DevPanelAdmin::Enable();
    DevPanelAdmin::Initialize(PlainConfig(), 1080, 1920, nullptr);
    RunFrames(1);
    // (The first run's error-line handler is still registered and records the error line too.)
    const std::vector<std::string> contents = Contents();
    EXPECT_NE(std::find(contents.begin(), contents.end(), "Dev method failed: Dev_Fail"), contents.end());
    EXPECT_TRUE(DevPanelAdmin::Messages().back().IsError);
}

TEST_F(DevPanelAdminTest, MembersAreCollectedInModuleThenTypeOrderButtonsFirst) {
    // One of the modules referred to is never declared; it has to be passed over without stopping
    // the collection.
    DevPanelMembers::DeclareModule(std::string(Main), {"Missing", "Lib"});
    DevPanelMembers::DeclareModule("Lib");
    DevPanelMembers::AddButton("Lib", "LibType", "Dev_Lib", [] {}, Marker("Lib"));
    // Registered before the button of the same type, yet expected after it, so buttons come first
    // whatever the order of registration.
    DevPanelMembers::AddInput(Main, "A", "Dev_Input", [] { return std::string(); }, [](const std::string&) {},
                              DevPanelInputAttribute{});
    DevPanelMembers::AddButton(Main, "A", "Dev_A", [] {}, Marker("A"));
    DevPanelMembers::AddButton(Main, "B", "Dev_B", [] {}, Marker("B"));
    DevPanelMembers::AddButton("Unreferenced", "C", "Dev_C", [] {}, Marker("C"));
    EnablePanel();
    std::vector<std::string> names;
    for (const auto& method : DevPanelAdmin::DevMethods()) names.push_back(method->Name());
    // The game's own types come first in their order, then the referenced module. Dev_C is left
    // out because nothing refers to its module, and Dev_Input because inputs are not among the
    // methods.
    EXPECT_EQ(names, (std::vector<std::string>{"Dev_A", "Dev_B", "Dev_Lib"}));
    const auto found = LoggedMatching("Found ");
    // Three buttons and one input. Index 2 is left for Dev_B, so the input of type A is logged
    // before the next type begins.
    ASSERT_EQ(found.size(), 4u);
    EXPECT_NE(found[0].find("Found method with DevPanelButtonAttribute: Dev_A in A"), std::string::npos);
    EXPECT_NE(found[1].find("Found property with DevPanelInputButtonAttribute: Dev_Input in A"), std::string::npos);
    EXPECT_NE(found[3].find("Dev_Lib in LibType"), std::string::npos);
}

TEST_F(DevPanelAdminTest, WithoutTheGamesModuleNothingIsCollected) {
    // Drops the declaration of the game's module that was in place before the test, leaving one
    // member in a module nobody refers to.
    DevPanelMembers::ResetForTests();
    DevPanelMembers::AddButton("Other", "T", "Dev_X", [] {}, Marker("X"));
    EnablePanel();
    EXPECT_TRUE(DevPanelAdmin::DevMethods().empty());
    EXPECT_TRUE(Logged("The game's module ZuvodoRazidav is not loaded"));
    EXPECT_TRUE(DevPanelAdmin::IsEnabled()) << "the panel still comes, without members";
}

TEST_F(DevPanelAdminTest, MessagesFromAnotherThreadAreRecordedOnTheMainThread) {
    EnablePanel();
    // Joined at once, so the call has returned before the list is read. The empty list below then
    // shows that the message is waiting for a frame, not that the thread was slow.
    std::thread([] { DevPanelAdmin::ShowMessage("from a worker", false); }).join();
    EXPECT_TRUE(DevPanelAdmin::Messages().empty()) << "recorded at the main thread's next frame";
    RunFrames(1);
    ASSERT_EQ(Contents(), std::vector<std::string>{"from a worker"});
    EXPECT_TRUE(std::regex_match(DevPanelAdmin::Messages()[0].Timestamp, std::regex("[0-2][0-9]:[0-5][0-9]:[0-5][0-9]")));
    EXPECT_TRUE(Logged("Message: from a worker"));
}

TEST_F(DevPanelAdminTest, AnErrorBuildsTheViewHiddenAndLightsTheTriggerUntilShown) {
    EnablePanel();
    auto* trigger = Named("DevPanelTrigger")->GetComponentInChildren<Kivo::Core::DevPanel::DevPanelTriggerButton>(true);
    ASSERT_NE(trigger, nullptr);
    // Reads the indicator's own flag anew at each call, so the same check serves after each step.
    const auto lit = [&] { return trigger->ErrorIndicator_->ActiveSelf(); };
    EXPECT_FALSE(lit());
    // Sent on the main thread, so its effects are checked without running a frame.
    DevPanelAdmin::ShowMessage("bad", true);
    ASSERT_NE(DevPanelAdmin::View(), nullptr);
    EXPECT_FALSE(DevPanelAdmin::IsVisible());
    EXPECT_EQ(DevPanelAdmin::View()->MessageText_->GetText(), "<color=#FF0000>bad</color>");
    EXPECT_TRUE(lit());
    DevPanelAdmin::Show();
    // Showing clears the light but not the history; a further error lights it again even while the
    // panel is open.
    EXPECT_FALSE(lit()) << "showing the panel clears it";
    DevPanelAdmin::ShowMessage("worse", true);
    EXPECT_TRUE(lit());
    DevPanelAdmin::ShowMessage("fine", false);
    // The light follows the latest message, so a harmless one puts it out.
    EXPECT_FALSE(lit());
    EXPECT_EQ(DevPanelAdmin::View()->MessageText_->GetText(), "fine");
    // An error line of the log comes through the handler, wrapped in red once more on the box.
    KivoLogger::Error("a failure");
    // The recorded text already starts with the colour tag, unlike the plain "bad" above, which
    // gets its tag only on the box.
    EXPECT_EQ(DevPanelAdmin::Messages().back().Content.rfind("<color=#FF0000>", 0), 0u);
    EXPECT_TRUE(DevPanelAdmin::Messages().back().IsError);
}

TEST_F(DevPanelAdminTest, FailingMembersAreLoggedAndShownAsErrors) {
    EnablePanel();
    // Built directly instead of being registered, so Invoke can be tried without the collection
    // step. The exception must end inside Invoke, or it would leave the test.
    DevMethod method("T", "Dev_Boom", [] { throw std::runtime_error("boom"); }, Marker("Boom"));
    method.Invoke();
    EXPECT_TRUE(Logged("Invoking method: Dev_Boom (Kivo.Core.DevPanel.Attributes.DevPanelButtonAttribute)"));
    EXPECT_TRUE(Logged("Failed to invoke dev method Dev_Boom: boom"));
    // The return type is spelled out because a body that only throws would be deduced as void and
    // would not fit a getter.
    DevInput input("Dev_Value", [] () -> std::string { throw std::runtime_error("unreadable"); },
                   [](const std::string&) { throw std::runtime_error("unwritable"); }, DevPanelInputAttribute{});
    // A getter that fails reads as an empty value, which a caller cannot tell from a value that
    // really is empty except by the log.
    EXPECT_EQ(input.GetValue(), "");
    EXPECT_TRUE(Logged("Failed to get value for dev input Dev_Value: unreadable"));
    input.SetValue("abc");
    // This line names the value even though the setter then throws, so the log keeps what was
    // attempted.
    EXPECT_TRUE(Logged("Setting value: abc (Dev_Value)"));
    EXPECT_TRUE(Logged("Failed to set value for dev input Dev_Value: unwritable"));
    const std::vector<std::string> contents = Contents();
    // Searched for instead of compared with the whole list, since the log's own error lines are
    // recorded among the messages too.
    EXPECT_NE(std::find(contents.begin(), contents.end(), "Dev method failed: Dev_Boom"), contents.end());
    EXPECT_NE(std::find(contents.begin(), contents.end(), "Dev input failed: Dev_Value"), contents.end());
}

}  // namespace
}  // namespace DevPanelTests
