#pragma once
// The games manager's answer to a cloud save: its status code (CloudSaveResult.h).

#include "platform/android/PlayGamesManager.h"
#include "sdk/android/JavaCallbackProxy.h"

namespace Velmo::Ostrel::Android {

class CloudSaveCallback final : public JavaCallbackProxy<int> {
public:
    explicit CloudSaveCallback(Callback callback)
        : JavaCallbackProxy(Platform::PlayGamesManager::CloudSaveCallback, "onCloudSaveComplete", std::move(callback)) {
    }
};

}  // namespace Velmo::Ostrel::Android
