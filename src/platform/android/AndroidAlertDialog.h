#pragma once
// The Android framework's alert dialogs on the simulated device: "android.app.AlertDialog$Builder"
// (made on a context; setTitle, setMessage, setPositiveButton with a label and a
// "android.content.DialogInterface$OnClickListener", create) and the "android.app.AlertDialog" it
// makes (setCanceledOnTouchOutside, show), with "android.text.Html"'s fromHtml, which gives the
// text of simple HTML (tags dropped, "<br>" a line break, the five named entities read). Each shown
// dialog is appended as one JSON line, {"title", "text", "buttons": [labels]}, to
// "android/alerts.jsonl" in the data folder, where a person can read it, and stays on the screen,
// newest on top, until a button of it is pressed: Press takes the top dialog with a button of that
// label off the screen and calls its listener's onClick (the dialog, -1 for the positive button) on
// the Java thread. A line that cannot be written is reported on the console once; the dialog still
// shows. Callable from any thread.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaClass.h"

namespace Platform {

class AndroidAlertDialog {
public:
    static constexpr std::string_view BuilderClassName = "android.app.AlertDialog$Builder";
    static constexpr std::string_view DialogClassName = "android.app.AlertDialog";
    static constexpr std::string_view HtmlClassName = "android.text.Html";
    static constexpr std::string_view ClickListenerInterface = "android.content.DialogInterface$OnClickListener";
    static constexpr int PositiveButton = -1;

    struct Shown {
        std::string title;
        std::string text;
        std::vector<std::string> buttons;
    };

    static std::shared_ptr<const JavaClass> MakeBuilderClass();
    static std::shared_ptr<const JavaClass> MakeHtmlClass();

    // The dialogs on the screen, oldest first.
    static std::vector<Shown> OnScreen();
    // Presses the button of that label of the top dialog that has one; false when none shows it.
    static bool Press(std::string_view label);
    // A new engine: no dialog on the screen.
    static void Reset();

    // The text of simple HTML, as fromHtml gives it.
    static std::string TextOfHtml(std::string_view html);
};

}  // namespace Platform
