/*
 * Shows alerts and the e-mail form as Android dialogs. A request first stores its buttons' actions
 * with SetActionPack, then posts a runnable that builds the dialog on the UI thread. A press comes
 * back through ClickListener to OnPopupClosed, which takes the stored pack and runs the action for
 * that button. The form also keeps its field, dialog and OK button in static members, because the
 * text watcher and the closing step need them after the building code has returned.
 */
#include "sdk/core/tools/NativePopupAndroid.h"

#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/android/AndroidJavaClass.h"
#include "platform/object/TypeName.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/android/UiThreadRunnable.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/tools/WhiteSpace.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Core::Log;
using Core::Internal::Tag;
using Platform::AndroidJavaClass;
using Platform::AndroidJavaObject;
using Platform::JavaValue;

constexpr const char* BuilderClass = "android.app.AlertDialog$Builder";
// The platform's own id for the positive button, used to fetch the form's OK button.
constexpr int BUTTON_POSITIVE = -1;

// Every button of the alerts and the form calls back through one of these.
class ClickListener : public Platform::AndroidJavaProxy {
public:
    ClickListener() : AndroidJavaProxy("android.content.DialogInterface$OnClickListener") {}
    JavaValue Invoke(std::string_view method, const Platform::JavaArguments& args) override {
        // The interface has one method; a call by another name gets the base proxy's handling.
        if (method != "onClick") return AndroidJavaProxy::Invoke(method, args);
        args.ExpectCount(2);
        // Argument 0 is the dialog and argument 1 the id of the pressed button.
        NativePopupAndroid::OnPopupClosed(args.Get<std::int32_t>(1));
        return Platform::JavaNull{};
    }
};

struct ButtonLine {
    const char* setter;
    std::string label;
};

// Runs the work on the UI thread with the activity; a failure of it is logged and ends it.
void OnUiThread(std::function<void(const JavaValue& activity)> work) {
    const AndroidJavaObject& activity = Android::NativeBridgeAndroid::CurrentActivity();
    // Captured by value below, since the runnable can run after this function has returned.
    JavaValue activityValue = activity.ToJavaValue();
    activity.Call("runOnUiThread", std::make_shared<Android::UiThreadRunnable>([work = std::move(work), activityValue] {
        // Caught here so that a C++ exception does not leave the runnable and reach the Java side
        // that called it.
        try {
            work(activityValue);
        } catch (const std::exception& error) {
            Log::Error(Tag::NATIVE, std::string("The native popup cannot be shown: ") + error.what());
        }
    }));
}

// UI thread: the dialog built and shown, with the field as its view when there is one.
AndroidJavaObject BuildAndShow(const JavaValue& activity, const std::string& title, const std::string& description,
                               const std::vector<ButtonLine>& buttons, const AndroidJavaObject* field) {
    // The parsed message goes to the builder as an object, not as a string, which would lose the
    // bold text and the links.
    AndroidJavaObject message = AndroidJavaClass("android.text.Html").CallStatic<AndroidJavaObject>("fromHtml", description, 0);
    AndroidJavaObject builder(BuilderClass, activity);
    builder.Call<AndroidJavaObject>("setTitle", title);
    builder.Call<AndroidJavaObject>("setMessage", message);
    if (field) builder.Call<AndroidJavaObject>("setView", *field);
    // One listener serves all the buttons; the id passed with the click tells them apart.
    auto listener = std::make_shared<ClickListener>();
    for (const ButtonLine& button : buttons) builder.Call<AndroidJavaObject>(button.setter, button.label, listener);
    AndroidJavaObject dialog = builder.Call<AndroidJavaObject>("create");
    // A touch outside the dialog would close it without a button press, and so without a call to
    // OnPopupClosed.
    dialog.Call("setCanceledOnTouchOutside", false);
    // For the form the back key is blocked too, so the player leaves it through one of its
    // buttons.
    if (field) dialog.Call("setCancelable", false);
    dialog.Call("show");
    return dialog;
}

void ShowAlert(const std::string& title, const std::string& description, std::vector<ButtonLine> buttons) {
    OnUiThread([title, description, buttons = std::move(buttons)](const JavaValue& activity) {
        BuildAndShow(activity, title, description, buttons, nullptr);
    });
}

// Goes through the text once, character by character, so the ampersands it adds are not escaped
// again: a<b&c becomes a&lt;b&amp;c.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '"': escaped += "&quot;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '&': escaped += "&amp;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

void NotImplemented() { Log::Error(Tag::NATIVE, "ShowWithImage is not implemented in this platform"); }
}  // namespace

void NativePopupAndroid::Show(const std::string& title, const std::string& description, const NativeButton& button) {
    // The pack is stored before the dialog is posted, so a press finds it in place. Its order is
    // accepted, remind, declined, and the places without a button get empty actions.
    SetActionPack(button.action, Internal::Action(), Internal::Action());
    ShowAlert(title, description, {{"setPositiveButton", button.label}});
}

void NativePopupAndroid::Show(const std::string& title, const std::string& description, const NativeButton& firstButton,
                              const NativeButton& secondButton) {
    // The second of two buttons is the declining one, so its action goes in the third place and
    // the middle one stays empty.
    SetActionPack(firstButton.action, Internal::Action(), secondButton.action);
    ShowAlert(title, description, {{"setPositiveButton", firstButton.label}, {"setNegativeButton", secondButton.label}});
}

void NativePopupAndroid::Show(const std::string& title, const std::string& description, const NativeButton& firstButton,
                              const NativeButton& secondButton, const NativeButton& thirdButton) {
    SetActionPack(firstButton.action, secondButton.action, thirdButton.action);
    ShowAlert(title, description,
              {{"setPositiveButton", firstButton.label},
               {"setNeutralButton", secondButton.label},
               {"setNegativeButton", thirdButton.label}});
}

// Copies the description piece by piece, putting the anchor in place of each match. The search
// continues behind the match in the original text, so a label that also occurs in the URL is not
// linked again. Matches do not overlap: with the label "aa", the text "aaa" gives one link
// followed by "a". The label is compared as it stands and escaped only on output, while the rest
// of the description stays HTML.
std::string NativePopupAndroid::LinkedDescription(std::string_view description, std::string_view linkLabel,
                                                  std::string_view linkURL) {
    // An empty label would match at every position without moving forward, and the loop would not
    // end.
    if (linkLabel.empty()) return std::string(description);
    const std::string anchor = "<a href=\"" + EscapeHtml(linkURL) + "\">" + EscapeHtml(linkLabel) + "</a>";
    std::string linked;
    std::size_t from = 0;
    for (std::size_t at = description.find(linkLabel); at != std::string_view::npos;
         at = description.find(linkLabel, from)) {
        linked.append(description.substr(from, at - from)).append(anchor);
        from = at + linkLabel.size();
    }
    return linked.append(description.substr(from));
}

void NativePopupAndroid::ShowWithLink(const std::string& title, const std::string& description,
                                      const std::string& linkLabel, const std::string& linkURL,
                                      const NativeButton& button) {
    Show(title, LinkedDescription(description, linkLabel, linkURL), button);
}

void NativePopupAndroid::ShowSingleTextBoxForm(const std::string& title, const std::string& description,
                                               const std::string& formText, const NativeFormButton& okButton,
                                               const NativeFormButton& cancelButton) {
    // The actions take a string here, so this stores a form pack, which is what OnPopupClosed
    // tests for.
    SetActionPack(okButton.action, Internal::Listener<std::string>(), cancelButton.action);
    // Texts and labels are copied into the work, as the caller's objects may be gone when it runs.
    OnUiThread([title, description, formText, ok = okButton.label, cancel = cancelButton.label](const JavaValue& activity) {
        // Kept in a static member because OnPopupClosed reads the text from it when a button is
        // pressed.
        _editText = AndroidJavaObject("android.widget.EditText", activity);
        _editText.Call("setInputType", INPUT_TYPE_EMAIL_ADDRESS);
        _currentDialog = BuildAndShow(activity, title, description,
                                      {{"setPositiveButton", ok}, {"setNegativeButton", cancel}}, &_editText);
        try {
            // Android gives a dialog's button only once the dialog has been shown, so this follows
            // BuildAndShow.
            AndroidJavaObject button = _currentDialog.Call<AndroidJavaObject>("getButton", BUTTON_POSITIVE);
            _editText.Call("addTextChangedListener", std::make_shared<TextWatcher>());
            button.Call("setEnabled", false);
            // Set before the text is filled in, because setText calls the watcher at once and the
            // watcher switches this button. The prefilled text is thus checked like typed text: a
            // valid address enables OK straight away.
            TextWatcher::okButton = std::move(button);
            _editText.Call("setText", formText);
        } catch (const std::exception& error) {
            Log::Error(Tag::IAP, error.what());
        }
    });
}

void NativePopupAndroid::ShowWithImage(const std::string&, const std::string&, const std::string&,
                                       const NativeButton&) {
    NotImplemented();
}

void NativePopupAndroid::ShowWithImage(const std::string&, const std::string&, const std::string&, const NativeButton&,
                                       const NativeButton&) {
    NotImplemented();
}

void NativePopupAndroid::ShowWithImage(const std::string&, const std::string&, const std::string&, const NativeButton&,
                                       const NativeButton&, const NativeButton&) {
    NotImplemented();
}

// Android numbers the positive, negative and neutral buttons -1, -2 and -3; the bitwise complement
// turns them into 0, 1 and 2, so the values of MessageState must keep that order.
void NativePopupAndroid::OnPopupClosed(int buttonCode) {
    const auto state = static_cast<MessageState>(~buttonCode);
    if (HasFormActionPack()) {
        // A form whose dialog could not be built has no field: its text is empty.
        std::string text;
        if (!_editText.IsNull())
            text = WhiteSpace::Trim(_editText.Call<AndroidJavaObject>("getText").Call<std::string>("toString"));
        // The pack is taken out of the store before it runs; when none is waiting, the press does
        // nothing.
        if (const auto pack = TakeFormActionPack()) pack->Invoke(state, text);
        return;
    }
    if (const auto pack = TakeActionPack()) pack->Invoke(state);
}

JavaValue NativePopupAndroid::TextWatcher::Invoke(std::string_view method, const Platform::JavaArguments& args) {
    // The other two methods of the Java interface need no work, but must be answered here to keep
    // them from the base proxy.
    if (method == "beforeTextChanged" || method == "onTextChanged") return Platform::JavaNull{};
    if (method != "afterTextChanged") return AndroidJavaProxy::Invoke(method, args);
    args.ExpectCount(1);
    const AndroidJavaObject editable = AndroidJavaObject::FromJavaValue(JavaValue(args.At(0)));
    const std::string text(WhiteSpace::Trim(editable.Call<std::string>("toString")));
    Log::Info(Tag::IAP, "Text changed: " + text);
    const bool valid = IsValid(text);
    Log::Info(Tag::IAP, std::string("Is valid: ") + (valid ? "True" : "False"));
    // Runs after each edit, so OK goes off again when a valid address is changed into an invalid
    // one.
    okButton.Call("setEnabled", valid);
    return Platform::JavaNull{};
}

bool NativePopupAndroid::TextWatcher::IsValid(std::string_view text) {
    // Compiled once, at the first check, and reused for each later edit.
    static const std::regex pattern{std::string(EMAIL_PATTERN)};
    const std::string_view trimmed = WhiteSpace::Trim(text);
    // A search accepts a match anywhere in the text, so it is up to the pattern's own anchors to
    // demand that the whole text fits.
    return std::regex_search(trimmed.begin(), trimmed.end(), pattern);
}

// Assigning empty objects lets go of the Java references; a null _editText also makes
// OnPopupClosed pass an empty text.
void NativePopupAndroid::ResetForTests() {
    _editText = AndroidJavaObject();
    _currentDialog = AndroidJavaObject();
    TextWatcher::okButton = AndroidJavaObject();
}

}  // namespace Velmo::Ostrel::Tools
