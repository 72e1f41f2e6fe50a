#pragma once
// What the component tests share: the tween fixture with an audio player, and scale
// descriptions whose progress a test reads off the object's scale.

#include <memory>

#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/tweensystem/tweens/ScaleTweenField.h"
#include "platform/audio/AudioTimeline.h"
#include "platform/math/Vector3.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace TweenTesting {

class ComponentTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        using Kivo::Systems::AudioSystem::Session::AudioSession;
        Kivo::Systems::AudioSystem::AudioPlayer::Initialize(
            std::make_shared<AudioSession>(AudioSession::AudioSessionState()));
    }
    // The test's objects go first, so their loops end through their destruction tokens while the
    // scheduler still holds the tweens they wait for.
    void TearDown() override {
        for (Platform::GameObject* object : Engine().Scenes().ActiveScene().RootGameObjects())
            Platform::DestroyImmediate(object);
        TweenTest::TearDown();
    }

    // A uniform scale from `from` to `to` over the duration.
    static std::shared_ptr<Kivo::Systems::TweenSystem::Helpers::TweenDescription> ScaleDescription(float from, float to,
                                                                                                 float duration) {
        auto field = std::make_shared<Kivo::Systems::TweenSystem::Tweens::ScaleTweenField>();
        field->StartScale_ = {from, from, from};
        field->EndScale_ = {to, to, to};
        field->Duration_ = duration;
        return std::make_shared<Kivo::Systems::TweenSystem::Helpers::TweenDescription>(field);
    }

    static float ScaleOf(Platform::GameObject* object) { return object->GetTransform()->LocalScale().x; }

    static int PlaysOf(const std::string& clip) {
        int plays = 0;
        for (const auto& entry : Platform::AudioTimeline::Entries())
            if (entry.clip == clip && entry.kind == Platform::AudioTimeline::Kind::Started) ++plays;
        return plays;
    }
};

}  // namespace TweenTesting
