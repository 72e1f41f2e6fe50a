#pragma once
// What the skill tests share: the game started, a level of chosen placements (the kinds and
// pictures of the generated level 1) built into a session, the camera settled at a chosen place,
// and the skill's stored state unlocked with uses, past the initial levels.

#include <memory>
#include <vector>

#include "game/ingame/data/LevelData.h"
#include "game/ingame/item/ItemInstance.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/SessionTest.h"
#include "platform/math/Vector2.h"

namespace GameTests {

class SkillTest : public SessionTest {
protected:
    void SetUp() override;

    // Level 1's background with one item at each place, the kinds of level 1 in turn (a kind
    // repeats after the sixth place).
    std::shared_ptr<ZuvodoRazidav::InGame::Data::LevelData> LevelWithItemsAt(const std::vector<Platform::Vector2>& places);
    // Builds the session and puts the camera at the point with the orthographic size.
    ZuvodoRazidav::InGame::Session::GameSession* Play(const std::vector<Platform::Vector2>& places,
                                                      Platform::Vector2 cameraAt = {0, 0}, float size = 10);
    const ZuvodoRazidav::InGame::Item::ItemInstance& Item(std::size_t index) const { return session->Items()[index]; }
    Platform::Vector2 CameraPosition() const;

    ZuvodoRazidav::InGame::Session::GameSession* session = nullptr;
};

}  // namespace GameTests
