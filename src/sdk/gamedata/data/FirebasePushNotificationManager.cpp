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

FirebasePushNotificationManager::~FirebasePushNotificationManager() {
    if (!_subscribed) return;
    AnalyticsVendor::Instance().TokenReceived.Remove(_tokenEvent);
    AnalyticsVendor::Instance().MessageReceived.Remove(_messageEvent);
    Core::AppPauseTracker::RemovePersistentPauseStateChangedListener(_pauseListener);
}

void FirebasePushNotificationManager::Init() {
    if (_subscribed) return;
    _subscribed = true;
    AnalyticsVendor& vendor = AnalyticsVendor::Instance();
    _tokenEvent = vendor.TokenReceived.Add([this](const std::string& token) { OnTokenReceived(token); });
    _messageEvent = vendor.MessageReceived.Add([this](const AnalyticsVendor::PushMessage& message) {
        Core::Log::Info(FCM, std::string("Clicked: ") + (message.openedFromNotification ? "True" : "False") +
                                 "\nType: " + message.messageType);
        ListenerControlExtensions::SafeInvoke(OnMessageReceiveEvent, UntrustedMessageData{message.data});
    });
    _pauseListener = Listener<bool>("FirebasePushNotificationManager.OnPauseStateChanged", this,
                                    &FirebasePushNotificationManager::OnPauseStateChanged);
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(_pauseListener);
    vendor.RequestToken();
}

void FirebasePushNotificationManager::OnTokenReceived(const std::string& token) {
    _token = token;
    _isInitialized = true;
    Core::Log::Info(FCM, "Token: " + Core::Internal::MaskedText(token));
}

void FirebasePushNotificationManager::OnPauseStateChanged(bool paused) {
    if (paused) return;
    const auto extras = NativeData::IntentData();
    if (extras) ListenerControlExtensions::SafeInvoke(OnMessageReceiveEvent, UntrustedMessageData{*extras});
}

void FirebasePushNotificationManager::Subscribe(const std::string& topic) { AnalyticsVendor::Instance().Subscribe(topic); }

void FirebasePushNotificationManager::Unsubscribe(const std::string& topic) {
    AnalyticsVendor::Instance().Unsubscribe(topic);
}

}  // namespace Velmo::Ostrel::Tools::Internal
