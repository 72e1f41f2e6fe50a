/*
 * Runs SDK coroutines on one shared component that is created when first needed. The coroutines in
 * the unnamed namespace wait for their condition and then call the action; the public starters
 * wrap them and go through Invoke, which starts them on the component from Instance(). The state
 * they share is _Instance, which reads as null once the engine has destroyed the component, so the
 * next start builds a new one.
 */
#include "sdk/core/RoutineManager.h"

#include "platform/net/WebRequest.h"
#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Core {

namespace {
// The action is taken by value because the coroutine keeps it across its suspensions, when the
// caller's own object may be gone.
Platform::Routine AfterFrames(std::function<void()> action, int frameCount) {
    for (int i = 0; i < frameCount; ++i) co_yield nullptr;
    if (action) action();
}

Platform::Routine AfterSecondsRealtime(std::function<void()> action, float seconds) {
    co_yield Platform::Routines::WaitForSecondsRealtime{seconds};
    if (action) action();
}

Platform::Routine AfterConnection(std::function<void()> action) {
    do {
        co_yield nullptr;
    } while (!ConnectionListener::Reachable());
    if (action) action();
}
Platform::Routine GetText(std::string url, Tools::Internal::Listener<std::string> callback, int timeout) {
    Platform::WebRequest request = Platform::WebRequest::Get(std::move(url));
    request.SetTimeout(timeout);
    Platform::WebRequestAsyncOperation operation = request.SendWebRequest();
    do {
        co_yield nullptr;
    } while (!operation.IsDone());
    // A failed request and a successful one with an empty body look the same to the callback.
    const std::string body = request.Result() == Platform::WebRequestResult::Success ? request.Text() : std::string();
    Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, body);
}
}  // namespace

Platform::Ref<RoutineManager> RoutineManager::_Instance;

RoutineManager& RoutineManager::Instance() {
    if (RoutineManager* alive = _Instance.GetOrNull()) return *alive;
    Platform::GameObject* object = Platform::GameObject::Create(Platform::TypeNameOf<RoutineManager>());
    RoutineManager* manager = object->AddComponent<RoutineManager>();
    // Without this the next scene load would destroy the object and end the routines running on
    // it.
    Platform::DontDestroyOnLoad(object);
    _Instance = manager;
    return *manager;
}

Platform::RoutineHandle RoutineManager::Invoke(Platform::Routine routine) {
    return Instance().StartRoutine(std::move(routine));
}

Platform::RoutineHandle RoutineManager::Invoke(const std::function<Platform::Routine()>& factory) {
    return Invoke(factory());
}

// Reads _Instance rather than Instance(), so that stopping a routine never creates the component.
void RoutineManager::Stop(const Platform::RoutineHandle& handle) {
    if (RoutineManager* alive = _Instance.GetOrNull()) alive->StopRoutine(handle);
}

Platform::RoutineHandle RoutineManager::InvokeAfterFrames(std::function<void()> action, int frameCount) {
    return Invoke(AfterFrames(std::move(action), frameCount));
}

Platform::RoutineHandle RoutineManager::InvokeAfterSecondsRealtime(std::function<void()> action, float seconds) {
    return Invoke(AfterSecondsRealtime(std::move(action), seconds));
}

Platform::RoutineHandle RoutineManager::InvokeAfterConnection(std::function<void()> action) {
    return Invoke(AfterConnection(std::move(action)));
}

Platform::RoutineHandle RoutineManager::SendWebRequest(std::string url, Tools::Internal::Listener<std::string> callback,
                                                      int timeout) {
    return Invoke(GetText(std::move(url), std::move(callback), timeout));
}

// Drops the reference without destroying the object; the next start makes a new component.
void RoutineManager::ResetForTests() { _Instance = {}; }

}  // namespace Velmo::Ostrel::Core
