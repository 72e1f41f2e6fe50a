/*
 * Runs screenshot captures as nested routines on the SDK's routine host. CaptureScreenshots starts
 * CaptureResolutions directly; CaptureAll reaches it through CaptureScreenShotsForLanguage and
 * CaptureScreenShots, which load a scene first. For each size to shoot, CaptureResolutions
 * collects the save functions' texts, changes the resolution, reloads the scene if listeners are
 * registered, hands the texts back and lets SaveShot write the image. The time scale and the
 * hidden buttons are global state, so guard objects inside the coroutines undo the changes even
 * when a routine is stopped midway. Listeners and the cached resolutions are static and shared by
 * all captures.
 */
#include "sdk/admin/ScreenShotCapturer.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/lang/DateTime.h"
#include "platform/lang/NumberParse.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Ref.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/NativeGallery.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Platform::Routines::WaitForEndOfFrame;
using Platform::Routines::WaitForSecondsRealtime;
using Tools::Internal::ListenerControlExtensions;
using UIElements = Core::Internal::UIElements;

// Gives the game back its time scale, and with the extra UI the buttons it hid, however the
// routine holding it ends: at its end, by a failure or when it is stopped. The buttons are the
// ones it hid, so a routine ended with the engine's objects makes none anew.
class CaptureRestore {
public:
    // Has to be built before the routine changes the time scale, since it gives back whatever
    // scale it finds here.
    CaptureRestore() : _timeScale(Platform::Time::TimeScale()) {}
    ~CaptureRestore() {
        if (!Platform::Engine::TryInstance()) return;
        try {
            if (_hidUI) ScreenShotCapturer::RestoreExtraUI(_screenShotButton.GetOrNull(), _adminButton.GetOrNull());
            Platform::Time::SetTimeScale(_timeScale);
        } catch (...) {
            // The engine is going away with the routine's host; nothing is left to give back.
        }
    }
    CaptureRestore(const CaptureRestore&) = delete;
    CaptureRestore& operator=(const CaptureRestore&) = delete;

    void HideExtraUI() {
        _hidUI = true;
        _screenShotButton = &UIElements::ScreenShotButton();
        _adminButton = &UIElements::AdminPanelButton();
        ScreenShotCapturer::RemoveExtraUI();
    }

private:
    double _timeScale;
    bool _hidUI = false;
    Platform::Ref<Platform::GameObject> _screenShotButton;
    Platform::Ref<Platform::GameObject> _adminButton;
};

// Stops a routine started beside this one however this one ends.
class StopOnExit {
public:
    explicit StopOnExit(Platform::RoutineHandle handle) : _handle(std::move(handle)) {}
    ~StopOnExit() { Stop(); }
    void Stop() {
        if (!Platform::Engine::TryInstance()) return;
        try {
            Core::RoutineManager::Stop(_handle);
        } catch (...) {
            // Its host is gone, and the routine with it.
        }
        // Emptied so that the destructor, running after an explicit Stop, does not pass the same
        // handle on again.
        _handle = {};
    }
    StopOnExit(const StopOnExit&) = delete;
    StopOnExit& operator=(const StopOnExit&) = delete;

private:
    Platform::RoutineHandle _handle;
};

}  // namespace

// The list is settled at the first call and cached, so resolutions changed in ScreenShotData later
// are not seen until ResetForTests. The reference points into that cache; a routine that lives
// over several frames takes its own copy.
const std::vector<ScreenShotCapturer::Resolution>& ScreenShotCapturer::Resolutions() {
    if (!_Resolutions) {
        const std::vector<Resolution>& configured = ScreenShotData::Instance().Resolutions;
        _Resolutions = configured.empty() ? std::vector<Resolution>{{1080, 1920}, {1242, 2688}, {1242, 2208}, {2048, 2732}}
                                          : configured;
    }
    return *_Resolutions;
}

// The three maps are created together and share their keys. Adding a key again replaces its
// functions and priority, and an empty reload also erases the reload function an earlier call left
// under that key, so old and new halves never mix. An empty save function is stored but skipped
// when the texts are collected.
void ScreenShotCapturer::AddListener(const std::string& key, SaveFunction save, ReloadFunction reload, int priority) {
    if (!_OnSaveScreen || !_OnReloadScreen || !_ActionPriority) {
        _OnSaveScreen.emplace();
        _OnReloadScreen.emplace();
        _ActionPriority.emplace();
    }
    (*_OnSaveScreen)[key] = std::move(save);
    if (reload)
        (*_OnReloadScreen)[key] = std::move(reload);
    else
        _OnReloadScreen->erase(key);
    (*_ActionPriority)[key] = priority;
}

void ScreenShotCapturer::RemoveListener(const std::string& key) {
    if (!_OnSaveScreen || !_OnReloadScreen || !_ActionPriority) return;
    _OnSaveScreen->erase(key);
    _OnReloadScreen->erase(key);
    _ActionPriority->erase(key);
}

void ScreenShotCapturer::AddRemoveBgListener(const Tools::Internal::Listener<>& listener) { _RemoveBackground.Add(listener); }
void ScreenShotCapturer::RemoveRemoveBgListener(const Tools::Internal::Listener<>& listener) {
    _RemoveBackground.Remove(listener);
}

void ScreenShotCapturer::AddSetLevelListener(const Tools::Internal::Listener<int>& before,
                                             const Tools::Internal::Listener<int>& after) {
    _SetLevelBefore.Add(before);
    _SetLevelAfter.Add(after);
}

void ScreenShotCapturer::RemoveSetLevelListener(const Tools::Internal::Listener<int>& before,
                                                const Tools::Internal::Listener<int>& after) {
    _SetLevelBefore.Remove(before);
    _SetLevelAfter.Remove(after);
}

// There is a single slot, not a list: a second routine replaces the first.
void ScreenShotCapturer::AddSetLanguageListener(LanguageRoutine routine) { _SetLanguage = std::move(routine); }
void ScreenShotCapturer::RemoveSetLanguageListener() { _SetLanguage = nullptr; }

Platform::RoutineHandle ScreenShotCapturer::CaptureScreenshots(const std::string& language) {
    return Core::RoutineManager::Invoke(CaptureResolutions(language, -1));
}

Platform::RoutineHandle ScreenShotCapturer::CaptureAllScreenshots() { return Core::RoutineManager::Invoke(CaptureAll()); }

void ScreenShotCapturer::RemoveExtraUI() {
    UIElements::ScreenShotButton().SetActive(false);
    Platform::GameObject& admin = UIElements::AdminPanelButton();
    // Read before the button is hidden, otherwise the restore would leave it hidden. The
    // screenshot button's state is not recorded; a restore shows it in any case.
    _AdminButtonActive = admin.ActiveSelf();
    admin.SetActive(false);
}

void ScreenShotCapturer::RestoreExtraUI() { RestoreExtraUI(&UIElements::ScreenShotButton(), &UIElements::AdminPanelButton()); }

void ScreenShotCapturer::RestoreExtraUI(Platform::GameObject* screenShotButton, Platform::GameObject* adminButton) {
    if (screenShotButton) screenShotButton->SetActive(true);
    if (adminButton) adminButton->SetActive(_AdminButtonActive);
}

// Needs _ActionPriority to be set, which both callers check first. The map yields its entries in
// key order and the sort is stable, so equal priorities stay alphabetical: a=1, b=5, c=5 gives b,
// c, a. The keys are copies, so a listener may remove itself or another during the walk; the
// callers look each key up again and skip those gone.
std::vector<std::string> ScreenShotCapturer::KeysByPriority() {
    std::vector<std::pair<std::string, int>> pairs(_ActionPriority->begin(), _ActionPriority->end());
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> keys;
    for (auto& [key, priority] : pairs) keys.push_back(std::move(key));
    return keys;
}

std::vector<std::pair<std::string, std::string>> ScreenShotCapturer::PerformSaveActionsByPriority() {
    std::vector<std::pair<std::string, std::string>> texts;
    if (!_OnSaveScreen || !_ActionPriority) return texts;
    for (const std::string& key : KeysByPriority()) {
        const auto save = _OnSaveScreen->find(key);
        if (save != _OnSaveScreen->end() && save->second) texts.emplace_back(key, save->second());
    }
    return texts;
}

void ScreenShotCapturer::PerformReloadActionsByPriority(const std::vector<std::pair<std::string, std::string>>& texts) {
    if (!_OnReloadScreen || !_ActionPriority) return;
    for (const std::string& key : KeysByPriority()) {
        const auto reload = _OnReloadScreen->find(key);
        if (reload == _OnReloadScreen->end() || !reload->second) continue;
        const auto text = std::find_if(texts.begin(), texts.end(), [&](const auto& entry) { return entry.first == key; });
        // A key without a saved text, because it has no save function or was added after the
        // saving, still gets its reload call, with an empty string.
        const std::string value = text == texts.end() ? std::string() : text->second;
        ListenerControlExtensions::SafeInvoke(Tools::Internal::Listener<const std::string&>(key, reload->second), value);
    }
}

bool ScreenShotCapturer::HasReloadListeners() {
    return (_OnSaveScreen && !_OnSaveScreen->empty()) || (_OnReloadScreen && !_OnReloadScreen->empty());
}

std::string ScreenShotCapturer::FileName(const Resolution& resolution, const std::string& language, int level,
                                         bool transparent) {
    // Level -1 means no level and leaves that part out. Language "en", level 3 and the transparent
    // mode end the name in "_en_level3_transparent.png".
    return fmt::format("{0}_{1}x{2}_{3}_{4}{5}{6}.png", FILE_PREFIX, resolution.width, resolution.height,
                       Platform::DateTime::Now().ToString("yyyyMMdd_HHmmss"), language,
                       level == -1 ? std::string() : fmt::format("_level{0}", level), transparent ? "_transparent" : "");
}

void ScreenShotCapturer::MakeOpaque(std::span<Platform::Color32> pixels) {
    for (Platform::Color32& pixel : pixels) pixel.a = 255;
}

// Splits at commas, so "3,7,12" gives 3, 7 and 12. At least one part is parsed or the function
// throws, so the result is never empty; CaptureScreenShotsForLanguage relies on that when it takes
// the first level.
std::vector<int> ScreenShotCapturer::ParseLevels(const std::string& levels) {
    std::vector<int> parsed;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = levels.find(',', start);
        const std::string_view part = std::string_view(levels).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::optional<std::int64_t> level = Platform::NumberParse::TryParseInt64(part, Platform::NumberStyles::Integer);
        // Parsed as 64 bits and then checked against int, so 3000000000 is reported as an error
        // instead of wrapping to a negative level.
        if (!level || *level < std::numeric_limits<int>::min() || *level > std::numeric_limits<int>::max())
            throw Platform::FormatException("The level list \"" + levels + "\" holds \"" + std::string(part) + "\", not a number.");
        parsed.push_back(static_cast<int>(*level));
        if (comma == std::string::npos) return parsed;
        start = comma + 1;
    }
}

// Does not end by itself, so those who start it hold its handle in a StopOnExit. Writing the scale
// again each frame, not once, overrides a scale the game sets while its scene starts up.
Platform::Routine ScreenShotCapturer::SetTimeScale() {
    while (true) {
        Platform::Time::SetTimeScale(ReloadTimeScale);
        co_yield nullptr;
    }
}

Platform::Routine ScreenShotCapturer::ReloadActiveScene() {
    Platform::Time::SetTimeScale(ReloadTimeScale);
    Platform::SceneManager& scenes = Platform::SceneManager::Current();
    // The handler shares ownership of the flag, so a load that finishes after this routine was
    // stopped still writes to live memory. Subscribing before the load also catches a scene that
    // is loaded within the call.
    auto loaded = std::make_shared<bool>(false);
    const Platform::SubscriptionToken token = scenes.SceneLoaded.Add([loaded](Platform::Scene&) { *loaded = true; });
    try {
        scenes.LoadScene(scenes.ActiveScene().Name());
    } catch (...) {
        scenes.SceneLoaded.Remove(token);
        throw;
    }
    while (!*loaded) co_yield nullptr;
    Platform::SceneManager::Current().SceneLoaded.Remove(token);
    StopOnExit fastForward(Core::RoutineManager::Invoke(SetTimeScale()));
    // The wait is in realtime while the game runs at scale 100: a ReloadTime of 0.5 s gives the
    // new scene up to about 50 s of game time to settle.
    co_yield WaitForSecondsRealtime{ScreenShotData::Instance().ReloadTime};
    // The fast-forward has to stop before the freeze, or its next pass would set the scale back to
    // 100.
    fastForward.Stop();
    Platform::Time::SetTimeScale(0);
}

// The background listeners run before the first wait, so the frame captured is one drawn after
// their changes. The screen is read at the end of a frame, when its rendering is done, and the
// alpha is changed before the encoding so that it reaches the PNG.
Platform::Routine ScreenShotCapturer::SaveShot(Resolution resolution, std::string language, int level, bool transparent) {
    if (transparent && !_RemoveBackground.IsEmpty()) ListenerControlExtensions::SafeInvoke(_RemoveBackground);
    co_yield WaitForEndOfFrame{};
    std::unique_ptr<Platform::Texture2D> texture = Platform::ScreenCapture::CaptureScreenshotAsTexture();
    co_yield WaitForEndOfFrame{};
    if (!transparent) MakeOpaque(texture->PixelData());
    const std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(*texture);
    const std::string name = FileName(resolution, language, level, transparent);
    Platform::Debug::Log("Saving screenshot: " + name);
    Tools::NativeGallery::SaveImageToGallery(png, static_cast<int>(png.size()), name);
}

Platform::Routine ScreenShotCapturer::CaptureResolutions(std::string language, int level) {
    CaptureRestore restore;
    Platform::Time::SetTimeScale(0);
    restore.HideExtraUI();
    std::vector<Resolution> visits = Resolutions();
    // The device's own size is read before the first switch; later the screen would report a size
    // set by the capture. It goes last, so the four default resolutions make five visits and four
    // shots.
    visits.push_back({Platform::Screen::Width(), Platform::Screen::Height()});
    // Read once, so a switch of the mode during the capture does not mix both kinds of shot.
    const bool transparent = Platform::PlayerPrefs::GetInt(SS_REMOVE_BG_KEY, 0) == 1;
    for (std::size_t i = 0; i < visits.size(); ++i) {
        // Collected before the resolution changes and the scene reloads, while the objects the
        // save functions read still exist.
        const std::vector<std::pair<std::string, std::string>> texts = PerformSaveActionsByPriority();
        co_yield WaitForEndOfFrame{};
        co_yield WaitForEndOfFrame{};
        Tools::NativeGallery::SetScreenResolution(visits[i].width, visits[i].height);
        co_yield WaitForEndOfFrame{};
        co_yield WaitForEndOfFrame{};
        if (HasReloadListeners()) co_yield ReloadActiveScene();
        // The last visit is there to bring back the device's size, so it ends before a shot.
        if (i + 1 == visits.size()) break;
        PerformReloadActionsByPriority(texts);
        // Two frames let what the reload functions changed reach the screen before the shot.
        co_yield WaitForEndOfFrame{};
        co_yield WaitForEndOfFrame{};
        co_yield SaveShot(visits[i], language, level, transparent);
    }
}

// Loads the scene between the two sets of level listeners: the first prepares the level before the
// load, the second acts on the loaded scene. The waits are in realtime, so their length does not
// depend on the time scale in force. waitMore adds a second, used for the menu scene.
Platform::Routine ScreenShotCapturer::CaptureScreenShots(int level, std::string sceneName, std::string language,
                                                        bool waitMore) {
    ListenerControlExtensions::SafeInvoke(_SetLevelBefore, level);
    co_yield WaitForEndOfFrame{};
    co_yield WaitForEndOfFrame{};
    Platform::SceneManager::Current().LoadScene(sceneName);
    co_yield WaitForSecondsRealtime{ScreenShotData::Instance().ReloadTime};
    if (waitMore) co_yield WaitForSecondsRealtime{1};
    ListenerControlExtensions::SafeInvoke(_SetLevelAfter, level);
    co_yield WaitForEndOfFrame{};
    co_yield WaitForEndOfFrame{};
    co_yield CaptureResolutions(std::move(language), level);
}

// For levels 3 and 7 this captures the menu with level 3, then the game scene with 3 and with 7;
// the level listeners run for 3 twice, and the menu's file names carry level 3 as well. The
// parameters are taken by value because the coroutine outlives the call's temporaries. Without a
// language routine, the language only goes into the file names.
Platform::Routine ScreenShotCapturer::CaptureScreenShotsForLanguage(std::vector<int> levels, std::string language) {
    if (_SetLanguage) co_yield Core::RoutineManager::Invoke(_SetLanguage(language));
    StopOnExit fastForward(Core::RoutineManager::Invoke(SetTimeScale()));
    const ScreenShotData& data = ScreenShotData::Instance();
    co_yield CaptureScreenShots(levels.front(), data.MenuSceneName, language, true);
    for (const int level : levels) co_yield CaptureScreenShots(level, data.GameSceneName, language, false);
    fastForward.Stop();
}

Platform::Routine ScreenShotCapturer::CaptureAll() {
    // Each capture gives back the 100 the fast-forward set; the game gets the scale it had.
    CaptureRestore restore;
    const ScreenShotData& data = ScreenShotData::Instance();
    for (const auto& [language, levels] : data.LanguageDict()) {
        // A language with no levels is passed over whole, its menu shots included. A list that
        // cannot be parsed throws and ends the sequence for the languages after it too.
        if (levels.empty()) continue;
        co_yield CaptureScreenShotsForLanguage(ParseLevels(levels), GameData::LanguageName(language));
        co_yield WaitForSecondsRealtime{1};
        Platform::SceneManager::Current().LoadScene(data.MenuSceneName);
        co_yield WaitForSecondsRealtime{1};
    }
}

// Clears the static state, the cached resolutions included, so the next capture reads
// ScreenShotData again. New static state belongs here as well, or it would carry over from one
// test to the next.
void ScreenShotCapturer::ResetForTests() {
    _Resolutions.reset();
    _AdminButtonActive = false;
    _OnSaveScreen.reset();
    _OnReloadScreen.reset();
    _ActionPriority.reset();
    _RemoveBackground.Clear();
    _SetLevelBefore.Clear();
    _SetLevelAfter.Clear();
    _SetLanguage = nullptr;
}

}  // namespace Velmo::Ostrel::Admin
