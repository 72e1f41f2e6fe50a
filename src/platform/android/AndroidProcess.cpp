#include "platform/android/AndroidProcess.h"

#include <sys/resource.h>
#include <time.h>

#include <string>

namespace Platform {

namespace {
std::int64_t Milliseconds(const timeval& time) {
    return static_cast<std::int64_t>(time.tv_sec) * 1000 + time.tv_usec / 1000;
}
}  // namespace

std::int64_t AndroidProcess::ElapsedCpuTimeMilliseconds() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0;
    return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

std::int64_t AndroidProcess::ElapsedRealtimeMilliseconds() {
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::shared_ptr<const JavaClass> AndroidProcess::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("getElapsedCpuTime", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(ElapsedCpuTimeMilliseconds());
    });
    return javaClass;
}

std::shared_ptr<const JavaClass> AndroidProcess::MakeSystemClockClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(SystemClockClassName));
    javaClass->Statics().AddMethod("elapsedRealtime", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(ElapsedRealtimeMilliseconds());
    });
    return javaClass;
}

}  // namespace Platform
