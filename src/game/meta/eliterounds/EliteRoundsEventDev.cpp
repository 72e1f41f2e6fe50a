// The arena's developer actions and its status report.
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/meta/eliterounds/EliteRoundsConfig.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/meta/eliterounds/EliteRoundsLevelQueue.h"
#include "game/meta/eliterounds/EliteRoundsState.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/core/utilities/TimeUtilities.h"

namespace ZuvodoRazidav::Meta::EliteRounds {

using Kivo::Core::DevPanel::DevPanelAdmin;
using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Core::Utilities::TimeUtilities;

namespace {
// Succeeds only when the whole text is one finite number: "12.5" passes, while "12s" fails because
// the parse stops before the end of the copy. "inf", "nan" and values too large for a float are
// stopped by the isfinite test. The copy is needed because strtof wants a terminated string, which
// a string_view does not promise. On failure value may already be overwritten, so callers must
// look at the result first.
bool TryParseFloat(std::string_view text, float& value) {
    const std::string copy(text);
    if (copy.empty()) return false;
    char* end = nullptr;
    value = std::strtof(copy.c_str(), &end);
    return end == copy.c_str() + copy.size() && std::isfinite(value);
}

// Unlike the float version, value is written only on success.
bool TryParseInt(std::string_view text, int& value) {
    const std::string copy(text);
    if (copy.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older ERANGE would otherwise reject
    // a good number.
    errno = 0;
    const long parsed = std::strtol(copy.c_str(), &end, 10);
    // The explicit bounds matter where long has 64 bits: 3000000000 parses without ERANGE there
    // but does not fit an int.
    if (end != copy.c_str() + copy.size() || errno == ERANGE || parsed < INT32_MIN || parsed > INT32_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

// The second argument of ShowMessage is false for results and true for refused actions throughout
// these actions.
void ShowAndLog(const std::string& message) {
    EliteRoundsEvent::Logger().Info(message);
    DevPanelAdmin::ShowMessage(message, false);
}

// Called after the stored state has been edited, so that the menu comes up over the new values.
void BackToMenu() {
    InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
    DevPanelAdmin::Hide();
}

// Takes a double and drops the fraction of a second before formatting.
std::string Readable(double unixSeconds) { return TimeUtilities::UnixToReadable(static_cast<std::int64_t>(unixSeconds)); }
}  // namespace

std::string EliteRoundsEvent::Dev_WinWithDuration() { return "300"; }

// The override must be stored before the level is ended, since the star calculation takes its play
// time from it. Rejected text changes nothing and leaves the level running.
void EliteRoundsEvent::SetDev_WinWithDuration(std::string_view text) {
    float seconds = 0;
    if (!TryParseFloat(text, seconds)) {
        DevPanelAdmin::ShowMessage("Invalid duration", true);
        return;
    }
    _devPlayTimeOverride = seconds;
    InGame::Session::GameSessionAdmin::Dev_EndCurrentLevelWithSuccess();
}

std::string EliteRoundsEvent::Dev_SetStar() { return std::to_string(Data().EliteRoundsState.Value().LeaderboardProgress); }

// Replaces the player's leaderboard stars instead of adding to them; the bots keep their points.
void EliteRoundsEvent::SetDev_SetStar(std::string_view text) {
    int stars = 0;
    if (!TryParseInt(text, stars)) {
        DevPanelAdmin::ShowMessage(fmt::format("Invalid input \"{0}\"", text), true);
        return;
    }
    Data().EliteRoundsState.Edit(stars, [](EliteRoundsState& state, int value) { state.LeaderboardProgress = value; });
    DevPanelAdmin::ShowMessage(fmt::format("Star set to {0}", stars), false);
    BackToMenu();
}

void EliteRoundsEvent::Dev_LogQueue() {
    const auto& queue = Data().EliteRoundsState.Value().LevelQueue;
    std::string message = fmt::format("Elite Rounds Level Queue (Count: {0}):\n", queue.size());
    for (std::size_t i = 0; i < queue.size(); ++i) message += fmt::format("{0}. {1}\n", i + 1, queue[i]);
    ShowAndLog(message);
}

void EliteRoundsEvent::Dev_LogLeaderboard() { ShowAndLog(LeaderboardStatusReport()); }

// Refills an emptied queue on a copy of the state, collecting the populate step's own log lines
// between the pool before and the result after. The outcome is then stored, so the action really
// changes the levels that come next.
void EliteRoundsEvent::Dev_ResetQueueAndLog() {
    EliteRoundsState copy = Data().EliteRoundsState.Value();
    copy.LevelQueue.clear();
    std::vector<std::string> lines{"=== SIMULATING EMPTY QUEUE POPULATE ===", fmt::format("Current Round: {0}", RoundNumber()),
                                   "Current Pool: " + fmt::format("{}", fmt::join(copy.LevelPool, ", ")), "---"};
    EliteRoundsLevelQueue::PopulateQueueOnEmpty(copy, Config(), ActiveLevelOrder(),
                                                [&lines](const std::string& line) { lines.push_back(line); });
    lines.push_back("---");
    lines.push_back("=== RESULT ===");
    lines.push_back(fmt::format("New Queue ({0}):", copy.LevelQueue.size()));
    for (std::size_t i = 0; i < copy.LevelQueue.size(); ++i) lines.push_back(fmt::format("  {0}. {1}", i + 1, copy.LevelQueue[i]));
    lines.push_back(fmt::format("New Pool ({0}): {1}", copy.LevelPool.size(), fmt::join(copy.LevelPool, ", ")));
    ShowAndLog(fmt::format("{}", fmt::join(lines, "\n")));
    // Only the queue and the pool are taken over from the copy; the other fields of the stored
    // state stay as they are.
    Data().EliteRoundsState.Edit(copy, [](EliteRoundsState& state, const EliteRoundsState& made) {
        state.LevelQueue = made.LevelQueue;
        state.LevelPool = made.LevelPool;
    });
}

// Puts the player ahead of the best bot and moves the end one second into the past. With bots at
// 41.5 and 38 the progress becomes 51 (51.5 cut to an int); without bots it is 10.
// LeaderboardIsActive stays set, so the leaderboard counts as finished but still has to go through
// its normal finish.
void EliteRoundsEvent::ForceFinishLeaderboard(EliteRoundsState& state) {
    float highest = 0;
    for (const auto& bot : state.LeaderboardContext.Bots) highest = std::max(highest, bot.Points);
    state.LeaderboardProgress = static_cast<int>(highest + 10);
    state.LeaderboardEndTimestamp = TimeProvider::Now_UnixTimestampUtc() - 1;
}

void EliteRoundsEvent::Dev_FinishLeaderboard() {
    if (!Data().EliteRoundsState.Value().LeaderboardIsActive) {
        DevPanelAdmin::ShowMessage("Leaderboard is not active!", true);
        return;
    }
    Data().EliteRoundsState.Edit([](EliteRoundsState& state) { ForceFinishLeaderboard(state); });
    // Runs after the edit, so the bots are advanced against the forced state; the zero adds
    // nothing to the player's stars.
    UpdateBots(0);
    BackToMenu();
    DevPanelAdmin::ShowMessage(
        fmt::format("Leaderboard finished! You are 1st with {0} points!", Data().EliteRoundsState.Value().LeaderboardProgress),
        false);
}

// Does not enter the arena itself, but sets up the condition that NotActiveShouldStart tests. With
// 200 levels the last index is 199, so storing 200 means that all are finished. An empty order
// stores 0, which does not qualify.
void EliteRoundsEvent::Dev_StartEliteRounds() {
    if (IsActive()) {
        DevPanelAdmin::ShowMessage("Elite rounds already active.", true);
        return;
    }
    const int count = static_cast<int>(ActiveLevelOrder().size());
    Data().CurrentLevel.SetValue(count);
    Data().CurrentLevelSave.SetValue(nullptr);
    DevPanelAdmin::ShowMessage(fmt::format("Level set to {0} (elite rounds threshold). Returning to home...", count), false);
    BackToMenu();
}

// Leaves the active flag alone and only prepares the conditions for ending the arena.
void EliteRoundsEvent::Dev_ExitEliteRounds() {
    if (!IsActive()) {
        DevPanelAdmin::ShowMessage("Elite rounds not active.", true);
        return;
    }
    // Steps back to the last level, 199 of 200, so that one is unfinished again. The cast comes
    // before the subtraction because an unsigned size of 0 would wrap; max then keeps the index at
    // 0.
    Data().CurrentLevel.SetValue(std::max(static_cast<int>(ActiveLevelOrder().size()) - 1, 0));
    Data().CurrentLevelSave.SetValue(nullptr);
    // A running leaderboard can hold back the end of the arena, so it is pushed past its end too.
    if (Data().EliteRoundsState.Value().LeaderboardIsActive) {
        Data().EliteRoundsState.Edit([](EliteRoundsState& state) { ForceFinishLeaderboard(state); });
        UpdateBots(0);
    }
    BackToMenu();
}

// 93784 gives "1d 2h 3m 4s" and 3600 just "1h", since zero parts are left out. Negative input,
// such as a moment already past, gives "0 seconds".
std::string EliteRoundsEvent::FormatDuration(std::int64_t seconds) {
    if (seconds < 1) return "0 seconds";
    const std::int64_t days = seconds / 86400, hours = seconds % 86400 / 3600, minutes = seconds % 3600 / 60,
                       rest = seconds % 60;
    std::vector<std::string> parts;
    if (days > 0) parts.push_back(fmt::format("{0}d", days));
    if (hours > 0) parts.push_back(fmt::format("{0}h", hours));
    if (minutes > 0) parts.push_back(fmt::format("{0}m", minutes));
    if (rest > 0 || parts.empty()) parts.push_back(fmt::format("{0}s", rest));
    return fmt::format("{}", fmt::join(parts, " "));
}

std::string EliteRoundsEvent::LeaderboardStatusReport() {
    const EliteRoundsState& state = Data().EliteRoundsState.Value();
    const auto yesNo = [](bool value) { return value ? "True" : "False"; };
    std::string report = "=== ELITE ROUNDS LEADERBOARD STATUS ===\n\n";
    report += fmt::format("Arena Active: {0}\n", yesNo(state.IsActive));
    report += fmt::format("Onboarding Complete: {0}\n", yesNo(state.OnboardingComplete));
    report += fmt::format("Round: {0}\n\n", RoundNumber());
    report += fmt::format("Leaderboard Active: {0}\n", yesNo(state.LeaderboardIsActive));
    report += fmt::format("Leaderboard Count: {0}\n", state.LeaderboardCount);
    report += fmt::format("Current Progress: {0} stars\n\n", state.LeaderboardProgress);
    if (state.LeaderboardIsActive) {
        report += "--- ACTIVE LEADERBOARD ---\n";
        report += fmt::format("End Time: {0} UTC\n", TimeUtilities::UnixToReadable(state.LeaderboardEndTimestamp));
        report += "Time Remaining: " + FormatDuration(state.LeaderboardTimeLeft()) + "\n";
        report += fmt::format("Has Passed End Time: {0}\n\n", yesNo(state.LeaderboardPassedEndTime()));
        const auto& ctx = state.LeaderboardContext;
        if (ctx.IsValid()) {
            // The player is not among the bots, hence the extra one.
            report += fmt::format("Total Players: {0}\n", ctx.Bots.size() + 1);
            report += fmt::format("Bot Count: {0}\n", ctx.Bots.size());
            report += fmt::format("Started: {0} UTC\n", Readable(ctx.StartTime));
            report += fmt::format("Total Duration: {0:.1f} hours\n", ctx.TotalHours);
        }
        return report;
    }
    report += "--- LEADERBOARD INACTIVE ---\n";
    // A zero end time means there is no earlier end to count the interval from.
    if (state.LeaderboardEndTimestamp == 0) {
        report += "Next Start: Not scheduled (will start when player enters on weekday)\n";
        return report;
    }
    // The pause counts from the last end: an interval of 48 hours adds 172800 seconds. The cast
    // widens the hours before the multiplication. Once that moment has passed, the remaining time
    // reads "0 seconds".
    const std::int64_t nextStart =
        state.LeaderboardEndTimestamp + static_cast<std::int64_t>(Config().LeaderboardIntervalHours_) * 3600;
    report += fmt::format("Next Start: {0} UTC\n", TimeUtilities::UnixToReadable(nextStart));
    report += "Time Until Start: " + FormatDuration(nextStart - TimeProvider::Now_UnixTimestampUtc()) + "\n";
    return report;
}

}  // namespace ZuvodoRazidav::Meta::EliteRounds
