#include "sdk/core/tools/NativePopupAndroid.h"

#include <exception>
#include <functional>
#include <memory>

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidJavaProxy.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/Log.h"

namespace Velmo::Ostrel::Tools {

namespace {

// A task for the UI thread.
class UiTask : public Platform::AndroidJavaProxy {
public:
    explicit UiTask(std::function<void()> work) : AndroidJavaProxy("java.lang.Runnable"), _work(std::move(work)) {}
    Platform::JavaValue Invoke(std::string_view method, const Platform::JavaArguments& args) override {
        if (method != "run") return AndroidJavaProxy::Invoke(method, args);
        _work();
        return Platform::JavaNull{};
    }

private:
    std::function<void()> _work;
};

class ClickListener : public Platform::AndroidJavaProxy {
public:
    ClickListener() : AndroidJavaProxy("android.content.DialogInterface$OnClickListener") {}
    Platform::JavaValue Invoke(std::string_view method, const Platform::JavaArguments& args) override {
        if (method != "onClick") return AndroidJavaProxy::Invoke(method, args);
        args.ExpectCount(2);
        NativePopupAndroid::OnPopupClosed(args.Get<std::int32_t>(1));
        return Platform::JavaNull{};
    }
};

// On the UI thread, with the activity the main thread found.
void BuildAndShow(const Platform::JavaValue& activity, const std::string& title, const std::string& description,
                  const std::string& label) {
    try {
        const std::string message = Platform::AndroidJavaClass("android.text.Html").CallStatic<std::string>("fromHtml", description, 0);
        const Platform::AndroidJavaObject builder("android.app.AlertDialog$Builder", activity);
        builder.Call<Platform::AndroidJavaObject>("setTitle", title);
        builder.Call<Platform::AndroidJavaObject>("setMessage", message);
        builder.Call<Platform::AndroidJavaObject>("setPositiveButton", label, std::make_shared<ClickListener>());
        const auto dialog = builder.Call<Platform::AndroidJavaObject>("create");
        dialog.Call("setCanceledOnTouchOutside", false);
        dialog.Call("show");
    } catch (const std::exception& e) {
        Core::Log::Error("NATIVE", std::string("The native alert cannot be shown: ") + e.what());
    }
}

}  // namespace

void NativePopupAndroid::Show(const std::string& title, const std::string& description, const NativeButton& button) {
    SetActionPack(button.action, nullptr, nullptr);
    try {
        const Platform::AndroidJavaObject& activity = Android::NativeBridgeAndroid::CurrentActivity();
        activity.Call("runOnUiThread", std::make_shared<UiTask>([activity = activity.ToJavaValue(), title, description,
                                                                label = button.label] {
                          BuildAndShow(activity, title, description, label);
                      }));
    } catch (const std::exception& e) {
        Core::Log::Error("NATIVE", std::string("The native alert cannot be shown: ") + e.what());
    }
}

void NativePopupAndroid::OnPopupClosed(int buttonCode) { InvokeActionPack(static_cast<MessageState>(~buttonCode)); }

}  // namespace Velmo::Ostrel::Tools
