#pragma once
// The links that open or bring the app back. Init subscribes to the engine's link event, handles
// the link the app was launched by at once and empties the scene-scoped lists at every scene
// unload. Each link is logged under "DLINK" and split into a path and its query values
// (ParseAbsoluteURL). A link with the query value "quickAction" is an app-shortcut link: it goes
// only to the shortcut listeners. Any other link first records a store-event install when its path
// is "store_event" ("store_event_install" {"name"}, "unknown" without one, to analytics and to the
// attribution service), then reaches the text listeners (scene-scoped, then persistent) with the
// raw link and the map listeners (the same order) with its values, each through SafeInvoke.
//
// The latest link is held for 600 seconds of realtime from its arrival (a new link starts the
// window again): a listener added meanwhile hears it at once, the map listeners its values (also of
// a shortcut link), the text listeners its text, the shortcut listeners a shortcut link's values.
// Main thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/object/Event.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Tools {

class DeeplinkManager {
public:
    using LinkData = std::map<std::string, std::string>;
    using DataListener = Internal::Listener<const LinkData&>;
    using TextListener = Internal::Listener<const std::string&>;

    static constexpr float LatestLinkSeconds = 600;
    static constexpr std::string_view STORE_EVENT_PATH = "store_event";
    static constexpr const char* STORE_EVENT_NAME = "store_event_install";

    DeeplinkManager() = delete;

    // Once a run; a later call does nothing.
    static void Init();
    static void OnDeeplinkActivated(const std::string& absoluteURL);

    // Each adds the listener (an empty one is not kept) and replays a held link to it at once.
    static void AddListener(const DataListener& callback);
    static void AddPersistentListener(const DataListener& callback);
    static void AddListener(const TextListener& callback);
    static void AddPersistentListener(const TextListener& callback);
    static void AddPersistentQuickActionListener(const DataListener& callback);
    static void RemoveListener(const DataListener& callback) { _OnDeeplinkWithDataActivated.Remove(callback); }
    static void RemovePersistentListener(const DataListener& callback) {
        _OnDeeplinkWithDataActivatedPersistent.Remove(callback);
    }
    static void RemoveListener(const TextListener& callback) { _OnDeeplinkActivated.Remove(callback); }
    static void RemovePersistentListener(const TextListener& callback) { _OnDeeplinkActivatedPersistent.Remove(callback); }

    // "path": what lies between "://" (or the start) and the first "?", then one entry per
    // "key=value" of the query ("&" between them; a later key wins, "path" too; a part without "="
    // is left out; a value ends at its next "="; what follows a second "?" is ignored). Nothing is
    // decoded. An empty rest gives an empty map.
    static LinkData ParseAbsoluteURL(std::string_view absoluteURL);
    static void CheckStoreEvent(const LinkData& latestDeeplinkData);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static void ForgetLatest();
    template <typename Value>
    static void AddAndReplay(Internal::ListenerList<const Value&>& list, const Internal::Listener<const Value&>& callback,
                             const std::optional<Value>& latest);

    static inline Internal::ListenerList<const LinkData&> _OnDeeplinkWithDataActivated;
    static inline Internal::ListenerList<const LinkData&> _OnDeeplinkWithDataActivatedPersistent;
    static inline Internal::ListenerList<const LinkData&> _OnQuickActionWithDataActivatedPersistent;
    static inline Internal::ListenerList<const std::string&> _OnDeeplinkActivated;
    static inline Internal::ListenerList<const std::string&> _OnDeeplinkActivatedPersistent;
    static inline std::optional<LinkData> _LatestDeeplinkData;
    static inline std::optional<LinkData> _LatestQuickActionData;
    static inline std::optional<std::string> _LatestDeeplink;
    static inline Platform::RoutineHandle _LatestResetRoutine;
    static inline Platform::SubscriptionToken _linkSubscription;
    static inline bool _initialized = false;
};

}  // namespace Velmo::Ostrel::Tools
