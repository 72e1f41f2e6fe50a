/*
 * Delivers push messages to OnMessageReceiveEvent from two sources: the vendor's message signal,
 * and the intent's extras when the app resumes. Init wires both and then asks for a token, whose
 * arrival marks the manager as initialized. The handlers reach the manager through a weak pointer,
 * as they can outlive it.
 */
#include "sdk/gamedata/data/FirebasePushNotificationManager.h"

#include "platform/vendors/analytics/AnalyticsVendor.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/MaskedText.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools::Internal {

namespace {
using Platform::Vendors::AnalyticsVendor;

constexpr const char* FCM = "FCM";
}  // namespace

void FirebasePushNotificationManager::Init() {
    // A second Init would add the handlers again and deliver each message twice.
    if (_subscribed) return;
    _subscribed = true;
    AnalyticsVendor& vendor = AnalyticsVendor::Instance();
    // Handlers lock this pointer on every call and do nothing once it has expired.
    const std::weak_ptr<FirebasePushNotificationManager*> self = _self;
    vendor.TokenReceived.Add([self](const std::string& token) {
        if (const auto alive = self.lock()) (*alive)->OnTokenReceived(token);
    });
    vendor.MessageReceived.Add([self](const AnalyticsVendor::PushMessage& message) {
        const auto alive = self.lock();
        if (!alive) return;
        Core::Log::Info(FCM, std::string("Clicked: ") + (message.openedFromNotification ? "True" : "False") +
                                 "\nType: " + message.messageType);
        ListenerControlExtensions::SafeInvoke((*alive)->OnMessageReceiveEvent, UntrustedMessageData{message.data});
    });
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"FirebasePushNotificationManager.OnPauseStateChanged", [self](bool paused) {
             if (const auto alive = self.lock()) (*alive)->OnPauseStateChanged(paused);
         }});
    // Requested last, so that the token handler is already in place when the answer comes.
    vendor.RequestToken();
}

void FirebasePushNotificationManager::OnTokenReceived(const std::string& token) {
    _token = token;
    _isInitialized = true;
    Core::Log::Info(FCM, "Token: " + Core::Internal::MaskedText(token));
}

void FirebasePushNotificationManager::OnPauseStateChanged(bool paused) {
    // Only the return from pause is of interest; without extras no listener is called.
    if (paused) return;
    const auto extras = NativeData::IntentData();
    if (extras) ListenerControlExtensions::SafeInvoke(OnMessageReceiveEvent, UntrustedMessageData{*extras});
}

void FirebasePushNotificationManager::Subscribe(const std::string& topic) { AnalyticsVendor::Instance().Subscribe(topic); }

void FirebasePushNotificationManager::Unsubscribe(const std::string& topic) {
    AnalyticsVendor::Instance().Unsubscribe(topic);
}

}  // namespace Velmo::Ostrel::Tools::Internal
