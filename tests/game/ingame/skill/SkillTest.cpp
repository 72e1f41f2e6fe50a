/*
 * Prepares the game for the skill tests and gives them a session with items and camera where they
 * want them. SetUp makes both skills usable, then a test calls Play, which builds the level, opens
 * the session and places the camera. Play also fills the session pointer that Item reads, so it
 * has to come first.
 */
#include "game/ingame/skill/SkillTest.h"

#include "game/ingame/ingamecamera/CameraController.h"
#include "game/ingame/skill/SkillStateExtensions.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/lang/Guid.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace GameTests {

using ZuvodoRazidav::InGame::Data::LevelData;
using ZuvodoRazidav::InGame::Data::LevelItemData;
using ZuvodoRazidav::InGame::Data::SimpleGuid;
using ZuvodoRazidav::InGame::Skill::SkillStateExtensions;

void SkillTest::SetUp() {
    SessionTest::SetUp();
    StartGame();
    // Spending takes nothing in the initial levels; at level 3 a use really lowers the count.
    Data().CurrentLevel.SetValue(3);
    for (auto* stored : {&Data().HintState, &Data().CompassState}) {
        SkillStateExtensions::UnlockSkill(*stored);
        SkillStateExtensions::SetCount(*stored, 5);
    }
}

std::shared_ptr<LevelData> SkillTest::LevelWithItemsAt(const std::vector<Platform::Vector2>& places) {
    const auto level = Level01();
    LevelData::Fields fields{"Level01", level->BackgroundSprite(), level->LevelEndImage(), {}, false, true};
    for (std::size_t i = 0; i < places.size(); ++i) {
        // The index wraps around, so with six kinds the seventh place (i = 6) takes the first
        // again. A new Guid per item keeps such repeats apart.
        const LevelItemData& model = level->Items()[i % level->Items().size()];
        fields.Items.emplace_back(model.GetItemData(), places[i], static_cast<int>(i) + 1, false,
                                  SimpleGuid(Platform::Guid::NewGuid()), SimpleGuid(), false, 0.0f, Platform::Vector2{1, 1},
                                  nullptr);
    }
    return std::make_shared<LevelData>("level01", fields);
}

ZuvodoRazidav::InGame::Session::GameSession* SkillTest::Play(const std::vector<Platform::Vector2>& places,
                                                             Platform::Vector2 cameraAt, float size) {
    session = StartSession(LevelWithItemsAt(places));
    // Placing the camera before this zoom is over would let the zoom move it again.
    RunFrames(120);  // the start-up zoom
    session->CameraController()->SetPositionAndZoom(cameraAt, size);
    RunFrames(1);
    return session;
}

Platform::Vector2 SkillTest::CameraPosition() const {
    const Platform::Vector3 at = camera->GetTransform()->Position();
    return {at.x, at.y};
}

}  // namespace GameTests
