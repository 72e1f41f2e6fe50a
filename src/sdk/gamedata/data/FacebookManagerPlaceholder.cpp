/*
 * Stands in for the social network by answering at once: events, logins and logouts write an
 * information line, and callbacks run before the call returns. Both named event methods share
 * CannotLog, and the short Login forwards to the one with flags. GetUserNameAndPicture is the
 * exception, as it throws instead of answering.
 */
#include "sdk/gamedata/data/FacebookManagerPlaceholder.h"

#include "platform/object/Exceptions.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Data {

namespace {
using Core::Log;
using Core::Internal::Tag;


void CannotLog(const std::string& name) {
    Log::Info(Tag::DATA, [&] { return "Cannot log " + name + " event to Facebook SDK. Reason: Placeholder"; });
}
}  // namespace

void FacebookManagerPlaceholder::LogEvent(const std::string& name) { CannotLog(name); }

void FacebookManagerPlaceholder::LogIAPEvent(const std::string& name, float, const std::string&) { CannotLog(name); }

void FacebookManagerPlaceholder::LogAdImpression(float) {
    Log::Info(Tag::DATA, "Cannot log ad impression event to Facebook SDK. Reason: Placeholder");
}

void FacebookManagerPlaceholder::Login(GameData::FacebookLoginFlags, const LoginCallback& callback) {
    Log::Info(Tag::DATA, "Cannot login to Facebook SDK. Reason: Placeholder");
    // None is not the failure answer of FacebookSDKManager, which passes an empty string, so a
    // caller has to handle both.
    if (callback) callback(std::nullopt);
}

void FacebookManagerPlaceholder::Login(const LoginCallback& callback) {
    Login(GameData::FacebookLoginFlags::None, callback);
}

void FacebookManagerPlaceholder::Logout(const LogoutCallback& callback) {
    Log::Info(Tag::DATA, "Cannot logout from Facebook SDK. Reason: Placeholder");
    if (callback) callback();
}

// The callback never runs, so a caller must be ready for the exception.
void FacebookManagerPlaceholder::GetUserNameAndPicture(const ProfileCallback&) {
    throw Platform::NotImplementedException("The social-network SDK is not in this build.");
}

void FacebookManagerPlaceholder::GetFriendList(const FriendListCallback& callback) {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(callback, std::vector<GameData::FacebookFriendData>());
}

}  // namespace Velmo::Ostrel::Data
