#pragma once
// Store screenshots on the device. A capture takes the screen at every configured resolution in
// turn (ScreenShotData's, else 1080 x 1920, 1242 x 2688, 1242 x 2208 and 2048 x 2732), then
// switches back to the device's own size without a shot; the game is frozen (time scale 0) and
// the screenshot and admin buttons hidden meanwhile, and both come back however the capture ends
// (a listener that fails in a development build ends it early). Each PNG goes to the gallery as
// "screenshot_<w>x<h>_<yyyyMMdd_HHmmss>_<language>[_level<n>][_transparent].png"; without the
// transparent mode ("OST.RemoveBg.Active" = 1) its alpha is made opaque.
//
// The game takes part through listeners: keyed save and reload functions (by priority, highest
// first) around the scene reload made for each resolution when any is registered, remove-
// background listeners for transparent shots, level listeners around each scene load of the full
// sequence and a language routine. CaptureAllScreenshots walks every language of the asset with
// its levels and gives the game back the time scale it had when it began. Main thread; routines
// on the SDK's routine host.

#include <functional>
#include <map>
#include <span>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/scene/GameObject.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/admin/ScreenShotData.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Admin {

class ScreenShotCapturer {
public:
    ScreenShotCapturer() = delete;

    using Resolution = ScreenShotResolution;
    using SaveFunction = std::function<std::string()>;
    using ReloadFunction = std::function<void(const std::string&)>;
    using LanguageRoutine = std::function<Platform::Routine(std::string)>;

    static constexpr std::string_view FILE_PREFIX = "screenshot";
    static constexpr std::string_view SS_REMOVE_BG_KEY = "OST.RemoveBg.Active";
    static constexpr double ReloadTimeScale = 100;

    // The resolutions a capture visits before the device's own size.
    static const std::vector<Resolution>& Resolutions();

    static void AddListener(const std::string& key, SaveFunction save, ReloadFunction reload, int priority);
    static void RemoveListener(const std::string& key);
    static void AddRemoveBgListener(const Tools::Internal::Listener<>& listener);
    static void RemoveRemoveBgListener(const Tools::Internal::Listener<>& listener);
    static void AddSetLevelListener(const Tools::Internal::Listener<int>& before, const Tools::Internal::Listener<int>& after);
    static void RemoveSetLevelListener(const Tools::Internal::Listener<int>& before,
                                       const Tools::Internal::Listener<int>& after);
    static void AddSetLanguageListener(LanguageRoutine routine);
    static void RemoveSetLanguageListener();

    static Platform::RoutineHandle CaptureScreenshots(const std::string& language);
    static Platform::RoutineHandle CaptureAllScreenshots();

    static void RemoveExtraUI();
    static void RestoreExtraUI();
    // RestoreExtraUI on the buttons given, each when it is still there.
    static void RestoreExtraUI(Platform::GameObject* screenShotButton, Platform::GameObject* adminButton);

    // The file name of a shot taken now.
    static std::string FileName(const Resolution& resolution, const std::string& language, int level, bool transparent);
    // Every pixel made fully opaque.
    static void MakeOpaque(std::span<Platform::Color32> pixels);
    // A level list read as decimal integers; throws FormatException for a part that is not one.
    static std::vector<int> ParseLevels(const std::string& levels);

    static void ResetForTests();

private:
    static Platform::Routine CaptureResolutions(std::string language, int level);
    static Platform::Routine CaptureAll();
    static Platform::Routine CaptureScreenShotsForLanguage(std::vector<int> levels, std::string language);
    static Platform::Routine CaptureScreenShots(int level, std::string sceneName, std::string language, bool waitMore);
    static Platform::Routine SetTimeScale();
    static Platform::Routine ReloadActiveScene();
    static Platform::Routine SaveShot(Resolution resolution, std::string language, int level, bool transparent);

    static std::vector<std::pair<std::string, std::string>> PerformSaveActionsByPriority();
    static void PerformReloadActionsByPriority(const std::vector<std::pair<std::string, std::string>>& texts);
    static std::vector<std::string> KeysByPriority();
    static bool HasReloadListeners();

    static inline std::optional<std::vector<Resolution>> _Resolutions;
    static inline bool _AdminButtonActive = false;
    static inline std::optional<std::map<std::string, SaveFunction>> _OnSaveScreen;
    static inline std::optional<std::map<std::string, ReloadFunction>> _OnReloadScreen;
    static inline std::optional<std::map<std::string, int>> _ActionPriority;
    static inline Tools::Internal::ListenerList<> _RemoveBackground;
    static inline Tools::Internal::ListenerList<int> _SetLevelBefore;
    static inline Tools::Internal::ListenerList<int> _SetLevelAfter;
    static inline LanguageRoutine _SetLanguage;
};

}  // namespace Velmo::Ostrel::Admin
