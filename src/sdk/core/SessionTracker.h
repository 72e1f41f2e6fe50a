#pragma once
// How the player uses the app: subsessions (stretches in the foreground), sessions (subsessions
// with no gap over SESSION_RESET_TIME_SECONDS between them; a gap of exactly that continues the
// session), the days since the first open (24-hour periods from it, not calendar days), active
// days, the day's and the total play time, and per UTC weekday the typical start of the sessions
// of 5 minutes or more. It sends the retention and activity events these counts call for,
// remembers where the app was when it was last left ("OST.Session.LastScene", reported by the next
// start as "user_force_quit"), and tells listeners of a new session and of a new active day.
//
// Everything is kept in preference entries (keys below); date-times as invariant texts
// "MM/dd/yyyy HH:mm:ss" of UTC instants, a missing one read as the smallest date-time. A stored
// date-time or weekday number that does not read counts as absent (the date-time is the smallest,
// the weekday entry is skipped) and is logged once per key and run.
//
// Play time is counted about once a second through PeriodicUpdater, never while any pause cause is
// in force, and stored at the next pause. Main thread only.

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "platform/lang/DateTime.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Core {

class SessionTracker {
public:
    static constexpr double SESSION_RESET_TIME_SECONDS = 1800;
    static constexpr const char* SESSION_LENGTH_PREFIX = "OST.SessionLength.";
    static constexpr const char* SESSION_START_PREFIX = "OST.AvgSessionStart.";
    static constexpr const char* FIRST_OPEN_KEY = "OST.FirstOpen";
    static constexpr const char* LAST_SESSION_KEY = "OST.LastSessionDateTime";
    static constexpr const char* KILLED_SESSION_LENGTH_KEY = "OST.KilledSessionLength";
    static constexpr const char* OLDER_SESSION_KEY = "OST.OlderSessionDateTime";
    static constexpr const char* OLDER_SESSION_LENGTH_KEY = "OST.OlderSessionLength";
    static constexpr const char* APP_KILL_KEY = "OST.AppKillDateTime";
    static constexpr const char* DAILY_TIME_KEY = "OST.DailyTimeSpent";
    static constexpr const char* TOTAL_TIME_KEY = "OST.TotalTimeSpent";
    static constexpr const char* SESSION_COUNT_KEY = "OST.SessionCount";
    static constexpr const char* ACTIVE_DAY_COUNT_KEY = "OST.ActiveDayCount";
    static constexpr const char* LAST_USER_DAY_KEY = "OST.LastUserDay";
    static constexpr const char* LAST_SCENE_KEY = "OST.Session.LastScene";
    // "MM/dd/yyyy HH:mm:ss".
    static constexpr const char* DATE_TIME_FORMAT = "MM/dd/yyyy HH:mm:ss";

    enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

    SessionTracker() = delete;

    // The early start-up step.
    static void Init();

    static const Platform::DateTime& FirstOpen() { return _FirstOpen; }
    static int DaysSinceFirstOpen() { return _DaysSinceFirstOpen; }
    static const Platform::DateTime& SessionStart() { return _SessionStart; }
    static const Platform::DateTime& PreviousSessionStart() { return _PreviousSessionStart; }
    static const Platform::DateTime& SubsessionStart() { return _SubsessionStart; }
    static const Platform::DateTime& PreviousSubsessionEnd() { return _PreviousSubsessionEnd; }
    static bool IsFirstSessionEver() { return _IsFirstSessionEver; }
    static bool IsFirstSessionToday() { return _IsFirstSessionToday; }
    static bool IsNewSession() { return _IsNewSession; }
    // The first session after installation, in the run that started it.
    static bool IsFirstOpen() { return _IsFirstSessionEver && _IsNewSession; }
    static float SessionLength() { return _SessionLength; }
    static float PreviousSessionLength() { return _PreviousSessionLength; }
    static float SubsessionLength() { return _SubsessionLength; }
    static float LastBackgroundLength() { return _LastBackgroundLength; }
    static float DailyTimeSpent() { return _DailyTimeSpent; }
    static float TotalTimeSpent() { return _TotalTimeSpent; }

    static void AddSessionStartListener(const Tools::Internal::Action& listener) { _OnNewSessionStarted.Add(listener); }
    static void RemoveSessionStartListener(const Tools::Internal::Action& listener) {
        _OnNewSessionStarted.Remove(listener);
    }
    static void AddNewDayListener(const Tools::Internal::Action& listener) { _OnNewDayStarted.Add(listener); }
    static void RemoveNewDayListener(const Tools::Internal::Action& listener) { _OnNewDayStarted.Remove(listener); }

    static int GetSessionCount();
    // Both are the stored active-day count.
    static int GetActiveDayCount();
    static int GetTotalDayCount() { return GetActiveDayCount(); }
    // The weekday's stored lists, "" when absent.
    static std::string GetDailySessionLength(DayOfWeek day);
    static std::string GetDailySessionStart(DayOfWeek day);
    // The length-weighted average start minute after midnight (UTC) of the weekday's recorded
    // sessions, 0 when none; over the whole week, the current UTC minute of the day when none.
    static int GetAvgSessionStartMinute(DayOfWeek day);
    static int GetTotalAvgSessionStartMinute();

    // The status text for the admin panel.
    static std::string GetServiceLog();

    // The English name ("Monday") of the weekday.
    static const char* DayName(DayOfWeek day);
    static DayOfWeek DayOfWeekOf(const Platform::DateTime& time);

    static void ResetForTests();

private:
    static void LoadSessionData();
    static void StartNewSubsession();
    static void ResetSession();
    static void SetRecentSessionData();
    static void CheckDailyActivity();
    static void SaveAvgSessionStartData(const Platform::DateTime& start, int lengthMinutes);
    static void OnEngineActiveUpdate(float elapsed);
    static void OnEnginePauseStateChanged(bool paused);
    static void StoreActiveScene();
    // Sums of length × start and of length over the weekday's readable entries.
    static void AddWeightedStarts(DayOfWeek day, long long& weighted, long long& weights);

    static Platform::DateTime ReadDateTime(std::string_view key);
    static void StoreDateTime(std::string_view key, const Platform::DateTime& value);
    static void ReportUnreadable(std::string_view key, std::string_view text);

    static inline Tools::Internal::ListenerList<> _OnNewSessionStarted;
    static inline Tools::Internal::ListenerList<> _OnNewDayStarted;
    static inline Platform::DateTime _FirstOpen;
    static inline int _DaysSinceFirstOpen = 0;
    static inline Platform::DateTime _SessionStart;
    static inline Platform::DateTime _PreviousSessionStart;
    static inline Platform::DateTime _SubsessionStart;
    static inline Platform::DateTime _PreviousSubsessionEnd;
    static inline bool _IsFirstSessionEver = false;
    static inline bool _IsFirstSessionToday = false;
    static inline bool _IsNewSession = false;
    static inline float _SessionLength = 0;
    static inline float _PreviousSessionLength = 0;
    static inline float _SubsessionLength = 0;
    static inline float _LastBackgroundLength = 0;
    static inline float _DailyTimeSpent = 0;
    static inline float _TotalTimeSpent = 0;
    // The keys whose unreadable text was logged in this run.
    static inline std::set<std::string, std::less<>> _ReportedKeys;
};

}  // namespace Velmo::Ostrel::Core
