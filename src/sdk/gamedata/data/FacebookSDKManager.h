#pragma once
// The social-network service over the social-network SDK (the simulated "social" vendor here).
// Init initializes the SDK and reports the app's launch once it is; while the SDK's screens cover
// the game, scaled time stands still. App events go to the SDK as they come (no queue); a
// purchase is only logged. A login asks for the profile and the e-mail (and the friends with
// FriendList), unless an id is stored: then it counts as logged in without asking. Each login
// sends "facebook_login" with "status" 1 (logged in now), 0 (already) or -1 (failed) and the id;
// a logout sends "facebook_logout" with the id it forgets. The friend list's callback hears the
// list once, when the answer comes: filled, or empty after an error.

#include <string_view>

#include "sdk/gamedata/internal/BaseFacebookManager.h"

namespace Velmo::Ostrel::Data {

class FacebookSDKManager : public GameData::Internal::BaseFacebookManager {
public:
    static constexpr std::string_view Module = "Ostrel.Data.Core";
    // The SDK's main type: the simulated social vendor stands for it in this build.
    static constexpr std::string_view VendorTypeName = "Facebook.Unity.FB";
    static constexpr std::string_view VendorModule = "Facebook.Unity";
    static std::string_view VendorType();
    static std::string_view AdapterType();

    void Init() override;
    void LogEvent(const std::string& name) override;
    void LogIAPEvent(const std::string& name, float revenue, const std::string& currency) override;
    // "AdImpression" with the revenue as its value and "fb_currency" "USD".
    void LogAdImpression(float revenue) override;
    void Login(GameData::FacebookLoginFlags flags, const LoginCallback& callback) override;
    void Login(const LoginCallback& callback) override;
    void Logout(const LogoutCallback& callback) override;
    void GetUserNameAndPicture(const ProfileCallback& callback) override;
    void GetFriendList(const FriendListCallback& callback) override;
    bool IsLoggedIn() override;
    bool IsInitialized() override;
};

}  // namespace Velmo::Ostrel::Data
