#pragma once
// The social-network service behind the FacebookSDK facade: app events and ad-impression revenue,
// login and logout, the player's name and picture and the friend list. Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"
#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/gamedata/FacebookFriendData.h"
#include "sdk/gamedata/FacebookLoginFlags.h"
#include "sdk/tools/JsonObject.h"

namespace Velmo::Ostrel::GameData::Internal {

class BaseFacebookManager : public Core::Internal::ReflectedObject {
public:
    // The user id after a login: the empty text when it failed, none where there is no SDK.
    using LoginCallback = Tools::Internal::Listener<std::optional<std::string>>;
    using LogoutCallback = Tools::Internal::Action;
    // The answer's list and the picture.
    using ProfileCallback = Tools::Internal::Listener<const Tools::JsonArray&, std::shared_ptr<Platform::Texture2D>>;
    using FriendListCallback = Tools::Internal::Listener<const std::vector<FacebookFriendData>&>;

    virtual void Init() = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogIAPEvent(const std::string& name, float revenue, const std::string& currency) = 0;
    // The revenue of one impression in US dollars.
    virtual void LogAdImpression(float revenue) = 0;
    virtual void Login(FacebookLoginFlags flags, const LoginCallback& callback) = 0;
    virtual void Login(const LoginCallback& callback) = 0;
    virtual void Logout(const LogoutCallback& callback) = 0;
    virtual void GetUserNameAndPicture(const ProfileCallback& callback) = 0;
    virtual void GetFriendList(const FriendListCallback& callback) = 0;
    virtual bool IsLoggedIn() = 0;
    virtual bool IsInitialized() = 0;

protected:
    BaseFacebookManager() = default;

    // The callback of the login in progress: a second login before the answer replaces it.
    LoginCallback _LoginCallback;
};

}  // namespace Velmo::Ostrel::GameData::Internal
