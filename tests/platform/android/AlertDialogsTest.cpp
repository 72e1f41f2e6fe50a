// The Android framework's alert dialogs on the simulated device: built on its UI thread from
// simple HTML, pressed, cancelled and typed into by a person (the device script), recorded in
// "android/alerts.jsonl" and drawn over the app.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kivo/systems/uisystem/PictureTestSupport.h"
#include "platform/android/AlertDialogView.h"
#include "platform/android/AndroidDialogs.h"
#include "platform/android/AndroidHtml.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/DeviceScript.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/scene/FindObjects.h"
#include "platform/ui/UiTestSupport.h"
#include "support/JavaError.h"

namespace {

using nlohmann::json;
using Platform::AndroidDialogs;
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::AndroidUiThread;
using Platform::JavaValue;
using Platform::SpannedText;

// Each case gives the markup and the expected text, bold spans and links, in that order.
TEST(AndroidHtmlTest, TheTagsAMessageUsesBecomeTextAndSpans) {
    struct Case {
        const char* html;
        SpannedText expected;
    };
    // Span positions count in the finished text, not in the markup, and the end is exclusive. In
    // "a bold word" the bold runs from 2 up to 6, and in "read the policy." the link runs from 9
    // up to 15. An element left open reaches the end of the text, so "open element" spans 3 to 15.
    // An entity that is not known stays as written.
    const Case cases[] = {
        {"plain text", {"plain text", {}, {}}},
        {"a &amp; b &lt;c&gt; &quot;d&quot; &#39;e&#x27; &unknown;", {"a & b <c> \"d\" 'e' &unknown;", {}, {}}},
        {"one<br>two<br/>three", {"one\ntwo\nthree", {}, {}}},
        {"runs   of\n blanks", {"runs of blanks", {}, {}}},
        {"a <b>bold</b> word", {"a bold word", {{2, 6, ""}}, {}}},
        {"read the <a href=\"https://x.test/p?a=1&amp;b=2\">policy</a>.",
         {"read the policy.", {}, {{9, 15, "https://x.test/p?a=1&b=2"}}}},
        {"<A HREF='q'>link</A> and <i>other</i> tags", {"link and other tags", {}, {{0, 4, "q"}}}},
        {"an <b>open element", {"an open element", {{3, 15, ""}}, {}}},
        {"a stray < and > stay", {"a stray < and > stay", {}, {}}},
    };
    // The markup is printed on a mismatch, since the loop gives no other hint of which case
    // failed.
    for (const Case& c : cases) EXPECT_EQ(Platform::AndroidHtml::FromHtml(c.html), c.expected) << c.html;
}

TEST(AndroidHtmlTest, RichTextShowsBoldAndLinksAndNeverReadsTextAsATag) {
    const SpannedText spanned = Platform::AndroidHtml::FromHtml("<b>Hi</b> see <a href=\"u\">here</a>");
    // A link becomes coloured text and its target "u" is dropped, so a reader of the rich text
    // cannot recover the address.
    EXPECT_EQ(spanned.ToRichText(), "<b>Hi</b> see <color=#1a73e8>here</color>");
    // "<b>" written as text stays text.
    EXPECT_EQ(Platform::AndroidHtml::FromHtml("&lt;b&gt;x").ToRichText(), "<\u200Bb>x");
}

// A "java.lang.Runnable" or listener proxy of the test: it runs the function and notes the thread.
class Proxy : public Platform::AndroidJavaProxy {
public:
    using Function = std::function<void(std::string_view, const Platform::JavaArguments&)>;
    Proxy(std::string javaInterface, Function function)
        : AndroidJavaProxy(std::move(javaInterface)), _function(std::move(function)) {}
    // The answer is Java's null whatever the function does, so this proxy suits interface methods
    // that return nothing.
    JavaValue Invoke(std::string_view method, const Platform::JavaArguments& args) override {
        _function(method, args);
        return Platform::JavaNull{};
    }

private:
    Function _function;
};

// Fixture that shows alerts through the same Java calls an app makes and collects what their
// listeners hear. The listeners run on the device's UI thread while the test body runs on its own,
// so the helpers wait for the UI thread to go idle before they return and the body reads the
// results after that.
class AlertDialogsTest : public UiTests::UiTest {
protected:
    static AndroidJavaObject Activity() {
        return AndroidJavaClass(Platform::PlayerActivity::ClassName).GetStatic<AndroidJavaObject>("currentActivity");
    }
    // Runs the work on the device's UI thread through the activity and waits for it.
    static void OnUiThread(std::function<void()> work) {
        // The function is copied into the proxy, but what it captures by reference still belongs
        // to the caller. That works for the callers here because WaitIdle below holds this method
        // until the posted work is done.
        Activity().Call("runOnUiThread", std::make_shared<Proxy>("java.lang.Runnable",
                                                                 [work](std::string_view, const auto&) { work(); }));
        // A failed ASSERT leaves this helper, not the test that called it, so the test body would
        // go on.
        ASSERT_TRUE(AndroidUiThread::WaitIdle());
    }
    // A click listener that notes each press and whether it came on the UI thread.
    std::shared_ptr<Proxy> Listener() {
        // The proxy keeps the fixture's pointer and writes to its members. Argument 1 of the click
        // is the button's number, so a press of the neutral button is noted as "onClick -3".
        return std::make_shared<Proxy>("android.content.DialogInterface$OnClickListener",
                                       [this](std::string_view method, const Platform::JavaArguments& args) {
                                           // Guards the notes against a click that arrives on
                                           // another thread while they are being changed.
                                           std::lock_guard lock(mutex);
                                           presses.push_back(std::string(method) + " " +
                                                             std::to_string(args.Get<std::int32_t>(1)));
                                           // Once a press has come on a wrong thread the flag
                                           // stays false, so later correct presses cannot hide it.
                                           onUiThread = onUiThread && AndroidUiThread::IsCurrent();
                                       });
    }
    // Shows an alert of those buttons (setter, label) on the UI thread.
    void ShowAlert(const std::string& message, std::vector<std::pair<const char*, const char*>> buttons,
                   bool cancelable = true) {
        // Capturing by reference is fine, because OnUiThread waits for the work before the message
        // and the buttons go out of scope.
        OnUiThread([&, this] {
            // The builder's constructor throws on other threads, so the whole chain from here to
            // "show" sits in one piece of UI thread work.
            AndroidJavaObject builder("android.app.AlertDialog$Builder", Activity());
            builder.Call<AndroidJavaObject>("setTitle", "Title");
            // The message goes through Html.fromHtml first, so the tags in it reach the dialog as
            // spans and not as visible text.
            builder.Call<AndroidJavaObject>(
                "setMessage", AndroidJavaClass("android.text.Html").CallStatic<AndroidJavaObject>("fromHtml", message, 0));
            // One listener serves all the buttons; the number it receives tells them apart.
            auto listener = Listener();
            // The setter is the Java method's name, so the caller's order is also the order in
            // which the buttons are added.
            for (const auto& [setter, label] : buttons) builder.Call<AndroidJavaObject>(setter, label, listener);
            builder.Call<AndroidJavaObject>("setCancelable", cancelable);
            // Kept in the fixture so a test can reach the buttons in later UI thread work. A
            // second ShowAlert replaces it.
            dialog = builder.Call<AndroidJavaObject>("create");
            dialog.Call("show");
        });
    }
    // The device script's line, applied now, and the frames for its work to land.
    void Script(const std::string& line) {
        // Time 0 has already come by the clock's present time, so the line is due at once.
        Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 " + line + "\n", "test");
        ASSERT_TRUE(script.ApplyDue(Engine(), Engine().Clock().Now()));
        // The UI thread finishes first, so listeners have run and the dialog's state is settled
        // before the frames that redraw the view.
        ASSERT_TRUE(AndroidUiThread::WaitIdle());
        RunFrames(2);
    }
    // Reads the record afresh at each call, one JSON object per line in the order written. A file
    // that does not open gives an empty list, and a line that is not JSON throws.
    static std::vector<json> Alerts() {
        std::vector<json> lines;
        std::ifstream in(AndroidDialogs::AlertsFilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
        return lines;
    }
    // Looks for the drawn object in the scene by its exact name and gives null if there is none.
    // AndroidDialogs::Shown is a different question: it asks which dialogs the framework has open.
    static Platform::GameObject* Shown(std::string_view name) {
        for (Platform::Transform* transform : Platform::FindObjectsOfType<Platform::Transform>())
            if (transform->GetGameObject()->Name() == name) return transform->GetGameObject();
        return nullptr;
    }

    std::mutex mutex;
    // Method name and button number of each press, in order of arrival.
    std::vector<std::string> presses;
    // Starts true, so it says something only when presses is not empty.
    bool onUiThread = true;
    AndroidJavaObject dialog;
};

TEST_F(AlertDialogsTest, DialogsAreBuiltOnlyOnTheUiThread) {
    // The test body does not run on the UI thread, so the constructor itself must throw. Only the
    // exception's name is looked for, not the whole text.
    EXPECT_NE(Testing::JavaError([] { AndroidJavaObject("android.app.AlertDialog$Builder", Activity()); })
                  .find("CalledFromWrongThreadException"),
              std::string::npos);
    EXPECT_NE(Testing::JavaError([] { AndroidJavaObject("android.widget.EditText", Activity()); })
                  .find("CalledFromWrongThreadException"),
              std::string::npos);
}

TEST_F(AlertDialogsTest, APressRunsTheListenerOfThatButtonOnTheUiThreadAndClosesTheDialog) {
    ShowAlert("Pick <b>one</b>", {{"setPositiveButton", "Yes"}, {"setNeutralButton", "Later"}, {"setNegativeButton", "No"}});
    // The view is scene content, so it needs a frame after "show" before it can be found.
    RunFrames(1);
    ASSERT_NE(Shown(Platform::AlertDialogView::ObjectName), nullptr) << "drawn over the app";
    Script("alert Later");
    EXPECT_EQ(presses, std::vector<std::string>{"onClick -3"});
    EXPECT_TRUE(onUiThread);
    EXPECT_TRUE(AndroidDialogs::Shown().empty());
    EXPECT_EQ(Shown(Platform::AlertDialogView::ObjectName), nullptr) << "taken down";
    const std::vector<json> lines = Alerts();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "show");
    // The record holds the plain text, without the bold tag.
    EXPECT_EQ(lines[0]["message"], "Pick one");
    // The buttons are listed in the order they were set, which is why -3 stands before -2.
    EXPECT_EQ(lines[0]["buttons"], json::parse(R"([{"which": -1, "label": "Yes"}, {"which": -3, "label": "Later"},
                                                    {"which": -2, "label": "No"}])"));
    // The dialog's number is taken from the "show" line, so the test does not depend on how
    // dialogs are numbered and still proves that both lines mean the same one.
    EXPECT_EQ(lines[1], json::parse(R"({"call": "press", "dialog": )" + lines[0]["dialog"].dump() +
                                    R"(, "which": -3, "label": "Later"})"));
    EXPECT_EQ(lines[2]["call"], "dismiss");
}

TEST_F(AlertDialogsTest, ANamedButtonTheTopDialogLacksOrNoDialogStopsTheScript) {
    Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 alert OK\n", "test");
    // The line parses, because whether a button exists is known only when it is applied. Here no
    // dialog is open at all.
    EXPECT_THROW(script.ApplyDue(Engine(), 0), Platform::DeviceScriptError);
    ShowAlert("m", {{"setPositiveButton", "Yes"}});
    Platform::DeviceScript other = Platform::DeviceScript::Parse("at 0 alert No\n", "test");
    // A dialog is open now, but its one button is "Yes". The failed line must not press that one
    // instead.
    EXPECT_THROW(other.ApplyDue(Engine(), 0), Platform::DeviceScriptError);
    EXPECT_TRUE(presses.empty());
}

TEST_F(AlertDialogsTest, TheBackKeyCancelsACancelableDialogWithoutAButtonAndOtherwiseReachesTheApp) {
    ShowAlert("m", {{"setPositiveButton", "OK"}});
    Script("back");
    EXPECT_TRUE(presses.empty());
    EXPECT_TRUE(AndroidDialogs::Shown().empty());
    EXPECT_EQ(Alerts()[1]["call"], "cancel");

    // The first dialog is gone by now, so the single entry counted below is this one.
    ShowAlert("m", {{"setPositiveButton", "OK"}}, false);
    Script("back");
    EXPECT_EQ(AndroidDialogs::Shown().size(), 1u) << "a dialog that cannot be cancelled keeps the key";
    EXPECT_FALSE(Platform::Input::GetKeyDown(Platform::KeyCode::Escape));
}

TEST_F(AlertDialogsTest, AFormsWatchersHearEveryTextAndTheButtonsCanBeDisabled) {
    // The watcher holds a reference to this list and is called again from the script line further
    // down, so the list has to live outside the UI thread work.
    std::vector<std::string> watched;
    AndroidJavaObject field;
    OnUiThread([&] {
        field = AndroidJavaObject("android.widget.EditText", Activity());
        field.Call("setInputType", 32);
        AndroidJavaObject builder("android.app.AlertDialog$Builder", Activity());
        builder.Call<AndroidJavaObject>("setView", field);
        builder.Call<AndroidJavaObject>("setPositiveButton", "OK", Listener());
        dialog = builder.Call<AndroidJavaObject>("create");
        // The buttons come into being with "show". Code that wants to disable one has to show the
        // dialog first, as is done below.
        EXPECT_TRUE(dialog.Call<AndroidJavaObject>("getButton", -1).IsNull()) << "no buttons before it shows";
        dialog.Call("show");
        // Added before the text is set, so that "pre" is heard as well.
        field.Call("addTextChangedListener",
                   std::make_shared<Proxy>("android.text.TextWatcher", [&](std::string_view method, const auto& args) {
                       // The proxy receives each method of the watcher interface. Without this
                       // filter one change could be noted more than once.
                       if (method == "afterTextChanged")
                           watched.push_back(AndroidJavaObject::FromJavaValue(JavaValue(args.At(0)))
                                                 .template Call<std::string>("toString"));
                   }));
        dialog.Call<AndroidJavaObject>("getButton", -1).Call("setEnabled", false);
        // A text set by code is reported to the watcher just like a typed one.
        field.Call("setText", "pre");
    });
    // The rest of the line, spaces included, is the text. It replaces "pre" and arrives as one
    // change, not one per character.
    Script("type a b c");
    EXPECT_EQ(watched, (std::vector<std::string>{"pre", "a b c"}));
    ASSERT_EQ(AndroidDialogs::Shown().size(), 1u);
    EXPECT_EQ(AndroidDialogs::Shown()[0].fieldText, "a b c");
    EXPECT_EQ(AndroidDialogs::Shown()[0].inputType, 32);
    Script("alert OK");
    // The script line itself does not fail here, unlike one that names a missing button.
    EXPECT_TRUE(presses.empty()) << "a disabled button does nothing";
    EXPECT_EQ(AndroidDialogs::Press("OK"), AndroidDialogs::PressResult::Disabled);
    const std::vector<json> lines = Alerts();
    // The field is recorded as it was at "show", before "pre" was set, so its text is empty.
    EXPECT_EQ(lines[0]["field"], json::parse(R"({"text": "", "inputType": 32})"));
    EXPECT_EQ(lines[1]["call"], "enabled");
    EXPECT_EQ(lines[2], json::parse(R"({"call": "text", "dialog": )" + lines[0]["dialog"].dump() + R"(, "text": "pre"})"));
}

// The drawn dialog: its card over the dimmed app, the enabled positive button in the accent
// colour, a disabled one grey; a click on the enabled one presses it. With SPYGLADE_KEEP_PICTURES
// naming a folder the frame is kept there (alert-dialog.png).
TEST_F(AlertDialogsTest, TheDialogIsDrawnOverTheAppAndAClickPressesAButton) {
    ShowAlert("Read the <a href=\"https://x.test\">policy</a>.", {{"setPositiveButton", "OK"}, {"setNegativeButton", "Cancel"}});
    // This needs its own work after ShowAlert, because the button exists only once the dialog is
    // shown.
    OnUiThread([&] { dialog.Call<AndroidJavaObject>("getButton", -2).Call("setEnabled", false); });
    RunFrames(2);
    const int width = Platform::Screen::Width(), height = Platform::Screen::Height();
    const auto frame = UITesting::RenderPicture(width, height, "alert-dialog.png");
    // One point near the screen's corner, outside the card, and one a little off the centre,
    // inside it.
    const Platform::Color32 corner = frame->GetPixel(5, 5), card = frame->GetPixel(width / 2, height / 2 + 60);
    // The three channels add up to at most 765, so below 200 is dark and above 700 is nearly
    // white.
    EXPECT_LT(corner.r + corner.g + corner.b, 200) << "the app is dimmed";
    EXPECT_GT(card.r + card.g + card.b, 700) << "the card is white";
    Platform::GameObject* positive = Shown(Platform::AlertDialogView::ButtonName(-1));
    ASSERT_NE(positive, nullptr);
    // The tap finds its target by object name and goes through the app's input, unlike the "alert"
    // line, which names the button's label.
    Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 tapobject AlertNegative\n", "test");
    ASSERT_TRUE(script.ApplyDue(Engine(), 0));
    // The frames come before the wait here: the tap must pass through the input first, and only
    // then is there work for the UI thread.
    RunFrames(3);
    ASSERT_TRUE(AndroidUiThread::WaitIdle());
    // Checked before the second tap, so that a press from the disabled button could not be
    // mistaken for the enabled one's.
    EXPECT_TRUE(presses.empty()) << "the disabled button";
    Platform::DeviceScript tap = Platform::DeviceScript::Parse("at 0 tapobject AlertPositive\n", "test");
    ASSERT_TRUE(tap.ApplyDue(Engine(), 0));
    RunFrames(3);
    ASSERT_TRUE(AndroidUiThread::WaitIdle());
    // Exactly one entry, so the click was neither lost nor reported twice.
    EXPECT_EQ(presses, std::vector<std::string>{"onClick -1"});
}

}  // namespace
