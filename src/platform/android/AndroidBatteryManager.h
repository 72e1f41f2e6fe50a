#pragma once
// Android's battery manager on the simulated device ("android.os.BatteryManager"), as the
// context's getSystemService("batterymanager") gives it, over the machine's battery
// (AndroidPowerSupply.h):
//   static int BATTERY_PROPERTY_CURRENT_NOW (2), BATTERY_PROPERTY_CURRENT_AVERAGE (3),
//   BATTERY_STATUS_CHARGING (2), BATTERY_STATUS_FULL (5): Android's values;
//   getIntProperty(id): the battery's current_now or current_avg in microamperes; the smallest
//   int for an id it does not know or a reading the battery does not give, as Android answers.
// The sticky battery intent (StickyIntent, what the context's registerReceiver(null, filter of
// "android.intent.action.BATTERY_CHANGED") answers): none without a battery, else an intent whose
// getIntExtra(name, default) gives "voltage" (voltage_now in millivolts), "status" (the status
// text as Android's code), "temperature" (temp, tenths of a degree) and "level" (capacity), each
// the default where the battery lacks the entry.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidBatteryManager {
public:
    static constexpr std::string_view ClassName = "android.os.BatteryManager";
    static constexpr std::string_view ServiceName = "batterymanager";
    static constexpr std::string_view ActionBatteryChanged = "android.intent.action.BATTERY_CHANGED";
    static constexpr std::int32_t BATTERY_PROPERTY_CURRENT_NOW = 2;
    static constexpr std::int32_t BATTERY_PROPERTY_CURRENT_AVERAGE = 3;

    static std::shared_ptr<const JavaClass> MakeClass();
    static std::shared_ptr<JavaInstance> MakeInstance();
    // registerReceiver(receiver, filter) on a context: the sticky battery intent for the battery
    // action, a Java null otherwise.
    static JavaValue RegisterReceiver(const JavaArguments& args);
};

}  // namespace Platform
