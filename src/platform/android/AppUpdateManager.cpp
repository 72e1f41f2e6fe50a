/*
 * Answers the app's update check: the static create gives a manager, whose getAppUpdateInfo gives
 * a task that succeeds with an info object or fails. Nothing is stored here; the profile is read
 * at each check, so a changed profile shows in the next one.
 */
#include "platform/android/AppUpdateManager.h"

#include <cstdint>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/GmsTask.h"
#include "platform/android/PlayerActivity.h"

namespace Platform {

namespace {

std::shared_ptr<JavaInstance> MakeInfo(std::int32_t availability) {
    auto info = std::make_shared<JavaInstance>(std::string(AppUpdateManager::InfoClassName));
    // The value is captured by copy, so an info object keeps the answer of its own check.
    info->Members().AddMethod("updateAvailability", [availability](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(availability);
    });
    return info;
}

JavaValue GetAppUpdateInfo(const JavaArguments& args) {
    args.ExpectCount(0);
    const DeviceProfile& device = AndroidDevice::Profile();
    // Any text in updateCheckFailure selects the failing task, and updateAvailability is then not
    // read.
    std::shared_ptr<GmsTask> task = device.updateCheckFailure.empty()
                                        ? GmsTask::Succeeding(MakeInfo(device.updateAvailability))
                                        : GmsTask::Failing(device.updateCheckFailure);
    // The task is converted to its base pointer first, the form in which Java objects are passed
    // here.
    return JavaValue(std::shared_ptr<JavaInstance>(task));
}

JavaValue Create(const JavaArguments& args) {
    args.ExpectCount(1);
    PlayerActivity::ExpectContext(args, 0);
    auto manager = std::make_shared<JavaInstance>(std::string(AppUpdateManager::ClassName));
    manager->Members().AddMethod("getAppUpdateInfo", &GetAppUpdateInfo);
    return JavaValue(manager);
}

}  // namespace

std::shared_ptr<const JavaClass> AppUpdateManager::MakeFactoryClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(FactoryClassName));
    javaClass->Statics().AddMethod("create", &Create);
    return javaClass;
}

}  // namespace Platform
