/*
 * Makes Java view objects whose methods write down each accepted call. The constructor takes a
 * number from a process-wide counter, and the methods it adds capture that number, so lines of
 * several views can be told apart. Every method checks its arguments first and then goes through
 * Record, so a call with the wrong arguments throws and leaves no line.
 */
#include "platform/android/CustomNativeView.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/PlayerActivity.h"
#include "platform/app/Debug.h"
#include "platform/io/JsonLines.h"

namespace Platform {

namespace {

std::atomic<int> viewsMade{0};
std::atomic<bool> failureReported{false};

void Record(int view, const char* call, nlohmann::ordered_json fields = nlohmann::ordered_json::object()) {
    nlohmann::ordered_json line{{"view", view}, {"call", call}};
    line.update(fields);
    const auto file = AndroidDevice::DataFile("native_views.jsonl");
    // An empty path means there is nowhere to record, and the call ends without a message. Below,
    // exchange gives the flag's old value, so if two threads fail at once only one of them reports
    // it.
    if (file.empty() || IO::JsonLines::Append(file, line.dump())) return;
    if (!failureReported.exchange(true)) Debug::LogError("The native views cannot be recorded in " + file.string());
}

void AddCall(JavaInstance& view, int number, const char* method, const char* call) {
    view.Members().AddMethod(method, [number, call](const JavaArguments& args) {
        args.ExpectCount(0);
        Record(number, call);
        return JavaValue(JavaNull{});
    });
}

}  // namespace

std::shared_ptr<const JavaClass> CustomNativeView::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->SetConstructor([](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        // One atomic step both counts and reads, so constructors on different threads cannot get
        // the same number.
        const int number = ++viewsMade;
        auto view = std::make_shared<JavaInstance>(std::string(ClassName));
        view->Members().AddMethod("createView", [number](const JavaArguments& call) {
            call.ExpectCount(1);
            Record(number, "create", {{"height", call.Get<std::int32_t>(0)}});
            return JavaValue(JavaNull{});
        });
        AddCall(*view, number, "destroyView", "destroy");
        AddCall(*view, number, "showView", "show");
        AddCall(*view, number, "hideView", "hide");
        return view;
    });
    return javaClass;
}

}  // namespace Platform
