#pragma once
// Native alerts on Android: each request keeps its pack (BaseNativePopup) and hands the building of
// the dialog to the UI thread (the activity's "runOnUiThread"): the description through
// "android.text.Html" fromHtml, an "android.app.AlertDialog$Builder" with the title, the message
// and the buttons (one: positive; two: positive and negative; three: positive, neutral and
// negative), all with one "android.content.DialogInterface$OnClickListener" proxy; then create,
// setCanceledOnTouchOutside(false) and show. A failure before the dialog shows is logged as an
// error under "NATIVE"; the pack stays pending.
//
// A press calls OnPopupClosed with the button's code on the UI thread: the outcome is the code's
// bitwise complement (positive -1 Accepted, negative -2 Declined, neutral -3 Remind). A pending
// form pack takes the press with the form's text, trimmed; otherwise the button pack does; a
// press that finds no pack runs nothing.
//
// The link alert puts an anchor, <a href="URL">label</a>, in place of every occurrence of the
// label in the description, the address and the label with their HTML characters (", <, >, &)
// escaped, so neither can add markup or leave the attribute; an empty label changes nothing.
//
// The text form: an "android.widget.EditText" of input type 32 (an e-mail address), the OK
// (positive) and cancel (negative) buttons, neither cancelable by touch nor by the back key. Once
// shown, OK is disabled, the TextWatcher is attached and the form text is put in, so the watcher
// judges it at once; a failure there is logged as an error under "IAP" and the form stays up.
// After each change the watcher logs "Text changed: <text>" and "Is valid: True|False" under
// "IAP" and enables OK exactly when the trimmed text has a match of
// "([A-Z]|[a-z]|[0-9]).*@([A-Z]|[a-z]).*\..*".
//
// The image alerts show nothing: "ShowWithImage is not implemented in this platform", an error
// under "NATIVE".

#include <regex>
#include <string>
#include <string_view>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "sdk/core/tools/internal/BaseNativePopup.h"

namespace Velmo::Ostrel::Tools {

class NativePopupAndroid : public Internal::BaseNativePopup {
public:
    static constexpr int INPUT_TYPE_EMAIL_ADDRESS = 32;
    static constexpr std::string_view EMAIL_PATTERN = "([A-Z]|[a-z]|[0-9]).*@([A-Z]|[a-z]).*\\..*";

    // The form's watcher; it keeps the form's OK button while the form is open.
    class TextWatcher : public Platform::AndroidJavaProxy {
    public:
        TextWatcher() : AndroidJavaProxy("android.text.TextWatcher") {}
        Platform::JavaValue Invoke(std::string_view method, const Platform::JavaArguments& args) override;

        // Whether the text, trimmed, reads as an e-mail address.
        static bool IsValid(std::string_view text);

        static inline Platform::AndroidJavaObject okButton;
    };

    void Show(const std::string& title, const std::string& description, const NativeButton& button) override;
    void Show(const std::string& title, const std::string& description, const NativeButton& firstButton,
              const NativeButton& secondButton) override;
    void Show(const std::string& title, const std::string& description, const NativeButton& firstButton,
              const NativeButton& secondButton, const NativeButton& thirdButton) override;
    void ShowSingleTextBoxForm(const std::string& title, const std::string& description, const std::string& formText,
                               const NativeFormButton& okButton, const NativeFormButton& cancelButton) override;
    void ShowWithLink(const std::string& title, const std::string& description, const std::string& linkLabel,
                      const std::string& linkURL, const NativeButton& button) override;
    void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                       const NativeButton& firstButton) override;
    void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                       const NativeButton& firstButton, const NativeButton& secondButton) override;
    void ShowWithImage(const std::string& title, const std::string& description, const std::string& imagePath,
                       const NativeButton& firstButton, const NativeButton& secondButton,
                       const NativeButton& thirdButton) override;

    // The description with every occurrence of the label made a link to the address.
    static std::string LinkedDescription(std::string_view description, std::string_view linkLabel,
                                         std::string_view linkURL);
    // UI thread: a button of an alert or of the form was pressed.
    static void OnPopupClosed(int buttonCode);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static inline Platform::AndroidJavaObject _editText;
    static inline Platform::AndroidJavaObject _currentDialog;
};

}  // namespace Velmo::Ostrel::Tools
