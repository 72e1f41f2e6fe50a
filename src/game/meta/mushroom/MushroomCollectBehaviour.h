#pragma once
// What tapping a mushroom does, behind the custom collect key "mushroom": while the gameplay
// screen shows, a copy of the mushroom flies on an arc into the in-level counter's icon with a
// pooled trail behind it (its landing tells the event, and the trail is left to finish under the
// main canvas), the pick-up is reported ("collectable_mushroom_collect"), the counter slides in,
// the season's pooled collect effect plays where the mushroom was and the mushroom goes. With the
// screen hidden nothing happens here (the session still records the find). One asset serves every
// mushroom. Main thread.
//
// JSON: "_FakeItemTemplate" and "_MushroomTrail" (registered template names), "_ArcTweenSpeed",
// "_ArcTweenMinimumDuration", "_CollectScaleUpTweenSettings", "_CollectArcTweenSettings".

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "game/ingame/data/ItemCustomCollectBehaviour.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/tweens/custom/ArcTweenSettings.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::Meta::Mushroom {

class MushroomCollectBehaviour : public InGame::Data::ItemCustomCollectBehaviour {
public:
    std::shared_ptr<const Platform::Prefab> FakeItemTemplate_;
    Kivo::Core::Tools::ParticlePool::UIParticleTemplate MushroomTrail_;
    float ArcTweenSpeed_ = 2777;
    float ArcTweenMinimumDuration_ = 0.5f;
    Kivo::Systems::TweenSystem::TweenSettings CollectScaleUpTweenSettings_;
    Kivo::Systems::TweenSystem::Tweens::Custom::ArcTweenSettings CollectArcTweenSettings_;

    using ItemCustomCollectBehaviour::ItemCustomCollectBehaviour;

    static std::shared_ptr<MushroomCollectBehaviour> FromJson(const nlohmann::json& json);

protected:
    Platform::Task<> OnCollect(InGame::Session::GameSession* gameSession, Platform::GameObject* itemSceneObject) override;

private:
    void FlyCopy(InGame::Session::GameSession& session, Platform::GameObject& item,
                 Platform::RectTransform* target) const;
};

}  // namespace ZuvodoRazidav::Meta::Mushroom
