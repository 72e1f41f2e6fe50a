/*
 * Keeps the player's lasting data in PlayerPrefs: progress, first version, test group, and the
 * no-ads and pro statuses, bought or timed. A status is computed from storage whenever it is asked
 * for, so setters compare it before and after their write and call listeners only on a real
 * change. Both timed statuses share SetTemp and CheckRemaining, which work through a TimedStatus
 * holding what differs. CheckRemaining either revokes an ended status or schedules itself through
 * RoutineManager for shortly after the end. Init runs these checks, registers its own status
 * listeners and reports the user's properties to Analytics.
 */
#include "sdk/core/UserData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/app/Application.h"
#include "platform/lang/TimeSpan.h"
#include "platform/math/Random.h"
#include "platform/render/Screen.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/DeviceClassifier.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/PreciseLocale.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/GeoLocation.h"
#include "platform/lang/AsciiText.h"

namespace Velmo::Ostrel::Core {

namespace {
using Internal::Tag;
using Platform::DateTime;
using Platform::PlayerPrefs;
using Tools::Internal::ListenerControlExtensions;

// The build's markers of the bought statuses (four digits, never 0).
constexpr int NoAdsMarker = 7391;
constexpr int ProMarker = 5824;

// Writes fixed two-digit fields, which the more lenient reading format below accepts too.
constexpr const char* EndFormat = "MM/dd/yyyy HH:mm:ss";
// Reads the invariant form also with one-digit fields.
constexpr const char* EndReadFormat = "M/d/yyyy H:m:s";

// A snapshot of both effective statuses, taken before and after a change to find out which
// listeners to call.
struct Statuses {
    bool noAds;
    bool pro;
};
Statuses Note() { return {UserData::HasNoAds(), UserData::HasPro()}; }

// Calls every listener in order; the first that throws ends the call.
template <typename... Args, typename... Values>
void DirectCall(const Tools::Internal::ListenerList<Args...>& listeners, Values... values) {
    for (const auto& listener : *listeners.Invocation()) listener(values...);
}

std::int64_t NowTicks() { return DateTime::UtcNow().Ticks(); }
}  // namespace

// What sets a timed status apart from the other.
struct UserData::TimedStatus {
    const char* key;
    // A reference to the static handle in UserData, so that CheckRemaining can stop the old
    // routine and store the new one through a const TimedStatus.
    Platform::RoutineHandle& routine;
    const char* name;  // in the error line of an unreadable end
    const char* expired;
    const char* remaining;
    const char* granted;
    // Plain functions without arguments, so that check can be handed to RoutineManager as the
    // delayed action.
    void (*check)();
    void (*revoke)();
    // Tells the listeners what a grant changed.
    void (*notify)(Statuses before);

    // Any non-empty text counts as active, even an end that has passed or cannot be read; it is
    // CheckRemaining that clears such a text.
    bool Active() const { return !PlayerPrefs::GetString(key, "").empty(); }
    // The stored end; none when there is none or it cannot be read.
    std::optional<std::int64_t> End() const {
        const std::optional<DateTime> end = DateTime::TryParseExact(PlayerPrefs::GetString(key, ""), EndReadFormat);
        if (!end) return std::nullopt;
        return end->Ticks();
    }
};

const UserData::TimedStatus& UserData::NoAdsTimer() {
    static const TimedStatus status{
        TEMP_NO_ADS_KEY,
        _TempNoAdsRoutine,
        "no ads",
        "Temporary no ads status expired",
        "Temporary no ads status remaining time: ",
        "Temporary no ads status has been granted. Remaining time: ",
        &CheckRemainingNoAds,
        &RevokeTempNoAds,
        [](Statuses before) {
            const bool noAds = HasNoAds();
            // A player who already had no ads, through a purchase or pro, sees no change, and
            // nobody is called.
            if (noAds != before.noAds) ListenerControlExtensions::SafeInvoke(_NoAdStatusChanged, noAds);
        },
    };
    return status;
}

const UserData::TimedStatus& UserData::ProTimer() {
    static const TimedStatus status{
        TEMP_PRO_KEY,
        _TempProRoutine,
        "pro",
        "Temporary pro status expired",
        "Temporary pro status remaining time: ",
        "Temporary pro status has been granted. Remaining time: ",
        &CheckRemainingPro,
        &RevokeTempPro,
        [](Statuses before) {
            // Pro includes no ads, so gaining it can change both statuses. Pro listeners are
            // called first; no-ads listeners follow only if that status changed too.
            const Statuses now = Note();
            if (now.pro == before.pro) return;
            DirectCall(_ProStatusChanged, now.pro);
            if (now.noAds != before.noAds) DirectCall(_NoAdStatusChanged, now.noAds);
        },
    };
    return status;
}

// ---- start-up

void UserData::Init() {
    SetScreenResolution();
    // The two checks clear statuses that ended while the app was closed and start the routines for
    // those still running. Routines do not outlive the process, so this is needed at each start.
    CheckRemainingNoAds();
    CheckRemainingPro();
    AddNoAdsStatusListener({"OnNoAdsStatusChange", &UserData::OnNoAdsStatusChange});
    AddProStatusListener({"OnProStatusChange", &UserData::OnProStatusChange});
    const Store installSource = Tools::NativeData::InstallSource();
    GameData::Analytics::SetUserProperty("active_store", Platform::AsciiText::ToLower(StoreName(installSource)));
    // Sent once: the key's presence, not its text, says it was sent, as the installer's name may be
    // empty.
    if (installSource == Store::Unknown && !PlayerPrefs::HasKey(INSTALL_SOURCE_KEY)) {
        const std::string installer = Tools::NativeData::InstallerPackageName();
        GameData::Analytics::LogEvent("unknown_store", {{"installer_package_name", installer}});
        SetInstallerPackageName(installer);
    }
    const std::string country = GameData::GeoLocation::IsConfident()
                                    ? GameData::GeoLocation::GetLocationData().CountryCode
                                    : Tools::PreciseLocale::GetRegion();
    GameData::Analytics::SetCustomKey("country", Platform::AsciiText::ToLower(country));
    const Tools::DeviceClass tier = Tools::DeviceClassifier::GetDeviceType();
    GameData::Analytics::SetUserProperty("device_tier", std::to_string(static_cast<int>(tier)));
    GameData::Analytics::SetCustomKey("device_tier", Tools::DeviceClassName(tier));
    SetFirstVersion();
    SetUserGroup();
}

void UserData::SetScreenResolution() {
    // Reports the screen size only when it differs from the last one stored. A swap of width and
    // height counts as a change. For 1080x1920 the ratio sent is 1920 / 1080, about 1.78.
    const int width = Platform::Screen::Width();
    const int height = Platform::Screen::Height();
    const std::string resolution = fmt::format("{0}x{1}", width, height);
    if (resolution == PlayerPrefs::GetString(SCREEN_RESOLUTION_KEY, "0x0")) return;
    PlayerPrefs::SetString(SCREEN_RESOLUTION_KEY, resolution);
    GameData::Analytics::LogEvent("screen_resolution", {{"x", width},
                                                        {"y", height},
                                                        {"ratio", static_cast<float>(height) / static_cast<float>(width)}});
}

void UserData::SetFirstVersion() {
    // Written once and kept across updates; IsNewUser compares it with the running version.
    if (!PlayerPrefs::HasKey(FIRST_VERSION_KEY)) PlayerPrefs::SetString(FIRST_VERSION_KEY, Platform::Application::Version());
    _FirstVersion = PlayerPrefs::GetString(FIRST_VERSION_KEY, "");
    GameData::Analytics::SetUserProperty("first_version", _FirstVersion);
    GameData::Analytics::SetCustomKey("first_version", _FirstVersion);
}

void UserData::SetUserGroup() {
    // Drawn once and stored, so the user stays in the same group on later starts. The remainder
    // puts it between 0 and 99: a draw of 4217 gives group 17. Debug runs that have no stored
    // group get 0.
    if (!PlayerPrefs::HasKey(GROUP_KEY))
        PlayerPrefs::SetInt(GROUP_KEY, Internal::Initializer::IsDebug() ? 0 : Platform::Random::Range(0, 10000) % 100);
    _GroupValue = PlayerPrefs::GetInt(GROUP_KEY, 0);
    GameData::Analytics::SetUserProperty("user_group", std::to_string(_GroupValue));
}

// Makes sure a routine is running for a timed status. For a purchased status alone CheckRemaining
// returns at once, and a repeated call replaces the earlier routine instead of adding a second.
void UserData::OnNoAdsStatusChange(bool hasNoAds) {
    if (hasNoAds) CheckRemainingNoAds();
}

void UserData::OnProStatusChange(bool hasPro) {
    if (hasPro) CheckRemainingPro();
}

// ---- progress

int UserData::GetProgress() { return PlayerPrefs::GetInt(PROGRESS_KEY, 0); }

// Progress normally only rises. With a last level of 50 and 12 stored, 12 and 51 are ignored and
// 13 is stored; an active super user may also repeat or lower it, but not pass the last level.
void UserData::SetProgress(int progress) {
    if (_LastLevel < progress) return;
    if (GetProgress() >= progress && !Admin::SuperUser::IsActive()) return;
    PlayerPrefs::SetInt(PROGRESS_KEY, progress);
    // Reaching the last level calls its own listeners in place of the progress listeners.
    if (progress == _LastLevel)
        ListenerControlExtensions::SafeInvoke(_LastLevelReached);
    else
        ListenerControlExtensions::SafeInvoke(_OnUserMadeProgress, progress);
}

void UserData::SetLastLevel(int level) {
    // A negative level is ignored and the former limit stays.
    if (level >= 0) _LastLevel = level;
}

bool UserData::IsNewUser() {
    // True before the first version is stored and for as long as the app still runs that version:
    // stored 1.2 and running 1.2 is new, running 1.3 is not.
    return !PlayerPrefs::HasKey(FIRST_VERSION_KEY) ||
           PlayerPrefs::GetString(FIRST_VERSION_KEY, "") == Platform::Application::Version();
}

// ---- statuses

bool UserData::HasNoAds() {
    // A forced status overrides everything stored, so while it is in force grants and revocations
    // leave the result, and thus the no-ads listeners, untouched.
    if (Admin::SuperUser::HasForcedAdsStatus()) return !Admin::SuperUser::GetForcedAds();
    return HasTempNoAds() || HasPermanentNoAds() || HasPro();
}
bool UserData::HasTempNoAds() { return NoAdsTimer().Active(); }
// Only the exact marker counts as bought; any other stored number, 1 included, does not.
bool UserData::HasPermanentNoAds() { return PlayerPrefs::GetInt(NO_ADS_KEY, 0) == NoAdsMarker; }
bool UserData::HasPro() { return HasTempPro() || PlayerPrefs::GetInt(PRO_KEY, 0) == ProMarker; }
bool UserData::HasTempPro() { return ProTimer().Active(); }

// Two separate notices: one for the effective status, one for the purchase. A pro user who buys no
// ads already had the effect, so only the permanent listeners are called.
void UserData::SetNoAds() {
    const bool noAds = HasNoAds();
    const bool permanent = HasPermanentNoAds();
    PlayerPrefs::SetInt(NO_ADS_KEY, NoAdsMarker);
    if (HasNoAds() != noAds) {
        ListenerControlExtensions::SafeInvoke(_NoAdStatusChanged, HasNoAds());
        Log::Info(Tag::ADS, "Status changed: No Ads status set");
    }
    if (!permanent) ListenerControlExtensions::SafeInvoke(_NoAdPermanentStatusChanged, true);
}

void UserData::RevokeNoAds() {
    const bool noAds = HasNoAds();
    const bool permanent = HasPermanentNoAds();
    PlayerPrefs::SetInt(NO_ADS_KEY, 0);
    // Stays equal when pro or a timed status still provides no ads.
    if (HasNoAds() != noAds) {
        ListenerControlExtensions::SafeInvoke(_NoAdStatusChanged, HasNoAds());
        Log::Info(Tag::ADS, "Status changed: No Ads status removed");
    }
    if (permanent) ListenerControlExtensions::SafeInvoke(_NoAdPermanentStatusChanged, false);
}

void UserData::SetTempNoAds(float days) { SetTemp(NoAdsTimer(), days); }
void UserData::SetTempPro(float days) { SetTemp(ProTimer(), days); }
void UserData::CheckRemainingNoAds() { CheckRemaining(NoAdsTimer()); }
void UserData::CheckRemainingPro() { CheckRemaining(ProTimer()); }

void UserData::RevokeTempNoAds() {
    if (!HasTempNoAds()) return;
    const bool noAds = HasNoAds();
    // Emptying the text is what ends the status, as Active tests for text and not for the key.
    PlayerPrefs::SetString(TEMP_NO_ADS_KEY, "");
    if (HasNoAds() != noAds) DirectCall(_NoAdStatusChanged, HasNoAds());
    Log::Info(Tag::ADS, "Status changed: Temp No Ads status removed");
}

void UserData::RevokeTempPro() {
    if (!HasTempPro()) return;
    const Statuses before = Note();
    PlayerPrefs::SetString(TEMP_PRO_KEY, "");
    const Statuses now = Note();
    // A user who also bought pro keeps it when the timed one ends, so no listener is called.
    if (now.pro == before.pro) return;
    DirectCall(_ProStatusChanged, now.pro);
    if (now.noAds != before.noAds) DirectCall(_NoAdStatusChanged, now.noAds);
}

void UserData::SetPro() {
    const Statuses before = Note();
    PlayerPrefs::SetInt(PRO_KEY, ProMarker);
    const Statuses now = Note();
    // No ads needs no test of its own here, since this write can change it only by way of pro.
    if (now.pro == before.pro) return;
    DirectCall(_ProStatusChanged, now.pro);
    if (now.noAds != before.noAds) DirectCall(_NoAdStatusChanged, now.noAds);
    Log::Info(Tag::ADS, "Status changed: Pro status set");
}

void UserData::RevokePro() {
    const Statuses before = Note();
    PlayerPrefs::SetInt(PRO_KEY, 0);
    const Statuses now = Note();
    // A timed pro status that is still running keeps pro in force after the purchase is withdrawn.
    if (now.pro == before.pro) return;
    DirectCall(_ProStatusChanged, now.pro);
    if (now.noAds != before.noAds) DirectCall(_NoAdStatusChanged, now.noAds);
    Log::Info(Tag::ADS, "Status changed: Pro status removed");
}

// Grants days on top of what is left, or shortens the status when days is negative. With 2 days
// left, 3 more give an end in 5 days, -1 leaves 1 day, and -3 is refused because the end would lie
// in the past.
void UserData::SetTemp(const TimedStatus& status, float days) {
    const Statuses before = Note();
    const std::int64_t now = NowTicks();
    // An end that is missing, unreadable or already past counts from now.
    const std::int64_t start = std::max(status.End().value_or(now), now);
    // Calculated in floating point first, so that a huge number of days can be rejected below
    // before anything is converted to integer ticks.
    const double delta = static_cast<double>(days) * static_cast<double>(DateTime::TicksPerDay);
    const double end = static_cast<double>(start) + delta;
    // A comparison with NaN is false, so a NaN passes this test and is caught by the next one.
    if (end < static_cast<double>(now)) {
        Log::Error(Tag::ADS, "End date is in the past. Revoke instead.");
        return;
    }
    // Not a number of days, or past the last day of the calendar: there is no such end.
    if (!std::isfinite(end) || end > static_cast<double>(DateTime::MaxTicks)) {
        Log::Error(Tag::ADS, fmt::format("End date of {0} days from now is not a date. Nothing changed.", days));
        return;
    }
    // Adds in integers to keep the start exact, as a double cannot hold present-day tick counts to
    // the single tick. The limit covers a rounding at the very end of the calendar.
    const std::int64_t endTicks = std::min<std::int64_t>(start + std::llround(delta), DateTime::MaxTicks);
    PlayerPrefs::SetString(status.key, DateTime(endTicks, Platform::DateTimeKind::Utc).ToString(EndFormat));
    // Starts the routine for the new end before the listeners hear of the grant.
    status.check();
    status.notify(before);
    Log::Info(Tag::ADS, status.granted + Platform::TimeSpan(endTicks - now).ToString());
}

void UserData::CheckRemaining(const TimedStatus& status) {
    if (!status.Active()) return;
    // Leaves at most one pending routine per status when the check runs again, for example after
    // an extension.
    RoutineManager::Stop(status.routine);
    const std::optional<std::int64_t> end = status.End();
    const std::int64_t now = NowTicks();
    if (!end)
        Log::Error(Tag::ADS, fmt::format("The stored end of the temporary {0} status \"{1}\" is not a date; the "
                                         "status counts as expired.",
                                         status.name, PlayerPrefs::GetString(status.key, "")));
    // An unreadable end is revoked as well; otherwise its text would keep the status active
    // without limit.
    if (!end || *end < now) {
        Log::Info(Tag::ADS, status.expired);
        status.revoke();
        return;
    }
    const Platform::TimeSpan remaining(*end - now);
    Log::Info(Tag::ADS, status.remaining + remaining.ToString());
    // Waits 10 seconds past the end, so that the check then finds the end behind it: with 3600
    // seconds left it runs after 3610. The check goes by the UTC clock again, so if the end is
    // still ahead, it schedules another wait.
    status.routine = RoutineManager::InvokeAfterSecondsRealtime(status.check,
                                                               static_cast<float>(remaining.TotalSeconds() + 10));
}

// ---- stored texts

std::string UserData::GetFBID() { return PlayerPrefs::GetString(FACEBOOK_ID_KEY, ""); }
void UserData::SetFBID(const std::string& id) { PlayerPrefs::SetString(FACEBOOK_ID_KEY, id); }
std::string UserData::GetInstallerPackageName() { return PlayerPrefs::GetString(INSTALL_SOURCE_KEY, ""); }
void UserData::SetInstallerPackageName(const std::string& name) { PlayerPrefs::SetString(INSTALL_SOURCE_KEY, name); }

// Forgets the routine handles without stopping the routines and leaves the stored entries alone.
// The largest int as last level means no limit until SetLastLevel is called.
void UserData::ResetForTests() {
    _GroupValue = 0;
    _FirstVersion.clear();
    _LastLevel = std::numeric_limits<int>::max();
    _TempNoAdsRoutine = {};
    _TempProRoutine = {};
    _OnUserMadeProgress.Clear();
    _ProStatusChanged.Clear();
    _NoAdStatusChanged.Clear();
    _NoAdPermanentStatusChanged.Clear();
    _LastLevelReached.Clear();
}

}  // namespace Velmo::Ostrel::Core
