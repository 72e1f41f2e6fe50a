#pragma once
// The social-network service when the SDK or its adapter is not in the build: information lines
// under "DATA"; a login answers none and a logout its callback at once; the friend list is empty;
// the name and picture throw NotImplementedException; never initialized or logged in.

#include "sdk/gamedata/internal/BaseFacebookManager.h"

namespace Velmo::Ostrel::Data {

class FacebookManagerPlaceholder : public GameData::Internal::BaseFacebookManager {
public:
    void Init() override {}
    void LogEvent(const std::string& name) override;
    void LogIAPEvent(const std::string& name, float revenue, const std::string& currency) override;
    void LogAdImpression(float revenue) override;
    void Login(GameData::FacebookLoginFlags flags, const LoginCallback& callback) override;
    void Login(const LoginCallback& callback) override;
    void Logout(const LogoutCallback& callback) override;
    void GetUserNameAndPicture(const ProfileCallback& callback) override;
    void GetFriendList(const FriendListCallback& callback) override;
    bool IsLoggedIn() override { return false; }
    bool IsInitialized() override { return false; }
};

}  // namespace Velmo::Ostrel::Data
