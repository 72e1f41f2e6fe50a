#pragma once
// The one scene component on which every SDK routine runs, so that routines live apart from the
// game's scenes: its object, named "RoutineManager", is made on first use (and again after the
// engine destroyed it) and survives scene loads. Destroying it stops every routine on it.
//
//   InvokeAfterFrames(action, n)           the action in the n-th frame after the call (Update);
//                                          n <= 0 runs it inside the call
//   InvokeAfterSecondsRealtime(action, s)  the action after s seconds of realtime, whatever the time
//                                          scale; never inside the call
//   InvokeAfterConnection(action)          the action on the first later frame at which the internet
//                                          is reachable (tested once per frame); never inside the call
//
// The delayed actions are called directly: one that throws ends its routine, the engine writes the
// exception to its console and other routines go on. An empty action is skipped. Every start
// returns the routine's handle, which Stop accepts. Main thread only.
//   SendWebRequest(url, callback, timeout) a GET with a time-out of whole seconds (0: none); once
//                                          it ends, the body on success, else "" (a connection
//                                          error, an error status, a time-out), goes to the
//                                          callback through SafeInvoke, in the Update of the frame
//                                          that finds the request done (never inside the call)

#include <functional>
#include <memory>
#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/task/Routine.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Core {

class RoutineManager : public Platform::Component {
public:
    static RoutineManager& Instance();

    static Platform::RoutineHandle Invoke(Platform::Routine routine);
    static Platform::RoutineHandle Invoke(const std::function<Platform::Routine()>& factory);
    static void Stop(const Platform::RoutineHandle& handle);

    static Platform::RoutineHandle InvokeAfterFrames(std::function<void()> action, int frameCount);
    static Platform::RoutineHandle InvokeAfterSecondsRealtime(std::function<void()> action, float seconds);
    template <typename T>
    static Platform::RoutineHandle InvokeAfterSecondsRealtime(std::function<void(T)> action, T value, float seconds) {
        return InvokeAfterSecondsRealtime(
            action ? std::function<void()>([action = std::move(action), value = std::move(value)] { action(value); })
                   : std::function<void()>(),
            seconds);
    }
    static Platform::RoutineHandle InvokeAfterConnection(std::function<void()> action);
    static Platform::RoutineHandle SendWebRequest(std::string url, Tools::Internal::Listener<std::string> callback,
                                                  int timeout);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static Platform::Ref<RoutineManager> _Instance;
};

}  // namespace Velmo::Ostrel::Core
