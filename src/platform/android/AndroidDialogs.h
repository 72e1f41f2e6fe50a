#pragma once
// The dialogs on the simulated device's screen (AndroidAlertDialog.h), the top one last, and what
// a person does with them. Each shown dialog is drawn over the app's frame on the main thread
// (AlertDialogView.h) and is recorded, as is every press, cancel, text and enabled change, as one
// JSON line in "android/alerts.jsonl" of the data folder:
//
//   {"call": "show", "dialog": N, "title": ..., "message": ..., "links": [{"label": ..., "href": ...}],
//    "buttons": [{"which": -1, "label": "OK"}, ...], "field": {"text": ..., "inputType": 32},
//    "cancelable": true}                                          ("field" only for a form)
//   {"call": "press", "dialog": N, "which": -1, "label": "OK"}    {"call": "cancel", "dialog": N}
//   {"call": "text", "dialog": N, "text": ...}                    {"call": "enabled", "dialog": N, "which": -1, "enabled": false}
//   {"call": "dismiss", "dialog": N}
//
// N numbers the dialogs made in the process, from 1. A line that cannot be written is reported on
// the console once and the dialog goes on. The presses, texts and back keys of a person (the
// device script, the window) are handed to the UI thread, where the dialog's listeners run.

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/android/AndroidAlertDialog.h"

namespace Platform {

class AndroidDialogs {
public:
    enum class PressResult { Pressed, NoDialog, NoSuchButton, Disabled };

    // The dialogs shown now, bottom first.
    static std::vector<AndroidAlertDialog::State> Shown();
    // Presses the button of that label on the top dialog.
    static PressResult Press(std::string_view label);
    // Presses that button of that dialog (the drawn dialog's click).
    static void Press(int dialog, int which);
    // Replaces the text of the top dialog that has a field; false when none has.
    static bool Type(std::string_view text);
    // The back key: a cancelable top dialog is cancelled, one that is not keeps the key; false
    // when no dialog is shown (the key goes to the app).
    static bool Back();

    // A new engine: no dialog shown (the file keeps its lines).
    static void Reset();
    static std::filesystem::path AlertsFilePath();

    // The Java side's reports, on the UI thread.
    static void OnShown(std::shared_ptr<AndroidAlertDialog> dialog);
    static void OnDismissed(const AndroidAlertDialog& dialog);
    static void OnPressed(const AndroidAlertDialog& dialog, int which, std::string_view label);
    static void OnCancelled(const AndroidAlertDialog& dialog);
    static void OnFieldChanged(const AndroidAlertDialog& dialog);
    static void OnButtonEnabled(const AndroidAlertDialog& dialog, int which, bool enabled);

private:
    static std::shared_ptr<AndroidAlertDialog> Top();
    static void Redraw();
};

}  // namespace Platform
