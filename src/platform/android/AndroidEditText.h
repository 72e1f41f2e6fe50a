#pragma once
// "android.widget.EditText" of the simulated device: a one-line text field, made on the UI thread
// with a context. setInputType(int) and getInputType(), setText(CharSequence), getText() (an
// "android.text.SpannableStringBuilder" whose toString() and length() read the field's text as it
// is then), addTextChangedListener and removeTextChangedListener of "android.text.TextWatcher"
// proxies. Every setText tells each watcher, in the order added and on the calling thread (the UI
// thread): beforeTextChanged(text, 0, old length, new length), onTextChanged(text, 0, old length,
// new length), afterTextChanged(the editable); a watcher that throws stops setText there, as on a
// device. Views may be touched on the UI thread only (AndroidUiThread::Expect).

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidJavaProxy;

class AndroidEditText : public JavaInstance, public std::enable_shared_from_this<AndroidEditText> {
public:
    static constexpr std::string_view ClassName = "android.widget.EditText";
    static constexpr std::string_view EditableClassName = "android.text.SpannableStringBuilder";
    static constexpr std::string_view WatcherInterface = "android.text.TextWatcher";

    static std::shared_ptr<const JavaClass> MakeClass();

    AndroidEditText();

    std::string Text() const;
    int InputType() const;
    // UI thread: replaces the text and tells the watchers.
    void SetText(std::string text);
    // Runs after each change of the text or of its input type (the dialog showing it redraws).
    void SetChangedHandler(std::function<void()> changed);

private:
    mutable std::mutex _mutex;
    std::string _text;
    int _inputType = 1;
    std::vector<std::shared_ptr<AndroidJavaProxy>> _watchers;
    std::function<void()> _changed;
};

}  // namespace Platform
