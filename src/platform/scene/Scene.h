#pragma once
// A scene: a name, its place in the build and the objects that belong to it, which it owns.

#include <memory>
#include <string>
#include <vector>

namespace Platform {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // The scene's index in the build's list of scenes (SceneManager): 0 for the first scene, -1
    // for the scene of objects kept across scene loads, which is in no build.
    int BuildIndex() const { return _buildIndex; }
    std::vector<GameObject*> RootGameObjects() const;
    // The same into roots (cleared first), whose room is kept: a search made every frame
    // allocates nothing once it has grown.
    void GetRootGameObjects(std::vector<GameObject*>& roots) const;
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

private:
    friend class GameObject;
    friend class SceneManager;

    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);

    std::string _name;
    int _buildIndex = -1;
    std::vector<std::unique_ptr<GameObject>> _objects;
};

}  // namespace Platform
