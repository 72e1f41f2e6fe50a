#pragma once
// What the tests of the level session share: the game started as the program starts it (the
// engine layer's entry points, PreInitialize, Initialize up to the main menu, over the real screen
// stack), the analytics service ready, and a session built the way the level loader builds one
// (the active session destroyed, the screen stack cleared, the stored record of a normal level).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/StoredValuesTest.h"
#include "game/ingame/session/LoadedLevelInfo.h"

namespace ZuvodoRazidav::InGame::Data {
class LevelData;
}
namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}
namespace ZuvodoRazidav::PersistentData {
class PersistentDataHandler;
}
namespace Platform {
class Camera;
class GameObject;
}

namespace GameTests {

class SessionTest : public StoredValuesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game up to its main menu; the data handler made before, so a test may store values first.
    void StartGame();
    // The app ended and started again on the same data folder, up to its main menu.
    void RestartGame();
    // The shipped level 1 of the generated content.
    static std::shared_ptr<ZuvodoRazidav::InGame::Data::LevelData> Level01();
    // The bonus coin in the game's settings: level 1's first sprite as a custom item under the
    // key "coin", shown for displaySeconds before it goes.
    static void UseBonusCoin(float displaySeconds);
    // As the level loader does it, for a normal level at the stored index.
    ZuvodoRazidav::InGame::Session::GameSession* StartSession(std::shared_ptr<ZuvodoRazidav::InGame::Data::LevelData> level);
    ZuvodoRazidav::PersistentData::PersistentDataHandler& Data();
    // Frames, with the thread pool's work (a screenshot's file) finished between them.
    void RunFramesSettled(int count);
    // Settled frames until done holds, at most maxFrames (a screenshot's wait counts in wall time).
    void RunFramesUntil(const std::function<bool()>& done, int maxFrames = 600);
    // The start-up's splash and loading bar taken off the screen: in these tests the SDK's start-up
    // stands still, so they would cover every picture.
    static void HideStartUpOverlays();
    // The object named name at or below root, inactive ones included; none when absent.
    static Platform::GameObject* FindBelow(Platform::GameObject* root, const std::string& name);

    Platform::Camera* camera = nullptr;

private:
    // The first scene and the load-time entry points of the game and the engine layer, started.
    void StartEngine();
    void ResetGame();
};

}  // namespace GameTests
