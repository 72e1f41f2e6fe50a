/*
 * Runs the pick-up of a bonus coin. OnCollect reports the event, then hands the coin and the
 * session's cancellation token to CollectSequence, a coroutine that swaps the coin for an effect,
 * waits and opens the popup. Per pick-up state lives in the coroutine's locals, because the
 * behaviour object is shared between coins.
 */
#include "game/coinsystem/CoinCustomCollectBehaviour.h"

#include <nlohmann/json.hpp>

#include "game/analytics/Tracker.h"
#include "game/config/TemplateJson.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::CoinSystem {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;

std::shared_ptr<CoinCustomCollectBehaviour> CoinCustomCollectBehaviour::FromJson(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    auto behaviour = std::make_shared<CoinCustomCollectBehaviour>("CoinCustomCollectBehaviour");
    RecordReader::ReadMember(json, "Delay_", behaviour->Delay_);
    // This member names a template, so it goes through the config's template reader rather than
    // the plain record reader.
    Config::TemplateJson::ReadMember(json, "CollectParticle_", behaviour->CollectParticle_);
    return behaviour;
}

// Not a coroutine itself, so the event is reported during the call, before the sequence exists.
// The level id comes from the active session, while the token comes from the session passed in;
// either session may be null.
Platform::Task<> CoinCustomCollectBehaviour::OnCollect(InGame::Session::GameSession* gameSession,
                                                       Platform::GameObject* itemSceneObject) {
    const InGame::Session::GameSession* active = InGame::Session::GameSessionAdmin::ActiveGameSession();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function.
    const auto& level = active ? active->LevelData() : nullptr;
    Analytics::Tracker::CollectableCoinCollectEvent(level ? level->Id() : std::string());
    return CollectSequence(itemSceneObject, gameSession ? gameSession->CancellationToken() : Platform::CancellationToken());
}

Platform::Task<> CoinCustomCollectBehaviour::CollectSequence(Platform::GameObject* itemSceneObject,
                                                             Platform::CancellationToken token) {
    // 1
    if (!itemSceneObject || itemSceneObject->GetTransform()->ChildCount() == 0) {
        // The coin is left in the scene and no popup opens on this path.
        Kivo::Core::Logging::KivoLogger::Error("A bonus coin needs its visual as its first child.", this);
        co_return;
    }
    // Read before the coin is destroyed, as the effect needs the place of the visual rather than
    // of the coin's root.
    const Platform::Vector3 position = itemSceneObject->GetTransform()->GetChild(0)->Position();
    // 2, 3
    const Platform::Ref<Platform::GameObject> effect =
        CollectParticle_ ? Platform::Instantiate(CollectParticle_.get(), position, Platform::Quaternion::Identity()) : nullptr;
    Platform::Destroy(itemSceneObject);
    // 4: an effect without a parent outlives the level; a cancelled wait takes it away too.
    bool cancelled = false;
    // The exception becomes a flag so that both outcomes reach the effect's removal below; only a
    // completed wait opens the popup.
    try {
        co_await Platform::Delay(Delay_, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
    } catch (const Platform::OperationCanceledException&) {
        cancelled = true;
    }
    // 5, 6
    if (!cancelled) Kivo::Systems::UISystem::UIAdmin::Show<UI::ViewControllers::Coin::CoinCollectViewController>();
    // The effect may be absent, or already gone after the wait, hence the check through the
    // reference.
    if (Platform::GameObject* live = effect.GetOrNull()) Platform::Destroy(live);
}

}  // namespace ZuvodoRazidav::CoinSystem
