#pragma once
// The service behind UserIdentification: resolves the player's id (a UUID) from the local entry
// "OST.VelmoID" (verified when "OST.VelmoIDVerified" is 1), a shared store, the platform's native
// id and the platform's cloud copy. A locally verified id is final; a shared id beats an unverified
// local one; without either, the native id when it is a valid UUID, else a new random one; a valid
// cloud id then beats what the device has, and the device's id is uploaded only when the cloud
// holds none. Main thread: every platform answer reaches it through the main-thread queue.

#include <string>
#include <string_view>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/AuthStatus.h"
#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel {

class BaseUserIdentification : public Core::Internal::ReflectedObject {
public:
    static constexpr const char* USER_ID_KEY = "OST.VelmoID";
    static constexpr const char* VERIFICATION_STATUS_KEY = "OST.VelmoIDVerified";

    const std::string& ID() const { return _id; }
    bool IsVerified() const { return _isVerified; }
    bool IsRequesting() const { return _isRequesting; }
    Tools::AuthStatus UserAuthStatus() const { return _userAuthStatus; }

    virtual std::string GetLocalId();
    virtual void SetLocalId(const std::string& id);
    virtual bool IsLocalVerified();
    virtual void SetLocalVerified();
    virtual void GetNativeId(Tools::Internal::Listener<std::string> callback) = 0;
    virtual void SetSharedId(const std::string& id) = 0;
    virtual std::string GetSharedId() = 0;
    virtual bool IsSharedVerified() = 0;
    virtual void SetSharedVerified() = 0;
    virtual void CheckCloudId() = 0;
    virtual void SetCloudId(const std::string& id) = 0;
    virtual void Authenticate(Tools::Internal::Listener<bool> callback) = 0;
    virtual void SetAuthStatus() = 0;

    // Resolves the id (nothing on the Arcade store).
    void CheckID();
    void OnNativeIdRetrieved(std::string nativeId);
    // Not empty, at least 21 characters, and 8-4-4-4-12 hexadecimal digits in any case.
    static bool IsValidIdFormat(std::string_view id);
    void SetAuth(Tools::AuthStatus status);
    void OnCloudRetrieveSucceeded(const std::string& cloudId);
    void OnCloudRetrieveFailed();
    void OnCloudSaveSucceeded();
    void OnCloudSaveFailed();
    void SetIsRequesting(bool requesting) { _isRequesting = requesting; }
    // Replaces every id listener by one that hands the outcome to the callback on the main thread.
    void SetAuthenticationCallback(Tools::Internal::Listener<bool> callback);
    // Reads the sign-in state now and again whenever the app is paused from outside the SDK alone
    // (the pause tracker's causes exactly Unknown).
    void SetAuthTracker();

protected:
    BaseUserIdentification() = default;

    // Tells the id listeners (id, verified).
    void TellListeners(bool verified);

    std::string _id;
    bool _isVerified = false;
    bool _isRequesting = false;
    Tools::AuthStatus _userAuthStatus = Tools::AuthStatus::Unknown;
};

}  // namespace Velmo::Ostrel
