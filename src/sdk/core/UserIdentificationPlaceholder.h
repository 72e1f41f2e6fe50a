#pragma once
// The player's id where the platform has no id services: the shared store is the local entry, the
// native id a new random UUID, the cloud answers nothing (a cloud check or upload only ends the
// request), the player is never signed in. So a first start stores a new id, no listener is told
// and the request ends at once; the id is never verified.

#include "sdk/core/BaseUserIdentification.h"

namespace Velmo::Ostrel {

class UserIdentificationPlaceholder : public BaseUserIdentification {
public:
    void GetNativeId(Tools::Internal::Listener<std::string> callback) override;
    void SetSharedId(const std::string& id) override { SetLocalId(id); }
    std::string GetSharedId() override { return GetLocalId(); }
    bool IsSharedVerified() override { return false; }
    void SetSharedVerified() override { SetLocalVerified(); }
    void CheckCloudId() override { _isRequesting = false; }
    void SetCloudId(const std::string&) override { _isRequesting = false; }
    void Authenticate(Tools::Internal::Listener<bool> callback) override;
    void SetAuthStatus() override { SetAuth(Tools::AuthStatus::NotAuthenticated); }
};

}  // namespace Velmo::Ostrel
