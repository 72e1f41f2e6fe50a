/*
 * Drives a particle pool through simulated frames and watches the root objects of the active scene
 * to see which instances it makes, reuses and destroys. An instance is free while its root is
 * switched off: Get switches on the first free one or makes another, and Register adds waiting
 * ones. An instance with a particle system is switched off again once that system has stopped, so
 * the tests run frames before they expect it back. Passing true as the second argument of Get
 * leaves that step to the holder, until Play hands it to the pool again.
 */
#include "kivo/core/tools/pool/ParticlePool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/SceneManager.h"

namespace {

using Kivo::Core::Tools::ParticlePool;
using Platform::GameObject;
using Platform::ParticleSystem;
using Platform::Prefab;
using Platform::Ref;
using ParticleInstance = ParticlePool::ParticleInstance;
using UIParticle = ParticlePool::UIParticleType;

// A still burst that plays once when switched on and has stopped half a second later.
void AddBurst(GameObject& object) {
    // With no loop and no emission rate, the single particle of the burst is all there is. It
    // lives 0.25 seconds, so at frames of 0.1 seconds the system is still busy after two frames
    // and done soon after the third.
    auto* system = object.AddComponent<ParticleSystem>();
    system->SetLoop(false);
    system->SetDuration(0.25f);
    system->SetStartLifetime(0.25f);
    system->SetRateOverTime(0);
    system->SetBurstCount(1);
}

class ParticlePoolTest : public Testing::LoggingTest {
protected:
    // "Burst": a root with the system on a child.
    std::shared_ptr<const Prefab> burst = std::make_shared<Prefab>("Burst", [](GameObject& root) {
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->GetTransform()->SetParent(root.GetTransform(), false);
        AddBurst(*sparks);
    });

    // "Glow": a UI particle with a burst below it.
    Kivo::Core::Types::Template<UIParticle> uiTemplate{std::make_shared<Prefab>(
        "Glow",
        [](GameObject& root) {
            GameObject* sparks = GameObject::Create("Sparks");
            sparks->GetTransform()->SetParent(root.GetTransform(), false);
            AddBurst(*sparks);
            root.AddComponent<UIParticle>();
        },
        Prefab::Root::UI)};

    // Frames of a tenth of a second.
    void Seconds(double seconds) { RunFrames(static_cast<int>(seconds * 10 + 0.5), 0.1); }

    // The pool's objects of a template in the scene, alive.
    static int Count(const std::string& name) {
        // Switched-off roots count as well, which is how the tests see registered instances that
        // nobody has taken yet. Only roots are compared, so the "Sparks" children never add to the
        // number.
        int count = 0;
        for (GameObject* root : Platform::SceneManager::Current().ActiveScene().RootGameObjects())
            count += root->Name() == name ? 1 : 0;
        return count;
    }

    // Declared after the templates, so it is destroyed before them and they outlive the pool.
    ParticlePool pool;
};

TEST_F(ParticlePoolTest, GetReusesTheFirstFreeInstanceAndOtherwiseMakesExactlyOneMore) {
    const ParticleInstance first = pool.Get(burst);
    EXPECT_EQ(Count("Burst"), 1);
    ASSERT_NE(first.Root(), nullptr);
    EXPECT_TRUE(first.Root()->ActiveSelf());
    ASSERT_NE(first.ParticleSystem(), nullptr);
    EXPECT_EQ(first.ParticleSystem()->GetGameObject()->Name(), "Sparks");
    EXPECT_TRUE(first.ParticleSystem()->IsPlaying()) << "it plays on being switched on";
    const ParticleInstance second = pool.Get(burst);
    EXPECT_NE(second, first) << "the first is still playing";
    EXPECT_EQ(Count("Burst"), 2);
    // One second is ten frames, well past the quarter second that either burst lives.
    Seconds(1);
    EXPECT_FALSE(first.Root()->ActiveSelf()) << "given back once stopped";
    EXPECT_FALSE(second.Root()->ActiveSelf());
    // Both instances are free by now, so this also shows that the search starts at the front of
    // the list.
    EXPECT_EQ(pool.Get(burst), first);
    EXPECT_EQ(Count("Burst"), 2);
}

TEST_F(ParticlePoolTest, RegisteredInstancesWaitSwitchedOffAndAreHandedOutInOrder) {
    pool.Register(burst, 3);
    pool.Register(burst, 1);
    EXPECT_EQ(Count("Burst"), 4) << "registering again adds to the list";
    // The roots are collected in scene order, which here is the order of their making, and the
    // pool has to hand them out in that same order.
    std::vector<GameObject*> roots;
    for (GameObject* root : Platform::SceneManager::Current().ActiveScene().RootGameObjects()) {
        EXPECT_FALSE(root->ActiveSelf());
        roots.push_back(root);
    }
    const ParticleInstance taken = pool.Get(burst);
    EXPECT_EQ(taken.Root(), roots[0]);
    ASSERT_NE(taken.ParticleSystem(), nullptr) << "found below the switched-off root";
    // The first root is switched on by the Get above, so the search passes over it and takes the
    // next.
    EXPECT_EQ(pool.Get(burst).Root(), roots[1]);
}

TEST_F(ParticlePoolTest, WithoutAutoPlayTheHolderGivesTheInstanceBack) {
    const ParticleInstance held = pool.Get(burst, true);
    Seconds(2);
    // The system has long finished, yet the root stays on. A stopped system alone therefore does
    // not make an instance free, and the next Get has to return another one.
    EXPECT_TRUE(held.ParticleSystem()->IsStopped());
    EXPECT_TRUE(held.Root()->ActiveSelf()) << "the pool never switches it off";
    EXPECT_NE(pool.Get(burst, true), held);
    // Switching the root off is all the holder does to give the instance back; no call to the pool
    // is needed.
    held.Root()->SetActive(false);
    EXPECT_EQ(pool.Get(burst, true), held);
}

TEST_F(ParticlePoolTest, GivingBackCleansUpFirstThenSwitchesOffAndRestoresTheScaleOfGet) {
    // The callback writes to these locals by reference, so they are declared before the frames
    // that trigger it and live until the test ends.
    int cleanUps = 0;
    bool activeDuringCleanUp = false, stoppedDuringCleanUp = false;
    pool.Register(burst, 1);
    const ParticleInstance instance = pool.Get(burst, false, [&](const ParticleInstance& given) {
        ++cleanUps;
        activeDuringCleanUp = given.Root()->ActiveSelf();
        stoppedDuringCleanUp = given.ParticleSystem()->IsStopped();
    });
    // The scale is changed after Get, so the pool must have kept the scale of (1, 1, 1) from the
    // time of Get to put it back here.
    instance.Root()->GetTransform()->SetLocalScale({3, 3, 3});
    Seconds(1);
    EXPECT_EQ(cleanUps, 1);
    EXPECT_TRUE(activeDuringCleanUp);
    EXPECT_TRUE(stoppedDuringCleanUp);
    EXPECT_FALSE(instance.Root()->ActiveSelf());
    EXPECT_EQ(instance.Root()->GetTransform()->LocalScale(), (Platform::Vector3{1, 1, 1}));
    // The instance is free during this second wait. A callback left in place after the first
    // return would raise the count to 2.
    Seconds(1);
    EXPECT_EQ(cleanUps, 1) << "once per use";
}

TEST_F(ParticlePoolTest, ARootDestroyedElsewhereCountsAsInUse) {
    pool.Register(burst, 2);
    const ParticleInstance first = pool.Get(burst);
    // Switched off before it is destroyed, the root would look free to a test of its active state
    // alone. The pool has to notice that the object is gone and go on to the second instance.
    first.Root()->SetActive(false);
    Platform::DestroyImmediate(first.Root());
    const ParticleInstance next = pool.Get(burst);
    ASSERT_NE(next.Root(), nullptr);
    // Of two registered roots one is destroyed and one is in use, so a count of 1 shows that no
    // third was made.
    EXPECT_EQ(Count("Burst"), 1);
    // These frames run while the list still holds the entry whose root is gone, and the pool must
    // get through them without failing.
    Seconds(1);
}

TEST_F(ParticlePoolTest, DisposeDestroysEveryInstanceAndThePoolStartsAgainEmpty) {
    pool.Register(burst, 2);
    // The reference is kept across the disposal so that it can be asked afterwards whether its
    // object is still alive.
    const Ref<GameObject> used = pool.Get(burst).Root();
    pool.Dispose();
    // A frame passes before the check, so objects destroyed at the end of a frame are gone too.
    RunFrames(1);
    EXPECT_FALSE(used.IsAlive());
    EXPECT_EQ(Count("Burst"), 0);
    const ParticleInstance fresh = pool.Get(burst);
    EXPECT_EQ(Count("Burst"), 1) << "a new list, from scratch";
    EXPECT_TRUE(fresh.Root()->ActiveSelf());
    pool.Dispose();
    // The second call meets a pool that is already empty and must accept it.
    pool.Dispose();
}

TEST_F(ParticlePoolTest, ATemplateWithoutAParticleSystemIsReportedAndPooledAllTheSame) {
    Testing::ConsoleCapture console;
    auto plain = std::make_shared<Prefab>("Plain", [](GameObject&) {});
    const ParticleInstance instance = pool.Get(plain);
    EXPECT_EQ(instance.ParticleSystem(), nullptr);
    // The first instance is still switched on, so this makes a second one. Two calls of Get and
    // one registration give the three messages and the three objects expected below.
    pool.Get(plain);
    pool.Register(plain, 1);
    EXPECT_EQ(console.Matching("Particle system not found in root object template: Plain").size(), 3u);
    // Without a system there is nothing whose stopping could end the use, so no amount of time
    // switches the root off.
    Seconds(1);
    EXPECT_TRUE(instance.Root()->ActiveSelf()) << "only its holder gives it back";
    EXPECT_EQ(Count("Plain"), 3);
    // A system that is switched off in the template is no particle system of its active objects.
    auto hidden = std::make_shared<Prefab>("Hidden", [](GameObject& root) {
        GameObject* sparks = GameObject::Create("Sparks");
        sparks->GetTransform()->SetParent(root.GetTransform(), false);
        AddBurst(*sparks);
        sparks->SetActive(false);
    });
    // The child is switched off itself and is not found, unlike the burst's child, which is found
    // although the root above it is off.
    pool.Register(hidden, 1);
    EXPECT_EQ(console.Matching("Particle system not found in root object template: Hidden").size(), 1u);
    EXPECT_EQ(console.Matching("Particle system not found in root object template: Burst").size(), 0u);
}

TEST_F(ParticlePoolTest, ComponentTemplatesGiveTheirComponentAndItsObjectAsRoot) {
    Kivo::Core::Types::Template<ParticleSystem> systemTemplate(
        std::make_shared<Prefab>("Puff", [](GameObject& root) { AddBurst(root); }));
    const ParticleInstance puff = pool.Get(systemTemplate);
    ASSERT_NE(puff.ParticleSystem(), nullptr);
    // The system sits on the root of this template, so the object of the component and the root of
    // the instance are the same.
    EXPECT_EQ(puff.Root(), puff.ParticleSystem()->GetGameObject());
    EXPECT_EQ(puff.UIParticle(), nullptr);
    Seconds(1);
    EXPECT_FALSE(puff.Root()->ActiveSelf());
    EXPECT_EQ(pool.Get(systemTemplate), puff);

    pool.Register(uiTemplate, 1);
    const ParticleInstance glow = pool.Get(uiTemplate);
    ASSERT_NE(glow.UIParticle(), nullptr);
    // The child "Sparks" does carry a particle system, but a UI template reports its UI component
    // and leaves this part null.
    EXPECT_EQ(glow.ParticleSystem(), nullptr);
    EXPECT_EQ(glow.Root(), glow.UIParticle()->GetGameObject());
    Seconds(2);
    EXPECT_TRUE(glow.Root()->ActiveSelf()) << "a UI particle is given back by its holder";
}

TEST_F(ParticlePoolTest, PlayingAnInstanceAgainGivesItBackWhenItHasFinished) {
    const ParticleInstance instance = pool.Get(burst, true);
    Seconds(1);
    // Play moves the instance from the holder's care to the pool's: the second before it left the
    // root on, and the second after it switches the root off.
    instance.Play();
    EXPECT_TRUE(instance.ParticleSystem()->IsPlaying());
    Seconds(1);
    EXPECT_FALSE(instance.Root()->ActiveSelf());

    const ParticleInstance glow = pool.Get(uiTemplate, true);
    // Switched off by hand first, so the check after Play cannot pass just because Get had
    // switched the root on.
    glow.Root()->SetActive(false);
    glow.Play();
    EXPECT_TRUE(glow.Root()->ActiveSelf()) << "switched on for the play";
    Seconds(0.2);
    EXPECT_TRUE(glow.Root()->ActiveSelf()) << "its particles live a quarter of a second";
    // Now 0.4 seconds have passed since Play, more than the 0.25 seconds the particle lives.
    Seconds(0.2);
    EXPECT_FALSE(glow.Root()->ActiveSelf());
}

TEST_F(ParticlePoolTest, InstancesAreEqualWhenTheirPartsAreAndHashByTheirRoot) {
    const ParticleInstance instance = pool.Get(burst, true);
    const ParticleInstance same(instance.Root(), instance.ParticleSystem());
    // It shares the root but has no system, so it is unequal to the instance and still has the
    // same hash. Equal instances have equal hashes, while the reverse does not hold.
    const ParticleInstance rootOnly(instance.Root());
    EXPECT_EQ(same, instance);
    EXPECT_NE(rootOnly, instance);
    EXPECT_EQ(rootOnly.GetHashCode(), instance.GetHashCode());
}

}  // namespace
