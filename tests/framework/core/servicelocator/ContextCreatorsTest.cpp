/*
 * Checks how the bootstrap, project and scene contexts come into being, which parent each gets and
 * how long it lasts. Serving builds templates whose context offers one Service under an id, and
 * Creator wakes a scene creator once its settings are in place. The tests then compare the names
 * of the active contexts, the parent links and whether the locator has been initialised. Awake
 * order matters: a scene context may be read before its creator has woken, and is then registered
 * but not yet initialised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/core/servicelocator/BoundContext.h"
#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ContextTemplate.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/RootContextCreator.h"
#include "framework/core/servicelocator/SceneContextCreator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"

namespace FrameworkTests::Roots {

using namespace Velmo::Tamber::ServiceLocator;

// Has no content; the tests tell one instance from another by id and by address.
class Service {};
// Stands for the type that asks when a test resolves a service.
struct Asker {};

// Reads the scene context when it wakes, before the creator beside it does.
class EarlyReader : public Platform::Component {
public:
    Context* found = nullptr;
    bool foundInitialised = false;

protected:
    void Awake() override {
        found = SceneContextCreator::sceneContext();
        // Sampled during Awake, because the creator initialises the same context a moment later
        // and the difference could not be seen afterwards.
        foundInitialised = found && found->Locator().IsInitialized();
    }
};

}  // namespace FrameworkTests::Roots

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::ServiceLocator;
using namespace Roots;

class ContextCreatorsTest : public FrameworkTest {
protected:
    // A template of a context that serves one Service under the id.
    static std::shared_ptr<Platform::Prefab> Serving(const std::string& name, const std::string& id) {
        // The id is copied into the builder and again into the installer, since both run after
        // this function has returned.
        return std::make_shared<Platform::Prefab>(name, [id](Platform::GameObject& root) {
            auto* context = root.AddComponent<Context>();
            auto* installer = root.AddComponent<InstallerOf>();
            installer->install = [id](Context& c) { c.Register<Service>(id).FromNew(); };
            // The installer must be handed to the context explicitly, even though it sits on the
            // same object.
            context->SetSceneInstallers({installer});
        });
    }

    // A creator on a new object, woken with its settings.
    SceneContextCreator& Creator(ContextTemplate contextTemplate, BoundContext bound) {
        Platform::GameObject* object = Platform::GameObject::Create("Creator");
        // Adding a component to an active object would wake it at once, before the template and
        // binding are set. SetActive(true) below wakes it with both in place.
        object->SetActive(false);
        auto* creator = object->AddComponent<SceneContextCreator>();
        creator->SetContextTemplate(std::move(contextTemplate));
        creator->SetBoundContext(bound);
        object->SetActive(true);
        return *creator;
    }

    // Keeps the order of ActiveContexts, so the tests also fix that bootstrap comes before project
    // and scene.
    static std::vector<std::string> ActiveNames() {
        std::vector<std::string> names;
        for (Context* context : Context::ActiveContexts()) names.push_back(context->ObjectName());
        return names;
    }

    const TypeId asker = TypeId::Of<Asker>();
};

TEST_F(ContextCreatorsTest, WithoutTemplatesOrTheBridgeBothRootsAreEmptyAndMadeAtLoad) {
    RootContextCreator::LoadContexts();
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext"}));
    Context* bootstrap = RootContextCreator::BootstrapContext();
    Context* project = RootContextCreator::ProjectContext();
    EXPECT_EQ(bootstrap->GetGameObject()->Name(), "BootstrapContext");
    EXPECT_EQ(project->GetGameObject()->Name(), "ProjectContext");
    EXPECT_FALSE(bootstrap->HasParent());
    EXPECT_EQ(project->ParentContext(), bootstrap);
    // The project names the bootstrap as its parent, yet the bootstrap does not list it as a
    // child: the parent link alone joins them.
    EXPECT_TRUE(bootstrap->ChildContexts().empty());
    EXPECT_TRUE(project->Locator().IsInitialized());
    // A second load finds both roots in place and makes no others.
    RootContextCreator::LoadContexts();
    EXPECT_EQ(Context::ActiveContexts().size(), 2u);

    Platform::SceneManager::Current().LoadScene("Next");
    // Lets the scene change take effect; the roots must outlast it.
    RunFrames(1);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext"}));
}

TEST_F(ContextCreatorsTest, TheRootsComeFromTheirTemplatesAndTheProjectReachesTheBootstrapsServices) {
    // The roots look up their templates by these names, so they are registered before the first
    // use of either root.
    Platform::PrefabLibrary::Register("BootstrapContext", Serving("BootstrapContext", "boot")->GetBuilder());
    Platform::PrefabLibrary::Register("ProjectContext", Serving("ProjectContext", "project")->GetBuilder());
    // Making the project on demand is enough; LoadContexts is not called here.
    Context* project = RootContextCreator::ProjectContext();
    EXPECT_NE(project->Resolve<Service>(asker, "project"), nullptr);
    // The same address shows that the project finds the bootstrap's own instance through its
    // parent and does not make another.
    EXPECT_EQ(project->Resolve<Service>(asker, "boot"), RootContextCreator::BootstrapContext()->Resolve<Service>(asker, "boot"));
}

TEST_F(ContextCreatorsTest, ASceneContextRegistersUnderItsBoundRootOrNoneOrStaysUnregistered) {
    struct Case {
        const char* name;
        BoundContext bound;
        const char* parent;  // nullptr: no parent
        bool registered;
    };
    const Case cases[] = {
        {"project", BoundContext::Project, "ProjectContext", true},
        {"bootstrap", BoundContext::Bootstrap, "BootstrapContext", true},
        {"none", BoundContext::None, nullptr, true},
        {"out of range", static_cast<BoundContext>(7), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Creators of earlier cases stay in the scene, so the parent check below also shows that
        // sceneContext() follows the newest one.
        SceneContextCreator& creator = Creator(ContextTemplate(Serving("Scene", "scene")), c.bound);
        Context* scene = SceneContextCreator::sceneContext();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->GetTransform()->Parent(), creator.GetTransform());
        EXPECT_EQ(scene->IsRegistered(), c.registered);
        // The value 7 matches no enumerator: its context is made but never registered, so the
        // checks of locator and parent do not apply.
        if (!c.registered) continue;
        EXPECT_TRUE(scene->Locator().IsInitialized());
        if (c.parent)
            EXPECT_EQ(scene->ParentContext()->ObjectName(), c.parent);
        else
            EXPECT_FALSE(scene->HasParent());
    }
}

TEST_F(ContextCreatorsTest, APlacedContextIsRefusedAsATemplateAndNothingIsMade) {
    Context& placed = NewContext("Placed");
    Platform::GameObject* object = Platform::GameObject::Create("Creator");
    object->SetActive(false);
    auto* creator = object->AddComponent<SceneContextCreator>();
    creator->SetContextTemplate(ContextTemplate::Placed(placed));
    // Called directly on a creator that never woke, so the exception reaches the test instead of
    // arising inside Awake.
    EXPECT_THROW(creator->Initialize(), SceneContextCreationException);
    // The refusal must leave neither a child object nor a current scene context behind.
    EXPECT_EQ(object->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(SceneContextCreator::sceneContext(), nullptr);
}

TEST_F(ContextCreatorsTest, ReadingTheSceneContextBeforeItsCreatorWokeRegistersItWithoutInitialising) {
    Platform::GameObject* object = Platform::GameObject::Create("Scene");
    object->SetActive(false);
    // Added before the creator so that it wakes first; the other way round the context would be
    // initialised already.
    auto* reader = object->AddComponent<EarlyReader>();
    auto* creator = object->AddComponent<SceneContextCreator>();
    creator->SetContextTemplate(ContextTemplate(Serving("Scene", "scene")));
    creator->SetBoundContext(BoundContext::None);
    object->SetActive(true);
    ASSERT_NE(reader->found, nullptr);
    EXPECT_FALSE(reader->foundInitialised);
    // Same address as in Awake: the creator went on to initialise the context that the early read
    // had made, and did not make a second one.
    EXPECT_EQ(SceneContextCreator::sceneContext(), reader->found);
    EXPECT_TRUE(reader->found->Locator().IsInitialized());
}

TEST_F(ContextCreatorsTest, ASceneContextGoesWithItsSceneAndTheRootsStay) {
    Creator(ContextTemplate(Serving("Scene", "scene")), BoundContext::Project);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext", "Scene"}));
    Platform::SceneManager::Current().LoadScene("Next");
    RunFrames(1);
    // After the scene is gone the accessor gives null and not a pointer to the destroyed context,
    // while both roots remain.
    EXPECT_EQ(SceneContextCreator::sceneContext(), nullptr);
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"BootstrapContext", "ProjectContext"}));
}

}  // namespace
}  // namespace FrameworkTests
