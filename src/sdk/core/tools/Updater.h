#pragma once
// The first launch after an app update, remotely forced update popups, and an update check when
// the player reaches the last level. Nothing is installed from inside the app: both kinds of
// update open the SDK's update popup, whose button opens the store page (ForceUpdatePanel).
//
//   Init     an early start-up step: "OST.Version.Last" is written once (the preference
//            "GameVersion", else the app's version), CheckUpdate runs now and after each
//            successful remote-configuration fetch that was still to come, and, when
//            "OST_last_level_update" is on, the last-level listener of the player's status asks
//            the store for an update
//   CheckUpdate   nothing until this app version has fetched the remote configuration; then a
//            new version is stored and told to the update listeners, else "OST_force_update" 2
//            opens the immediate popup and 1 the flexible one
//
// One popup at a time: the immediate one is the app's custom update template (DeveloperData) or
// the SDK's "ForceUpdateImmediate" (ResourceData) under the SDK canvas; the flexible one is only
// the custom template. A template that is missing shows nothing. Main thread.

#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Tools {

class Updater {
public:
    enum class UpdateType { Immediate = 0, Flexible = 1 };

    static constexpr const char* VERSION_KEY = "OST.Version.Last";
    static constexpr const char* GAME_VERSION_KEY = "GameVersion";
    static constexpr const char* FORCE_UPDATE_KEY = "OST_force_update";
    static constexpr const char* LAST_LEVEL_UPDATE_KEY = "OST_last_level_update";

    Updater() = delete;

    static void Init();
    static bool IsFirstLaunchAfterUpdate() { return _VersionChanged; }
    static void AddUpdateListener(const Internal::Action& listener) { _UpdateCompleted.Add(listener); }
    static void RemoveUpdateListener(const Internal::Action& listener) { _UpdateCompleted.Remove(listener); }
    static void StartUpdateFlexible();
    static void StartUpdateImmediate();

    // The popup while it lives, else nullptr.
    static Platform::GameObject* UpdatePopup() { return _UpdatePopup.GetOrNull(); }

    // A fresh process.
    static void ResetForTests();

private:
    static void CheckUpdate();
    static void OnLastLevelReached();
    static void OpenPopup(UpdateType type);

    static inline Platform::Ref<Platform::GameObject> _UpdatePopup;
    static inline Internal::ListenerList<> _UpdateCompleted;
    static inline bool _VersionChanged = false;
};

}  // namespace Velmo::Ostrel::Tools
