/*
 * Runs the weekly leaderboard's life cycle on the stored record: start, resume after a pause,
 * finish and the arena's end. The end time is fixed at the start and outlives both resets, because
 * the wait before the next leaderboard is counted from it. LeaderboardCompletedThisPhase blocks a
 * second start until ResetOnEnd clears it.
 */
#include "game/meta/eliterounds/EliteRoundsState.h"

#include <algorithm>

#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/leaderboardbot/BotSimulation.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/lang/DateTime.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

namespace {
std::int64_t Now() { return Kivo::Core::Tools::TimeTools::TimeProvider::Now_UnixTimestampUtc(); }

// The clamp keeps the ticks within what DateTime can represent, so a far-off timestamp still
// yields a weekday.
int WeekdayOf(std::int64_t unixSeconds) {
    const std::int64_t ticks = Platform::DateTime::UnixEpochTicks + unixSeconds * Platform::DateTime::TicksPerSecond;
    return Platform::DateTime(std::clamp<std::int64_t>(ticks, 0, Platform::DateTime::MaxTicks), Platform::DateTimeKind::Utc)
        .DayOfWeek();
}
}  // namespace

std::int64_t EliteRoundsState::CalculateNextLeaderboardEnd(std::int64_t from, int dayOfWeek, int hour) {
    std::int64_t midnight = from - from % SecondsPerDay;
    // The remainder takes the sign of from, so before 1970 the subtraction rounds up to the next
    // midnight: -1 gives 0, and this step brings it to -86400.
    if (from % SecondsPerDay < 0) midnight -= SecondsPerDay;
    // The second modulo removes negatives: from Wednesday (3) to Sunday (0) is -3, which becomes 4
    // days.
    const int days = ((dayOfWeek - WeekdayOf(from)) % 7 + 7) % 7;
    std::int64_t candidate = midnight + days * SecondsPerDay + static_cast<std::int64_t>(hour) * SecondsPerHour;
    // On the right weekday but at or past the hour, the end moves a full week on.
    if (candidate <= from) candidate += 7 * SecondsPerDay;
    return candidate;
}

bool EliteRoundsState::CanStartNewLeaderboard(const EliteRoundsConfig& config, std::int64_t& nextEnd) const {
    nextEnd = 0;
    if (LeaderboardIsActive || LeaderboardCompletedThisPhase) return false;
    const std::int64_t now = Now();
    nextEnd = CalculateNextLeaderboardEnd(now, config.LeaderboardEndDayOfWeek_, config.LeaderboardEndHour_);
    // An end of 0 means no leaderboard has been started yet, so there is no interval to wait for.
    if (LeaderboardEndTimestamp > 0 &&
        now < LeaderboardEndTimestamp + static_cast<std::int64_t>(config.LeaderboardIntervalHours_) * SecondsPerHour)
        return false;
    // Fractions of an hour count: 47.5 hours left doesn't satisfy a minimum of 48.
    return static_cast<float>(nextEnd - now) / static_cast<float>(SecondsPerHour) >=
           static_cast<float>(config.LeaderboardMinimumDurationHours_);
}

void EliteRoundsState::TryStartNewLeaderboard(const EliteRoundsConfig& config) {
    std::int64_t nextEnd = 0;
    if (!CanStartNewLeaderboard(config, nextEnd)) return;
    const std::int64_t now = Now();
    LeaderboardIsActive = true;
    LeaderboardEndTimestamp = nextEnd;
    LeaderboardProgress = 0;
    LeaderboardCount += 1;
    static const LeaderboardBot::BotLeaderboardConfig noBots;
    LeaderboardContext = LeaderboardBot::BotSimulation::InitializeCtx(
        config.BotLeaderboardConfig_ ? *config.BotLeaderboardConfig_ : noBots, config.LeaderboardConfig_.get());
    // Set after InitializeCtx, whose result replaces the whole context. Both values span the same
    // period, from now to the end.
    LeaderboardContext.StartTime = static_cast<double>(now);
    LeaderboardContext.TotalHours = static_cast<float>(nextEnd - now) / static_cast<float>(SecondsPerHour);
}

void EliteRoundsState::ResumeLeaderboard() {
    if (LeaderboardPausedAt == 0) return;
    // Started at 1000, paused at 5000 and resumed at 8000, the start moves to 4000, so the bots
    // have still run for 4000 seconds. Clearing the pause mark makes a second call do nothing.
    LeaderboardContext.StartTime += static_cast<double>(Now() - LeaderboardPausedAt);
    LeaderboardPausedAt = 0;
}

void EliteRoundsState::ResetLeaderboard() {
    LeaderboardIsActive = false;
    LeaderboardProgress = 0;
    LeaderboardCompletedThisPhase = true;
    LeaderboardContext = {};
}

// The level queue, pool and mirroring are left alone, so an unfinished pass carries over.
void EliteRoundsState::ResetOnEnd() {
    IsActive = false;
    LeaderboardIsActive = false;
    LeaderboardProgress = 0;
    LeaderboardCompletedThisPhase = false;
    LeaderboardContext = {};
}

std::int64_t EliteRoundsState::LeaderboardTimeLeft() const {
    if (!LeaderboardIsActive) return 0;
    return std::max<std::int64_t>(0, LeaderboardEndTimestamp - Now());
}

// False without a leaderboard, although LeaderboardTimeLeft is 0 then too; a zero there doesn't by
// itself mean that one has ended.
bool EliteRoundsState::LeaderboardPassedEndTime() const { return LeaderboardIsActive && Now() >= LeaderboardEndTimestamp; }

}  // namespace ZuvodoRazidav::Meta::EliteRounds
