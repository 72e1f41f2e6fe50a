#pragma once
// The program's first scene: the level camera, an orthographic camera tagged "MainCamera" whose
// size is the level camera's initial size, and the event system that UI input needs. Built
// before the engine starts, so it belongs to the first scene.

namespace Spyglade {

class GameScene {
public:
    static constexpr float LevelCameraSize = 10;

    static void Build();
};

}  // namespace Spyglade
