#pragma once
// Questions about screens asked from any object on them.

namespace Platform {
class GameObject;
}

namespace Kivo::Systems::UISystem {

class UISystemExtensions {
public:
    // Whether the screen holding the object (the view controller on it or its nearest parent,
    // inactive ones included) is visible. Outside any screen: the error "'<name>' does not have a
    // ViewController component." and false. No object throws ArgumentNullException.
    static bool IsViewControllerVisible(const Platform::GameObject* gameObject);
};

}  // namespace Kivo::Systems::UISystem
