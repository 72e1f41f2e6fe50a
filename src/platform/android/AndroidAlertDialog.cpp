#include "platform/android/AndroidAlertDialog.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <mutex>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaArguments.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Debug.h"
#include "platform/io/JsonLines.h"

namespace Platform {

namespace {

struct Button {
    std::string label;
    std::shared_ptr<AndroidJavaProxy> listener;
};

// What a builder is told, and then the dialog it makes.
struct DialogState {
    std::string title;
    std::string text;
    std::vector<Button> buttons;
};

struct OnScreenDialog {
    std::shared_ptr<JavaInstance> dialog;
    std::shared_ptr<const DialogState> state;
};

std::mutex screenMutex;
std::vector<OnScreenDialog> screen;
std::atomic<bool> failureReported{false};

void Record(const DialogState& state) {
    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    for (const Button& button : state.buttons) buttons.push_back(button.label);
    const nlohmann::ordered_json line{{"title", state.title}, {"text", state.text}, {"buttons", std::move(buttons)}};
    const auto file = AndroidDevice::DataFile("alerts.jsonl");
    if (file.empty() || IO::JsonLines::Append(file, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)))
        return;
    if (!failureReported.exchange(true)) Debug::LogError("The device cannot record its alerts in " + file.string());
}

std::shared_ptr<JavaInstance> MakeDialog(std::shared_ptr<const DialogState> state) {
    auto dialog = std::make_shared<JavaInstance>(std::string(AndroidAlertDialog::DialogClassName));
    dialog->Members().AddMethod("setCanceledOnTouchOutside", [](const JavaArguments& args) {
        args.ExpectCount(1);
        args.Get<bool>(0);
        return JavaValue(JavaNull{});
    });
    std::weak_ptr<JavaInstance> self = dialog;
    dialog->Members().AddMethod("show", [state, self](const JavaArguments& args) {
        args.ExpectCount(0);
        Record(*state);
        std::lock_guard lock(screenMutex);
        screen.push_back({self.lock(), state});
        return JavaValue(JavaNull{});
    });
    return dialog;
}

std::shared_ptr<JavaInstance> MakeBuilder() {
    auto builder = std::make_shared<JavaInstance>(std::string(AndroidAlertDialog::BuilderClassName));
    auto state = std::make_shared<DialogState>();
    std::weak_ptr<JavaInstance> self = builder;
    auto text = [state, self](std::string DialogState::*field) {
        return [state, self, field](const JavaArguments& args) {
            args.ExpectCount(1);
            (*state).*field = args.IsNull(0) ? std::string() : args.Get<std::string>(0);
            return JavaValue(self.lock());
        };
    };
    builder->Members().AddMethod("setTitle", text(&DialogState::title));
    builder->Members().AddMethod("setMessage", text(&DialogState::text));
    builder->Members().AddMethod("setPositiveButton", [state, self](const JavaArguments& args) {
        args.ExpectCount(2);
        std::shared_ptr<AndroidJavaProxy> listener;
        if (!args.IsNull(1)) listener = AndroidJavaProxy::Expect(args, 1, AndroidAlertDialog::ClickListenerInterface);
        state->buttons.push_back({args.Get<std::string>(0), std::move(listener)});
        return JavaValue(self.lock());
    });
    builder->Members().AddMethod("create", [state](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(MakeDialog(std::make_shared<const DialogState>(*state)));
    });
    return builder;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::shared_ptr<const JavaClass> AndroidAlertDialog::MakeBuilderClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(BuilderClassName));
    javaClass->SetConstructor([](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        return MakeBuilder();
    });
    return javaClass;
}

std::shared_ptr<const JavaClass> AndroidAlertDialog::MakeHtmlClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(HtmlClassName));
    javaClass->Statics().AddMethod("fromHtml", [](const JavaArguments& args) {
        args.ExpectCount(2);
        args.Get<std::int32_t>(1);
        return JavaValue(TextOfHtml(args.IsNull(0) ? std::string_view() : std::string_view(args.Get<std::string>(0))));
    });
    return javaClass;
}

std::string AndroidAlertDialog::TextOfHtml(std::string_view html) {
    std::string text;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] != '<') {
            text += html[i];
            continue;
        }
        const std::size_t end = html.find('>', i);
        if (end == std::string_view::npos) {
            text.append(html.substr(i));
            break;
        }
        const std::string_view tag = html.substr(i + 1, end - i - 1);
        if (tag.rfind("br", 0) == 0 || tag.rfind("BR", 0) == 0) text += '\n';
        i = end;
    }
    ReplaceAll(text, "&lt;", "<");
    ReplaceAll(text, "&gt;", ">");
    ReplaceAll(text, "&quot;", "\"");
    ReplaceAll(text, "&#39;", "'");
    ReplaceAll(text, "&amp;", "&");
    return text;
}

std::vector<AndroidAlertDialog::Shown> AndroidAlertDialog::OnScreen() {
    std::lock_guard lock(screenMutex);
    std::vector<Shown> shown;
    for (const OnScreenDialog& dialog : screen) {
        Shown entry{dialog.state->title, dialog.state->text, {}};
        for (const Button& button : dialog.state->buttons) entry.buttons.push_back(button.label);
        shown.push_back(std::move(entry));
    }
    return shown;
}

bool AndroidAlertDialog::Press(std::string_view label) {
    std::shared_ptr<JavaInstance> dialog;
    std::shared_ptr<AndroidJavaProxy> listener;
    {
        std::lock_guard lock(screenMutex);
        for (std::size_t i = screen.size(); i-- > 0 && !dialog;) {
            for (const Button& button : screen[i].state->buttons) {
                if (button.label != label) continue;
                dialog = screen[i].dialog;
                listener = button.listener;
                break;
            }
            if (dialog) screen.erase(screen.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (!dialog) return false;
    if (listener) AndroidJavaProxy::Post(listener, "onClick", {JavaValue(dialog), JavaValue(PositiveButton)});
    return true;
}

void AndroidAlertDialog::Reset() {
    std::lock_guard lock(screenMutex);
    screen.clear();
    failureReported = false;
}

}  // namespace Platform
