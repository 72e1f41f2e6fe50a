#pragma once
// What the simulated device was asked to start: each intent the activity's "startActivity" got
// (the app's system settings page) and each URL the app opened in the system browser
// (Application::OpenURL, a VIEW intent). Each is kept in memory and appended as one JSON line,
// {"action": ..., "data": ..., "categories": [...], "flags": ...}, to "android/intents.jsonl" in
// the data folder, where a person can read it; a line that cannot be written is reported on the
// console and the start goes on. What the device then shows goes beside it: a chooser's share
// sheet to "android/shares.jsonl" ({"type","text" or "stream","title","grants"}), a "mailto:"
// link's mail composer to "android/mails.jsonl" ({"to","subject","body"}, decoded), a store page
// (the Play Store's package or a "market://" address) to "android/store.jsonl". An intent that no
// installed app takes (its package is not installed) throws AndroidJavaException
// (android.content.ActivityNotFoundException) once it is recorded. Callable from any thread.

#include <filesystem>
#include <vector>

#include "platform/android/AndroidIntent.h"

namespace Platform {

class ActivityStarts {
public:
    static void Start(const Intent& intent);
    // Every intent started since the engine started, oldest first.
    static std::vector<Intent> Started();
    // A new engine: nothing started yet (the file in the data folder keeps its lines).
    static void Reset();
    // "<data folder>/android/intents.jsonl"; empty when no engine runs.
    static std::filesystem::path IntentsFilePath();
};

}  // namespace Platform
