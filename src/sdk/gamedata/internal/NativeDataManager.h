#pragma once
// The device's visual preferences sent once per install, at the start of its first session:
// "visual_prefs" with "darkMode" ("on"/"off"), "fontSize" and "displaySize" (the device's classes
// as decimal text). Main thread.

namespace Velmo::Ostrel::GameData::Internal {

class NativeDataManager {
public:
    static constexpr const char* VISUAL_PREFS_EVENT = "visual_prefs";

    NativeDataManager() = delete;

    // The late start-up step: the preferences now, and at every session start.
    static void Init();
    // Sent only when this start began the install's first session.
    static void LogVisualPrefs();
};

}  // namespace Velmo::Ostrel::GameData::Internal
