#pragma once
// The application as the engine reports it: its events (focus, pause, quit, console messages), the
// quitting flag, the platform, the version and the data folders.

#include <string>
#include <string_view>

#include "platform/app/LogType.h"
#include "platform/app/SystemLanguage.h"
#include "platform/net/NetworkReachability.h"
#include "platform/object/Event.h"

namespace Platform {

enum class RuntimePlatform { LinuxPlayer = 13, Android = 11, IPhonePlayer = 8, LinuxEditor = 16 };

const char* RuntimePlatformName(RuntimePlatform platform);

class Application {
public:
    // Every console message (text, stack trace, kind), on the thread that logged it.
    static Event<std::string_view, std::string_view, LogType> LogMessageReceivedThreaded;
    static Event<bool> FocusChanged;
    static Event<> Quitting;
    // A deep link that opens the running app (Engine::OpenDeepLink), with the link; main thread.
    static Event<const std::string&> DeepLinkActivated;

    // The engine's folders; empty when no engine runs.
    static std::string PersistentDataPath();
    // The app's own data folder: the read-only data folder's path (on every platform, unlike
    // StreamingAssetsPath); empty when no engine runs.
    static std::string DataPath();
    // The read-only data folder as web requests address it: on Android a package URL ending
    // "!/assets", elsewhere the folder's path (net/PackagedPath.h).
    static std::string StreamingAssetsPath();
    // The app's temporary cache folder, "cache" in the persistent-data folder; made when asked for.
    static std::string TemporaryCachePath();

    // The frame rate the game asks the device for; -1 (the device's default) until set. Headless
    // runs keep their own pace; the setting is what the game asked for.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    static RuntimePlatform Platform();
    static std::string Version();
    // The app's identifier: its package on the simulated device.
    static std::string Identifier();
    // The build's identifier; empty when no engine runs.
    static std::string BuildGUID();
    // The scheme of the app's deep links ("spyglade" in "spyglade://..."), as the project's
    // settings name it (ProjectSettings.h); empty until they are applied.
    static std::string DeepLinkScheme();
    // The latest link that opened the app: the launch link (EngineOptions::launchURL), then each
    // link since; empty when none did or no engine runs.
    static std::string AbsoluteURL();
    static void SetDeepLinkScheme(std::string scheme);
    // The app's name as the project's settings give it ("Spyglade"); empty until they are applied.
    static std::string ProductName();
    static void SetProductName(std::string name);
    static bool IsFocused();
    static bool IsPaused();
    // Readable from any thread; not reachable when no engine runs.
    static NetworkReachability InternetReachability();
    // Set once the app has been asked to quit; readable from any thread.
    static bool IsQuitting();
    // Whether the program runs in the engine's editor: never in this program; tests set it to play
    // the editor's behaviours. Main thread only.
    static bool IsEditor() { return _IsEditor; }
    static void SetIsEditor(bool isEditor) { _IsEditor = isEditor; }
    // The device's language (the device profile's); Unknown when no engine runs.
    static Platform::SystemLanguage SystemLanguage();

    // Opens the URL in the system browser: on the simulated device, a VIEW intent the activity
    // starts, recorded in "<data folder>/android/intents.jsonl" (android/ActivityStarts.h).
    static void OpenURL(std::string_view url);

private:
    static inline bool _IsEditor = false;
};

}  // namespace Platform
