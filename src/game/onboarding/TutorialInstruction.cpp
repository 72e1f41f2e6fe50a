/*
 * Shows a tutorial's instruction and hides it again through tweened activation. Show returns a
 * reference that the caller later passes to Hide, which switches the object off but does not
 * destroy it; that is left to the callback Show registers on the token.
 */
#include "game/onboarding/TutorialInstruction.h"

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"

namespace ZuvodoRazidav::Onboarding {

using Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions;

Platform::Ref<Platform::GameObject> TutorialInstruction::Show(const Platform::Prefab* prefab, Platform::Transform* parent,
                                                              const Platform::CancellationToken& token) {
    // A missing template is logged and yields an empty reference, which Hide ignores.
    if (!prefab) {
        Kivo::Core::Logging::KivoLogger::Error("A tutorial's instruction template is not set.");
        return {};
    }
    Platform::Ref<Platform::GameObject> instruction = Platform::Instantiate(prefab, parent, false);
    Kivo::Systems::UISystem::UIAdmin::ToOverlayLayer(instruction.Get(), false);
    GenericTweenComponentParentExtensions::TryTweenSetActive(instruction.Get(), true, true, false).Forget();
    // Kept past the tutorial: the instruction goes with the session.
    token.Register([instruction] {
        // The instruction may have been destroyed with its parent before the token is cancelled.
        if (instruction.IsAlive()) Platform::Destroy(instruction.Get());
    });
    return instruction;
}

void TutorialInstruction::Hide(const Platform::Ref<Platform::GameObject>& instruction) {
    if (instruction.IsAlive())
        GenericTweenComponentParentExtensions::TryTweenSetActive(instruction.Get(), false, true, false).Forget();
}

}  // namespace ZuvodoRazidav::Onboarding
