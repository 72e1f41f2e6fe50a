/*
 * Sets up what a tap needs to reach an item, and takes it down again in reverse dependence.
 * PlaceItem ties each instance to `clicks` and `dictionary`, and Tap turns a world point into
 * finger input spread over frames, so tests see only the recorded clicks.
 */
#include "game/ingame/item/ItemTapTest.h"

#include "game/ingame/session/ItemOperations.h"
#include "game/main/Game.h"
#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/systems/audiosystem/AudioPlayer.h"
#include "kivo/systems/audiosystem/session/AudioSession.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/inputsystem/InputLayer.h"
#include "platform/input/InputInjection.h"
#include "platform/scene/Transform.h"

namespace GameTests {

using ZuvodoRazidav::Main::Game;

void ItemTapTest::SetUp() {
    LevelItemsTest::SetUp();
    Kivo::Systems::InputSystem::InputLayer::Initialize();
    Kivo::Systems::InputSystem::InputAdmin::Initialize(Kivo::Core::Tools::PhysicalDistanceCalculator::PixelsToCentimeters(10));
    Platform::GameObject* object = Platform::GameObject::Create("LevelCamera");
    // Ten units in front of the items, which lie at z 0.
    object->GetTransform()->SetPosition({0, 0, -10});
    camera = object->AddComponent<Platform::Camera>();
    camera->SetOrthographicSize(5);
    Game::SetCamera(camera);
    using Kivo::Systems::AudioSystem::Session::AudioSession;
    auto session = std::make_shared<AudioSession>(AudioSession::AudioSessionState());
    Kivo::Systems::AudioSystem::AudioPlayer::Initialize(session);
    Game::SetAudioSession(session);
}

void ItemTapTest::TearDown() {
    // The pool goes first, while the scene still exists. The game's static camera and session are
    // then cleared so they don't outlast this test.
    pool.Dispose();
    Game::SetAudioSession(nullptr);
    Game::SetCamera(nullptr);
    LevelItemsTest::TearDown();
}

ItemTapTest::ItemInstance ItemTapTest::PlaceItem(const LevelItemData& placement) {
    Platform::GameObject* object =
        ZuvodoRazidav::InGame::Session::ItemOperations::CreateLevelItem(placement, true, 100);
    ItemInstance item(object, placement, &dictionary,
                      [this](const ItemInstance& clicked, Platform::Vector3) { clicks.push_back(clicked); }, nullptr, &pool);
    // The map keeps a copy; emplace ignores an id that is already there.
    dictionary.emplace(placement.Id(), item);
    return item;
}

void ItemTapTest::Tap(Platform::Vector2 world) {
    Platform::InputInjection::PressFinger(0, ScreenOf(world));
    // Press and release need separate frames, or the finger would never be seen down.
    RunFrames(1);
    Platform::InputInjection::ReleaseFinger(0);
    RunFrames(2);
}

}  // namespace GameTests
