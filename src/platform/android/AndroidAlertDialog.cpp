/*
 * Implements the dialog builder and the dialog as Java-style objects whose methods are registered
 * by name. The builder gathers a Content, and create copies it into a new dialog. Show, Press,
 * Cancel and Dismiss then move the dialog through its life and report each step to AndroidDialogs.
 * The mutex guards the content, the showing flag and the button views; these four release it
 * before they call out, because it is not recursive and the code they call may come back into the
 * dialog.
 */
#include "platform/android/AndroidAlertDialog.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/android/AndroidDialogs.h"
#include "platform/android/AndroidEditText.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/android/PlayerActivity.h"

namespace Platform {

namespace {

// Incremented before use, so the first dialog gets number 1 and no two dialogs made in the process
// get the same one until the counter wraps.
std::atomic<int> dialogsMade{0};

// The builder: each setter keeps its part and returns the builder, as Java's do.
class BuilderInstance : public JavaInstance, public std::enable_shared_from_this<BuilderInstance> {
public:
    // The lambdas may hold a bare this because they live in the instance's own member table. The
    // constructor must not call shared_from_this itself; Setter does so only when a method is
    // invoked, by which time a shared_ptr owns the builder.
    BuilderInstance() : JavaInstance(std::string(AndroidAlertDialog::BuilderClassName)) {
        // A title keeps only the plain text, while the message below keeps its styling.
        Setter("setTitle", 1, [this](const JavaArguments& args) { _content.title = AndroidHtml::ToSpanned(args.At(0)).text; });
        Setter("setMessage", 1, [this](const JavaArguments& args) { _content.message = AndroidHtml::ToSpanned(args.At(0)); });
        Setter("setView", 1, [this](const JavaArguments& args) {
            // A null view takes an earlier field away again.
            if (args.IsNull(0)) {
                _content.field.reset();
                return;
            }
            auto field = std::dynamic_pointer_cast<AndroidEditText>(args.Get<std::shared_ptr<JavaInstance>>(0));
            if (!field)
                throw AndroidJavaException("java.lang.IllegalArgumentException",
                                           "setView: the device shows text fields only");
            _content.field = std::move(field);
        });
        Setter("setCancelable", 1, [this](const JavaArguments& args) { _content.cancelable = args.Get<bool>(0); });
        AddButtonSetter("setPositiveButton", AndroidAlertDialog::BUTTON_POSITIVE);
        AddButtonSetter("setNegativeButton", AndroidAlertDialog::BUTTON_NEGATIVE);
        AddButtonSetter("setNeutralButton", AndroidAlertDialog::BUTTON_NEUTRAL);
        Members().AddMethod("create", [this](const JavaArguments& args) {
            args.ExpectCount(0);
            AndroidUiThread::Expect("AlertDialog.Builder.create");
            // The dialog receives a copy of the content, so later setter calls leave it as it was.
            // The text field and the listeners are shared pointers, though: two dialogs from one
            // builder share them.
            return JavaValue(std::shared_ptr<JavaInstance>(
                std::make_shared<AndroidAlertDialog>(++dialogsMade, _content)));
        });
    }

private:
    // Wraps a setter's own work with the argument count check and the returned builder. If apply
    // throws, the caller gets the exception and no builder.
    template <typename Apply>
    void Setter(const char* name, std::size_t count, Apply apply) {
        Members().AddMethod(name, [this, count, apply](const JavaArguments& args) {
            args.ExpectCount(count);
            apply(args);
            return JavaValue(std::shared_ptr<JavaInstance>(shared_from_this()));
        });
    }

    void AddButtonSetter(const char* name, int which) {
        Setter(name, 2, [this, which](const JavaArguments& args) {
            AndroidAlertDialog::Button button;
            button.which = which;
            button.label = AndroidHtml::ToSpanned(args.At(0)).text;
            // A null listener stays empty, and a press then just closes the dialog.
            if (!args.IsNull(1))
                button.listener = AndroidJavaProxy::Expect(args, 1, AndroidAlertDialog::ClickListenerInterface);
            auto& buttons = _content.buttons;
            // A dialog has at most one button per which: a second setPositiveButton replaces the
            // first. The new button is complete before the old one is erased, so an exception
            // while reading the arguments leaves the old one in place.
            buttons.erase(std::remove_if(buttons.begin(), buttons.end(),
                                         [which](const AndroidAlertDialog::Button& b) { return b.which == which; }),
                          buttons.end());
            buttons.push_back(std::move(button));
        });
    }

    AndroidAlertDialog::Content _content;
};

}  // namespace

std::shared_ptr<const JavaClass> AndroidAlertDialog::MakeBuilderClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(BuilderClassName));
    javaClass->SetConstructor([](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        AndroidUiThread::Expect("new AlertDialog.Builder");
        return std::shared_ptr<JavaInstance>(std::make_shared<BuilderInstance>());
    });
    return javaClass;
}

// _field is initialised from _content, not from the moved-from parameter. This needs _content to
// stay declared before _field in the class. As _field is const, it can be read without the mutex.
AndroidAlertDialog::AndroidAlertDialog(int number, Content content)
    : JavaInstance(std::string(ClassName)), _number(number), _content(std::move(content)), _field(_content.field) {
    Members().AddMethod("setCanceledOnTouchOutside", [](const JavaArguments& args) {
        // Nothing on the device's screen lies outside a dialog's reach but the backdrop, which
        // never cancels it.
        args.ExpectCount(1);
        args.Get<bool>(0);
        return JavaValue(JavaNull{});
    });
    Members().AddMethod("setCancelable", [this](const JavaArguments& args) {
        args.ExpectCount(1);
        std::lock_guard lock(_mutex);
        _content.cancelable = args.Get<bool>(0);
        return JavaValue(JavaNull{});
    });
    Members().AddMethod("show", [this](const JavaArguments& args) {
        args.ExpectCount(0);
        AndroidUiThread::Expect("AlertDialog.show");
        Show();
        return JavaValue(JavaNull{});
    });
    Members().AddMethod("dismiss", [this](const JavaArguments& args) {
        args.ExpectCount(0);
        Dismiss();
        return JavaValue(JavaNull{});
    });
    Members().AddMethod("isShowing", [this](const JavaArguments& args) {
        args.ExpectCount(0);
        std::lock_guard lock(_mutex);
        return JavaValue(_showing);
    });
    Members().AddMethod("getButton", [this](const JavaArguments& args) {
        args.ExpectCount(1);
        return ButtonView(args.Get<std::int32_t>(0));
    });
}

AndroidAlertDialog::State AndroidAlertDialog::Snapshot() const {
    std::lock_guard lock(_mutex);
    State state;
    state.number = _number;
    state.title = _content.title;
    state.message = _content.message;
    for (const Button& button : _content.buttons) state.buttons.push_back({button.which, button.label, nullptr, button.enabled});
    state.hasField = _field != nullptr;
    if (_field) {
        // Read from the field at this moment, so the snapshot holds the text as it stands now, not
        // as it was when the dialog was built.
        state.fieldText = _field->Text();
        state.inputType = _field->InputType();
    }
    state.cancelable = _content.cancelable;
    return state;
}

bool AndroidAlertDialog::Cancelable() const {
    std::lock_guard lock(_mutex);
    return _content.cancelable;
}

void AndroidAlertDialog::Show() {
    {
        std::lock_guard lock(_mutex);
        // Showing a dialog that is already up does nothing, so OnShown runs once per showing.
        if (_showing) return;
        _showing = true;
    }
    if (_field) {
        // The dialog owns the field and the field owns this handler, so a strong pointer here
        // would form a cycle and neither would be freed.
        std::weak_ptr<AndroidAlertDialog> self = weak_from_this();
        _field->SetChangedHandler([self] {
            if (const auto dialog = self.lock()) AndroidDialogs::OnFieldChanged(*dialog);
        });
    }
    AndroidDialogs::OnShown(shared_from_this());
}

void AndroidAlertDialog::Dismiss() {
    {
        std::lock_guard lock(_mutex);
        // The flag is tested and cleared under one lock, so of several callers only one reports
        // the dismissal. Press relies on this when its listener has already dismissed the dialog.
        if (!_showing) return;
        _showing = false;
    }
    AndroidDialogs::OnDismissed(*this);
}

// Returns the same view object for repeated calls with one which, and null once the dialog is
// dismissed as well as before it is shown.
JavaValue AndroidAlertDialog::ButtonView(int which) {
    std::lock_guard lock(_mutex);
    const auto found = std::find_if(_content.buttons.begin(), _content.buttons.end(),
                                    [which](const Button& button) { return button.which == which; });
    // A dialog lays its buttons out when it is first shown.
    if (!_showing || found == _content.buttons.end()) return JavaNull{};
    for (const auto& [viewWhich, view] : _buttonViews)
        if (viewWhich == which) return std::shared_ptr<JavaInstance>(view);
    auto view = std::make_shared<JavaInstance>(std::string(ButtonClassName));
    // The dialog keeps its views, so their methods hold it weakly for the same reason as the
    // field's handler. A view kept by the app after the dialog is freed ignores setEnabled and
    // reports itself disabled.
    std::weak_ptr<AndroidAlertDialog> self = weak_from_this();
    view->Members().AddMethod("setEnabled", [self, which](const JavaArguments& args) {
        args.ExpectCount(1);
        AndroidUiThread::Expect("Button.setEnabled");
        if (const auto dialog = self.lock()) dialog->SetEnabled(which, args.Get<bool>(0));
        return JavaValue(JavaNull{});
    });
    view->Members().AddMethod("isEnabled", [self, which](const JavaArguments& args) {
        args.ExpectCount(0);
        const auto dialog = self.lock();
        if (!dialog) return JavaValue(false);
        // Snapshot takes the mutex, which is fine here: this lambda runs when the app calls
        // isEnabled, after ButtonView has released it.
        for (const Button& button : dialog->Snapshot().buttons)
            if (button.which == which) return JavaValue(button.enabled);
        return JavaValue(false);
    });
    // The label is copied when the view is made, so getText works without the dialog.
    view->Members().AddMethod("getText", [label = found->label](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(label);
    });
    _buttonViews.emplace_back(which, view);
    return std::shared_ptr<JavaInstance>(view);
}

void AndroidAlertDialog::SetEnabled(int which, bool enabled) {
    {
        std::lock_guard lock(_mutex);
        for (Button& button : _content.buttons)
            if (button.which == which) button.enabled = enabled;
    }
    // Reported after the lock is released, with the new value already in place for a reader that
    // takes a snapshot.
    AndroidDialogs::OnButtonEnabled(*this, which, enabled);
}

// Ignores a press on a dialog that is not showing, on a button it does not have and on a disabled
// one.
void AndroidAlertDialog::Press(int which) {
    std::shared_ptr<AndroidJavaProxy> listener;
    std::string label;
    {
        std::lock_guard lock(_mutex);
        if (!_showing) return;
        const auto found = std::find_if(_content.buttons.begin(), _content.buttons.end(),
                                        [which](const Button& button) { return button.which == which; });
        if (found == _content.buttons.end() || !found->enabled) return;
        // Copied out so that onClick can run without the lock; a listener that calls isShowing or
        // dismiss would otherwise block on the mutex.
        listener = found->listener;
        label = found->label;
    }
    AndroidDialogs::OnPressed(*this, which, label);
    // The dialog goes whatever the listener does.
    struct DismissAfter {
        AndroidAlertDialog& dialog;
        // A destructor does this so that the dialog also closes when onClick throws. During
        // onClick it still counts as showing.
        ~DismissAfter() { dialog.Dismiss(); }
    } dismissAfter{*this};
    if (listener) {
        // The values have a name of their own so that they outlive the call that receives them.
        const std::vector<JavaValue> values{JavaValue(std::shared_ptr<JavaInstance>(shared_from_this())),
                                            JavaValue(static_cast<std::int32_t>(which))};
        listener->Invoke("onClick", JavaArguments("onClick", values));
    }
}

void AndroidAlertDialog::Cancel() {
    // Cancelable takes the mutex itself, so it has to be called before the block that locks it.
    if (!Cancelable()) return;
    {
        std::lock_guard lock(_mutex);
        if (!_showing) return;
    }
    // The cancel is reported ahead of the dismissal that Dismiss reports, and no button listener
    // is called.
    AndroidDialogs::OnCancelled(*this);
    Dismiss();
}

}  // namespace Platform
