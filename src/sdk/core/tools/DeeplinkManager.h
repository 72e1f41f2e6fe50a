#pragma once
// The links that open or bring the app back. A link is split into a path and its query values
// (ParseAbsoluteURL); a link with the query value "quickAction" is an app-shortcut link and goes
// only to the shortcut listeners, each through SafeInvoke. The latest link is held for 600
// seconds of realtime, or until the next one, so a shortcut listener added later still hears it.
//
// Built so far: the parse, the shortcut links and their replay; the engine's link event, the
// other listener lists and the store-event installs come with the deep links. Main thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Tools {

class DeeplinkManager {
public:
    using LinkData = std::map<std::string, std::string>;
    using DataListener = Internal::Listener<const LinkData&>;

    static constexpr float LatestLinkSeconds = 600;

    DeeplinkManager() = delete;

    // Adds the listener; a shortcut link held now reaches it at once.
    static void AddPersistentQuickActionListener(const DataListener& callback);
    static void OnDeeplinkActivated(const std::string& absoluteURL);
    // "path": what lies between "://" (or the start) and the first "?", then one entry per
    // "key=value" of the query ("&" between them; a later key wins; a part without "=" is left
    // out; a value ends at its next "="). Nothing is decoded.
    static LinkData ParseAbsoluteURL(std::string_view absoluteURL);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static inline Internal::ListenerList<const LinkData&> _OnQuickActionWithDataActivatedPersistent;
    static inline std::optional<std::string> _LatestDeeplink;
    static inline std::optional<LinkData> _LatestDeeplinkData;
    static inline std::optional<LinkData> _LatestQuickActionData;
    static inline Platform::RoutineHandle _LatestResetRoutine;
};

}  // namespace Velmo::Ostrel::Tools
