#pragma once
// A test component: its button loads the scene named sceneToLoad.

#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

class TestSceneChange : public Platform::Component {
public:
    // Template settings.
    Platform::Ref<Platform::UI::Button> _changeSceneButton;
    std::string sceneToLoad = "Test";

    void ChangeScene();

protected:
    void Awake() override;
};
