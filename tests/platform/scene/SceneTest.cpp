/*
 * Exercises the life of objects in a running engine: callback order, activation, destruction,
 * references, scene changes and focus. Recorder components append their object's name and the
 * callback to the fixture's log, and tests advance the engine with RunFrames and compare the log,
 * often clearing it first to drop the entries from setup. Destruction has two stages that several
 * tests depend on: references read empty once an object is destroyed, while its memory stays until
 * the frame ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/object/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/PlatformTest.h"

namespace {

using Platform::GameObject;

// Records every lifecycle callback with its object's name.
class Recorder : public Platform::Component {
public:
    // The log is borrowed and has to outlive the component, which writes to it as late as
    // OnDestroy.
    explicit Recorder(std::vector<std::string>* log) : _log(log) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus:True" : "Focus:False"); }

private:
    // Reads the owner's name even from OnDestroy, so the object must still be readable at that
    // point.
    void Note(const std::string& what) { _log->push_back(GetGameObject()->Name() + "." + what); }
    std::vector<std::string>* _log;
};

class SceneTest : public Testing::PlatformTest {
protected:
    std::vector<std::string> log;
};

TEST_F(SceneTest, LifecycleRunsAwakeEnableStartUpdateInOrder) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    // Awake and OnEnable have already run inside AddComponent. Start waits for the first frame and
    // runs once, so two frames give one Start and two Updates.
    RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.Start", "A.Update", "A.Update"}));
}

TEST_F(SceneTest, InactiveObjectAwakesWhenFirstActivated) {
    GameObject* a = GameObject::Create("A");
    a->SetActive(false);
    // Added to an inactive object, the component gets no callback at all, not even Awake. No frame
    // runs while the object is active below, so no Start appears either.
    a->AddComponent<Recorder>(&log);
    RunFrames(1);
    EXPECT_TRUE(log.empty());
    a->SetActive(true);
    a->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Awake", "A.OnEnable", "A.OnDisable"}));
}

TEST_F(SceneTest, DeactivatingAParentDisablesItsChildren) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->GetTransform()->SetParent(parent->GetTransform());
    child->AddComponent<Recorder>(&log);
    log.clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    // Reactivation gives OnEnable again but no second Awake.
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"C.OnDisable", "C.OnEnable"}));
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndRefsThenReadEmpty) {
    GameObject* a = GameObject::Create("A");
    auto* recorder = a->AddComponent<Recorder>(&log);
    Platform::Ref<GameObject> ref(a);
    Platform::Ref<Recorder> componentRef(recorder);
    RunFrames(1);
    log.clear();

    // Destroy only queues the object: it still gets this frame's Update, and OnDisable and
    // OnDestroy follow at the frame's end.
    Platform::Destroy(a);
    EXPECT_TRUE(ref.IsAlive());  // still there until the frame ends
    RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "A.OnDisable", "A.OnDestroy"}));
    // Testing a dead reference or comparing it with nullptr is allowed; using it through -> or Get
    // throws.
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(ref->Name(), Platform::MissingReferenceException);
    EXPECT_THROW(componentRef.Get(), Platform::MissingReferenceException);
}

TEST_F(SceneTest, DestroyImmediateTakesChildrenAndComponentsAtOnce) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C");
    child->GetTransform()->SetParent(parent->GetTransform());
    child->AddComponent<Recorder>(&log);
    Platform::Ref<GameObject> childRef(child);
    log.clear();
    Platform::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(log, (std::vector<std::string>{"C.OnDisable", "C.OnDestroy"}));
    RunFrames(1);  // memory goes at the end of the frame; nothing else runs
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(SceneTest, ObjectDestroyingItselfDuringUpdateIsSafe) {
    struct SelfDestroyer : Platform::Component {
        // The object is destroyed before its own Update returns, so its memory has to last until
        // the frame ends. The further frames would reach freed memory if the component were still
        // listed for updates.
        void Update() override { Platform::DestroyImmediate(GetGameObject()); }
    };
    GameObject* a = GameObject::Create("A");
    a->AddComponent<SelfDestroyer>();
    Platform::Ref<GameObject> ref(a);
    RunFrames(3);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, UnsetAndDestroyedRefsThrowDistinctErrors) {
    Platform::Ref<GameObject> unset;
    EXPECT_FALSE(unset);
    // A reference that was never set throws a different exception from one whose object has died,
    // which gives MissingReferenceException.
    EXPECT_THROW(unset.Get(), Platform::NullReferenceException);
    EXPECT_EQ(unset.GetOrNull(), nullptr);
}

TEST_F(SceneTest, SetActiveThroughARefReachesTheObjectAndPassesEmptyRefsOver) {
    GameObject* a = GameObject::Create("A");
    auto* recorder = a->AddComponent<Recorder>(&log);
    const Platform::Ref<GameObject> objectRef(a);
    const Platform::Ref<Recorder> componentRef(recorder);
    Platform::SetActive(objectRef, false);
    EXPECT_FALSE(a->ActiveSelf());
    // Through a component reference the owning object is activated, rather than the component
    // being enabled.
    Platform::SetActive(componentRef, true);
    EXPECT_TRUE(a->ActiveSelf());

    Platform::DestroyImmediate(a);
    EXPECT_NO_THROW(Platform::SetActive(objectRef, true));
    EXPECT_NO_THROW(Platform::SetActive(componentRef, true));
    EXPECT_NO_THROW(Platform::SetActive(Platform::Ref<GameObject>(), true));
}

TEST_F(SceneTest, SceneLoadKeepsOnlyPersistentObjects) {
    GameObject* kept = GameObject::Create("Kept");
    GameObject* keptChild = GameObject::Create("KeptChild");
    keptChild->GetTransform()->SetParent(kept->GetTransform());
    GameObject* dropped = GameObject::Create("Dropped");
    // Moves the whole tree: KeptChild survives the load although only its root was named.
    Platform::DontDestroyOnLoad(kept);
    Platform::Ref<GameObject> keptRef(kept), childRef(keptChild), droppedRef(dropped);

    std::vector<std::string> events;
    auto& scenes = Platform::SceneManager::Current();
    scenes.SceneUnloaded.Add([&](Platform::Scene& s) { events.push_back("unloaded " + s.Name()); });
    scenes.SceneLoaded.Add([&](Platform::Scene& s) { events.push_back("loaded " + s.Name()); });
    // The load finishes within the call, which the checks below rely on, since no frame runs. The
    // old scene is reported unloaded before the new one is reported loaded.
    scenes.LoadScene("Level");

    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(childRef);
    EXPECT_FALSE(droppedRef);
    EXPECT_EQ(events, (std::vector<std::string>{"unloaded Main", "loaded Level"}));
    EXPECT_EQ(kept->GetScene(), &scenes.PersistentScene());
}

// A child made after its root was kept used to stay in the loaded scene and go with it, left
// behind as a freed child of the kept root.
TEST_F(SceneTest, AChildTakesTheSceneOfItsNewParent) {
    GameObject* kept = GameObject::Create("Kept");
    Platform::DontDestroyOnLoad(kept);
    GameObject* late = GameObject::Create("Late");
    GameObject* grandchild = GameObject::Create("Grandchild");
    grandchild->GetTransform()->SetParent(late->GetTransform());
    // Late brings its subtree along, so Grandchild changes scene without being touched itself.
    late->GetTransform()->SetParent(kept->GetTransform());
    auto& scenes = Platform::SceneManager::Current();
    EXPECT_EQ(late->GetScene(), &scenes.PersistentScene());
    EXPECT_EQ(grandchild->GetScene(), &scenes.PersistentScene());
    Platform::Ref<GameObject> lateRef(late), grandchildRef(grandchild);
    scenes.LoadScene("Level");
    // A frame has to pass so that the old scene's memory is freed; a child wrongly left there
    // could otherwise still look intact.
    RunFrames(1);
    EXPECT_TRUE(lateRef);
    EXPECT_TRUE(grandchildRef);
    ASSERT_EQ(kept->GetTransform()->ChildCount(), 1);
    EXPECT_EQ(kept->GetTransform()->GetChild(0)->GetGameObject()->Name(), "Late");

    GameObject* back = GameObject::Create("Back");
    late->GetTransform()->SetParent(back->GetTransform());
    EXPECT_EQ(late->GetScene(), &scenes.ActiveScene()) << "moved under an object of the loaded scene";
    // Late now belongs to Back, so destroying its former root must not take it along.
    Platform::DestroyImmediate(kept);
    EXPECT_TRUE(lateRef);
}

TEST_F(SceneTest, ScenesTakeTheirBuildIndexFromTheOrderTheyFirstLoad) {
    auto& scenes = Platform::SceneManager::Current();
    Engine().Start("Loader");
    std::vector<std::pair<std::string, int>> unloaded;
    scenes.SceneUnloaded.Add([&](Platform::Scene& s) { unloaded.emplace_back(s.Name(), s.BuildIndex()); });
    EXPECT_EQ(scenes.ActiveScene().BuildIndex(), 0) << "the first scene";
    // Loader already has 0, Game gets 1, Loader is known and reuses 0, Shop gets 2, and Game comes
    // back as 1. That last Game is still active, so it is missing from the unloaded list.
    for (const char* name : {"Game", "Loader", "Shop", "Game"}) scenes.LoadScene(name);
    const std::vector<std::pair<std::string, int>> expected{{"Loader", 0}, {"Game", 1}, {"Loader", 0}, {"Shop", 2}};
    EXPECT_EQ(unloaded, expected);
    EXPECT_EQ(scenes.ActiveScene().BuildIndex(), 1);
    EXPECT_EQ(scenes.PersistentScene().BuildIndex(), -1) << "the scene kept across loads is in no build";
    EXPECT_EQ(scenes.SceneCount(), 1);
}

TEST_F(SceneTest, ReparentingUnderADescendantIsRefused) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    b->GetTransform()->SetParent(a->GetTransform());
    // A is already the parent of B, so this would close a cycle.
    EXPECT_THROW(a->GetTransform()->SetParent(b->GetTransform()), Platform::ArgumentException);
    EXPECT_THROW(a->GetTransform()->GetChild(5), std::out_of_range);
}

TEST_F(SceneTest, FocusReachesActiveComponentsOnlyOnChange) {
    GameObject* a = GameObject::Create("A");
    a->AddComponent<Recorder>(&log);
    GameObject* off = GameObject::Create("Off");
    off->AddComponent<Recorder>(&log);
    off->SetActive(false);
    log.clear();
    Engine().SetFocus(false);
    // Repeating the same value sends nothing, so three calls give two entries.
    Engine().SetFocus(false);
    Engine().SetFocus(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A.Focus:False", "A.Focus:True"}));
}

TEST_F(SceneTest, StartReportsTheFocusTheAppStartsWith) {
    std::vector<bool> reported;
    auto token = Platform::Application::FocusChanged.Add([&](bool hasFocus) { reported.push_back(hasFocus); });
    Engine().Start();
    EXPECT_EQ(reported, std::vector<bool>{true});
    // The handler writes to a local vector, so it is removed before that goes out of scope.
    Platform::Application::FocusChanged.Remove(token);
}

TEST_F(SceneTest, ThrowingCallbackIsLoggedAndOthersStillRun) {
    struct Thrower : Platform::Component {
        void Update() override { throw std::runtime_error("update failed"); }
    };
    GameObject::Create("T")->AddComponent<Thrower>();
    GameObject::Create("A")->AddComponent<Recorder>(&log);
    std::vector<std::string> console;
    auto token = Platform::Application::LogMessageReceivedThreaded.Add(
        [&](std::string_view text, std::string_view, Platform::LogType) { console.emplace_back(text); });
    RunFrames(1);
    Platform::Application::LogMessageReceivedThreaded.Remove(token);
    EXPECT_EQ(log.back(), "A.Update");
    ASSERT_EQ(console.size(), 1u);
    // The logged text is the exception's type name, a colon and its message.
    EXPECT_EQ(console[0], "std::runtime_error: update failed");
}

}  // namespace

namespace {

TEST_F(SceneTest, AnObjectThatLoadsASceneMayStillUseItselfUntilTheFrameEnds) {
    struct Loader : Platform::Component {
        std::string* seen;
        explicit Loader(std::string* s) : seen(s) {}
        void Update() override {
            // The load destroys this component at once, so IsAlive is false right after it. The
            // object's name can still be read because its memory lasts until the frame ends.
            Platform::SceneManager::Current().LoadScene("Next");
            *seen = GetGameObject()->Name() + (IsAlive() ? " alive" : " destroyed");
        }
    };
    std::string seen;
    GameObject::Create("L")->AddComponent<Loader>(&seen);
    RunFrames(2);
    EXPECT_EQ(seen, "L destroyed");
    EXPECT_EQ(Platform::SceneManager::Current().ActiveScene().Name(), "Next");
}

}  // namespace

namespace {

// Leaves a drawn object behind when destroyed, as an effect spawned on destruction would.
struct SpawnsOnDestroy : Platform::Component {
    // The new object appears while its scene is already being taken down, so the teardown has to
    // cover objects added after it began.
    void OnDestroy() override { GameObject::Create("Spawned")->AddComponent<Platform::SpriteRenderer>(); }
};

// What a destroyed object makes on its way out belongs to the scene that is going: it goes too,
// through its own OnDisable, and leaves no renderer behind to be drawn after its memory is freed.
TEST_F(SceneTest, ObjectsMadeWhileTheirSceneEndsGoWithIt) {
    // One pass replaces the scene, the other ends the whole engine. The renderer list is reached
    // through the class, not an engine, so it is checked for leftovers after both.
    for (const bool sceneLoad : {true, false}) {
        SCOPED_TRACE(sceneLoad ? "a scene load" : "the engine's end");
        GameObject::Create("Spawner")->AddComponent<SpawnsOnDestroy>();
        if (sceneLoad) {
            Platform::SceneManager::Current().LoadScene("Next");
            // Ends a frame so that the old scene's memory is freed before the checks.
            RunFrames(1);
        } else {
            RestartEngine();
        }
        EXPECT_TRUE(Platform::SpriteRenderer::EnabledRenderers().empty());
        EXPECT_EQ(Platform::SceneManager::Current().ActiveScene().ObjectCount(), 0);
    }
}

}  // namespace
