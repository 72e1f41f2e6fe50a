#include "sdk/core/internal/LogPlaceholder.h"

#include <array>
#include <cstdint>

#include "platform/lang/DateTime.h"
#include "platform/app/Debug.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/internal/Initializer.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {
// "\nHH:mm:ss.fff" of a local time; written by hand, since it is made for every line.
std::array<char, 13> TimeLine(const Platform::DateTime& local) {
    const std::int64_t inDay = local.Ticks() % Platform::DateTime::TicksPerDay;
    const int milliseconds = static_cast<int>(inDay / Platform::DateTime::TicksPerMillisecond % 1000);
    const int seconds = static_cast<int>(inDay / Platform::DateTime::TicksPerSecond);
    std::array<char, 13> line{'\n', 0, 0, ':', 0, 0, ':', 0, 0, '.', 0, 0, 0};
    auto two = [&line](std::size_t at, int value) {
        line[at] = static_cast<char>('0' + value / 10);
        line[at + 1] = static_cast<char>('0' + value % 10);
    };
    two(1, seconds / 3600);
    two(4, seconds / 60 % 60);
    two(7, seconds % 60);
    line[10] = static_cast<char>('0' + milliseconds / 100);
    two(11, milliseconds % 100);
    return line;
}
}  // namespace

LogPlaceholder::LogPlaceholder() : BaseLog(StartLevel()) {}

LogLevel LogPlaceholder::StartLevel() {
    return Initializer::IsDebug() || Platform::Debug::IsDebugBuild() ? LogLevel::Info : LogLevel::Suppress;
}

void LogPlaceholder::OnCreated() {
    // Admin mode reads the SDK store, which may log: asked once the logger exists.
    if (Level() == LogLevel::Suppress && Admin::SuperUser::IsActive()) SetLevel(LogLevel::Info);
    if (Level() == LogLevel::Info && Admin::SuperUser::VerboseModeActive()) SetLevel(LogLevel::Verbose);
}

std::string LogPlaceholder::MessageWithTime(std::string text) const {
    const std::array<char, 13> time = TimeLine(Platform::DateTime::Now());
    text.append(time.data(), time.size());
    return text;
}

}  // namespace Velmo::Ostrel::Core::Internal
