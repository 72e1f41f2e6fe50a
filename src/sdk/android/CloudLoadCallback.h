#pragma once
// The games manager's answer to a cloud load: the text stored under the key and the status code
// (CloudSaveResult.h).

#include <string>

#include "platform/android/PlayGamesManager.h"
#include "sdk/android/JavaCallbackProxy.h"

namespace Velmo::Ostrel::Android {

class CloudLoadCallback final : public JavaCallbackProxy<std::string, int> {
public:
    explicit CloudLoadCallback(Callback callback)
        : JavaCallbackProxy(Platform::PlayGamesManager::CloudLoadCallback, "onCloudLoadComplete", std::move(callback)) {
    }
};

}  // namespace Velmo::Ostrel::Android
