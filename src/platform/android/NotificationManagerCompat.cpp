/*
 * Gives scripts a manager object from the static method from, a new one at each call once the
 * context is checked. The manager stores no answer: areNotificationsEnabled asks
 * NotificationCenter when it is called, so a manager kept for long still tells the present
 * permission.
 */
#include "platform/android/NotificationManagerCompat.h"

#include "platform/android/PlayerActivity.h"
#include "platform/android/notifications/NotificationCenter.h"

namespace Platform {

std::shared_ptr<const JavaClass> NotificationManagerCompat::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("from", [](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        auto manager = std::make_shared<JavaInstance>(std::string(ClassName));
        manager->Members().AddMethod("areNotificationsEnabled", [](const JavaArguments& call) {
            call.ExpectCount(0);
            // Only Allowed counts as enabled; any other status gives false.
            return JavaValue(Notifications::NotificationCenter::PermissionToPost() ==
                             Notifications::PermissionStatus::Allowed);
        });
        return JavaValue(std::shared_ptr<JavaInstance>(manager));
    });
    return javaClass;
}

}  // namespace Platform
