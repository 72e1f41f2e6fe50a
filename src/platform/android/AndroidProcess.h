#pragma once
// Android's process and clock classes on the simulated device, answered by the machine itself:
//   android.os.Process      static long getElapsedCpuTime(): this process's user plus system CPU
//                           time, in milliseconds (getrusage);
//   android.os.SystemClock  static long elapsedRealtime(): milliseconds since boot, sleep
//                           included (the boot clock).

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class AndroidProcess {
public:
    static constexpr std::string_view ClassName = "android.os.Process";
    static constexpr std::string_view SystemClockClassName = "android.os.SystemClock";

    static std::int64_t ElapsedCpuTimeMilliseconds();
    static std::int64_t ElapsedRealtimeMilliseconds();

    static std::shared_ptr<const JavaClass> MakeClass();
    static std::shared_ptr<const JavaClass> MakeSystemClockClass();
};

}  // namespace Platform
