/*
 * Builds the safe strip, the banner strip and the native view's sizing, then shows or hides them
 * and reports the new heights to listeners. Activate and Deactivate handle the two strips and the
 * penalty skin, while SetBannerArea separately sizes the background strip and switches the native
 * view. The active flag, both listener lists and the current instance are static, so all bottom
 * areas share them.
 */
#include "sdk/monetization/BottomArea.h"

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/PenaltyManager.h"

namespace Velmo::Ostrel::Monetization {

namespace {

using Tools::Internal::ListenerControlExtensions;

// The template's object under the SDK canvas and its component of that type.
template <typename T>
T& MadeUnderCanvas(const Core::ResourceData::Template& widget, const char* name) {
    // Both failures throw here, so the constructor can use the returned component without a null
    // check.
    if (!widget) throw Platform::NullReferenceException(std::string("ResourceData has no ") + name + " template.");
    Platform::GameObject* made = Platform::Instantiate(widget.get(), &Core::Internal::UIElements::CanvasTransform());
    T* component = made ? made->GetComponent<T>() : nullptr;
    if (!component)
        throw Platform::NullReferenceException(std::string("The ") + name + " template carries no " + name + " component.");
    return *component;
}

}  // namespace

BottomArea::BottomArea() {
    EnsureSceneHook();
    _Instance = this;
    const Core::ResourceData& resources = Core::ResourceData::Instance();
    SafeArea& safe = MadeUnderCanvas<SafeArea>(resources.SafeArea, "SafeArea");
    _safeArea = &safe;
    safe.Init();
    BannerArea& banner = MadeUnderCanvas<BannerArea>(resources.BannerArea, "BannerArea");
    _bannerArea = &banner;
    banner.Init();
    // Runs after the safe strip is stored, because a banner-relative height is computed during
    // this call through _Instance and that strip.
    _blockedArea.Init();
}

BottomArea::~BottomArea() {
    *_alive = false;
    // A newer area may have taken over, and destroying an older one must not unset it. Once the
    // current area goes, the static heights read 0 until another is made, even if older areas
    // still exist.
    if (_Instance == this) _Instance = nullptr;
}

void BottomArea::EnsureSceneHook() {
    // The flag keeps the hook single however many areas and listeners call this; the lasting list
    // is not cleared by it.
    if (_sceneHookAdded) return;
    _sceneHookAdded = true;
    Platform::SceneManager::Current().SceneUnloaded.Add([](Platform::Scene&) { _OnVisibilityChanged.Clear(); });
}

float BottomArea::RelativeSafeHeight() {
    const SafeArea* safe = _Instance ? _Instance->SafeStrip() : nullptr;
    return safe ? safe->RelativeHeight() : 0.0f;
}

float BottomArea::RelativeBannerHeight() {
    const BannerArea* banner = _Instance ? _Instance->BannerStrip() : nullptr;
    return banner ? banner->RelativeHeight() : 0.0f;
}

void BottomArea::AddListener(const Listener& listener) {
    EnsureSceneHook();
    _OnVisibilityChanged.Add(listener);
}

// The close button is the current area's; without one there is nothing to listen to.
static BannerArea& CurrentBannerStrip(BottomArea* instance) {
    BannerArea* banner = instance ? instance->BannerStrip() : nullptr;
    if (!banner) throw Platform::NullReferenceException("No bottom area has a close button");
    return *banner;
}

void BottomArea::AddCloseButtonListener(const Tools::Internal::Action& listener) {
    CurrentBannerStrip(_Instance).AddCloseButtonListener(listener);
}

void BottomArea::RemoveCloseButtonListener(const Tools::Internal::Action& listener) {
    CurrentBannerStrip(_Instance).RemoveCloseButtonListener(listener);
}

void BottomArea::TriggerVisibilityChanged() {
    Platform::Debug::Log("TriggerVisibilityChanged");
    // Only the listeners are told; the active flag and the strips stay as they are.
    ListenerControlExtensions::SafeInvoke(_OnVisibilityChanged, 0.0f, 0.0f);
}

void BottomArea::Tell(float safeHeight, float bannerHeight) {
    ListenerControlExtensions::SafeInvoke(_OnVisibilityChanged, safeHeight, bannerHeight);
    ListenerControlExtensions::SafeInvoke(_OnVisibilityChangedPersistent, safeHeight, bannerHeight);
}

void BottomArea::Activate(Platform::Vector2Int size) {
    // While the shared flag is set, a call with a new size is ignored as well, so resizing the
    // safe strip takes a Deactivate first.
    if (_IsActive) return;
    _IsActive = true;
    SafeArea* safe = SafeStrip();
    BannerArea* banner = BannerStrip();
    if (banner) banner->SetActive(true);
    if (safe) {
        safe->SetActive(true);
        safe->SetSize(size);
        safe->ChangeSkin(PenaltyManager::Status());
    }
    // Comes after the sizing so that listeners get the new safe height. The banner strip is not
    // sized here, so its height is the one last measured through SetBannerArea.
    Tell(safe ? safe->RelativeHeight() : 0.0f, banner ? banner->RelativeHeight() : 0.0f);
    // The skin follows the level for as long as the area is shown; a strip the engine destroyed
    // is left alone.
    _penaltyListener = Tools::Internal::Listener<Penalty>(
        "SafeArea.ChangeSkin", [strip = Platform::Ref<SafeArea>(safe), alive = _alive](Penalty penalty) {
            // The listener captures no pointer to this area: the shared flag tells whether the
            // area still exists, and the reference tells whether the strip does.
            SafeArea* shown = *alive ? strip.GetOrNull() : nullptr;
            if (shown) shown->ChangeSkin(penalty);
        });
    // The listener is kept in a member so that Deactivate can remove the same one.
    PenaltyManager::AddPersistentListener(_penaltyListener);
}

void BottomArea::Deactivate() {
    if (!_IsActive) return;
    _IsActive = false;
    if (SafeArea* safe = SafeStrip()) {
        safe->SetSize({0, 0});
        safe->SetActive(false);
    }
    if (BannerArea* banner = BannerStrip()) banner->SetActive(false);
    Tell(0, 0);
    // Empty when this area was not the one that activated, which can happen because the active
    // flag is shared.
    if (_penaltyListener) PenaltyManager::RemovePersistentListener(_penaltyListener);
    _penaltyListener = {};
}

void BottomArea::SetBannerArea(bool isActive, float width, float height) {
    if (BannerArea* banner = BannerStrip()) banner->SetSize(width, height);
    // The native view's height is computed inside this call, so a banner-relative height needs the
    // safe strip sized by Activate beforehand.
    _blockedArea.SetActive(isActive);
}

void BottomArea::ResetForTests() {
    _Instance = nullptr;
    _OnVisibilityChanged.Clear();
    _OnVisibilityChangedPersistent.Clear();
    _IsActive = false;
    _sceneHookAdded = false;
}

}  // namespace Velmo::Ostrel::Monetization
