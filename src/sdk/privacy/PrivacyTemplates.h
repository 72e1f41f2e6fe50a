#pragma once
// The SDK's plain templates of its two privacy popups, and how the privacy part places a popup:
// the SDK's own templates under the SDK canvas, an app's own template under it too unless the
// template's root carries a canvas of its own, in which case it stays at the scene root.
//
//   "Ostrel/PrivacyPanel"   the California consent popup (DefaultGdprPopup): page 0 (consent with
//                           its three ticks, play, learn more, settings), page 1 (what is shared,
//                           change, support, I understand), page 2 (the two consents, save, back,
//                           privacy policy)
//   "Ostrel/PrivacyPopup"   the privacy notice (DefaultPrivacyPopup): continue, privacy policy
//
// Each control is an object named after its role ("Play", "Page0/Consent1/Tick"); each button
// plays the popup's click sound. Main thread.

#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Ostrel::Privacy {

class PrivacyTemplates {
public:
    PrivacyTemplates() = delete;

    static constexpr std::string_view PrivacyPanelName = "Ostrel/PrivacyPanel";
    static constexpr std::string_view PrivacyPopupName = "Ostrel/PrivacyPopup";

    // Registers each of them whose name has no template yet, so an app's own of that name stays.
    static void RegisterMissing();

    // An app's own template, placed as above. Throws NullReferenceException for none.
    static Platform::GameObject* InstantiateCustom(const Platform::Prefab* prefab);
    // One of the SDK's templates, under the SDK canvas.
    static Platform::GameObject* InstantiateDefault(const Platform::Prefab* prefab);
};

}  // namespace Velmo::Ostrel::Privacy
