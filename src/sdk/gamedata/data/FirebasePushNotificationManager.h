#pragma once
// Push messaging over the messaging service of the analytics vendor (the simulated "analytics"
// vendor's messaging here), in the SDK's data module. Init subscribes to the vendor's token and
// message events, asks for the token and follows the pause tracker's lasting state: at every
// resume while the app's intent carries extras (Tools::NativeData::IntentData), those extras go
// to the message listeners, so the data of a notification that brought the app to the front is
// heard on each resume while it is there.
//
// A token is kept in memory and logged as "Token: " with only its first and last 4 characters
// (info, "FCM"); a message logs "Clicked: True|False\nType: <type>" (info, "FCM") and its data
// goes to the listeners through SafeInvoke. Topic calls return at once; their outcome is not
// observed. The vendor's events arrive on the main thread and are passed on there.

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/tools/PushNotificationManager.h"
#include "sdk/core/tools/internal/BasePushNotificationManager.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools::Internal {

class FirebasePushNotificationManager : public BasePushNotificationManager {
public:
    static constexpr std::string_view Module = PushNotificationManager::AdapterModule;

    void Init() override;
    void Subscribe(const std::string& topic) override;
    void Unsubscribe(const std::string& topic) override;

    bool IsInitialized() const { return _isInitialized; }

private:
    void OnTokenReceived(const std::string& token);
    void OnPauseStateChanged(bool paused);

    bool _isInitialized = false;
    std::string _token;
    bool _subscribed = false;
    // The vendor's events and the pause tracker may outlive this object (a process's exit tears
    // statics down in any order): their handlers hold this and do nothing once it is gone.
    std::shared_ptr<FirebasePushNotificationManager*> _self = std::make_shared<FirebasePushNotificationManager*>(this);
};

}  // namespace Velmo::Ostrel::Tools::Internal
