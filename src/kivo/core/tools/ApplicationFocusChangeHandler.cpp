/*
 * Initialize puts this component on an object that outlives scene changes, and the engine then
 * calls OnApplicationFocus on it. The component holds no state of its own; the handlers live in
 * the three static events, so code can subscribe before the object exists.
 */
#include "kivo/core/tools/ApplicationFocusChangeHandler.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Kivo::Core::Tools {

using Logging::KivoLogger;

Platform::Event<bool> ApplicationFocusChangeHandler::ApplicationFocusChangedEarly;
Platform::Event<bool> ApplicationFocusChangeHandler::ApplicationFocusChanged;
Platform::Event<bool> ApplicationFocusChangeHandler::ApplicationFocusChangedLate;

// Meant to run once: a second call makes a second object, and each focus change would then raise
// the events twice.
void ApplicationFocusChangeHandler::Initialize() {
    KivoLogger::Method();
    Platform::GameObject* host = Platform::GameObject::Create("ApplicationFocusChangeHandler");
    host->AddComponent<ApplicationFocusChangeHandler>();
    Platform::DontDestroyOnLoad(host);
}

void ApplicationFocusChangeHandler::OnApplicationFocus(bool hasFocus) {
    KivoLogger::Info(fmt::format("Application focus changed: {0}", hasFocus ? "True" : "False"));
    // Each list is read afresh, so a handler added by an earlier event runs in this change.
    if (ApplicationFocusChangedEarly.HasSubscribers()) ApplicationFocusChangedEarly.Invoke(hasFocus);
    if (ApplicationFocusChanged.HasSubscribers()) ApplicationFocusChanged.Invoke(hasFocus);
    if (ApplicationFocusChangedLate.HasSubscribers()) ApplicationFocusChangedLate.Invoke(hasFocus);
}

// Drops the handlers only; an object made by Initialize stays.
void ApplicationFocusChangeHandler::ResetForTests() {
    ApplicationFocusChangedEarly.Clear();
    ApplicationFocusChanged.Clear();
    ApplicationFocusChangedLate.Clear();
}

}  // namespace Kivo::Core::Tools
