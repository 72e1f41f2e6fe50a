#pragma once
// Listeners run at their own intervals from the host's frame. Each frame adds the unscaled frame
// time to every listener's count; once the count reaches the listener's interval the listener is
// called with it (through SafeInvoke) and the count starts again from 0: time beyond the interval
// is dropped. While any pause cause is in force (AppPauseTracker), a listener that does not run on
// pause, or whose valid causes share no bit with the causes in force, is skipped and counts
// nothing.
//
// The updater hangs on the host's per-frame listeners only while it has listeners. Adding a
// listener that is there replaces its entry (its count starts again; it keeps its place); during a
// walk, additions and removals wait for the walk's end, so a listener added from a callback runs
// from the next frame. A walk allocates nothing. Main thread only.

#include <optional>
#include <utility>
#include <vector>

#include "sdk/core/PauseReason.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Core {

class PeriodicUpdater {
public:
    using UpdateListener = Tools::Internal::Listener<float>;

    struct UpdateData {
        float DeltaTime = 0;
        float UpdateInterval = 0;
        bool UpdateOnPause = false;
        PauseReason ValidPauseReason = PauseReason::All;
    };

    PeriodicUpdater() = delete;

    // An empty listener is ignored.
    static void AddPeriodicUpdateListener(const UpdateListener& listener, float interval, bool updateOnPause,
                                          PauseReason validPauseReason);
    static void RemovePeriodicUpdateListener(const UpdateListener& listener);

    // One walk of the table (the host calls it every frame while there are listeners).
    static void PeriodicUpdate();

    static bool HasListener(const UpdateListener& listener);
    static void ResetForTests();

private:
    using Entry = std::pair<UpdateListener, UpdateData>;

    // Applies an addition (with data) or a removal (without) to the table at once.
    static void Apply(const UpdateListener& listener, const std::optional<UpdateData>& data);

    static inline std::vector<Entry> _Listeners;
    static inline bool _IsUpdating = false;
    // Changes asked for during a walk, in the order asked.
    static inline std::vector<std::pair<UpdateListener, std::optional<UpdateData>>> _Deferred;
};

}  // namespace Velmo::Ostrel::Core
