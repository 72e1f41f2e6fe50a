#include "game/ingame/session/GameSession.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/lang/PseudoRandom.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::InGame::Session {

GameSession::GameSession(std::shared_ptr<Data::LevelData> levelData, Session::LoadedLevelInfo loadedLevelInfo)
    : _levelData(std::move(levelData)), _loadedLevelInfo(std::move(loadedLevelInfo)) {
    GameSessionAdmin::Internal_Register(this);
}

// The token first: work bound to it ends before the camera and the registration go.
GameSession::~GameSession() {
    _cancellationTokenSource.Cancel();
    _cameraController.reset();
    GameSessionAdmin::Internal_Unregister(this);
}

void GameSession::SetCameraController(std::unique_ptr<InGameCamera::CameraController> cameraController) {
    _cameraController = std::move(cameraController);
}

std::unordered_set<std::string> GameSession::SelectItemsToRemove(const Data::LevelData& levelData, int count) {
    if (count <= 0) return {};
    struct Candidate {
        const Data::LevelItemData* item;
        int key;
    };
    std::vector<Candidate> candidates;
    for (const Data::LevelItemData& item : levelData.Items())
        if (item.GetItemData() && item.GetItemData()->IsCollectible()) candidates.push_back({&item, 0});

    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (!config) throw Platform::InvalidOperationException("Item reduction needs the game's settings.");
    const int candidateCount = static_cast<int>(candidates.size());
    const int minimum = config->MinItemsAfterReduction();
    if (candidateCount - count < minimum) {
        Kivo::Core::Logging::KivoLogger::Info(
            fmt::format("[ItemReduction] Skipping: {0} - {1} = {2} ", candidateCount, count, candidateCount - count) +
            fmt::format("would be below minimum {0}", minimum));
        return {};
    }

    Platform::PseudoRandom random;
    for (Candidate& candidate : candidates) candidate.key = random.Next();
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    std::unordered_set<std::string> removed;
    // A designer minimum below 0 must not reach past the candidates.
    const int take = std::min(count, candidateCount);
    for (int i = 0; i < take; ++i) removed.insert(candidates[static_cast<std::size_t>(i)].item->Id().ToString());
    return removed;
}

}  // namespace ZuvodoRazidav::InGame::Session
