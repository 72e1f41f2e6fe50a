/*
 * Holds the text, input type and watchers of one field, and carries each change of text through to
 * those who follow it. Java calls and a person's typing meet in SetText, which notifies the
 * watchers around the store and then runs the handler set by the dialog. The state sits behind one
 * mutex, which is released before watchers or the handler run, because they may call back into the
 * field.
 */
#include "platform/android/AndroidEditText.h"

#include <algorithm>
#include <cstdint>

#include "platform/android/AndroidHtml.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/android/PlayerActivity.h"
#include "platform/lang/Utf16.h"

namespace Platform {

namespace {

// The field's editable text: it reads the field when asked.
std::shared_ptr<JavaInstance> MakeEditable(std::weak_ptr<AndroidEditText> field) {
    auto editable = std::make_shared<JavaInstance>(std::string(AndroidEditText::EditableClassName));
    auto text = [field] {
        // The weak pointer keeps an editable held by Java from keeping the field alive; once the
        // field is gone, the text reads as empty and its length as 0.
        const std::shared_ptr<AndroidEditText> kept = field.lock();
        return kept ? kept->Text() : std::string();
    };
    editable->Members().AddMethod("toString", [text](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(text());
    });
    editable->Members().AddMethod("length", [text](const JavaArguments& args) {
        args.ExpectCount(0);
        // Java counts string length in UTF-16 units, not bytes, so a character outside the basic
        // plane counts as 2.
        return JavaValue(static_cast<std::int32_t>(Utf16::Length(text())));
    });
    return editable;
}

}  // namespace

std::shared_ptr<const JavaClass> AndroidEditText::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->SetConstructor([](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        AndroidUiThread::Expect("new EditText");
        return std::shared_ptr<JavaInstance>(std::make_shared<AndroidEditText>());
    });
    return javaClass;
}

AndroidEditText::AndroidEditText() : JavaInstance(std::string(ClassName)) {
    Members().AddMethod("setInputType", [this](const JavaArguments& args) {
        args.ExpectCount(1);
        AndroidUiThread::Expect("EditText.setInputType");
        std::function<void()> changed;
        {
            std::lock_guard lock(_mutex);
            _inputType = args.Get<std::int32_t>(0);
            // The handler is copied under the lock and called after it. Called inside, a handler
            // that reads the field would wait on the mutex its own thread holds.
            changed = _changed;
        }
        if (changed) changed();
        return JavaValue(JavaNull{});
    });
    Members().AddMethod("getInputType", [this](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(static_cast<std::int32_t>(InputType()));
    });
    Members().AddMethod("setText", [this](const JavaArguments& args) {
        args.ExpectCount(1);
        AndroidUiThread::Expect("EditText.setText");
        // Takes the plain text of the argument; styling and links are not kept by the field.
        SetText(AndroidHtml::ToSpanned(args.At(0)).text);
        return JavaValue(JavaNull{});
    });
    Members().AddMethod("getText", [this](const JavaArguments& args) {
        args.ExpectCount(0);
        // The weak pointer is taken when the method is called, not in the constructor, where it
        // would still be empty. The field must therefore be owned by a shared_ptr.
        return JavaValue(MakeEditable(weak_from_this()));
    });
    Members().AddMethod("addTextChangedListener", [this](const JavaArguments& args) {
        args.ExpectCount(1);
        std::shared_ptr<AndroidJavaProxy> watcher = AndroidJavaProxy::Expect(args, 0, WatcherInterface);
        std::lock_guard lock(_mutex);
        _watchers.push_back(std::move(watcher));
        return JavaValue(JavaNull{});
    });
    Members().AddMethod("removeTextChangedListener", [this](const JavaArguments& args) {
        args.ExpectCount(1);
        std::shared_ptr<AndroidJavaProxy> watcher = AndroidJavaProxy::Expect(args, 0, WatcherInterface);
        std::lock_guard lock(_mutex);
        // Matches by pointer and removes one entry, so a watcher added twice stays registered
        // once. An unknown watcher is ignored.
        const auto found = std::find(_watchers.begin(), _watchers.end(), watcher);
        if (found != _watchers.end()) _watchers.erase(found);
        return JavaValue(JavaNull{});
    });
}

std::string AndroidEditText::Text() const {
    std::lock_guard lock(_mutex);
    return _text;
}

int AndroidEditText::InputType() const {
    std::lock_guard lock(_mutex);
    return _inputType;
}

void AndroidEditText::SetChangedHandler(std::function<void()> changed) {
    std::lock_guard lock(_mutex);
    _changed = std::move(changed);
}

// Treats every call as a replacement of the whole text, even when the text is the same. Going from
// "ab" to "abcd" reports start 0, before 2 and after 4.
void AndroidEditText::SetText(std::string text) {
    std::vector<std::shared_ptr<AndroidJavaProxy>> watchers;
    std::function<void()> changed;
    std::int32_t before = 0;
    {
        std::lock_guard lock(_mutex);
        before = static_cast<std::int32_t>(Utf16::Length(_text));
        // The watchers are copied, so one that adds or removes a watcher during the calls changes
        // the next SetText, not this one.
        watchers = _watchers;
        changed = _changed;
    }
    const auto after = static_cast<std::int32_t>(Utf16::Length(text));
    for (const auto& watcher : watchers) {
        const std::vector<JavaValue> values{JavaValue(text), JavaValue(0), JavaValue(before), JavaValue(after)};
        watcher->Invoke("beforeTextChanged", JavaArguments("beforeTextChanged", values));
    }
    {
        std::lock_guard lock(_mutex);
        // Stored between the two rounds of calls: getText still gives the old text in
        // beforeTextChanged and the new one in onTextChanged. An exception from the first round
        // leaves the old text in place.
        _text = text;
    }
    for (const auto& watcher : watchers) {
        const std::vector<JavaValue> values{JavaValue(text), JavaValue(0), JavaValue(before), JavaValue(after)};
        watcher->Invoke("onTextChanged", JavaArguments("onTextChanged", values));
    }
    if (changed) changed();
    // The editable reads the field live, so if one watcher sets the text again here, the watchers
    // after it see that newer text.
    const JavaValue editable = MakeEditable(weak_from_this());
    for (const auto& watcher : watchers) {
        const std::vector<JavaValue> values{editable};
        watcher->Invoke("afterTextChanged", JavaArguments("afterTextChanged", values));
    }
}

}  // namespace Platform
