/*
 * Runs the compass as one coroutine that polls once per frame. CanRunSkill decides whether it may
 * start; OnRun then spends the use, prepares the view and loops until the time is up, nothing is
 * left to find or the session's token is cancelled. In each unpaused frame FindClosestItem picks
 * the target, the view gets its direction, and ShowOutline and HideOutline move the outline when
 * the target's object changes. A local RunClock keeps the time, so nothing of it survives the run,
 * while the view is held by the asset.
 */
#include "game/ingame/skill/compass/CompassEffect.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <exception>

#include "game/analytics/Tracker.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/skill/compass/CompassOutline.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/gameplay/CompassView.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/OperationCanceledException.h"
#include "platform/task/YieldAwaiter.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::InGame::Skill::Compass {

namespace {

using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Gameplay::CompassView;

Platform::Vector2 Flat(const Platform::Vector3& v) { return {v.x, v.y}; }

// Without a controller or camera the origin stands in, so distances and directions are then
// measured from (0, 0).
Platform::Vector2 CameraPosition(const Session::GameSession& session) {
    const InGameCamera::CameraController* controller = session.CameraController();
    const Platform::Camera* camera = controller ? controller->Camera() : nullptr;
    return camera ? Flat(camera->GetTransform()->Position()) : Platform::Vector2{0, 0};
}

// Where the run stands; what the loop, the pause and the end share.
struct RunClock {
    double startTime = 0;
    bool isPaused = false;
    double pauseStartTime = 0;
    double totalPausedTime = 0;

    double Elapsed(double now) const { return now - startTime - totalPausedTime; }
    // Unpaused for longer than the duration.
    bool IsTimeUp(double now, float duration) const {
        // Elapsed still counts an open pause, so it is taken off here: started at 100, paused at
        // 104 and asked at 130, Elapsed gives 30 and 30 - 26 leaves 4, not over a duration of 10.
        // A run at exactly its duration goes on.
        return duration < Elapsed(now) - (isPaused ? now - pauseStartTime : 0.0);
    }
};

}  // namespace

std::shared_ptr<CompassEffect> CompassEffect::FromJson(const nlohmann::json& json) {
    namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
    auto effect = std::make_shared<CompassEffect>("CompassEffect");
    effect->ReadBase(json);
    RecordReader::ReadMember(json, "Duration_", effect->Duration_);
    ReadTemplate(json, "CompassView_", effect->CompassView_);
    Kivo::Systems::TweenSystem::Helpers::TweenAssetJson::ReadMember(json, "_OutlineColor", effect->OutlineColor_);
    RecordReader::ReadMember(json, "OutlineDilateShift_", effect->OutlineDilateShift_);
    RecordReader::ReadMember(json, "OutlineBlurShift_", effect->OutlineBlurShift_);
    return effect;
}

const Item::ItemInstance* CompassEffect::FindClosestItem(const Session::GameSession& session) {
    const Platform::Vector2 p = CameraPosition(session);
    const auto candidates = Kivo::Core::Tools::PooledList<const Item::ItemInstance*>::New();
    session.GetUncollectedItems(candidates);
    const Item::ItemInstance* closest = nullptr;
    float closestDistance = 0;
    for (const Item::ItemInstance* item : *candidates.InnerList()) {
        if (!item->ItemData() || !item->ItemData()->IsCollectible()) continue;
        const Platform::GameObject* object = item->SceneObject();
        if (!object) continue;
        const float distance = (Flat(object->GetTransform()->Position()) - p).SqrMagnitude();
        // Strictly smaller, so the first of equally near items stays: squared distances 9, 4, 4
        // choose the second item.
        if (!closest || distance < closestDistance) {
            closest = item;
            closestDistance = distance;
        }
    }
    candidates.Dispose();
    return closest;
}

CompassOutline* CompassEffect::ShowOutline(Platform::GameObject& sceneObject) const {
    CompassOutline* outline = sceneObject.GetComponent<CompassOutline>();
    if (!outline) outline = sceneObject.AddComponent<CompassOutline>();
    // Written before Show, which hands these three values to the outline component; a reused
    // component thus takes this asset's settings again.
    outline->_outlineColor = OutlineColor_;
    outline->_dilateShift = OutlineDilateShift_;
    outline->_blurShift = OutlineBlurShift_;
    outline->Show();
    return outline;
}

void CompassEffect::HideOutline(Platform::Ref<CompassOutline>& outline) {
    CompassOutline* live = outline.GetOrNull();
    if (!live) return;
    live->Hide();
    outline = nullptr;
}

bool CompassEffect::CanRunSkill(Session::GameSession* session) {
    const auto& config = Main::Game::Config();
    const auto& economy = config ? config->EconomyConfig() : nullptr;
    if ((economy && economy->CompassDisabled().Resolve()) || !session || session->RemainingCollectables() < 1) return false;
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    return data && data->CompassState.Value().CanUse();
}

Platform::Task<> CompassEffect::OnRun(Session::GameSession* session) {
    if (!session) throw Platform::ArgumentNullException("session");
    // 1, 2
    if (PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler())
        data->ChangeSkill(SkillType::Compass, -1, "use");
    // Reuses the view a former run left hidden; the check also covers one destroyed since, for
    // which a new one is made.
    if (!_currentCompassView.IsAlive()) {
        Platform::UI::Canvas* canvas = UIAdmin::Canvas();
        _currentCompassView = Platform::InstantiateComponent<CompassView>(
            CompassView_.get(), canvas ? canvas->GetTransform() : nullptr);
    }
    CompassView* view = _currentCompassView.GetOrNull();
    // 3
    const Platform::CancellationToken token = session->CancellationToken();
    RunClock clock;
    clock.startTime = Platform::Time::CurrentTime();
    // Kept for the report: 5 at the start and 3 at the end give 2 items found.
    const int initialRemaining = session->RemainingCollectables();
    // 4 to 6
    const Item::ItemInstance* target = FindClosestItem(*session);
    Platform::Ref<Platform::GameObject> outlined = target ? target->SceneObject() : nullptr;
    view->Show(outlined.IsAlive() ? Flat(outlined->GetTransform()->Position()) - CameraPosition(*session)
                                  : Platform::Vector2{0, 0},
               Duration_);
    Platform::Ref<CompassOutline> activeOutline = outlined.IsAlive() ? ShowOutline(*outlined.GetOrNull()) : nullptr;

    const auto sendEvent = [&] {
        const double now = Platform::Time::CurrentTime();
        // Halves to the even neighbour; microseconds first, so that frame times summing to a half
        // within rounding error count as the half.
        const int duration = static_cast<int>(std::nearbyint(std::round(clock.Elapsed(now) * 1e6) / 1e6));
        const auto& level = session->LevelData();
        Analytics::Tracker::CompassCollectEvent(level ? level->Id() : std::string(),
                                                initialRemaining - session->RemainingCollectables(), duration);
    };

    // 7
    bool cancelled = false;
    while (true) {
        const double now = Platform::Time::CurrentTime();
        if (clock.IsTimeUp(now, Duration_) || token.IsCancellationRequested()) break;
        // Acts only on a change: an opening popup notes the moment and pauses, a closing one adds
        // the gap to totalPausedTime, and the frames in between fall through to the wait.
        const bool popup = UIAdmin::IsPopupActive();
        if (popup && !clock.isPaused) {
            clock.isPaused = true;
            SetIsPaused(true);
            clock.pauseStartTime = now;
            if (view = _currentCompassView.GetOrNull(); view) view->SetPaused(true);
        } else if (!popup && clock.isPaused) {
            clock.totalPausedTime += now - clock.pauseStartTime;
            clock.isPaused = false;
            SetIsPaused(false);
            if (view = _currentCompassView.GetOrNull(); view) view->SetPaused(false);
        }
        if (!clock.isPaused) {
            // Read anew, since the view can be destroyed while the coroutine waits; a null view is
            // skipped and the run goes on.
            view = _currentCompassView.GetOrNull();
            // With a duration of 10 and a warning time of 3 this holds from 7 unpaused seconds on,
            // and StartWarning is then called in each such frame.
            if (view && clock.Elapsed(now) >= Duration_ - view->WarningTime()) view->StartWarning();
            target = FindClosestItem(*session);
            // No collectible remains, so the run ends early by the normal way, not as a
            // cancellation.
            if (!target) {
                Kivo::Core::Logging::KivoLogger::Info("CompassEffect: No uncollected item found.");
                break;
            }
            if (Platform::GameObject* object = target->SceneObject()) {
                if (view) view->UpdateDirection(Flat(object->GetTransform()->Position()) - CameraPosition(*session));
                // Outlining again only on a new object spares a hide and show per frame. A
                // destroyed object reads as null here and so counts as changed.
                if (object != outlined.GetOrNull()) {
                    HideOutline(activeOutline);
                    outlined = object;
                    activeOutline = ShowOutline(*object);
                }
            }
        }
        try {
            co_await Platform::NextFrame(token);
        } catch (const Platform::OperationCanceledException&) {
            // Only noted, so that the outline is hidden and the event sent before the exception is
            // thrown again below.
            cancelled = true;
        }
        if (cancelled) break;
    }
    // 8, or the cancellation
    HideOutline(activeOutline);
    sendEvent();
    if (!cancelled) {
        if (view = _currentCompassView.GetOrNull(); view) view->Hide();
        co_return;
    }
    // Here the view is removed rather than hidden; clearing the reference makes the next run
    // instantiate another.
    if (CompassView* last = _currentCompassView.GetOrNull()) Platform::Destroy(last->GetGameObject());
    _currentCompassView = nullptr;
    // Tells the base's Run that the body was cancelled, so OnSkillUsed is not raised.
    throw Platform::OperationCanceledException();
}

}  // namespace ZuvodoRazidav::InGame::Skill::Compass
