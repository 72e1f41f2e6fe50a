// The developer inputs of the stored values: plain static operations that read a value as text
// and apply an entered text, reporting through the developer panel's messages. Their panel rows
// come with the developer panel.

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ingame/session/LevelOperations.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/lang/GuidLayout.h"
#include "platform/lang/IntegerParse.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::PersistentData {

using Kivo::Core::DevPanel::DevPanelAdmin;

namespace {

// Gives the developer operations a clear exception, not a null dereference, when they are used
// before the game has made its handler.
PersistentDataHandler& Data() {
    PersistentDataHandler* handler = Main::Game::PersistentDataHandler();
    if (!handler) throw Platform::NullReferenceException("The game's stored values are not made yet.");
    return *handler;
}

// Turns both parse failures into an empty result so that callers can show a message: "12a" is
// malformed and "3000000000" does not fit an int.
std::optional<int> WholeNumber(const std::string& input) {
    try {
        return Platform::IntegerParse::ParseInt32(input);
    } catch (const Platform::FormatException&) {
        return std::nullopt;
    } catch (const Platform::OverflowException&) {
        return std::nullopt;
    }
}

void Show(const std::string& message) { DevPanelAdmin::ShowMessage(message, false); }

// Shared by both skill inputs. The text in done must contain {0} for the count; as it is a
// parameter and not a constant, fmt needs it wrapped in runtime, and a malformed one would throw
// only when shown.
void SetSkillCount(InGame::Skill::SkillType skill, const std::string& input, std::string_view done) {
    const std::optional<int> count = WholeNumber(input);
    // The empty result is tested first, since reading the number from it would be undefined.
    if (!count || *count < 0) {
        Show("Invalid count: " + input);
        return;
    }
    InGame::Skill::SkillStateExtensions::SetCount(Data().GetSkillState(skill), *count);
    Show(fmt::format(fmt::runtime(done), *count));
}

std::string InvalidInput(const std::string& input) { return "Invalid input \"" + input + "\""; }

}  // namespace

std::string PersistentDataHandler::Dev_HintSkill() { return std::to_string(Data().HintState.Value().Count); }
void PersistentDataHandler::SetDev_HintSkill(const std::string& input) {
    SetSkillCount(InGame::Skill::SkillType::Hint, input, "Hint skill count set to {0}");
}

std::string PersistentDataHandler::Dev_CompassSkill() { return std::to_string(Data().CompassState.Value().Count); }
void PersistentDataHandler::SetDev_CompassSkill(const std::string& input) {
    SetSkillCount(InGame::Skill::SkillType::Compass, input, "Compass skill count set to {0}");
}

// Shown one-based and without the visual offset, so it can differ from the number the player sees.
std::string PersistentDataHandler::Dev_LevelNumber() { return std::to_string(Data().CurrentLevelIndex() + 1); }
void PersistentDataHandler::SetDev_LevelNumber(const std::string& input) {
    const std::optional<int> number = WholeNumber(input);
    if (!number) {
        Show(InvalidInput(input));
        return;
    }
    PersistentDataHandler& data = Data();
    // The entered number is one-based: 5 stores index 4. No range is enforced; GetLoadedLevelInfo
    // copes with an index outside the order.
    data.CurrentLevel.SetValue(*number - 1);
    Show(fmt::format("Level set to: {0}", *number));
    // The saved progress belongs to the level played before, so it is dropped before the level is
    // unloaded and the tab view appears.
    data.CurrentLevelSave.SetValue(nullptr);
    InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
    DevPanelAdmin::Hide();
}

std::string PersistentDataHandler::Dev_RoundNumber() { return std::to_string(Data().EliteRoundsLevelIndex.Value()); }
void PersistentDataHandler::SetDev_RoundNumber(const std::string& input) {
    const std::optional<int> number = WholeNumber(input);
    if (!number) {
        Show(InvalidInput(input));
        return;
    }
    PersistentDataHandler& data = Data();
    data.EliteRoundsLevelIndex.SetValue(*number - 1);
    Show(fmt::format("Round set to {0}", *number - 1));
    // Only the elite save is dropped; progress in the normal level stays.
    data.EliteRounds_CurrentLevelSave.SetValue(nullptr);
    InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
    DevPanelAdmin::Hide();
}

std::string PersistentDataHandler::Dev_CoinCount() { return std::to_string(Data().CoinCount.Value()); }
void PersistentDataHandler::SetDev_CoinCount(const std::string& input) {
    const std::optional<int> coins = WholeNumber(input);
    if (!coins || *coins < 0) {
        Show(InvalidInput(input));
        return;
    }
    // Sets the balance directly, bypassing ChangeCoin, so no currency event is sent from here and
    // no pending animation is added.
    Data().CoinCount.SetValue(*coins);
    Show(fmt::format("Coin count set to {0}", *coins));
}

std::string PersistentDataHandler::Dev_CollectItems() {
    const std::shared_ptr<LevelSaveDataV2>& save = Data().CurrentLevelSave.Value();
    // Joined with commas, a form that SetDev_CollectItems accepts back.
    return save ? fmt::format("{}", fmt::join(save->CollectedLevelItemIds, ",")) : std::string();
}

// Replaces the collected ids of the current save with those found in the text. Brackets and quotes
// are stripped first, so a pasted JSON array works as well as a plain list separated by commas,
// spaces or line breaks.
void PersistentDataHandler::SetDev_CollectItems(const std::string& input) {
    std::string cleaned;
    for (char c : input)
        if (c != '[' && c != ']' && c != '"') cleaned.push_back(c);
    std::vector<std::string> ids;
    std::size_t start = 0;
    // The bound includes the size itself, so text ending in a separator gives one last empty
    // piece; taking a substring at exactly the end is allowed, and the loop then stops.
    while (start <= cleaned.size()) {
        const std::size_t end = cleaned.find_first_of(", \n\r", start);
        const std::string piece = cleaned.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Pieces that do not parse are dropped silently. A tab is not a separator, so a piece may
        // begin with one, and it is cut off to store the bare id.
        if (Platform::GuidLayout::TryParse(piece)) ids.push_back(piece.substr(piece.find_first_not_of(" \t")));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (ids.empty()) {
        Show("No valid GUIDs found in input.");
        return;
    }
    PersistentDataHandler& data = Data();
    // Held by value, so the record stays alive while the session is destroyed below.
    std::shared_ptr<LevelSaveDataV2> save = data.CurrentLevelSave.Value();
    if (!save) {
        Show("No active level save data.");
        return;
    }
    // Done only after the input and the save have been checked, so a bad entry leaves a running
    // session alone. The session goes before its record is rewritten.
    InGame::Session::GameSessionAdmin::TryDestroyActiveGameSession();
    save->CollectedLevelItemIds = ids;
    save->CollectedItemDataNames.clear();
    // The record was changed through the shared pointer, which stores nothing by itself; setting
    // it again does.
    data.CurrentLevelSave.SetValue(save);
    InGame::Session::LevelOperations::UnloadCurrentLevelAndShowTabView();
    Show(fmt::format("Set {0} collected item IDs.", ids.size()));
    DevPanelAdmin::Hide();
}

void PersistentDataHandler::Dev_LogLevelDurations() {
    const List<LevelDurationData>& durations = Data().LevelDuration.Value();
    if (!durations || durations->empty()) {
        Show("No level duration data found.");
        return;
    }
    const std::string rule(45, '-');
    // The column widths 4, 20 and 12 must match those of the rows below, or the headings no longer
    // line up.
    std::string table = "=== LEVEL DURATIONS ===\n" + fmt::format("{0:<4}{1:<20}{2:<12}", "#", "Level ID", "Duration") +
                        "\n" + rule + "\n";
    for (std::size_t i = 0; i < durations->size(); ++i) {
        const LevelDurationData& record = (*durations)[i];
        // Fractions of a second are cut off, not rounded, and minutes are not carried into hours:
        // 125.9 shows as 2:05 and 3700 as 61:40.
        const int whole = static_cast<int>(record.Duration);
        table += fmt::format("{0:<4}{1:<20}{2:<12}\n", i + 1, record.LevelID,
                             fmt::format("{0}:{1:02}", whole / 60, whole % 60));
    }
    table += rule + "\n" + fmt::format("Total: {0} levels", durations->size());
    Show(table);
}

std::string PersistentDataHandler::Dev_SkipOnboarding() {
    InGame::Skill::SkillStateExtensions::UnlockSkill(Data().HintState);
    const auto& config = Main::Game::Config();
    // One more than the initial count, as the setter takes a one-based number: with 3 initial
    // levels it passes "4", which stores index 3, the first for which IsInitialLevelState is
    // false. The setter also drops the level save, unloads the level and hides the panel.
    SetDev_LevelNumber(std::to_string((config ? config->InitialLevelCount() : 1) + 1));
    Show("Onboarding skipped.");
    return "Onboarding skipped.";
}

}  // namespace ZuvodoRazidav::PersistentData
