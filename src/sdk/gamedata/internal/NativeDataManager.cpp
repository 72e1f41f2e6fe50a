/*
 * Reads the display settings through NativeData and sends them as one analytics event, with a
 * first-open test in front that stops the calls made for later sessions.
 */
#include "sdk/gamedata/internal/NativeDataManager.h"

#include <string>

#include "sdk/core/SessionTracker.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::GameData::Internal {

void NativeDataManager::Init() {
    // Called directly as well, because a session that began before this step would not reach the
    // listener added next.
    LogVisualPrefs();
    Core::SessionTracker::AddSessionStartListener({"NativeDataManager.LogVisualPrefs", &LogVisualPrefs});
}

void NativeDataManager::LogVisualPrefs() {
    if (!Core::SessionTracker::IsFirstOpen()) return;
    using Tools::NativeData;
    Analytics::LogEvent(VISUAL_PREFS_EVENT, {
                                                EventParam("darkMode", NativeData::IsDarkModeOn() ? "on" : "off"),
                                                EventParam("fontSize", std::to_string(NativeData::FontSize())),
                                                EventParam("displaySize", std::to_string(NativeData::DisplaySize())),
                                            });
}

}  // namespace Velmo::Ostrel::GameData::Internal
