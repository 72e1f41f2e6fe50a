#pragma once
// The player's id on Android (BaseUserIdentification.h): the App Set ID as the native id, no
// shared store, and the cloud copy under "OST.VelmoID" in the app's games manager
// (NativeServicesAndroid), read after an unforced sign-in, or only when the player is already
// signed in where the developer setting leaves sign-in to the player. Every answer of the Java
// side is handled on the main thread; each cloud read and save is sent as "user_id_attempt" with
// its status code and "retrieve" or "save".

#include <string>

#include "sdk/core/BaseUserIdentification.h"

namespace Velmo::Ostrel {

class UserIdentificationAndroid : public BaseUserIdentification {
public:
    UserIdentificationAndroid();
    ~UserIdentificationAndroid() override;

    // The last object made; nullptr when it is gone.
    static UserIdentificationAndroid* Instance() { return _Instance; }

    void GetNativeId(Tools::Internal::Listener<std::string> callback) override;
    void SetSharedId(const std::string&) override {}
    std::string GetSharedId() override { return {}; }
    bool IsSharedVerified() override { return false; }
    void SetSharedVerified() override {}
    void CheckCloudId() override;
    void SetCloudId(const std::string& id) override;
    void Authenticate(Tools::Internal::Listener<bool> callback) override;
    void SetAuthStatus() override;

    // The answers of the cloud, queued on the main thread and handled by the last object made.
    static void OnCloudRetrieveCompleted(std::string data, int status);
    static void OnCloudSaveCompleted(int status);
    // The manual sign-in setting's path: the signed-in query's answer.
    void ManualAction(int status);

private:
    static inline UserIdentificationAndroid* _Instance = nullptr;
};

}  // namespace Velmo::Ostrel
