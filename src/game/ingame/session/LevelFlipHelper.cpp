/*
 * Decides whether a level is mirrored and produces the mirrored placement of one item.
 * ShouldFlipLevel asks the level, the settings list, the developer switch and the arena in that
 * order, and the first to answer decides. CreateFlippedItemData is independent of that decision
 * and leaves the record it is given unchanged. The developer switch is the only state kept here.
 */
#include "game/ingame/session/LevelFlipHelper.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/lang/InvariantText.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::Session {

using Kivo::Core::Logging::KivoLogger;

namespace {

// Throws when the settings are not loaded, so a level is not silently shown unmirrored.
// ShouldFlipLevel gets here for any flippable level, even while the flip is forced.
const Config::GameConfig& RequireConfig() {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (!config) throw Platform::InvalidOperationException("Level mirroring needs the game's settings.");
    return *config;
}

}  // namespace

bool LevelFlipHelper::ShouldFlipLevel(const Data::LevelData& levelData) {
    if (!levelData.IsFlippable()) {
        KivoLogger::Info("Level '" + levelData.Name() + "' is marked as unflippable.");
        return false;
    }
    // Stands before the forced flip, so the developer switch cannot mirror a level that the
    // settings exclude.
    if (IsListedUnflippable(levelData)) {
        KivoLogger::Info("Level '" + levelData.Name() + "' is listed as unflippable in LevelConfig.");
        return false;
    }
    if (_forceLevelFlip) {
        KivoLogger::Info("Level flip forced by debug flag.");
        return true;
    }
    return ArenaAsksForFlip();
}

bool LevelFlipHelper::IsListedUnflippable(const Data::LevelData& levelData) {
    const std::shared_ptr<Config::LevelConfig>& levels = RequireConfig().LevelConfig();
    // Without level settings nothing counts as listed, and the decision goes on to the switch and
    // the arena.
    if (!levels) return false;
    const std::string id = Platform::InvariantText::ToLower(levelData.Id());
    // Empty entries in the list are skipped. The level's own id is lowered once, ahead of the
    // loop.
    for (const std::shared_ptr<Config::LevelReference>& reference : levels->UnFlippableLevels())
        if (reference && Platform::InvariantText::ToLower(reference->LevelId()) == id) return true;
    return false;
}

bool LevelFlipHelper::ArenaAsksForFlip() {
    if (!RequireConfig().IsEliteRoundsFlipLevelEnabled().Resolve()) return false;
    PersistentData::PersistentDataHandler* handler = Main::Game::PersistentDataHandler();
    // Without stored data there is no arena state to read, so the level stays unmirrored.
    if (!handler) return false;
    const Meta::EliteRounds::EliteRoundsState& state = handler->EliteRoundsState.Value();
    return state.IsActive && state.FlipLevel.Or(true);
}

// An item at (3, 1) turned by 30 degrees moves to (-3, 1) and turns by -30. The flip mark is
// inverted and not simply set, so an item placed flipped comes out unflipped. The scale stays
// positive, because the mirroring is carried by the mark alone.
Data::LevelItemData LevelFlipHelper::CreateFlippedItemData(const Data::LevelItemData& item) {
    const Platform::Vector2 position = item.Position();
    return Data::LevelItemData(item.GetItemData(), {-position.x, position.y}, item.SortingOrder(), !item.IsFlipped(),
                               item.Id(), {}, item.OverrideSorting(), -item.Rotation(), item.Scale(),
                               item.OverrideSprite());
}

void LevelFlipHelper::Dev_ToggleLevelFlip() {
    _forceLevelFlip = !_forceLevelFlip;
    Kivo::Core::DevPanel::DevPanelAdmin::ShowMessage(std::string("Force level flip: ") + (_forceLevelFlip ? "ON" : "OFF"),
                                                     false);
}

}  // namespace ZuvodoRazidav::InGame::Session
