#pragma once
// Collects actions the editor runs when it draws scene gizmos. Without an editor nothing raises
// them; they are dropped with the component.

#include <functional>

#include "platform/object/Event.h"
#include "platform/scene/Component.h"

namespace Kivo::Core::EditorRuntime::Utilities {

class OnDrawGizmosSceneHelper : public Platform::Component {
public:
    Platform::Event<> Actions;

    void AddAction(std::function<void()> action) { Actions.Add(std::move(action)); }

protected:
    void OnDestroy() override { Actions.Clear(); }
};

}  // namespace Kivo::Core::EditorRuntime::Utilities
