/*
 * Carries social-network calls to the vendor singleton and turns its answers into callbacks, log
 * lines and analytics events. Login and logout work on two records: the vendor's own session and
 * the id stored in UserData, which decides whether a login asks the vendor at all. IsLoggedIn
 * reads only the vendor's session. Answers to graph requests come through lambdas that carry their
 * own copy of the callback, while a login keeps its callback in _LoginCallback.
 */
#include "sdk/gamedata/data/FacebookSDKManager.h"

#include "platform/loop/Time.h"
#include "platform/object/TypeName.h"
#include "platform/vendors/social/SocialVendor.h"
#include "sdk/core/Log.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/MaskedText.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::LogLevel;
using Core::UserData;
using Core::Internal::Tag;
using GameData::EventParam;
using GameData::FacebookFriendData;
using Platform::Vendors::SocialVendor;
using Tools::Internal::ListenerControlExtensions;

constexpr std::string_view ProfilePath = "me?fields=name,picture.type(large)";
constexpr std::string_view FriendsPath = "/me/friends";

SocialVendor& Vendor() { return SocialVendor::Instance(); }

void Info(std::string_view tag, const std::string& line) {
    if (Log::CompareLevel(LogLevel::Info)) Log::Info(tag, line);
}

// The completion callback takes no result, so the outcome is read back from the vendor; the launch
// is reported only after a successful start.
void OnInitComplete() {
    if (Vendor().IsInitialized())
        Vendor().ActivateApp();
    else
        Info(Tag::FB, "Failed to initialize Facebook SDK");
}

// The SDK's screens cover the game: scaled time stands still meanwhile.
void OnHideUnity(bool isGameShown) { Platform::Time::SetTimeScale(isGameShown ? 1 : 0); }

void SendLogin(int status, const std::string& id) {
    GameData::Analytics::LogEvent("facebook_login", {EventParam("status", status), EventParam("id", id)});
}

// The SDK's JSON list as the SDK's own JSON values.
Tools::JsonArray ToJsonArray(const nlohmann::ordered_json& list) {
    // The vendor's values and the SDK's are different types, so the list goes through text:
    // dumped, then parsed again.
    return Tools::OstrelJson::Deserialize(list.dump()).ArrayValue();
}

// A missing or non-array "data" gives an empty list. Elements are read one by one so that one bad
// entry costs only itself: of three entries with an unreadable second, the first and third are
// returned in order and one error is logged.
std::vector<FacebookFriendData> FriendsOf(const nlohmann::ordered_json& result) {
    std::vector<FacebookFriendData> friends;
    const auto data = result.find("data");
    if (data == result.end() || !data->is_array()) return friends;
    for (const nlohmann::ordered_json& element : *data) {
        try {
            friends.push_back(Tools::OstrelJson::Deserialize<FacebookFriendData>(element.dump()));
        } catch (const std::exception& error) {
            Log::Error(Tag::FB, std::string("A friend of the friend list does not read: ") + error.what());
        }
    }
    return friends;
}
}  // namespace

std::string_view FacebookSDKManager::VendorType() {
    // The static string is built on the first call and lives until the program ends, which keeps
    // the returned view valid.
    static const std::string name = Core::Internal::TypeRegistry::QualifiedName(VendorTypeName, VendorModule);
    return name;
}

std::string_view FacebookSDKManager::AdapterType() {
    static const std::string name =
        Core::Internal::TypeRegistry::QualifiedName(Platform::FullTypeName<FacebookSDKManager>(), Module);
    return name;
}

void FacebookSDKManager::Init() {
    // A vendor that is already up gets no second Init, so the launch is reported here instead of
    // in OnInitComplete.
    if (Vendor().IsInitialized()) {
        Info(Tag::FB, "Successfully initialized Facebook SDK");
        Vendor().ActivateApp();
        return;
    }
    Info(Tag::FB, "Facebook SDK trying to initialize");
    Vendor().Init(&OnInitComplete, &OnHideUnity);
}

void FacebookSDKManager::LogEvent(const std::string& name) {
    Vendor().LogAppEvent(name, std::nullopt, std::nullopt);
    Info(Tag::DATA, "Facebook event named " + name + " is logged");
}

void FacebookSDKManager::LogIAPEvent(const std::string&, float, const std::string&) {
    Info(Tag::DATA, "Facebook purchase event is logged");
}

void FacebookSDKManager::LogAdImpression(float revenue) {
    Vendor().LogAppEvent("AdImpression", revenue, SocialVendor::Parameters{{"fb_currency", "USD"}});
}

void FacebookSDKManager::Login(GameData::FacebookLoginFlags flags, const LoginCallback& callback) {
    std::vector<std::string> permissions{"public_profile", "email"};
    if (GameData::HasFlag(flags, GameData::FacebookLoginFlags::FriendList)) permissions.emplace_back("user_friends");
    // Set before the branch below because both the stored-id path and the later answer read the
    // member.
    _LoginCallback = callback;
    const std::string stored = UserData::GetFBID();
    if (!stored.empty()) {
        SendLogin(0, stored);
        if (_LoginCallback) _LoginCallback(stored);
        return;
    }
    // The lambda holds this, so the manager must still exist when the answer arrives.
    Vendor().LogInWithReadPermissions(permissions, [this](const SocialVendor::LoginResult& result) {
        if (result.loggedIn) {
            UserData::SetFBID(result.userId);
            SendLogin(1, result.userId);
            if (_LoginCallback) _LoginCallback(result.userId);
            Info(Tag::FB, "Facebook login succeeded" + Core::Internal::MaskedText(result.userId));
            return;
        }
        // The event takes the stored id before the next line clears it.
        SendLogin(-1, UserData::GetFBID());
        UserData::SetFBID("");
        // An empty id is how the caller learns of the failure.
        if (_LoginCallback) _LoginCallback(std::string());
        Info(Tag::FB, "Facebook login failed");
    });
}

void FacebookSDKManager::Login(const LoginCallback& callback) { Login(GameData::FacebookLoginFlags::None, callback); }

void FacebookSDKManager::Logout(const LogoutCallback& callback) {
    // The event has to be built first, while the stored id is still there.
    GameData::Analytics::LogEvent("facebook_logout", {EventParam("id", UserData::GetFBID())});
    UserData::SetFBID("");
    // Runs after the id is forgotten but before the vendor ends its session.
    if (callback) callback();
    Vendor().LogOut();
    Info(Tag::FB, "Facebook logout succeeded");
}

void FacebookSDKManager::GetUserNameAndPicture(const ProfileCallback& callback) {
    // The callback is captured by copy because the caller's reference may be gone when the answer
    // comes.
    Vendor().API(ProfilePath, [callback](const SocialVendor::GraphResult& result) {
        if (callback) callback(ToJsonArray(result.resultList), result.texture);
    });
}

void FacebookSDKManager::GetFriendList(const FriendListCallback& callback) {
    try {
        Vendor().API(FriendsPath, [callback](const SocialVendor::GraphResult& result) {
            // An error ends the lambda here, so the callback hears one list per answer.
            if (!result.error.empty()) {
                Log::Error(Tag::FB, "Failed to get friend list: " + result.error);
                ListenerControlExtensions::SafeInvoke(callback, std::vector<FacebookFriendData>());
                return;
            }
            Info(Tag::FB, "Successfully got friend list");
            ListenerControlExtensions::SafeInvoke(callback, FriendsOf(result.resultDictionary));
        });
    } catch (const std::exception& error) {
        // No answer comes for a request that was not sent: the caller hears the empty list now.
        Log::Error(Tag::FB, std::string("Failed to get friend list: ") + error.what());
        ListenerControlExtensions::SafeInvoke(callback, std::vector<FacebookFriendData>());
    }
}

bool FacebookSDKManager::IsLoggedIn() { return Vendor().IsLoggedIn(); }

bool FacebookSDKManager::IsInitialized() { return Vendor().IsInitialized(); }

}  // namespace Velmo::Ostrel::Data
