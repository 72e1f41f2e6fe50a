#include "platform/android/ActivityStarts.h"

#include <mutex>
#include <nlohmann/json.hpp>

#include "platform/android/AndroidDevice.h"
#include "platform/app/Debug.h"
#include "platform/io/JsonLines.h"

namespace Platform {

namespace {
std::mutex startedMutex;
std::vector<Intent> started;

std::string JsonLine(const Intent& intent) {
    nlohmann::ordered_json line{{"action", intent.action},
                                {"data", intent.data},
                                {"categories", intent.categories},
                                {"flags", intent.flags}};
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void ActivityStarts::Start(const Intent& intent) {
    const std::filesystem::path file = IntentsFilePath();
    bool recorded = true;
    {
        std::lock_guard lock(startedMutex);
        started.push_back(intent);
        if (!file.empty()) recorded = IO::JsonLines::Append(file, JsonLine(intent));
    }
    if (!recorded) Debug::LogError("The device cannot record a started activity in " + file.string() + ".");
}

std::vector<Intent> ActivityStarts::Started() {
    std::lock_guard lock(startedMutex);
    return started;
}

void ActivityStarts::Reset() {
    std::lock_guard lock(startedMutex);
    started.clear();
}

std::filesystem::path ActivityStarts::IntentsFilePath() { return AndroidDevice::DataFile("intents.jsonl"); }

}  // namespace Platform
