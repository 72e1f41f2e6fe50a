/*
 * Turns the machine's battery entries into the answers an app gets from Java, by two routes:
 * integer properties of the manager, and integer extras of an intent handed out when a null
 * receiver is registered. Both routes ask AndroidPowerSupply again at each call and share the
 * narrowing to 32 bits. They differ when a reading is missing: a property answers a fixed marker
 * value, an extra answers the caller's own default.
 */
#include "platform/android/AndroidBatteryManager.h"

#include <limits>
#include <optional>
#include <string>

#include "platform/android/AndroidIntentFilter.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/AndroidPowerSupply.h"

namespace Platform {

namespace {

// The smallest int is reserved to mean "no value", so a real reading must not come out as this
// number by accident.
constexpr std::int32_t NoReading = std::numeric_limits<std::int32_t>::min();

// Fits a 64-bit reading into a Java int. Too large a value is held at the top, so 5000000000
// becomes 2147483647, while the smallest int and anything below it become NoReading.
std::int32_t Narrow(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() + 1LL) return NoReading;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

// An empty result means an unknown name or an entry that could not be read; the caller puts its
// default in its place.
std::optional<std::int32_t> Extra(std::string_view name) {
    if (name == "voltage") {
        const std::optional<std::int64_t> microvolts = AndroidPowerSupply::ReadInteger("voltage_now");
        // Divides before narrowing, so the range check sees millivolts: 3850000 microvolts become
        // 3850. The division drops the remainder, so 3999999 gives 3999.
        if (microvolts) return Narrow(*microvolts / 1000);
    } else if (name == "status") {
        const std::optional<std::string> status = AndroidPowerSupply::ReadEntry("status");
        if (status) return AndroidPowerSupply::StatusCode(*status);
    } else if (name == "temperature") {
        const std::optional<std::int64_t> tenths = AndroidPowerSupply::ReadInteger("temp");
        if (tenths) return Narrow(*tenths);
    } else if (name == "level") {
        const std::optional<std::int64_t> capacity = AndroidPowerSupply::ReadInteger("capacity");
        if (capacity) return Narrow(*capacity);
    }
    return std::nullopt;
}

// The intent holds no readings of its own, so one that an app keeps goes on asking for current
// values.
std::shared_ptr<JavaInstance> MakeBatteryIntent() {
    auto intent = std::make_shared<JavaInstance>("android.content.Intent");
    intent->Members().AddMethod("getAction", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(std::string(AndroidBatteryManager::ActionBatteryChanged));
    });
    intent->Members().AddMethod("getIntExtra", [](const JavaArguments& args) {
        args.ExpectCount(2);
        const std::int32_t fallback = args.Get<std::int32_t>(1);
        // A null name matches no extra, and is caught here before argument 0 is read as a string.
        if (args.IsNull(0)) return JavaValue(fallback);
        return JavaValue(Extra(args.Get<std::string>(0)).value_or(fallback));
    });
    return intent;
}

}  // namespace

std::shared_ptr<const JavaClass> AndroidBatteryManager::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddField("BATTERY_PROPERTY_CURRENT_NOW", [] { return JavaValue(BATTERY_PROPERTY_CURRENT_NOW); });
    javaClass->Statics().AddField("BATTERY_PROPERTY_CURRENT_AVERAGE",
                                  [] { return JavaValue(BATTERY_PROPERTY_CURRENT_AVERAGE); });
    javaClass->Statics().AddField("BATTERY_STATUS_CHARGING", [] { return JavaValue(AndroidPowerSupply::StatusCharging); });
    javaClass->Statics().AddField("BATTERY_STATUS_FULL", [] { return JavaValue(AndroidPowerSupply::StatusFull); });
    return javaClass;
}

std::shared_ptr<JavaInstance> AndroidBatteryManager::MakeInstance() {
    auto manager = std::make_shared<JavaInstance>(std::string(ClassName));
    manager->Members().AddMethod("getIntProperty", [](const JavaArguments& args) {
        args.ExpectCount(1);
        const std::int32_t id = args.Get<std::int32_t>(0);
        const char* entry = id == BATTERY_PROPERTY_CURRENT_NOW       ? "current_now"
                            : id == BATTERY_PROPERTY_CURRENT_AVERAGE ? "current_avg"
                                                                     : nullptr;
        // Ids other than the two known ones leave the entry null, and it must not reach
        // ReadInteger.
        if (!entry) return JavaValue(NoReading);
        const std::optional<std::int64_t> microamperes = AndroidPowerSupply::ReadInteger(entry);
        return JavaValue(microamperes ? Narrow(*microamperes) : NoReading);
    });
    return manager;
}

// The order of the checks decides which exception wins: a null filter is reported even when a
// receiver is also given. A valid filter for another action, or a machine without a battery, is no
// error and yields a Java null.
JavaValue AndroidBatteryManager::RegisterReceiver(const JavaArguments& args) {
    args.ExpectCount(2);
    if (args.IsNull(1)) throw AndroidJavaException("java.lang.NullPointerException", "registerReceiver: filter");
    if (!args.IsNull(0))
        throw AndroidJavaException("java.lang.UnsupportedOperationException",
                                   "the simulated device keeps no broadcast receivers");
    const std::string* action = AndroidIntentFilter::ActionOf(args.Get<std::shared_ptr<JavaInstance>>(1));
    if (!action) throw AndroidJavaException("java.lang.IllegalArgumentException", "not an android.content.IntentFilter");
    if (*action != ActionBatteryChanged || !AndroidPowerSupply::Battery()) return JavaNull{};
    return JavaValue(MakeBatteryIntent());
}

}  // namespace Platform
