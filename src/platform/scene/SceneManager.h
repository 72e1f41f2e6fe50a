#pragma once
// The engine's scenes: the active scene, the scene of objects kept across scene loads, the
// per-object callbacks of each frame and destruction, at once or at the end of the frame.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Scene.h"

namespace Platform {

class Component;
class GameObject;
class Object;

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // The engine's scene manager; throws InvalidOperationException when no engine runs.
    static SceneManager& Current();

    Scene& ActiveScene() { return *_active; }
    // Objects marked to survive scene loads live here.
    Scene& PersistentScene() { return *_persistent; }
    // Every scene whose objects exist now: the active one and the persistent one.
    std::array<Scene*, 2> LoadedScenes() { return {_active.get(), _persistent.get()}; }
    // The number of scenes loaded, as the engine counts them: without the scene of objects kept
    // across loads. Scenes load one in place of the other, so it is 1.
    int SceneCount() const { return 1; }

    // Destroys every object of the active scene at once (their memory goes at the end of the
    // frame) and makes a new, empty active scene.
    void LoadScene(const std::string& name);

    // The build's scenes are the names in the order they first load: the first scene has build
    // index 0, a scene loaded again keeps its index.
    //
    // The first scene: objects made before it loads (by load-time entry points) belong to it.
    void LoadFirstScene(const std::string& name);
    // The build's scenes, in build order, where a build declares more than the one it starts
    // with; the active scene takes its index in them.
    void SetBuildScenes(std::vector<std::string> names);
    // How many scenes the build has.
    int SceneCountInBuildSettings() const { return static_cast<int>(_buildScenes.size()); }

    Event<Scene&> SceneLoaded;
    Event<Scene&> SceneUnloaded;

    // Engine steps.
    void RunStart();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    void FlushDeferredDestroys();
    void SendApplicationFocus(bool hasFocus);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // The object's rectangle changed size: its active and enabled components hear it.
    void SendRectTransformDimensionsChange(GameObject& object);
    // After a transform's parent changed: the object's former and new parents hear that their
    // children changed, the object and everything below it that their parent did.
    void SendTransformParentChanged(GameObject& object, GameObject* formerParent, GameObject* newParent);
    // Destroys every object of every scene at once (engine shutdown).
    void DestroyAll();

    void RegisterBehaviour(Component* component);
    void UnregisterBehaviour(Component* component);
    void ScheduleDestroy(Object* object);
    void DestroyObjectNow(Object* object);
    void MoveToPersistentScene(GameObject* object);
    // Moves the object and everything below it into the scene, which then owns them: a child
    // always lies in its root's scene, so a scene that goes takes no child of another's root.
    void MoveHierarchyToScene(GameObject* object, Scene& scene);

private:
    static void SendParentChangedBelow(GameObject& object);
    template <typename Call>
    void ForEachBehaviour(Call call);
    static bool DestroyRoots(Scene& scene);

    // The scene's index in the build, given to a name when it first loads.
    int BuildIndexOf(const std::string& name);

    std::vector<std::string> _buildScenes;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::vector<Component*> _behaviours;  // creation order; removed slots are nulled, then compacted
    bool _hasRemoved = false;
    std::vector<Ref<Object>> _deferred;
    // Scenes unloaded this frame, freed with the other destroyed objects at the end of the frame.
    std::vector<std::unique_ptr<Scene>> _unloadedScenes;
};

// Destroys an object at the end of the current frame (components and scene objects; a scene
// object takes its children and components with it). Destroying a dead object does nothing.
void Destroy(Object* object);
// Destroys the object at once.
void DestroyImmediate(Object* object);
// Moves a root object (and its hierarchy) into the scene that survives scene loads.
void DontDestroyOnLoad(GameObject* object);

}  // namespace Platform
