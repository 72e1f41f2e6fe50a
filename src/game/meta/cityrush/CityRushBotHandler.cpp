/*
 * Generates a stage's rivals from a seed, stores them in the race's record and later derives their
 * progress from the clock. InitializeBotsForStage checks the settings, works out gate and seed,
 * and stores what GenerateBots returns. BuildBotRacerData then turns the stored rivals into
 * display rows, and MarkBotsRendered writes the shown progress back as the starting point of the
 * next build. Bots and LastShownBotProgress are matched by index, so both must keep the same
 * order.
 */
#include "game/meta/cityrush/CityRushBotHandler.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/cityrush/CityRushEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta::CityRush {

using Kivo::Core::Tools::TimeTools::TimeProvider;

namespace {

PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("CityRushBotHandler needs the stored values");
    return *data;
}

const CityRushEventConfig& Config() {
    const auto& config = Main::Game::Config();
    if (!config || !config->CityRushEventConfig())
        throw Platform::InvalidOperationException("CityRushBotHandler needs the race's settings");
    return *config->CityRushEventConfig();
}

std::string JoinFinishTimes(const std::vector<CityRushBot>& bots) {
    std::string text;
    for (const CityRushBot& bot : bots) {
        if (!text.empty()) text += ", ";
        text += fmt::format("{0}s", bot.FinishTimeSeconds);
    }
    return text;
}

}  // namespace

const Kivo::Core::Logging::DomainLogger& CityRushBotHandler::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("CityRushBotHandler", Platform::Color{0.96f, 0.26f, 0.21f, 1});
    return logger;
}

// Both lists go in one edit because they are matched by index; leftover progress would otherwise
// be applied to the next rivals.
void CityRushBotHandler::ClearBots() {
    Data().CityRushEventState.Edit([](CityRushEventState& state) {
        state.Bots.clear();
        state.LastShownBotProgress.clear();
    });
}

std::int64_t CityRushBotHandler::GetGateTimeSeconds(int stageIndex) {
    return GetGateTimeSeconds(Config(), stageIndex, Data().CurrentLevelIndex());
}

std::int64_t CityRushBotHandler::GetGateTimeSeconds(const CityRushEventConfig& config, int stageIndex, int level) {
    const std::vector<CityRushBracketConfig>& brackets = config.Brackets();
    // Walks from the last bracket back and takes the first that fits, so the brackets must be
    // listed by rising MinLevel. With MinLevel 1 and 50, level 60 and a stage that only the first
    // bracket has a time for, the first bracket's time is used.
    for (auto bracket = brackets.rbegin(); bracket != brackets.rend(); ++bracket) {
        if (bracket->MinLevel > level || stageIndex < 0 ||
            stageIndex >= static_cast<int>(bracket->GateTimeMinutes.size()))
            continue;
        // Widened before multiplying, so the minutes-to-seconds step is done in 64 bits.
        return static_cast<std::int64_t>(bracket->GateTimeMinutes[static_cast<std::size_t>(stageIndex)]) * 60;
    }
    return static_cast<std::int64_t>(config.DefaultGateTimeMinutes()) * 60;
}

void CityRushBotHandler::InitializeBotsForStage(int stageIndex) {
    const CityRushEventConfig& config = Config();
    const int stageCount = static_cast<int>(config.Stages().size());
    const CityRushStageConfig* stage = config.Stage(stageIndex);
    // Each of the three failed checks clears the stored rivals, so those of an earlier stage do
    // not stay in the record.
    if (!stage) {
        Logger().Error(fmt::format("InitializeBotsForStage: stageIndex {0} >= Stages.Length {1}. Clearing bots.",
                                   stageIndex, stageCount));
        ClearBots();
        return;
    }
    if (!stage->BotConfig) {
        Logger().Error(fmt::format("InitializeBotsForStage: BotConfig is null on stage {0}. Clearing bots.", stageIndex));
        ClearBots();
        return;
    }
    if (stage->BotConfig->BotTemplates().empty()) {
        Logger().Error(fmt::format("InitializeBotsForStage: BotTemplates empty on stage {0} (config: {1}). Clearing bots.",
                                   stageIndex, stage->BotConfig->AssetName));
        ClearBots();
        return;
    }
    const std::int64_t gate = GetGateTimeSeconds(stageIndex);
    const CityRushEventState& state = Data().CityRushEventState.Value();
    // The same instance, stage and try count give the same seed, so the record must already hold
    // the right instance and try count when this runs. A new try normally means a different field.
    const std::int32_t seed = CityRushRandom::SeedFor(state.EventInstanceIndex, stageIndex, state.CurrentStageTryCount);
    std::vector<CityRushBot> bots;
    GenerateBots(config, stageIndex, gate, seed, UI::ViewControllers::Profile::ProfilePictures::Count(), bots);
    // The log text and the count are taken here because the edit below moves bots away.
    const std::string finishTimes = JoinFinishTimes(bots);
    const std::size_t count = bots.size();
    Data().CityRushEventState.Edit([&bots](CityRushEventState& stored) {
        // Must come before the move on the next line, which leaves bots without a dependable size.
        stored.LastShownBotProgress.assign(bots.size(), 0);
        stored.Bots = std::move(bots);
    });
    Logger().Info(fmt::format("Initialized {0} bots for stage {1}. ", count, stageIndex) +
                  fmt::format("Gate: {0}s, Finish times: {1}", gate, finishTimes));
}

// All draws come from one generator in a fixed order: names, templates, jitter and picture per
// rival, colours, final order. Adding, dropping or moving a draw changes the field that a given
// seed produces.
void CityRushBotHandler::GenerateBots(const CityRushEventConfig& config, int stageIndex, std::int64_t gate,
                                      std::int32_t seed, int pictureCount, std::vector<CityRushBot>& bots) {
    const CityRushStageConfig* stage = config.Stage(stageIndex);
    if (!stage || !stage->BotConfig) throw Platform::ArgumentOutOfRangeException("stageIndex has no rival settings");
    const CityRushBotConfig& botConfig = *stage->BotConfig;
    const std::vector<CityRushBotTemplate>& templates = botConfig.BotTemplates();
    if (static_cast<int>(templates.size()) < stage->BotCount)
        Logger().Error(fmt::format("InitializeBotsForStage: stage {0} BotCount={1} exceeds BotTemplates.Length={2}; "
                                   "truncating.",
                                   stageIndex, stage->BotCount, templates.size()));
    // BotCount 5 with 3 templates gives 3 rivals; a negative BotCount gives none.
    const int count = std::max(0, std::min(stage->BotCount, static_cast<int>(templates.size())));
    const bool hasNames = !config.BotNames().empty();
    if (!hasNames)
        Logger().Error("InitializeBotsForStage: BotNames is empty on CityRushEventConfig; falling back to default "
                       "'Player N' names.");

    CityRushRandom random(seed);
    std::vector<std::string> names;
    if (hasNames) {
        names = config.BotNames();
        Shuffle(std::span<std::string>(names), random);
    }
    // Shuffled before the first count entries are taken, so when there are more templates than
    // rivals the seed decides which are used.
    std::vector<CityRushBotTemplate> shuffled = templates;
    Shuffle(std::span<CityRushBotTemplate>(shuffled), random);

    bots.clear();
    bots.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const CityRushBotTemplate& botTemplate = shuffled[static_cast<std::size_t>(i)];
        // A negative spread counts as 0. With 30 the draw below runs from -30 to 30, the upper
        // bound being exclusive as in Shuffle.
        const int j = std::max(0, botTemplate.JitterSeconds);
        const int jitter = random.Next(-j, j + 1);
        // The fraction is cut off. A gate of 3600 s with multiplier 1.25 gives 4500, and a jitter
        // of -20 makes the finish time 4480.
        const auto base = static_cast<std::int64_t>(static_cast<float>(gate) * botTemplate.GateMultiplier);
        CityRushBot bot;
        // Rivals beyond the name list get a number from their index: with no names the first is
        // Player 2, with three names the fourth is Player 5.
        bot.Name = i < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(i)]
                                                      : fmt::format("Player {0}", i + 2);
        bot.ProfilePictureIndex = random.Next(0, pictureCount);
        bot.FinishTimeSeconds = std::max<std::int64_t>(base + jitter, 1);
        bots.push_back(std::move(bot));
    }
    // Shuffling the numbers 1 to count, rather than drawing one per rival, keeps two rivals from
    // sharing a colour.
    std::vector<int> colours(static_cast<std::size_t>(count));
    std::iota(colours.begin(), colours.end(), 1);
    Shuffle(std::span<int>(colours), random);
    for (int i = 0; i < count; ++i) bots[static_cast<std::size_t>(i)].VespaColorIndex = colours[static_cast<std::size_t>(i)];

    // The gap pass below compares neighbours, so the rivals must be in finish order first. The
    // stable sort keeps equal times in their generated order, which keeps the result repeatable.
    std::stable_sort(bots.begin(), bots.end(), [](const CityRushBot& a, const CityRushBot& b) {
        return a.FinishTimeSeconds < b.FinishTimeSeconds;
    });
    const std::int64_t gap = botConfig.MinBotGapSeconds();
    // Only later finishers are pushed back, and a push can carry on down the list: with gap 60,
    // times 100, 110 and 150 become 100, 160 and 220. The earliest time never moves.
    for (std::size_t i = 1; i < bots.size(); ++i)
        if (bots[i].FinishTimeSeconds - bots[i - 1].FinishTimeSeconds < gap)
            bots[i].FinishTimeSeconds = bots[i - 1].FinishTimeSeconds + gap;
    // After this the stored order says nothing about who finishes first, which is why FindLeader
    // has to search.
    Shuffle(std::span<CityRushBot>(bots), random);
}

// No rivals means false, and so does a clock that reads earlier than the stage's start, since
// finish times are at least 1.
bool CityRushBotHandler::AnyBotFinished(const CityRushEventState& state) {
    const std::int64_t elapsed = TimeProvider::Now_UnixTimestampUtc() - state.StageStartTimestamp;
    return std::any_of(state.Bots.begin(), state.Bots.end(),
                       [elapsed](const CityRushBot& bot) { return elapsed >= bot.FinishTimeSeconds; });
}

// The returned pointer refers into the caller's span and is valid only while those rivals stay in
// place.
std::pair<int, const CityRushBot*> CityRushBotHandler::FindLeader(std::span<const CityRushBot> bots) {
    if (bots.empty()) throw Platform::ArgumentException("FindLeader needs at least one rival");
    int leader = 0;
    for (int i = 1; i < static_cast<int>(bots.size()); ++i)
        if (bots[static_cast<std::size_t>(i)].FinishTimeSeconds < bots[static_cast<std::size_t>(leader)].FinishTimeSeconds)
            leader = i;
    return {leader, &bots[static_cast<std::size_t>(leader)]};
}

// Does no clamping itself; the callers keep elapsed between 0 and the finish time. The result is
// cut to a whole number: 50 s of 120 with goal 30 is 12.5 and gives 12. The lower limit of 1
// prevents a division by zero.
int CityRushBotHandler::ProportionalProgress(std::int64_t elapsed, std::int64_t finishTime, int stageGoal) {
    const float share = static_cast<float>(elapsed) / static_cast<float>(std::max<std::int64_t>(1, finishTime));
    return static_cast<int>(share * static_cast<float>(stageGoal));
}

int CityRushBotHandler::GetBotProgress(const CityRushBot& bot, std::int64_t stageStartTimestamp, int stageGoal) {
    const std::int64_t elapsed = TimeProvider::Now_UnixTimestampUtc() - stageStartTimestamp;
    // Returning the goal directly avoids single-precision rounding for a rival that has finished.
    if (elapsed >= bot.FinishTimeSeconds) return stageGoal;
    if (elapsed < 1) return 0;
    return ProportionalProgress(elapsed, bot.FinishTimeSeconds, stageGoal);
}

int CityRushBotHandler::GetCappedBotProgress(const CityRushBot& bot, bool isLeader, const CityRushBot& leader,
                                             std::int64_t stageStartTimestamp, int stageGoal) {
    if (isLeader) return GetBotProgress(bot, stageStartTimestamp, stageGoal);
    // Time stops for the other rivals when the leader finishes. With the leader at 100 s, a rival
    // at 200 s and goal 30, that rival stays at 15 however late it is; one tied with the leader
    // still reaches the goal.
    const std::int64_t elapsed = std::clamp<std::int64_t>(TimeProvider::Now_UnixTimestampUtc() - stageStartTimestamp, 0,
                                                          std::max<std::int64_t>(0, leader.FinishTimeSeconds));
    return ProportionalProgress(elapsed, bot.FinishTimeSeconds, stageGoal);
}

std::vector<CityRushRacerData> CityRushBotHandler::BuildBotRacerData(const CityRushEventState& state, int stageGoal,
                                                                     bool playerWon) {
    std::vector<CityRushRacerData> racers;
    // FindLeader throws on an empty list, so this return has to come first.
    if (state.Bots.empty()) return racers;
    const auto [leaderIndex, leader] = FindLeader(state.Bots);
    racers.reserve(state.Bots.size());
    for (std::size_t i = 0; i < state.Bots.size(); ++i) {
        const CityRushBot& bot = state.Bots[i];
        CityRushRacerData racer;
        racer.Name = bot.Name;
        racer.ProfilePictureIndex = bot.ProfilePictureIndex;
        racer.VespaColorIndex = bot.VespaColorIndex;
        // A rival without a stored entry starts from 0, so a shorter progress list is no error.
        racer.PreviousProgress = i < state.LastShownBotProgress.size() ? state.LastShownBotProgress[i] : 0;
        // Once the player has won, the rivals stay where they were last shown, whatever the clock
        // says.
        racer.Progress = playerWon ? racer.PreviousProgress
                                   : GetCappedBotProgress(bot, static_cast<int>(i) == leaderIndex, *leader,
                                                          state.StageStartTimestamp, stageGoal);
        racer.IsPlayer = false;
        racers.push_back(std::move(racer));
    }
    return racers;
}

// Expects the rows from BuildBotRacerData in their original order and without the player's row,
// since each row's position becomes the rival's index. An empty list leaves the stored progress
// unchanged.
void CityRushBotHandler::MarkBotsRendered(const std::vector<CityRushRacerData>& racers) {
    if (racers.empty()) return;
    Data().CityRushEventState.Edit([&racers](CityRushEventState& state) {
        state.LastShownBotProgress.clear();
        for (const CityRushRacerData& racer : racers) state.LastShownBotProgress.push_back(racer.Progress);
    });
}

}  // namespace ZuvodoRazidav::Meta::CityRush
