/*
 * Plays the visible side of picking up a mushroom. FromJson fills one shared set of templates and
 * tween settings; OnCollect then runs per pick-up and hands the flight to FlyCopy, which builds a
 * copy on the main canvas. The original item is the source for both the copy and the effect's
 * position, so it is destroyed last. The landing callback runs later and looks up whatever it
 * needs again.
 */
#include "game/meta/mushroom/MushroomCollectBehaviour.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <string>

#include "game/analytics/Tracker.h"
#include "game/config/TemplateJson.h"
#include "game/ingame/data/LevelData.h"
#include "game/ingame/itembar/FakeItemObject.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/meta/MetaEventAdmin.h"
#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"
#include "game/meta/mushroom/MushroomInGameInfoView.h"
#include "game/ui/viewcontrollers/gameplay/GameplayViewController.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/RecordReader.h"
#include "kivo/systems/tweensystem/helpers/TweenAssetJson.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace ZuvodoRazidav::Meta::Mushroom {

namespace RecordReader = Kivo::Core::Tools::PersistentData::RecordReader;
using Kivo::Systems::TweenSystem::Helpers::TweenAssetJson;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Gameplay::GameplayViewController;

namespace {

// A missing or null member leaves the field at its default, so the settings may be given in part.
template <typename Settings>
void ReadTween(const nlohmann::json& json, std::string_view member, Settings& field) {
    if (const nlohmann::json* value = RecordReader::FindMember(json, member); value && !value->is_null())
        TweenAssetJson::Read(*value, field);
}

}  // namespace

std::shared_ptr<MushroomCollectBehaviour> MushroomCollectBehaviour::FromJson(const nlohmann::json& json) {
    RecordReader::RequireObject(json);
    auto behaviour = std::make_shared<MushroomCollectBehaviour>("MushroomCollectBehaviour");
    Config::TemplateJson::ReadMember(json, "FakeItemTemplate_", behaviour->FakeItemTemplate_);
    std::shared_ptr<const Platform::Prefab> trail;
    Config::TemplateJson::ReadMember(json, "MushroomTrail_", trail);
    // The field holds a particle template built from the prefab, hence the local variable. Without
    // a trail name it stays empty, and FlyCopy then flies the mushroom without a trail.
    if (trail) behaviour->MushroomTrail_ = Kivo::Core::Tools::ParticlePool::UIParticleTemplate(trail);
    RecordReader::ReadMember(json, "ArcTweenSpeed_", behaviour->ArcTweenSpeed_);
    RecordReader::ReadMember(json, "ArcTweenMinimumDuration_", behaviour->ArcTweenMinimumDuration_);
    ReadTween(json, "CollectScaleUpTweenSettings_", behaviour->CollectScaleUpTweenSettings_);
    ReadTween(json, "CollectArcTweenSettings_", behaviour->CollectArcTweenSettings_);
    return behaviour;
}

Platform::Task<> MushroomCollectBehaviour::OnCollect(InGame::Session::GameSession* gameSession,
                                                     Platform::GameObject* itemSceneObject) {
    GameplayViewController* screen = UIAdmin::GetVisible<GameplayViewController>();
    // Returning here leaves the item in the scene, since the destroy is the last step of the full
    // path.
    if (!screen || !gameSession || !itemSceneObject) co_return;
    MushroomInGameInfoView* counter = screen->MushroomInGameInfoView();
    // A screen without a counter still gets the flight, with a null target passed on.
    FlyCopy(*gameSession, *itemSceneObject, counter ? counter->MushroomIconTarget() : nullptr);
    // The level comes from the admin's active session and not from gameSession, so it is checked
    // for null separately.
    const InGame::Session::GameSession* active = InGame::Session::GameSessionAdmin::ActiveGameSession();
    const auto& level = active ? active->LevelData() : nullptr;
    Analytics::Tracker::CollectableMushroomCollectEvent(level ? level->Id() : std::string());
    if (counter) counter->Show();
    if (const MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
        season && season->CollectParticleTemplate()) {
        // The pooled effect is moved into place while it is still being set up, then activated,
        // then played; playing it first would start it wherever its last use left it.
        const auto effect = gameSession->ParticlePool().Get(season->CollectParticleTemplate(), true);
        if (Platform::GameObject* root = effect.Root()) {
            root->GetTransform()->SetPosition(itemSceneObject->GetTransform()->Position());
            root->SetActive(true);
            effect.Play();
        }
    }
    // Must stay last: FlyCopy reads the item and the effect takes its position from the item's
    // transform.
    Platform::Destroy(itemSceneObject);
}

void MushroomCollectBehaviour::FlyCopy(InGame::Session::GameSession& session, Platform::GameObject& item,
                                       Platform::RectTransform* target) const {
    Platform::UI::Canvas* canvas = UIAdmin::Canvas();
    if (!FakeItemTemplate_ || !canvas) {
        Kivo::Core::Logging::KivoLogger::Error("MushroomCollectBehaviour: no fake item template or main canvas.", this);
        return;
    }
    Platform::GameObject* copyObject = Platform::Instantiate(FakeItemTemplate_.get(), canvas->GetTransform());
    auto* copy = copyObject ? copyObject->GetComponent<InGame::ItemBar::FakeItemObject>() : nullptr;
    if (!copy) {
        Kivo::Core::Logging::KivoLogger::Error("MushroomCollectBehaviour: the fake item template has no FakeItemObject.", this);
        // The copy is already on the canvas at this point, so it has to be destroyed or it would
        // stay there with nothing to move it.
        if (copyObject) Platform::Destroy(copyObject);
        return;
    }
    // A Ref and not a raw pointer, because the trail object may be gone by the time the flight
    // lands.
    Platform::Ref<Platform::GameObject> trail;
    if (MushroomTrail_.TemplateComponent()) {
        const auto instance = session.ParticlePool().Get(MushroomTrail_);
        if (Platform::GameObject* root = instance.Root()) {
            Platform::Transform* transform = root->GetTransform();
            // The trail becomes a child of the copy and so follows it without any code per frame.
            // Its local position and scale are reset because a pooled object can carry values from
            // its last use, and as first sibling it is drawn behind the copy's other children.
            transform->SetParent(copyObject->GetTransform(), false);
            transform->SetLocalPosition(Platform::Vector3(0, 0, 0));
            transform->SetLocalScale(Platform::Vector3(1, 1, 1));
            transform->SetAsFirstSibling();
            trail = root;
        }
    }
    InGame::ItemBar::FakeItemObject::Overrides overrides;
    overrides.arcTweenSettings = CollectArcTweenSettings_;
    overrides.arcTweenSpeed = ArcTweenSpeed_;
    overrides.arcTweenMinDuration = ArcTweenMinimumDuration_;
    overrides.scaleTweenSettings = CollectScaleUpTweenSettings_;
    copy->SetCustomSprite(
        &item, target, session.IsLevelFlipped(),
        [trail] {
            // The callback captures only the trail, not this behaviour, the session or the item,
            // which may all have changed by landing. The event, the canvas and the trail are each
            // looked up and tested again. Moving the trail to the canvas with its world position
            // kept separates it from the copy without a jump.
            if (MushroomEvent* event = MetaEventAdmin::MushroomEvent()) event->DidCollect();
            Platform::UI::Canvas* mainCanvas = UIAdmin::Canvas();
            if (Platform::GameObject* live = trail.GetOrNull(); live && mainCanvas)
                live->GetTransform()->SetParent(mainCanvas->GetTransform(), true);
        },
        overrides);
}

}  // namespace ZuvodoRazidav::Meta::Mushroom
