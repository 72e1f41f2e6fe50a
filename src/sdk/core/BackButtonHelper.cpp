#include "sdk/core/BackButtonHelper.h"

#include "platform/input/Input.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel {

namespace {
Tools::Internal::Action UpdateListener() { return Tools::Internal::Action("OnUpdate", &BackButtonHelper::OnUpdate); }
}  // namespace

void BackButtonHelper::SetBackButtonListener(const Tools::Internal::Action& listener) {
    if (Core::ResourceData::GetStore() == Core::Store::AppStore) return;
    _OnBackButtonPressed = listener;
    if (_IsListening) return;
    _IsListening = true;
    Core::BaseHostManager::AddUpdateListener(UpdateListener());
}

void BackButtonHelper::Clear() {
    _OnBackButtonPressed = {};
    if (!_IsListening) return;
    _IsListening = false;
    Core::BaseHostManager::RemoveUpdateListener(UpdateListener());
}

void BackButtonHelper::OnUpdate() {
    if (Platform::Input::GetKeyDown(Platform::KeyCode::Escape) && _OnBackButtonPressed)
        Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnBackButtonPressed);
}

void BackButtonHelper::ResetForTests() {
    _OnBackButtonPressed = {};
    _IsListening = false;
}

}  // namespace Velmo::Ostrel
