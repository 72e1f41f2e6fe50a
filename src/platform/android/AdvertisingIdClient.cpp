/*
 * Offers Java-style code a static call that reports the advertising id and whether tracking is
 * limited. MakeClass registers GetAdvertisingIdInfo, which reads the device profile at each call
 * and either throws or packs its answer into an object from MakeInfo.
 */
#include "platform/android/AdvertisingIdClient.h"

#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/PlayerActivity.h"

namespace Platform {

namespace {

// Both answers are captured by value, so an info object keeps reporting what held when it was
// made, even if the profile changes later.
std::shared_ptr<JavaInstance> MakeInfo(bool limited, std::string id) {
    auto info = std::make_shared<JavaInstance>(std::string(AdvertisingIdClient::InfoClassName));
    info->Members().AddMethod("isLimitAdTrackingEnabled", [limited](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(limited);
    });
    info->Members().AddMethod("getId", [id = std::move(id)](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(id);
    });
    return info;
}

JavaValue GetAdvertisingIdInfo(const JavaArguments& args) {
    args.ExpectCount(1);
    PlayerActivity::ExpectContext(args, 0);
    const DeviceProfile& device = AndroidDevice::Profile();
    // Tested before anything else in the profile: a failure text wins over both the id and the
    // limit setting.
    if (!device.advertisingIdFailure.empty()) throw AndroidJavaException("java.io.IOException", device.advertisingIdFailure);
    // With limitAdTracking set, the profile's own id is never handed out, even if it has one.
    return JavaValue(MakeInfo(device.limitAdTracking,
                              device.limitAdTracking ? std::string(AdvertisingIdClient::LimitedId) : device.advertisingId));
}

}  // namespace

std::shared_ptr<const JavaClass> AdvertisingIdClient::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("getAdvertisingIdInfo", &GetAdvertisingIdInfo);
    return javaClass;
}

}  // namespace Platform
