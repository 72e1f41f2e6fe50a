#include "sdk/privacy/internal/PendingServices.h"

#include "platform/android/AndroidJavaClass.h"
#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidPreferenceManager.h"
#include "platform/android/PreciseLocalePlugin.h"
#include "platform/app/Application.h"
#include "platform/loop/Time.h"
#include "platform/object/Ref.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/privacy/PrivacyTemplates.h"

namespace Velmo::Ostrel::Privacy::Internal {

namespace {
int progress = 0;
Tools::Internal::ListenerList<int> progressListeners;
bool adsAvailable = true;
Platform::Ref<Platform::Transform> canvas;
Platform::Ref<Platform::GameObject> blocker;

SimulatedLocation location;
bool locationSet = false;
bool answered = false;
// Realtime of the first request for the current location; negative means none has been made yet.
double requestStart = -1;
std::string tcString;
std::string purposeConsents;

bool OnAndroid() { return Platform::Application::Platform() == Platform::RuntimePlatform::Android; }

// The default shared preferences' text of the key, "" when absent or off Android.
std::string DefaultPreference(std::string_view key) {
    if (!OnAndroid()) return {};
    Platform::AndroidJavaObject preferences =
        Platform::AndroidJavaClass(Platform::AndroidPreferenceManager::ClassName)
            .CallStatic<Platform::AndroidJavaObject>("getDefaultSharedPreferences",
                                                     Android::NativeBridgeAndroid::CurrentActivity());
    return preferences.Call<std::string>("getString", key, "");
}

void UpdateRequest() {
    if (!locationSet || answered || !location.requesting || requestStart < 0) return;
    if (Platform::Time::RealtimeSinceStartup() - requestStart >= location.delaySeconds) answered = true;
}
}  // namespace

int PendingServices::GetProgress() { return progress; }
void PendingServices::SetProgress(int value) {
    // Progress only rises: after 5, setting 5 or 3 changes nothing and notifies nobody.
    if (value <= progress) return;
    // Stored before the listeners run, so one that calls GetProgress sees the new value.
    progress = value;
    Tools::Internal::ListenerControlExtensions::SafeInvoke(progressListeners, value);
}
void PendingServices::AddProgressListener(const Tools::Internal::Listener<int>& listener) {
    progressListeners.Add(listener);
}
void PendingServices::RemoveProgressListener(const Tools::Internal::Listener<int>& listener) {
    progressListeners.Remove(listener);
}

bool PendingServices::IsAdsAvailable() { return adsAvailable; }
void PendingServices::SetAdsAvailable(bool available) { adsAvailable = available; }
std::string PendingServices::PrivacyPolicy() { return "https://velmo.games/privacy-policy"; }
std::shared_ptr<const Platform::Prefab> PendingServices::PrivacyPanel() {
    PrivacyTemplates::RegisterMissing();
    return Platform::PrefabLibrary::Find(PrivacyTemplates::PrivacyPanelName);
}
std::shared_ptr<const Platform::Prefab> PendingServices::PrivacyPopup() {
    PrivacyTemplates::RegisterMissing();
    return Platform::PrefabLibrary::Find(PrivacyTemplates::PrivacyPopupName);
}
std::shared_ptr<const Platform::Prefab> PendingServices::CustomPrivacyTemplate() { return nullptr; }
std::shared_ptr<const Platform::Prefab> PendingServices::CustomPrivacyPopup() { return nullptr; }
bool PendingServices::PreATTPopupActive() { return false; }

Platform::Transform& PendingServices::CanvasTransform() {
    if (Platform::Transform* kept = canvas.GetOrNull()) return *kept;
    Platform::GameObject* object = Platform::GameObject::CreateUI("Ostrel Canvas");
    object->AddComponent<Platform::UI::Canvas>();
    // Keeps the canvas across scene loads; should it be destroyed anyway, the next call finds the
    // reference empty and builds another.
    Platform::DontDestroyOnLoad(object);
    canvas = Platform::Ref<Platform::Transform>(object->GetTransform());
    return *object->GetTransform();
}

Platform::GameObject& PendingServices::LoadingBlocker() {
    if (Platform::GameObject* kept = blocker.GetOrNull()) return *kept;
    Platform::GameObject* object = Platform::GameObject::CreateUI("Loading Blocker");
    object->GetTransform()->SetParent(&CanvasTransform(), false);
    // Starts hidden; the caller activates it when needed.
    object->SetActive(false);
    blocker = Platform::Ref<Platform::GameObject>(object);
    return *object;
}

void PendingServices::SetLocation(const SimulatedLocation& value) {
    location = value;
    locationSet = true;
    // Clearing the request state makes IsRequesting false, so a routine still waiting on the
    // previous location ends when it next resumes and reports from the new one.
    answered = false;
    requestStart = -1;
}

void PendingServices::RequestCountryCodeAsync(std::function<void(LocationAnswer)> callback, float timeout) {
    // Must precede the checks below, since IsRequesting needs a start time. Later requests keep
    // the first start, so they share one delay.
    if (locationSet && location.requesting && requestStart < 0) requestStart = Platform::Time::RealtimeSinceStartup();
    // Here the callback runs before this function returns, also when the delay is 0.
    if (answered || IsFresh() || !IsRequesting()) {
        if (callback) callback(GetLocationData());
        return;
    }
    Core::RoutineManager::Invoke(AnswerWhenDone(std::move(callback), timeout));
}

// Parameters by value: the routine outlives the call.
Platform::Routine PendingServices::AnswerWhenDone(std::function<void(LocationAnswer)> callback, float timeout) {
    // The timeout counts from this routine's own start, not the shared request's. With delay 5 and
    // timeout 3, the callback gets "US" after about 3 seconds unless the location is fresh, while
    // the request itself still completes at 5.
    const double start = Platform::Time::RealtimeSinceStartup();
    while (IsRequesting() && Platform::Time::RealtimeSinceStartup() - start < timeout) co_yield nullptr;
    if (callback) callback(GetLocationData());
}

LocationAnswer PendingServices::GetLocationData() {
    UpdateRequest();
    // A stored location that is not fresh stays hidden until the request is answered, even when it
    // is confident.
    if (locationSet && (answered || location.fresh)) return {location.country, location.region};
    return {"US", ""};
}
bool PendingServices::IsFresh() {
    UpdateRequest();
    return locationSet && (answered || location.fresh);
}
bool PendingServices::IsConfident() {
    UpdateRequest();
    return locationSet && (answered || location.confident);
}
bool PendingServices::IsRequesting() {
    UpdateRequest();
    return locationSet && location.requesting && requestStart >= 0 && !answered;
}

std::string PendingServices::GetRegion() {
    if (!OnAndroid()) return {};
    return Platform::AndroidJavaClass(Platform::PreciseLocalePlugin::ClassName).CallStatic<std::string>("getRegion");
}
std::string PendingServices::TCString() {
    // An empty result is not kept, so the preference is read again on each call until it holds
    // text.
    if (tcString.empty()) tcString = DefaultPreference("IABTCF_TCString");
    return tcString;
}
std::string PendingServices::PurposeConsents() {
    if (purposeConsents.empty()) purposeConsents = DefaultPreference("IABTCF_PurposeConsents");
    return purposeConsents;
}

}  // namespace Velmo::Ostrel::Privacy::Internal
