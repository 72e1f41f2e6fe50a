#pragma once
// The instruction object a tutorial shows while it runs: made from its template under a parent,
// moved (without its children) to the UI overlay layer, shown animated, and destroyed when the
// session's token is cancelled. Hide tweens it away animated; it stays until the session ends.

#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/task/CancellationToken.h"

namespace Platform {
class Prefab;
class Transform;
}  // namespace Platform

namespace ZuvodoRazidav::Onboarding {

class TutorialInstruction {
public:
    // An empty template gives an empty instruction (an error logged).
    static Platform::Ref<Platform::GameObject> Show(const Platform::Prefab* prefab, Platform::Transform* parent,
                                                    const Platform::CancellationToken& token);
    static void Hide(const Platform::Ref<Platform::GameObject>& instruction);
};

}  // namespace ZuvodoRazidav::Onboarding
