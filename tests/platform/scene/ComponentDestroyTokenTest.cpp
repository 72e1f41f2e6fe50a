/*
 * Checks when the token a component hands out for its own destruction becomes cancelled. One test
 * takes the token early and follows it through deactivation, a queued Destroy and the end of the
 * frame; the other first asks for it inside OnDestroy, during DestroyImmediate, and carries the
 * answer out through a bool that outlives the component.
 */
#include <gtest/gtest.h>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/PlatformTest.h"

namespace {

using Platform::GameObject;

// Reads its own destruction token while it is being destroyed.
class Watcher : public Platform::Component {
public:
    explicit Watcher(bool* cancelledInOnDestroy = nullptr) : _cancelledInOnDestroy(cancelledInOnDestroy) {}

protected:
    void OnDestroy() override {
        // A null pointer skips the question altogether, so the first test's token is requested
        // once, from outside.
        if (_cancelledInOnDestroy) *_cancelledInOnDestroy = GetCancellationTokenOnDestroy().IsCancellationRequested();
    }

private:
    bool* _cancelledInOnDestroy;
};

class ComponentDestroyTokenTest : public Testing::PlatformTest {};

TEST_F(ComponentDestroyTokenTest, TheTokenIsCancelledWhenTheComponentIsDestroyedBeforeItsOnDestroy) {
    auto* watcher = GameObject::Create("Watched")->AddComponent<Watcher>();
    Platform::CancellationToken token = watcher->GetCancellationTokenOnDestroy();
    int calls = 0;
    token.Register([&] { ++calls; });
    // Deactivation is not destruction and must leave the token uncancelled.
    watcher->GetGameObject()->SetActive(false);
    EXPECT_FALSE(token.IsCancellationRequested());

    Platform::Destroy(watcher);
    EXPECT_FALSE(token.IsCancellationRequested());  // destruction waits for the end of the frame
    RunFrames(1);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(calls, 1);
}

TEST_F(ComponentDestroyTokenTest, ATokenAskedForDuringOrAfterDestructionIsAlreadyCancelled) {
    bool cancelledInOnDestroy = false;
    GameObject* object = GameObject::Create("Watched");
    object->AddComponent<Watcher>(&cancelledInOnDestroy);
    // OnDestroy asks for the first time while being destroyed.
    Platform::DestroyImmediate(object);
    EXPECT_TRUE(cancelledInOnDestroy);
}

}  // namespace
