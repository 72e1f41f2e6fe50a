#include "sdk/core/BaseHostManager.h"

#include "platform/object/TypeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Core {

namespace {
using Tools::Internal::ListenerControlExtensions;
}

Platform::Ref<BaseHostManager> BaseHostManager::_Instance;

BaseHostManager* BaseHostManager::Instance() { return _Instance.GetOrNull(); }

void BaseHostManager::CreateInstance() {
    if (_Instance) return;
    std::shared_ptr<const Internal::RegisteredType> type =
        Internal::ReflectionHelper::GetServiceType<BaseHostManager>();
    Platform::GameObject* object = Platform::GameObject::Create(Platform::FullTypeName<BaseHostManager>());
    auto* host = dynamic_cast<BaseHostManager*>(type->AddTo(*object));
    if (!host) {
        Platform::DestroyImmediate(object);
        throw Platform::InvalidCastException(type->FullName() + " is not a host component.");
    }
    _Instance = host;
    Platform::DontDestroyOnLoad(object);
}

void BaseHostManager::AddUpdateListener(const Action& listener) {
    CreateInstance();
    _OnUpdate.Add(listener);
}
void BaseHostManager::RemoveUpdateListener(const Action& listener) { _OnUpdate.Remove(listener); }

void BaseHostManager::AddPauseListener(const BoolListener& listener) {
    CreateInstance();
    _OnApplicationPause.Add(listener);
}
void BaseHostManager::RemovePauseListener(const BoolListener& listener) { _OnApplicationPause.Remove(listener); }

void BaseHostManager::AddFocusListener(const BoolListener& listener) {
    CreateInstance();
    _OnApplicationFocus.Add(listener);
}
void BaseHostManager::RemoveFocusListener(const BoolListener& listener) { _OnApplicationFocus.Remove(listener); }

void BaseHostManager::AddQuitListener(const Action& listener) {
    CreateInstance();
    _OnApplicationQuit.Add(listener);
}
void BaseHostManager::RemoveQuitListener(const Action& listener) { _OnApplicationQuit.Remove(listener); }

void BaseHostManager::InvokeOnUpdate() {
    if (!_OnUpdate.IsEmpty()) ListenerControlExtensions::SafeInvoke(_OnUpdate);
}
void BaseHostManager::InvokeOnApplicationQuit() {
    if (!_OnApplicationQuit.IsEmpty()) ListenerControlExtensions::SafeInvoke(_OnApplicationQuit);
}
void BaseHostManager::InvokeOnApplicationFocus(bool hasFocus) {
    if (!_OnApplicationFocus.IsEmpty()) ListenerControlExtensions::SafeInvoke(_OnApplicationFocus, hasFocus);
}
void BaseHostManager::InvokeOnApplicationPause(bool paused) {
    if (!_OnApplicationPause.IsEmpty()) ListenerControlExtensions::SafeInvoke(_OnApplicationPause, paused);
}

void BaseHostManager::ResetForTests() {
    _OnUpdate.Clear();
    _OnApplicationPause.Clear();
    _OnApplicationQuit.Clear();
    _OnApplicationFocus.Clear();
    _Instance = {};
}

}  // namespace Velmo::Ostrel::Core
