/*
 * Divides the player's time in the app into subsessions and sessions, keeping the figures in
 * static fields backed by PlayerPrefs. Init loads the stored figures, opens a subsession and
 * registers for scene loads, pauses and periodic updates. From then on periodic updates add play
 * time, a pause writes the figures out, and the return from it opens the next subsession, which
 * starts a new session if the gap was long enough. A new session moves the old one into the
 * previous-session fields, records it under its weekday and may begin a new active day.
 */
#include "sdk/core/SessionTracker.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/lang/FloatText.h"
#include "platform/lang/IntegerParse.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Core {

namespace {
using GameData::Analytics;
using GameData::EventParam;
using Internal::Tag;
using Platform::DateTime;
using Platform::PlayerPrefs;
using Tools::Internal::ListenerControlExtensions;

constexpr std::array<int, 8> RetentionDays{1, 3, 7, 14, 30, 60, 90, 180};
// Order of the weekly report, Monday first, whereas the enum counts from Sunday; do not index this
// array with an enum value.
constexpr std::array<SessionTracker::DayOfWeek, 7> Week{
    SessionTracker::DayOfWeek::Monday,   SessionTracker::DayOfWeek::Tuesday, SessionTracker::DayOfWeek::Wednesday,
    SessionTracker::DayOfWeek::Thursday, SessionTracker::DayOfWeek::Friday,  SessionTracker::DayOfWeek::Saturday,
    SessionTracker::DayOfWeek::Sunday};
// Upper limit for each weekday's pair of lists; the oldest entries go first.
constexpr std::size_t MaxRecordedSessions = 10;
constexpr int MinRecordedMinutes = 5;
constexpr float DailyFifteenMinutes = 900;
constexpr float DailyHour = 3600;

double SecondsBetween(const DateTime& from, const DateTime& to) {
    return static_cast<double>(to.Ticks() - from.Ticks()) / DateTime::TicksPerSecond;
}

// Whole days, the fraction dropped.
int WholeDaysBetween(const DateTime& from, const DateTime& to) {
    // Integer division truncates: 47 hours give 1 day, 48 hours give 2.
    return static_cast<int>((to.Ticks() - from.Ticks()) / DateTime::TicksPerDay);
}

// Keeps empty items, so that positions still match between two parallel lists: "5,,7" gives three
// items, the middle one empty. Empty text gives no item at all.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // After the last comma find returns npos, and substr cuts the resulting oversized length
        // to the end of the text.
        items.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return items;
        start = comma + 1;
    }
}

std::string JoinList(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty()) text += ',';
        text += item;
    }
    return text;
}

// A weekday entry as the language's int.Parse reads it; none where that would throw.
std::optional<int> TryReadInt(const std::string& text) {
    try {
        return Platform::IntegerParse::ParseInt32(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Expects a non-empty name that starts with an ASCII capital, which the DayName texts do.
std::string LowerName(const char* name) {
    std::string text(name);
    text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}
}  // namespace

// ---- stored values

DateTime SessionTracker::ReadDateTime(std::string_view key) {
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return {};
    // The text carries no time zone, so the parsed ticks are wrapped again with the UTC kind they
    // were written in.
    if (std::optional<DateTime> read = DateTime::TryParseExact(text, DATE_TIME_FORMAT))
        return DateTime(read->Ticks(), Platform::DateTimeKind::Utc);
    ReportUnreadable(key, text);
    return {};
}

void SessionTracker::StoreDateTime(std::string_view key, const DateTime& value) {
    PlayerPrefs::SetString(key, value.ToString(DATE_TIME_FORMAT));
}

void SessionTracker::ReportUnreadable(std::string_view key, std::string_view text) {
    // The insertion fails for a key that is already in the set, which keeps repeated reads from
    // filling the log.
    if (!_ReportedKeys.emplace(key).second) return;
    Log::Warning(Tag::DATA, fmt::format("Unreadable stored value of {0}, taken as absent: {1}", key, text));
}

int SessionTracker::GetSessionCount() { return PlayerPrefs::GetInt(SESSION_COUNT_KEY, 0); }

int SessionTracker::GetActiveDayCount() { return PlayerPrefs::GetInt(ACTIVE_DAY_COUNT_KEY, 0); }

std::string SessionTracker::GetDailySessionLength(DayOfWeek day) {
    return PlayerPrefs::GetString(std::string(SESSION_LENGTH_PREFIX) + DayName(day), "");
}

std::string SessionTracker::GetDailySessionStart(DayOfWeek day) {
    return PlayerPrefs::GetString(std::string(SESSION_START_PREFIX) + DayName(day), "");
}

// The names stand in the order of the enum values, since the value is the index.
const char* SessionTracker::DayName(DayOfWeek day) {
    static constexpr std::array<const char*, 7> names{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                      "Thursday", "Friday", "Saturday"};
    return names[static_cast<std::size_t>(day)];
}

// Counts whole days from the calendar's first day and adds 1 because Monday has the value 1. Day 0
// gives 1, Monday; day 6 gives 7 % 7 = 0, Sunday.
SessionTracker::DayOfWeek SessionTracker::DayOfWeekOf(const DateTime& time) {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((time.Ticks() / DateTime::TicksPerDay + 1) % 7);
}

// ---- start-up and subsessions

void SessionTracker::Init() {
    // Must precede StartNewSubsession: if that begins a new session, ResetSession saves the loaded
    // _SessionStart and _SessionLength as the previous session.
    LoadSessionData();
    StartNewSubsession();
    // ResetSession has already done this for a new session; the call here covers a start that
    // continues the old session, where the flags would otherwise keep their initial values.
    SetRecentSessionData();
    // Has to be read before StoreActiveScene below, which overwrites the entry left by the last
    // run. On a first start the key is missing and no event is sent.
    if (PlayerPrefs::HasKey(LAST_SCENE_KEY)) {
        Analytics::LogEvent("user_force_quit", {EventParam("screen", PlayerPrefs::GetString(LAST_SCENE_KEY, ""))});
        PlayerPrefs::DeleteKey(LAST_SCENE_KEY);
    }
    StoreActiveScene();
    // Keeps the entry on the latest loaded scene, so that a process ending without a pause still
    // leaves its last scene behind.
    Platform::SceneManager::Current().SceneLoaded.Add(
        [](Platform::Scene& scene) { PlayerPrefs::SetString(LAST_SCENE_KEY, scene.Name()); });
    AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"SessionTracker.OnEnginePauseStateChanged", &SessionTracker::OnEnginePauseStateChanged});
    PeriodicUpdater::AddPeriodicUpdateListener({"SessionTracker.OnEngineActiveUpdate", &OnEngineActiveUpdate}, 1.0f,
                                               false, PauseReason::All);
}

void SessionTracker::LoadSessionData() {
    // A missing last-session entry marks the first start. The remaining fields then keep their
    // initial values, and the first-open time is stored at once so that later runs can count days
    // from it.
    if (!PlayerPrefs::HasKey(LAST_SESSION_KEY)) {
        _FirstOpen = DateTime::UtcNow();
        StoreDateTime(FIRST_OPEN_KEY, _FirstOpen);
        return;
    }
    _FirstOpen = ReadDateTime(FIRST_OPEN_KEY);
    _SessionStart = ReadDateTime(LAST_SESSION_KEY);
    // The length as of the last pause; it goes on growing if this start continues the same
    // session.
    _SessionLength = PlayerPrefs::GetFloat(KILLED_SESSION_LENGTH_KEY, 0);
    _PreviousSessionStart = ReadDateTime(OLDER_SESSION_KEY);
    _PreviousSessionLength = PlayerPrefs::GetFloat(OLDER_SESSION_LENGTH_KEY, 0);
    _DailyTimeSpent = PlayerPrefs::GetFloat(DAILY_TIME_KEY, 0);
    _TotalTimeSpent = PlayerPrefs::GetFloat(TOTAL_TIME_KEY, 0);
}

void SessionTracker::StoreActiveScene() {
    PlayerPrefs::SetString(LAST_SCENE_KEY, Platform::SceneManager::Current().ActiveScene().Name());
}

// Decides by the time since the last stored pause. Paused at 12:00 and back at 12:20, the gap is
// 1200 seconds and the session goes on; back at 12:31 it is 1860 and a new one begins. On a first
// start the pause time is missing and reads as the smallest date-time, so the gap is huge and a
// session begins. A negative gap, after the clock was set back, continues the session.
void SessionTracker::StartNewSubsession() {
    _PreviousSubsessionEnd = ReadDateTime(APP_KILL_KEY);
    const DateTime now = DateTime::UtcNow();
    const double gap = SecondsBetween(_PreviousSubsessionEnd, now);
    if (gap > SESSION_RESET_TIME_SECONDS) {
        Log::Info(Tag::DATA, "Considering this subsession as a new session");
        // Set before ResetSession, because the listeners called from there may ask IsNewSession or
        // IsFirstOpen.
        _IsNewSession = true;
        ResetSession();
    } else {
        Log::Info(Tag::DATA, "Starting a new subsession in the same session");
        _IsNewSession = false;
    }
    _SubsessionStart = now;
    _SubsessionLength = 0;
    _LastBackgroundLength = static_cast<float>(gap);
}

// Closes the session held in the fields and opens a new one. The old start and length have to be
// copied out before they are overwritten, and the listeners come last so that they see the new
// session's start, count and day figures.
void SessionTracker::ResetSession() {
    const int count = GetSessionCount() + 1;
    PlayerPrefs::SetInt(SESSION_COUNT_KEY, count);
    Analytics::SetUserProperty("sessionCount", static_cast<std::int64_t>(count));
    // False only until the first session has been stored a few lines below, so the very first
    // session leaves no previous one behind.
    if (PlayerPrefs::HasKey(LAST_SESSION_KEY)) {
        _PreviousSessionStart = _SessionStart;
        StoreDateTime(OLDER_SESSION_KEY, _PreviousSessionStart);
        _PreviousSessionLength = _SessionLength;
        PlayerPrefs::SetFloat(OLDER_SESSION_LENGTH_KEY, _PreviousSessionLength);
        // The cast drops the fraction of a minute: 299 seconds become 4 minutes, which is too
        // short to be recorded, and 300 become 5.
        SaveAvgSessionStartData(_PreviousSessionStart, static_cast<int>(_PreviousSessionLength / 60));
        // Moves the time three hours ahead before the date is taken, so a start from 21:00 UTC on
        // counts as the next day: 22:30 on 5 March is reported as 6 March.
        const DateTime shifted(_PreviousSessionStart.Ticks() + 3 * 3600 * DateTime::TicksPerSecond,
                               Platform::DateTimeKind::Utc);
        Analytics::SetUserProperty("lastSessionTime", shifted.ToString("yyyyMMdd"));
    }
    _SessionStart = DateTime::UtcNow();
    StoreDateTime(LAST_SESSION_KEY, _SessionStart);
    _SessionLength = 0;
    // Without this, a process that ends before its next pause would leave the old session's length
    // to be loaded as the new one's.
    PlayerPrefs::SetFloat(KILLED_SESSION_LENGTH_KEY, 0);
    SetRecentSessionData();
    CheckDailyActivity();
    ListenerControlExtensions::SafeInvoke(_OnNewSessionStarted);
}

// Derives the flags from the current and previous session starts. The older-session entry first
// appears with the second session, so its absence identifies the first.
void SessionTracker::SetRecentSessionData() {
    if (PlayerPrefs::HasKey(OLDER_SESSION_KEY)) {
        _IsFirstSessionEver = false;
        // Compares UTC calendar dates, unlike the day count below, which uses 24-hour periods.
        // With a first open at 20:00 and a session at 08:00 the next morning, this is the first
        // session today although the day count is still 0.
        _IsFirstSessionToday = _PreviousSessionStart.Date().Ticks() != _SessionStart.Date().Ticks();
        _DaysSinceFirstOpen = WholeDaysBetween(_FirstOpen, _SessionStart);
    } else {
        _IsFirstSessionEver = true;
        _IsFirstSessionToday = true;
        _DaysSinceFirstOpen = 0;
    }
}

// Counts an active day when the day number exceeds the highest one counted so far. The default of
// -1 lets day 0 count. Several sessions on one day count once, and a clock set back to an earlier
// day adds nothing.
void SessionTracker::CheckDailyActivity() {
    _DaysSinceFirstOpen = WholeDaysBetween(_FirstOpen, _SessionStart);
    if (PlayerPrefs::GetInt(LAST_USER_DAY_KEY, -1) >= _DaysSinceFirstOpen) return;
    const int count = GetActiveDayCount() + 1;
    Log::Info(Tag::DATA, "User's active day count changed: " + std::to_string(count));
    PlayerPrefs::SetInt(ACTIVE_DAY_COUNT_KEY, count);
    // The daily play time restarts with the active day and not at midnight; this also allows the
    // play-time events to be sent again.
    _DailyTimeSpent = 0;
    PlayerPrefs::SetFloat(DAILY_TIME_KEY, 0);
    PlayerPrefs::SetInt(LAST_USER_DAY_KEY, _DaysSinceFirstOpen);
    const int day = _DaysSinceFirstOpen;
    // Only an exact match sends the event: a player who is away on day 7 and returns on day 8
    // causes no retention_7.
    if (std::ranges::find(RetentionDays, day) != RetentionDays.end())
        Analytics::LogEvent("retention_" + std::to_string(day));
    // The day is at least 0 here because it exceeded a stored value of -1 or more, so the event
    // covers days 0 to 7.
    if (day <= 7)
        Analytics::LogEvent("first_week_daily_login", {EventParam("day", day), EventParam("active_day", count)});
    ListenerControlExtensions::SafeInvoke(_OnNewDayStarted);
}

// ---- play time and pauses

void SessionTracker::OnEngineActiveUpdate(float elapsed) {
    const float dailyBefore = _DailyTimeSpent;
    _SubsessionLength += elapsed;
    _SessionLength += elapsed;
    _DailyTimeSpent += elapsed;
    _TotalTimeSpent += elapsed;
    // Comparing the time before and after the step sends the event once, on the crossing: going
    // from 899.5 to 900.5 sends it, the next step starts above the limit and does not. The same
    // holds after a restart that loads 900 or more.
    if (dailyBefore < DailyFifteenMinutes && _DailyTimeSpent >= DailyFifteenMinutes)
        Analytics::LogEvent("Active_Day_15");
    if (dailyBefore < DailyHour && _DailyTimeSpent >= DailyHour) Analytics::LogEvent("Active_Day_60");
}

// A pause may be the last thing the process gets to do, so everything a later start needs is
// written here. On the return the scene name replaces any pause reason left in the entry, and
// StartNewSubsession measures the gap from the time stored by the pause.
void SessionTracker::OnEnginePauseStateChanged(bool paused) {
    if (!paused) {
        StoreActiveScene();
        StartNewSubsession();
        return;
    }
    PlayerPrefs::SetFloat(KILLED_SESSION_LENGTH_KEY, _SessionLength);
    PlayerPrefs::SetFloat(DAILY_TIME_KEY, _DailyTimeSpent);
    PlayerPrefs::SetFloat(TOTAL_TIME_KEY, _TotalTimeSpent);
    // Stays 0 until StartNewSubsession sets it to the measured gap.
    _LastBackgroundLength = 0;
    _PreviousSubsessionEnd = DateTime::UtcNow();
    StoreDateTime(APP_KILL_KEY, _PreviousSubsessionEnd);
    const PauseReason causes = AppPauseTracker::PauseReason();
    // A known cause replaces the scene name, so that the next start reports why the app was left.
    // When no cause but Unknown is in force, the scene name stays.
    if (HasAny(causes, ~PauseReason::Unknown)) PlayerPrefs::SetString(LAST_SCENE_KEY, PauseReasonText(causes));
}

// ---- weekday records

void SessionTracker::SaveAvgSessionStartData(const DateTime& start, int lengthMinutes) {
    if (lengthMinutes < MinRecordedMinutes) return;
    const DayOfWeek day = DayOfWeekOf(start);
    const std::string lengthKey = std::string(SESSION_LENGTH_PREFIX) + DayName(day);
    const std::string startKey = std::string(SESSION_START_PREFIX) + DayName(day);
    std::vector<std::string> lengths = SplitList(PlayerPrefs::GetString(lengthKey, ""));
    std::vector<std::string> starts = SplitList(PlayerPrefs::GetString(startKey, ""));
    lengths.push_back(std::to_string(lengthMinutes));
    // Minutes after midnight: a start at 22:30 is stored as 1350.
    starts.push_back(std::to_string(start.Hour() * 60 + start.Minute()));
    // A loop, as a stored list may exceed the limit by more than one. Normally the eleventh entry
    // pushes out the first of each list.
    while (lengths.size() > MaxRecordedSessions) {
        lengths.erase(lengths.begin());
        if (!starts.empty()) starts.erase(starts.begin());
    }
    PlayerPrefs::SetString(lengthKey, JoinList(lengths));
    PlayerPrefs::SetString(startKey, JoinList(starts));
}

void SessionTracker::AddWeightedStarts(DayOfWeek day, long long& weighted, long long& weights) {
    const std::vector<std::string> lengths = SplitList(GetDailySessionLength(day));
    const std::vector<std::string> starts = SplitList(GetDailySessionStart(day));
    // If the stored lists differ in length, only positions present in both are used.
    const std::size_t count = std::min(lengths.size(), starts.size());
    for (std::size_t i = 0; i < count; ++i) {
        // An empty item is passed over silently, while text that is no number is also reported.
        if (lengths[i].empty() || starts[i].empty()) continue;
        // An entry that does not read is skipped.
        const std::optional<int> length = TryReadInt(lengths[i]);
        const std::optional<int> minute = TryReadInt(starts[i]);
        if (!length || !minute) {
            ReportUnreadable(std::string(SESSION_LENGTH_PREFIX) + DayName(day), lengths[i] + "/" + starts[i]);
            continue;
        }
        // Widened before the multiplication so that the product cannot overflow an int.
        weighted += static_cast<long long>(*length) * *minute;
        weights += *length;
    }
}

// Longer sessions weigh more: 10 minutes from 600 and 30 minutes from 720 give (6000 + 21600) / 40
// = 690, which is 11:30, where a plain average would be 660. The fraction is dropped.
int SessionTracker::GetAvgSessionStartMinute(DayOfWeek day) {
    long long weighted = 0;
    long long weights = 0;
    AddWeightedStarts(day, weighted, weights);
    return weights == 0 ? 0 : static_cast<int>(weighted / weights);
}

int SessionTracker::GetTotalAvgSessionStartMinute() {
    long long weighted = 0;
    long long weights = 0;
    // The sums run over the whole week before the one division, so a weekday with more play time
    // counts for more than it would in an average of daily averages.
    for (DayOfWeek day : Week) AddWeightedStarts(day, weighted, weights);
    if (weights != 0) return static_cast<int>(weighted / weights);
    const DateTime now = DateTime::UtcNow();
    return now.Hour() * 60 + now.Minute();
}

// ---- status

std::string SessionTracker::GetServiceLog() {
    // Session figures come from the fields in memory, while the two counts, the last scene and the
    // weekday lists are read from storage.
    auto time = [](const DateTime& value) { return value.ToString(DATE_TIME_FORMAT); };
    auto number = [](float value) { return Platform::FloatText::ToString(value); };
    std::string text =
        "first open: " + time(_FirstOpen) + "\nprevious session start: " + time(_PreviousSessionStart) +
        "\nsession start: " + time(_SessionStart) + "\nprevious session length: " + number(_PreviousSessionLength) +
        "\nsession length: " + number(_SessionLength) + "\ndaily time spent: " + number(_DailyTimeSpent) +
        "\ntotal time spent: " + number(_TotalTimeSpent) +
        "\nprevious subsession end:  " + time(_PreviousSubsessionEnd) +
        "\ncurrent subsession start: " + time(_SubsessionStart) +
        "\ncurrent subsession length: " + number(_SubsessionLength) +
        "\nlast background length: " + number(_LastBackgroundLength) + "\nnew session: " + BoolText(_IsNewSession) +
        "\nfirst session today: " + BoolText(_IsFirstSessionToday) +
        "\nfirst session ever: " + BoolText(_IsFirstSessionEver) +
        "\ndays since first open: " + std::to_string(_DaysSinceFirstOpen) +
        "\nactive day count: " + std::to_string(GetActiveDayCount()) +
        "\nsession count: " + std::to_string(GetSessionCount()) +
        "\nlast scene: " + PlayerPrefs::GetString(LAST_SCENE_KEY, "");
    // A weekday without recorded sessions shows an empty length and the start 0:0.
    for (DayOfWeek day : Week) {
        const std::string name = LowerName(DayName(day));
        const int minute = GetAvgSessionStartMinute(day);
        text += "\n" + name + " session length: " + GetDailySessionLength(day) + "\n" + name +
                " session start: " + std::to_string(minute / 60) + ":" + std::to_string(minute % 60);
    }
    return text;
}

// Resets the fields and listener lists only; stored entries and the registrations made by Init
// stay.
void SessionTracker::ResetForTests() {
    _OnNewSessionStarted.Clear();
    _OnNewDayStarted.Clear();
    _FirstOpen = _SessionStart = _PreviousSessionStart = _SubsessionStart = _PreviousSubsessionEnd = DateTime();
    _DaysSinceFirstOpen = 0;
    _IsFirstSessionEver = _IsFirstSessionToday = _IsNewSession = false;
    _SessionLength = _PreviousSessionLength = _SubsessionLength = _LastBackgroundLength = 0;
    _DailyTimeSpent = _TotalTimeSpent = 0;
    _ReportedKeys.clear();
}

}  // namespace Velmo::Ostrel::Core
