/*
 * Makes the camera and event system objects of a game run; the UI demo creates its own event
 * system, so GameProgram calls just one of the two.
 */
#include "GameScene.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace Spyglade {

void GameScene::Build() {
    Platform::GameObject* camera = Platform::GameObject::Create("Main Camera");
    camera->SetTag(Platform::Camera::MainCameraTag);
    camera->AddComponent<Platform::Camera>()->SetOrthographicSize(LevelCameraSize);
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
}

}  // namespace Spyglade
