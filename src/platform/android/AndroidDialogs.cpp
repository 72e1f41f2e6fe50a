/*
 * Keeps the stack of shown dialogs and links three sides: a person's input, the dialogs' listeners
 * and the drawn view. Input finds its dialog in the stack and posts the action to the UI thread;
 * the dialog then reports back through the On... methods, which record a line and, where the
 * picture changes, ask for a redraw. The redraw runs later on the main thread and draws the top
 * dialog from a snapshot. The stack is shared between these threads under one mutex, and two
 * atomic flags limit error reports and redraws.
 */
#include "platform/android/AndroidDialogs.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>

#include "platform/android/AlertDialogView.h"
#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidEditText.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/io/JsonLines.h"
#include "platform/object/Ref.h"
#include "platform/vendors/VendorScreen.h"

namespace Platform {

namespace {
using nlohmann::ordered_json;

// Guards the shown list. It is released before Snapshot, Post or Redraw is called, so work on a
// dialog does not hold up the list.
std::mutex shownMutex;
std::vector<std::shared_ptr<AndroidAlertDialog>> shown;
std::atomic<bool> failureReported{false};
// True from the moment a redraw is scheduled until it starts, so several changes in between cost
// one redraw.
std::atomic<bool> redrawQueued{false};
// Main thread: the drawn dialog.
Ref<Vendors::VendorScreen> view;

// Puts the call and dialog number first and then the extra fields, in the order given. Without a
// data folder nothing is written and no error is logged. After a failed write, the exchange lets
// the first caller alone log it, even when threads race.
void Record(const char* call, const AndroidAlertDialog& dialog, ordered_json fields = ordered_json::object()) {
    ordered_json line{{"call", call}, {"dialog", dialog.Number()}};
    line.update(fields);
    const auto file = AndroidDevice::DataFile("alerts.jsonl");
    if (file.empty() || IO::JsonLines::Append(file, line.dump())) return;
    if (!failureReported.exchange(true)) Debug::LogError("The alert dialogs cannot be recorded in " + file.string());
}

ordered_json ShowFields(const AndroidAlertDialog::State& state) {
    ordered_json links = ordered_json::array();
    // A link is stored as a start and an end in the message, while substr wants a length: start 4
    // and end 9 give the 5 characters from position 4.
    for (const SpannedText::Span& link : state.message.links)
        links.push_back({{"label", state.message.text.substr(link.start, link.end - link.start)}, {"href", link.href}});
    ordered_json buttons = ordered_json::array();
    for (const auto& button : state.buttons) buttons.push_back({{"which", button.which}, {"label", button.label}});
    ordered_json fields{{"title", state.title}, {"message", state.message.text}, {"links", links}, {"buttons", buttons}};
    if (state.hasField) fields["field"] = {{"text", state.fieldText}, {"inputType", state.inputType}};
    fields["cancelable"] = state.cancelable;
    return fields;
}

std::shared_ptr<AndroidAlertDialog> Find(int number) {
    std::lock_guard lock(shownMutex);
    for (const auto& dialog : shown)
        if (dialog->Number() == number) return dialog;
    return nullptr;
}
}  // namespace

std::vector<AndroidAlertDialog::State> AndroidDialogs::Shown() {
    std::vector<std::shared_ptr<AndroidAlertDialog>> dialogs;
    {
        std::lock_guard lock(shownMutex);
        // Copying the pointers keeps the dialogs alive while their snapshots are taken outside the
        // lock, even if one is dismissed meanwhile.
        dialogs = shown;
    }
    std::vector<AndroidAlertDialog::State> states;
    for (const auto& dialog : dialogs) states.push_back(dialog->Snapshot());
    return states;
}

std::shared_ptr<AndroidAlertDialog> AndroidDialogs::Top() {
    std::lock_guard lock(shownMutex);
    return shown.empty() ? nullptr : shown.back();
}

// The result tells what was found when the button was looked up; the press itself runs later on
// the UI thread. The first button with the label decides, so if that one is disabled, a second
// button of the same label is not tried.
AndroidDialogs::PressResult AndroidDialogs::Press(std::string_view label) {
    const std::shared_ptr<AndroidAlertDialog> top = Top();
    if (!top) return PressResult::NoDialog;
    for (const auto& button : top->Snapshot().buttons) {
        if (button.label != label) continue;
        if (!button.enabled) return PressResult::Disabled;
        AndroidUiThread::Post([top, which = button.which] { top->Press(which); });
        return PressResult::Pressed;
    }
    return PressResult::NoSuchButton;
}

// The drawn view may be older than the stack, so a click on a dialog that has since gone is
// ignored.
void AndroidDialogs::Press(int dialog, int which) {
    if (const auto found = Find(dialog)) AndroidUiThread::Post([found, which] { found->Press(which); });
}

bool AndroidDialogs::Type(std::string_view text) {
    std::shared_ptr<AndroidAlertDialog> form;
    {
        std::lock_guard lock(shownMutex);
        // Searches from the back of the list, which is the top of the screen, so a form is found
        // even under a dialog without a field.
        const auto found = std::find_if(shown.rbegin(), shown.rend(), [](const auto& dialog) { return dialog->Field(); });
        if (found != shown.rend()) form = *found;
    }
    if (!form) return false;
    AndroidUiThread::Post([form, text = std::string(text)] { form->Field()->SetText(text); });
    return true;
}

bool AndroidDialogs::Back() {
    const std::shared_ptr<AndroidAlertDialog> top = Top();
    if (!top) return false;
    AndroidUiThread::Post([top] { top->Cancel(); });
    return true;
}

// Also clears the two flags: a redraw flag left set by the previous engine would keep Redraw from
// ever scheduling again.
void AndroidDialogs::Reset() {
    {
        std::lock_guard lock(shownMutex);
        shown.clear();
    }
    failureReported = false;
    redrawQueued = false;
    view.Reset();
}

std::filesystem::path AndroidDialogs::AlertsFilePath() { return AndroidDevice::DataFile("alerts.jsonl"); }

void AndroidDialogs::OnShown(std::shared_ptr<AndroidAlertDialog> dialog) {
    // Recorded before the push, because the pointer is moved into the list below and is empty
    // afterwards.
    Record("show", *dialog, ShowFields(dialog->Snapshot()));
    {
        std::lock_guard lock(shownMutex);
        shown.push_back(std::move(dialog));
    }
    Redraw();
}

void AndroidDialogs::OnDismissed(const AndroidAlertDialog& dialog) {
    {
        std::lock_guard lock(shownMutex);
        // Compares addresses. This may drop the list's last reference, so the caller must hold its
        // own: the dialog is still used for the record that follows.
        std::erase_if(shown, [&dialog](const auto& kept) { return kept.get() == &dialog; });
    }
    Record("dismiss", dialog);
    Redraw();
}

void AndroidDialogs::OnPressed(const AndroidAlertDialog& dialog, int which, std::string_view label) {
    Record("press", dialog, {{"which", which}, {"label", label}});
}

void AndroidDialogs::OnCancelled(const AndroidAlertDialog& dialog) { Record("cancel", dialog); }

void AndroidDialogs::OnFieldChanged(const AndroidAlertDialog& dialog) {
    if (dialog.Field()) Record("text", dialog, {{"text", dialog.Field()->Text()}});
    Redraw();
}

void AndroidDialogs::OnButtonEnabled(const AndroidAlertDialog& dialog, int which, bool enabled) {
    Record("enabled", dialog, {{"which", which}, {"enabled", enabled}});
    Redraw();
}

void AndroidDialogs::Redraw() {
    Engine* engine = Engine::TryInstance();
    // The engine is tested first so that, without one, the flag stays false; set with no task to
    // clear it, it would block later redraws.
    if (!engine || redrawQueued.exchange(true)) return;
    // Drawn on the main thread at the next Update, from the dialogs as they are then.
    engine->Continuations().Schedule(
        Loop::Phase::Update,
        [] {
            // Cleared before the stack is read, so a change that arrives during the drawing
            // schedules another pass instead of being lost. With no dialog left, the old view is
            // closed and none replaces it.
            redrawQueued = false;
            if (Vendors::VendorScreen* drawn = view.GetOrNull()) drawn->Close();
            view.Reset();
            if (const std::shared_ptr<AndroidAlertDialog> top = Top()) view = &AlertDialogView::Show(top->Snapshot());
        },
        0);
}

}  // namespace Platform
