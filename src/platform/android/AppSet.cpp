/*
 * Serves the App Set ID through a chain of objects: the static getClient gives a client, the
 * client gives a task, and a succeeding task carries an info object with the id and scope. The id
 * comes from DeviceAppSetId, which prefers the profile's and otherwise uses one kept in a file.
 */
#include "platform/android/AppSet.h"

#include <mutex>

#include "platform/android/AndroidDevice.h"
#include "platform/android/GmsTask.h"
#include "platform/android/PlayerActivity.h"
#include "platform/io/KeptValue.h"
#include "platform/lang/Guid.h"

namespace Platform {

namespace {

std::shared_ptr<JavaInstance> MakeInfo(std::string id) {
    auto info = std::make_shared<JavaInstance>(std::string(AppSet::InfoClassName));
    // The info object owns its id, so it goes on giving the same one if the profile changes later.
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

JavaValue GetAppSetIdInfo(const JavaArguments& args) {
    args.ExpectCount(0);
    const DeviceProfile& device = AndroidDevice::Profile();
    // Only the chosen branch runs, so a device set to fail neither makes nor stores an id.
    std::shared_ptr<GmsTask> task = device.appSetIdFailure.empty() ? GmsTask::Succeeding(MakeInfo(AppSet::DeviceAppSetId()))
                                                                   : GmsTask::Failing(device.appSetIdFailure);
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
    // Without the lock, two threads asking for the first time could each make an id and get
    // different answers.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    const std::filesystem::path file = AndroidDevice::DataFile("app_set_id");
    auto make = [] { return Guid::NewGuid().ToString(); };
    // With no file to keep it in, each call returns a new id.
    return file.empty() ? make() : IO::KeptValue::Get(file, make, "The App Set ID");
}

std::shared_ptr<const JavaClass> AppSet::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("getClient", &GetClient);
    return javaClass;
}

}  // namespace Platform
