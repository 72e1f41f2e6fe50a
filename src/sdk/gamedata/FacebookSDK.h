#pragma once
// The social-network facade: every call goes to one service, made on first use and kept for the
// process: the adapter over the social-network SDK (Data::FacebookSDKManager) when both are in the
// build, else Data::FacebookManagerPlaceholder. The post-consent phase runs Init. Main thread.

#include <string>

#include "sdk/gamedata/internal/BaseFacebookManager.h"

namespace Velmo::Ostrel::GameData {

class FacebookSDK {
public:
    using Service = Internal::BaseFacebookManager;

    FacebookSDK() = delete;

    // Throws NullReferenceException when what the build gives is no social-network service.
    static Service& Instance();

    static void Init() { Instance().Init(); }
    // The flags are not looked at.
    static void Init(FacebookLoginFlags /*flags*/) { Instance().Init(); }
    static void LogEvent(const std::string& name) { Instance().LogEvent(name); }
    static void LogIAPEvent(const std::string& name, float price, const std::string& currency) {
        Instance().LogIAPEvent(name, price, currency);
    }
    static void LogAdImpression(float revenue) { Instance().LogAdImpression(revenue); }
    static void Login(const Service::LoginCallback& callback) { Instance().Login(callback); }
    static void Login(FacebookLoginFlags flags, const Service::LoginCallback& callback) {
        Instance().Login(flags, callback);
    }
    static void Logout(const Service::LogoutCallback& callback) { Instance().Logout(callback); }
    static void GetUserNameAndPicture(const Service::ProfileCallback& callback) {
        Instance().GetUserNameAndPicture(callback);
    }
    static void GetFriendList(const Service::FriendListCallback& callback) { Instance().GetFriendList(callback); }
    static bool IsLoggedIn() { return Instance().IsLoggedIn(); }
    static bool IsInitialized() { return Instance().IsInitialized(); }

    // Drops the service (tests that share one process).
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::GameData
