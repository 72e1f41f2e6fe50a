#include "sdk/admin/TestSceneChange.h"

#include "platform/scene/SceneManager.h"

void TestSceneChange::Awake() {
    if (Platform::UI::Button* button = _changeSceneButton.GetOrNull()) button->onClick.Add([this] { ChangeScene(); });
}

void TestSceneChange::ChangeScene() { Platform::SceneManager::Current().LoadScene(sceneToLoad); }
