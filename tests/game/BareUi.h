#pragma once
// The UI admin as the game's tests start it when they need screens but not the game's own: a bare
// main canvas, the default loading view, and the given screen templates, each shown without
// transitions.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"

namespace GameTests {

// Starts UIAdmin with these templates over a main canvas that has nothing but its canvas.
void StartBareUi(std::vector<Kivo::Systems::UISystem::ViewControllerTemplate> templates);

// Makes root a screen's root: stretched over its parent, with its own canvas, raycaster and canvas
// group (what the UI admin needs to show and hide it).
void MakeScreenRoot(Platform::GameObject& root);

// A template whose screen is such a root, then whatever build adds to it.
template <typename VC>
Kivo::Systems::UISystem::ViewControllerTemplate BareScreen(std::string name,
                                                           std::function<void(Platform::GameObject&, VC&)> build = {}) {
    return Kivo::Systems::UISystem::ViewControllerTemplate::Make<VC>(
        std::move(name), [build = std::move(build)](Platform::GameObject& root, VC& controller) {
            MakeScreenRoot(root);
            if (build) build(root, controller);
        });
}

}  // namespace GameTests
