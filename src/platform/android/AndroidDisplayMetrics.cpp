/*
 * Makes metrics objects for Java and fills them with the device's figures. An object starts with
 * zeros when Java constructs it, or with given values through Make, and Fill can overwrite it
 * later. Current combines the profile with the live screen size, and its result is a plain copy
 * that does not follow later changes.
 */
#include "platform/android/AndroidDisplayMetrics.h"

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/render/Screen.h"

namespace Platform {

namespace {

// A metrics object with its own values; its fields read them under its lock.
class MetricsInstance : public JavaInstance {
public:
    // The fields are getters that run at each read, so they show what the last Write stored. They
    // capture this, which is sound because they belong to the same object.
    MetricsInstance() : JavaInstance(std::string(AndroidDisplayMetrics::ClassName)) {
        Members().AddField("xdpi", [this] { return JavaValue(Read().xdpi); });
        Members().AddField("ydpi", [this] { return JavaValue(Read().ydpi); });
        Members().AddField("widthPixels", [this] { return JavaValue(std::int32_t{Read().widthPixels}); });
        Members().AddField("heightPixels", [this] { return JavaValue(std::int32_t{Read().heightPixels}); });
        Members().AddField("densityDpi", [this] { return JavaValue(std::int32_t{Read().densityDpi}); });
    }

    AndroidDisplayMetrics::Values Read() const {
        std::lock_guard lock(_mutex);
        return _values;
    }
    void Write(const AndroidDisplayMetrics::Values& values) {
        std::lock_guard lock(_mutex);
        // Replaces all five values in one step under the lock, so a Read on another thread gets
        // the old set or the new one, not a mix.
        _values = values;
    }

private:
    mutable std::mutex _mutex;
    AndroidDisplayMetrics::Values _values;
};

}  // namespace

std::shared_ptr<const JavaClass> AndroidDisplayMetrics::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->SetConstructor([](const JavaArguments& args) -> std::shared_ptr<JavaInstance> {
        args.ExpectCount(0);
        return std::make_shared<MetricsInstance>();
    });
    javaClass->Statics().AddField("DENSITY_DEVICE_STABLE", [] {
        return JavaValue(std::int32_t{AndroidDevice::Profile().stableDensityDpi});
    });
    return javaClass;
}

std::shared_ptr<JavaInstance> AndroidDisplayMetrics::Make(const Values& values) {
    auto metrics = std::make_shared<MetricsInstance>();
    metrics->Write(values);
    return metrics;
}

AndroidDisplayMetrics::Values AndroidDisplayMetrics::Current() {
    const DeviceProfile& device = AndroidDevice::Profile();
    // Filled by position, so the order must match the struct: swapping two of the ints would still
    // compile. Width and height come from the screen, not from the profile.
    return {device.xdpi, device.ydpi, Screen::Width(), Screen::Height(), device.densityDpi};
}

void AndroidDisplayMetrics::Fill(const std::shared_ptr<JavaInstance>& metrics, const Values& values) {
    // The cast tells a metrics object by its C++ type, not by its class name. A null pointer fails
    // it too and takes the same exception path.
    auto* target = dynamic_cast<MetricsInstance*>(metrics.get());
    if (!target)
        throw AndroidJavaException("java.lang.IllegalArgumentException",
                                   "not a " + std::string(ClassName) + ": " + JavaTypeName(JavaValue(metrics)));
    target->Write(values);
}

}  // namespace Platform
