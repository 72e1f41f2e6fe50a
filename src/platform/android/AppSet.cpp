#include "platform/android/AppSet.h"

#include <mutex>
#include <vector>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaProxy.h"
#include "platform/android/JavaThread.h"
#include "platform/android/PlayerActivity.h"
#include "platform/io/KeptValue.h"
#include "platform/lang/Guid.h"

namespace Platform {

namespace {

std::shared_ptr<JavaInstance> MakeInfo(std::string id) {
    auto info = std::make_shared<JavaInstance>(std::string(AppSet::InfoClassName));
    info->Members().AddMethod("getId", [id = std::move(id)](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(id);
    });
    info->Members().AddMethod("getScope", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(static_cast<std::int32_t>(AppSet::SCOPE_APP));
    });
    return info;
}

std::shared_ptr<JavaInstance> MakeException(std::string message) {
    auto exception = std::make_shared<JavaInstance>("java.lang.Exception");
    exception->Members().AddMethod("getMessage", [message = std::move(message)](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(message);
    });
    return exception;
}

// A task that completes once, on the Java thread, and tells each listener of its kind once.
class AppSetTask : public JavaInstance, public std::enable_shared_from_this<AppSetTask> {
public:
    AppSetTask() : JavaInstance(std::string(AppSet::TaskClassName)) {}

    void AddMethods() {
        std::weak_ptr<AppSetTask> weak = weak_from_this();
        Members().AddMethod("addOnSuccessListener", [weak](const JavaArguments& args) {
            return Listen(weak, args, AppSet::SuccessListener, true);
        });
        Members().AddMethod("addOnFailureListener", [weak](const JavaArguments& args) {
            return Listen(weak, args, AppSet::FailureListener, false);
        });
    }

    // Completes the task with the device's answer.
    void Complete(std::shared_ptr<JavaInstance> result, bool succeeded) {
        std::vector<std::shared_ptr<AndroidJavaProxy>> told;
        {
            std::lock_guard lock(_mutex);
            _result = std::move(result);
            _succeeded = succeeded;
            _completed = true;
            told = succeeded ? _onSuccess : _onFailure;
        }
        for (auto& listener : told) Tell(listener);
    }

private:
    static JavaValue Listen(const std::weak_ptr<AppSetTask>& weak, const JavaArguments& args,
                            std::string_view javaInterface, bool success) {
        args.ExpectCount(1);
        std::shared_ptr<AppSetTask> task = weak.lock();
        std::shared_ptr<AndroidJavaProxy> listener = AndroidJavaProxy::Expect(args, 0, javaInterface);
        bool now = false;
        {
            std::lock_guard lock(task->_mutex);
            (success ? task->_onSuccess : task->_onFailure).push_back(listener);
            now = task->_completed && task->_succeeded == success;
        }
        if (now) task->Tell(listener);
        return JavaValue(std::shared_ptr<JavaInstance>(task));
    }

    void Tell(const std::shared_ptr<AndroidJavaProxy>& listener) {
        std::lock_guard lock(_mutex);
        AndroidJavaProxy::Post(listener, _succeeded ? "onSuccess" : "onFailure", {JavaValue(_result)});
    }

    std::mutex _mutex;
    std::vector<std::shared_ptr<AndroidJavaProxy>> _onSuccess;
    std::vector<std::shared_ptr<AndroidJavaProxy>> _onFailure;
    std::shared_ptr<JavaInstance> _result;
    bool _succeeded = false;
    bool _completed = false;
};

JavaValue GetAppSetIdInfo(const JavaArguments& args) {
    args.ExpectCount(0);
    const DeviceProfile& device = AndroidDevice::Profile();
    auto task = std::make_shared<AppSetTask>();
    task->AddMethods();
    std::shared_ptr<JavaInstance> result;
    const bool succeeded = device.appSetIdFailure.empty();
    result = succeeded ? MakeInfo(AppSet::DeviceAppSetId()) : MakeException(device.appSetIdFailure);
    // Google Play services answer from their own thread, after the call has returned.
    JavaThread::Post([task, result, succeeded] { task->Complete(result, succeeded); });
    return JavaValue(std::shared_ptr<JavaInstance>(task));
}

JavaValue GetClient(const JavaArguments& args) {
    args.ExpectCount(1);
    PlayerActivity::ExpectContext(args, 0);
    auto client = std::make_shared<JavaInstance>(std::string(AppSet::ClientClassName));
    client->Members().AddMethod("getAppSetIdInfo", &GetAppSetIdInfo);
    return JavaValue(client);
}

}  // namespace

std::string AppSet::DeviceAppSetId() {
    const DeviceProfile& device = AndroidDevice::Profile();
    if (!device.appSetId.empty()) return device.appSetId;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const std::filesystem::path file = AndroidDevice::DataFile("app_set_id");
    auto make = [] { return Guid::NewGuid().ToString(); };
    return file.empty() ? make() : IO::KeptValue::Get(file, make, "The App Set ID");
}

std::shared_ptr<const JavaClass> AppSet::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("getClient", &GetClient);
    return javaClass;
}

}  // namespace Platform
