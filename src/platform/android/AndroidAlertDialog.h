#pragma once
// The Android framework's alert dialogs on the simulated device. "android.app.AlertDialog$Builder"
// is made with the activity on the UI thread; setTitle, setMessage (a String or a styled text,
// AndroidHtml.h), setView (a text field, AndroidEditText.h), setPositiveButton,
// setNegativeButton and setNeutralButton (a label and an "android.content.DialogInterface$
// OnClickListener" proxy, or null), setCancelable each return the builder; create() gives the
// "android.app.AlertDialog". The dialog answers setCanceledOnTouchOutside, setCancelable, show(),
// dismiss(), isShowing() and, once shown, getButton(which) (an "android.widget.Button" with
// setEnabled, isEnabled and getText; null before show or for a button the dialog has not).
//
// A shown dialog is on the device's screen (AndroidDialogs.h) until a button closes it, the back
// key cancels it (when cancelable) or dismiss(). A press calls the listener's onClick(dialog,
// which) on the UI thread, then the dialog is gone. Views may be touched on the UI thread only.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/android/AndroidHtml.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidEditText;
class AndroidJavaProxy;

class AndroidAlertDialog : public JavaInstance, public std::enable_shared_from_this<AndroidAlertDialog> {
public:
    static constexpr std::string_view ClassName = "android.app.AlertDialog";
    static constexpr std::string_view BuilderClassName = "android.app.AlertDialog$Builder";
    static constexpr std::string_view ButtonClassName = "android.widget.Button";
    static constexpr std::string_view ClickListenerInterface = "android.content.DialogInterface$OnClickListener";
    static constexpr int BUTTON_POSITIVE = -1;
    static constexpr int BUTTON_NEGATIVE = -2;
    static constexpr int BUTTON_NEUTRAL = -3;

    static std::shared_ptr<const JavaClass> MakeBuilderClass();

    struct Button {
        int which = 0;
        std::string label;
        std::shared_ptr<AndroidJavaProxy> listener;
        bool enabled = true;
    };
    // What the builder gathered.
    struct Content {
        std::string title;
        SpannedText message;
        std::vector<Button> buttons;
        std::shared_ptr<AndroidEditText> field;
        bool cancelable = true;
    };
    // What the device shows of it.
    struct State {
        int number = 0;
        std::string title;
        SpannedText message;
        std::vector<Button> buttons;  // listeners left out
        bool hasField = false;
        std::string fieldText;
        int inputType = 0;
        bool cancelable = true;
    };

    AndroidAlertDialog(int number, Content content);

    int Number() const { return _number; }
    State Snapshot() const;
    bool Cancelable() const;
    const std::shared_ptr<AndroidEditText>& Field() const { return _field; }
    // UI thread: the button's press (onClick, then the dialog goes), the back key's cancel (the
    // dialog goes, no listener runs).
    void Press(int which);
    void Cancel();

private:
    void Show();
    void Dismiss();
    JavaValue ButtonView(int which);
    void SetEnabled(int which, bool enabled);

    const int _number;
    mutable std::mutex _mutex;
    Content _content;
    const std::shared_ptr<AndroidEditText> _field;
    bool _showing = false;
    std::vector<std::pair<int, std::shared_ptr<JavaInstance>>> _buttonViews;
};

}  // namespace Platform
