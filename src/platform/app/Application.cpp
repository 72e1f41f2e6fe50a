/*
 * Answers questions about the running app, mostly by asking the engine at the moment of the call.
 * Most getters take Engine::TryInstance and fall back to a fixed value when it gives null, so they
 * can be used before an engine exists. The deep-link scheme and the product name do not depend on
 * the engine: they are held in strings here, behind one mutex. Opening a URL is handed on to
 * ActivityStarts as an intent.
 */
#include "platform/app/Application.h"

#include <mutex>

#include "platform/android/ActivityStarts.h"
#include "platform/app/Engine.h"
#include "platform/net/PackagedPath.h"

namespace Platform {

Event<std::string_view, std::string_view, LogType> Application::LogMessageReceivedThreaded;
Event<bool> Application::FocusChanged;
Event<> Application::Quitting;

const char* RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case RuntimePlatform::Android: return "Android";
        case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case RuntimePlatform::LinuxEditor: return "LinuxEditor";
    }
    // Reached only by a value outside the enumerators, such as one cast from 5, which gives
    // "Unknown".
    return "Unknown";
}

std::string Application::PersistentDataPath() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().persistentDataPath.string() : std::string();
}

std::string Application::StreamingAssetsPath() {
    Engine* engine = Engine::TryInstance();
    return engine ? PackagedPath::Root(engine->Options().platform, engine->Options().readOnlyDataPath) : std::string();
}

int Application::TargetFrameRate() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->TargetFrameRate() : -1;
}

void Application::SetTargetFrameRate(int framesPerSecond) { Engine::Instance().SetTargetFrameRate(framesPerSecond); }

std::string Application::TemporaryCachePath() {
    Engine* engine = Engine::TryInstance();
    // An empty data path is turned away too: "" / "cache" is the relative path "cache", so the
    // folder would be made in the process's working directory.
    if (!engine || engine->Options().persistentDataPath.empty()) return std::string();
    std::filesystem::path cache = engine->Options().persistentDataPath / "cache";
    std::error_code ignored;  // a folder that cannot be made shows in the write that needs it
    std::filesystem::create_directories(cache, ignored);
    return cache.string();
}

RuntimePlatform Application::Platform() {
    Engine* engine = Engine::TryInstance();
    // Without an engine the answer is Android, so a caller cannot tell that case from a real
    // Android run.
    return engine ? engine->Options().platform : RuntimePlatform::Android;
}

std::string Application::Version() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().version : std::string();
}

std::string Application::Identifier() { return std::string(PackagedPath::PackageName); }

namespace {
// Guards both strings below. The getters return copies made while the lock is held, so a setter on
// another thread cannot change the text a caller is reading.
std::mutex projectNamesMutex;
std::string deepLinkScheme;
std::string productName;
}  // namespace

std::string Application::DeepLinkScheme() {
    std::lock_guard lock(projectNamesMutex);
    return deepLinkScheme;
}

void Application::SetDeepLinkScheme(std::string scheme) {
    std::lock_guard lock(projectNamesMutex);
    deepLinkScheme = std::move(scheme);
}

std::string Application::ProductName() {
    std::lock_guard lock(projectNamesMutex);
    return productName;
}

void Application::SetProductName(std::string name) {
    std::lock_guard lock(projectNamesMutex);
    productName = std::move(name);
}

std::string Application::BuildGUID() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->Options().buildGuid : std::string();
}

bool Application::IsFocused() {
    Engine* engine = Engine::TryInstance();
    return engine && engine->IsFocused();
}

bool Application::IsPaused() {
    Engine* engine = Engine::TryInstance();
    return engine && engine->IsPaused();
}

SystemLanguage Application::SystemLanguage() {
    Engine* engine = Engine::TryInstance();
    // The enum needs its namespace here, because inside the class the bare name SystemLanguage
    // finds this method.
    return engine ? engine->Options().device.systemLanguage : Platform::SystemLanguage::Unknown;
}

NetworkReachability Application::InternetReachability() {
    Engine* engine = Engine::TryInstance();
    // && binds tighter than ?:, so a missing engine and an unreachable one both end in
    // NotReachable.
    return engine && engine->IsReachable() ? NetworkReachability::ReachableViaLocalAreaNetwork
                                           : NetworkReachability::NotReachable;
}

bool Application::IsQuitting() {
    Engine* engine = Engine::TryInstance();
    return engine && engine->IsQuitting();
}

void Application::OpenURL(std::string_view url) {
    ActivityStarts::Start(Intent{std::string(AndroidIntent::ActionView), std::string(url), {}, 0});
}

}  // namespace Platform
