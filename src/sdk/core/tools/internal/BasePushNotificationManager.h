#pragma once
// The push-messaging service behind PushNotificationManager: the message listeners and the
// topics. A message's data comes from outside the app (the messaging service, or whatever
// started the app with extras): listeners take it as untrusted data.

#include <map>
#include <string>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Tools::Internal {

// The data of a push message or of the intent that started the app: texts by key, as they came
// from outside, checked by nothing.
struct UntrustedMessageData {
    std::map<std::string, std::string> entries;
    bool operator==(const UntrustedMessageData&) const = default;
};

class BasePushNotificationManager : public Core::Internal::ReflectedObject {
public:
    using MessageListener = Listener<const UntrustedMessageData&>;

    ListenerList<const UntrustedMessageData&> OnMessageReceiveEvent;
    bool IsOpenedWithNotification = false;

    virtual void Init() = 0;
    virtual void Subscribe(const std::string& topic) = 0;
    virtual void Unsubscribe(const std::string& topic) = 0;

    void AddPushNotificationListener(const MessageListener& listener) { OnMessageReceiveEvent.Add(listener); }
    void RemovePushNotificationListener(const MessageListener& listener) { OnMessageReceiveEvent.Remove(listener); }

protected:
    BasePushNotificationManager() = default;
};

}  // namespace Velmo::Ostrel::Tools::Internal
